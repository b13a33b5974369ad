#pragma once

#include <QString>
#include <QtGlobal>

enum TGraphicFileType : quint8
{
    gtJPEG = 0,
    gtBitmap = 1,
    gtGIF = 2,
    gtPNG = 3,
    gtUnknown = 4
};

// Facts about the loaded picture, as the picture panel shows them.
struct TGraphicFileInfo
{
    TGraphicFileType FileType = gtUnknown;
    qint32 Width = 1; // natural size; never 0, so conversions never divide by zero
    qint32 Height = 1;
    qint32 ColorCount = 0;
    double Zoom = 0.0; // 1.0 after loading a new map; a changed picture keeps it
};

// "JPEG", "Bitmap", "GIF", "PNG" or "Unknown".
QString GraphicFileTypeName(TGraphicFileType Type);
