#include "editor/THotzoniaPanel.h"

#include "editor/TAreaPainter.h"
#include "editor/TEditorCursors.h"
#include "editor/TPictureLoader.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

#include <cmath>

THotzoniaPanel::THotzoniaPanel(QWidget* Parent) : QWidget(Parent)
{
    // The document speaks for the editor: its events reach the host with us as sender.
    FMap.SetEventSender(this);
    FMap.OnAreasChanged = [this](QObject*) { update(); };
    FHistory.SetEventSender(this);
    setMouseTracking(true);
    FPressTimer.setSingleShot(true);
    FPressTimer.setInterval(PressDelay);
    connect(&FPressTimer, &QTimer::timeout, this, &THotzoniaPanel::PressTimerFired);
}

// The map document ------------------------------------------------------------------

void THotzoniaPanel::SelectArea(int Index)
{
    FMap.SelectArea(Index);
    FHistory.NoteSelection(FMap.SelectedIndex());
    update();
    if (OnAreaSelected)
        OnAreaSelected(this);
}

void THotzoniaPanel::ClearMap()
{
    FMap.ClearMap();
    FSourceImage = QImage();
    FDisplayImage.SetSize(QSize());
    EndGestures();
    SetPanelCursor(crDefault);
    update();
    FHistory.Start();
}

void THotzoniaPanel::AdoptMap(TMapDocument Map)
{
    EndGestures();
    // The picture shown is the one the map names.
    Map.SetGraphicFilename(FMap.GraphicFilename());
    Map.SetPictureSize(FMap.PictureSize());
    FMap.RestoreContent(Map, -1);
    update();
    FHistory.Start();
}

bool THotzoniaPanel::GenerateHTML(const QString& Title, const QString& ImageSource,
                                  const QString& MapName, const QString& DefaultURL, quint8 Border,
                                  bool WholePage, QString& Result)
{
    return FMap.GenerateHTML(Title, ImageSource, MapName, DefaultURL, Border, WholePage, Result);
}

void THotzoniaPanel::ShowAreaRegular(int Index)
{
    if (FMap.ShowAreaRegular(Index))
        RepaintArea(Index);
}

void THotzoniaPanel::ShowAreaHot(int Index)
{
    if (FMap.ShowAreaHot(Index))
        RepaintArea(Index);
}

void THotzoniaPanel::RepaintArea(int Index)
{
    // Repainting the rectangle of the area's outline draws it, and whatever overlaps
    // it, in map order: the same result a full repaint gives, at a fraction of the
    // cost. Its handles lie partly outside, but they look alike in every state.
    const QRect Bounds = TAreaPainter::AreaShapeBounds(FMap.Area(Index), DisplayScale());
    update(Bounds.translated(ImageMargin, ImageMargin) & rect());
}

// The picture -----------------------------------------------------------------------

bool THotzoniaPanel::LoadGraphic(const QString& FileName, bool NewMap, QString& ErrorMessage)
{
    ShowStatus(tr("Loading graphic..."));
    LetMessageLoopRun();
    const int CursorBefore = FPanelCursor;
    SetPanelCursor(crHourGlass);
    ImageProgress(psStarting, 0);

    std::optional<TLoadedPicture> Loaded = LoadPicture(FileName, ErrorMessage);
    if (!Loaded) {
        SetPanelCursor(CursorBefore);
        ShowStatus(QString());
        return false;
    }
    ImageProgress(psRunning, 100);

    if (NewMap) {
        FMap.FreeAreaLists();
        FMap.CreateAreaLists();
    }
    FSourceImage = std::move(Loaded->Image);
    // A changed picture is shown at the zoom its map was being edited at.
    const double KeptZoom = FGraphicInfo.Zoom;
    FGraphicInfo = Loaded->Info;
    if (!NewMap && KeptZoom > 0)
        FGraphicInfo.Zoom = KeptZoom;
    FMap.SetGraphicFilename(QFileInfo(FileName).absoluteFilePath());
    FMap.SetPictureSize(QSize(FGraphicInfo.Width, FGraphicInfo.Height));
    SetDisplaySizeForZoom();
    ImageProgress(psEnding, 100);

    ChangeAreaMode(asRectangle);
    LayoutPanel();
    show();
    SetPanelCursor(crDefault);

    FMap.SelectArea(-1);
    FMap.SetHotIndex(-1);
    EndGestures();
    update();
    if (NewMap)
        FHistory.Start();
    else
        FHistory.Record(tr("Change Picture"));
    return true;
}

void THotzoniaPanel::SetDisplaySizeForZoom()
{
    const auto Scaled = [this](qint32 Natural) {
        return int(std::trunc(Natural * FGraphicInfo.Zoom));
    };
    FDisplayImage.SetSize(QSize(Scaled(FGraphicInfo.Width), Scaled(FGraphicInfo.Height)));
}

void THotzoniaPanel::ZoomIn()
{
    SetZoom(FGraphicInfo.Zoom * 2);
}

void THotzoniaPanel::ZoomOut()
{
    SetZoom(FGraphicInfo.Zoom / 2);
}

void THotzoniaPanel::ZoomNormal()
{
    SetZoom(1.0);
}

void THotzoniaPanel::SetZoom(double Zoom)
{
    // Gestures are tracked in display pixels of the old scale.
    CancelGestures();
    const int CursorBefore = FPanelCursor;
    setCursor(EditorCursor(crHourGlass));
    LetMessageLoopRun();
    FGraphicInfo.Zoom = Zoom;
    SetDisplaySizeForZoom();
    // Nothing is rendered ahead: painting scales the exposed part on demand.
    ShowStatus(tr("Working, Please wait..."));
    update();
    ShowStatus(QString());
    setCursor(EditorCursor(CursorBefore));
}

void THotzoniaPanel::LayoutPanel()
{
    move(0, 0);
    setFixedSize(FDisplayImage.Size() + QSize(2 * ImageMargin, 2 * ImageMargin));
}

double THotzoniaPanel::DisplayScale() const
{
    return double(FDisplayImage.Height()) / FGraphicInfo.Height;
}

QPoint THotzoniaPanel::DisplayToPicture(QPoint DisplayPoint) const
{
    const qint64 Wd = qMax(1, FDisplayImage.Width());
    const qint64 Hd = qMax(1, FDisplayImage.Height());
    return QPoint(int(DisplayPoint.x() * qint64(FGraphicInfo.Width) / Wd),
                  int(DisplayPoint.y() * qint64(FGraphicInfo.Height) / Hd));
}

// Tools and status -----------------------------------------------------------------

void THotzoniaPanel::ShowStatus(const QString& Text)
{
    if (OnStatusMessage)
        OnStatusMessage(this, Text);
}

void THotzoniaPanel::SetPanelCursor(int CursorId)
{
    // Every pointer move asks for a cursor; the window system hears only of changes.
    if (CursorId != FPanelCursor || !testAttribute(Qt::WA_SetCursor))
        setCursor(EditorCursor(CursorId));
    FPanelCursor = CursorId;
    // Tool cursors belong to the picture; only busy work is shown application-wide.
    const bool Busy = CursorId == crHourGlass;
    if (Busy && !FBusyCursorShown)
        QGuiApplication::setOverrideCursor(EditorCursor(crHourGlass));
    else if (!Busy && FBusyCursorShown)
        QGuiApplication::restoreOverrideCursor();
    FBusyCursorShown = Busy;
}

void THotzoniaPanel::ImageProgress(TProgressStage Stage, int Percent)
{
    QString Text;
    if (Stage == psEnding) {
        if (FAreaMode != asNone)
            ChangeAreaMode(FAreaMode);
    } else {
        Text = tr("Loading... %1%").arg(Percent);
    }
    if (OnImageProgress)
        OnImageProgress(this, Text, Percent);
}

void THotzoniaPanel::LetMessageLoopRun()
{
    // Lets a status text or cursor show before long work; user input waits its turn.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

namespace {

bool PaintsPartsApart(const QRegion& Region)
{
    // A few parts covering much less than the rectangle around them; an area crossing
    // parts is drawn once in each, so many small parts would cost more than they save.
    constexpr int MostParts = 8;
    if (Region.rectCount() < 2 || Region.rectCount() > MostParts)
        return false;
    qint64 Covered = 0;
    for (const QRect& Part : Region)
        Covered += qint64(Part.width()) * Part.height();
    const QRect Around = Region.boundingRect();
    return Covered * 2 < qint64(Around.width()) * Around.height();
}

} // namespace

void THotzoniaPanel::paintEvent(QPaintEvent* Event)
{
    if (FSourceImage.isNull())
        return;
    QPainter Painter(this);
    Painter.translate(ImageMargin, ImageMargin);
    const QRect Exposed = Event->rect().translated(-ImageMargin, -ImageMargin);
    FDisplayImage.Paint(Painter, FSourceImage, Exposed);
    // Areas reaching past the picture, and handles at its edges, stop at its border.
    const QRect Picture(QPoint(0, 0), DisplaySize());
    const QRegion Region = Event->region().translated(-ImageMargin, -ImageMargin);
    if (PaintsPartsApart(Region)) {
        // The area the pointer left and the one it entered may lie far apart: each part
        // gets the areas near it, in map order, rather than all areas between them.
        for (const QRect& Part : Region) {
            Painter.setClipRect(Part & Picture);
            TAreaPainter::PaintAreas(Painter, FMap, DisplayScale(), Part);
        }
    } else {
        Painter.setClipRect(Picture);
        TAreaPainter::PaintAreas(Painter, FMap, DisplayScale(), Exposed);
    }
    Painter.setClipRect(Picture);
    FRubberBand.Paint(Painter);
}
