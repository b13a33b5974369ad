#pragma once

#include "support/MapCodeStyle.h"
#include "support/TColor.h"

#include <QByteArray>
#include <QString>

#include <algorithm>

struct TStreamValue;

// The options kept between runs, and their options file: a binary component
// stream in which every property is written, in the order declared here, except an
// empty favourite browser. Nothing here writes the file by itself: the main window
// loads it once at start and saves it once when it closes.
class THotzoniaSettings
{
public:
    // Full path of the favourite browser program; empty for none.
    QString FavoriteBrowser() const { return FFavoriteBrowser; }
    void SetFavoriteBrowser(const QString& Value) { FFavoriteBrowser = Value; }
    // Hatch colours of the area under the mouse, of the other areas and of the
    // selected area.
    TColor ColorMouseOver() const { return FColorMouseOver; }
    void SetColorMouseOver(TColor Value) { FColorMouseOver = Value; }
    TColor ColorRegular() const { return FColorRegular; }
    void SetColorRegular(TColor Value) { FColorRegular = Value; }
    TColor ColorSelected() const { return FColorSelected; }
    void SetColorSelected(TColor Value) { FColorSelected = Value; }
    // Whether saving over an existing page shows the overwrite warning.
    bool ShowWarningAboutSave() const { return FShowWarningAboutSave; }
    void SetShowWarningAboutSave(bool Value) { FShowWarningAboutSave = Value; }
    // Whether the map wizard opens after start-up when no file was given.
    bool ShowWizardOnStart() const { return FShowWizardOnStart; }
    void SetShowWizardOnStart(bool Value) { FShowWizardOnStart = Value; }
    // Height of the HTML pane and width of the property panel in pixels; 5 or less
    // keeps the window's own size.
    qint32 HTMLViewSize() const { return FHTMLViewSize; }
    void SetHTMLViewSize(qint32 Value) { FHTMLViewSize = Value; }
    qint32 PropViewSize() const { return FPropViewSize; }
    void SetPropViewSize(qint32 Value) { FPropViewSize = Value; }
    // How far (0 to 255 in each of red, green, blue and alpha) a pixel's colour may be
    // from the clicked one for Trace Region to take it into the region.
    qint32 TraceTolerance() const { return FTraceTolerance; }
    void SetTraceTolerance(qint32 Value) { FTraceTolerance = std::clamp(Value, 0, 255); }
    // The style the map's code is written in: shown in the HTML pane, saved, copied and
    // tested.
    TMapCodeStyle MapCodeStyle() const { return FMapCodeStyle; }
    void SetMapCodeStyle(TMapCodeStyle Value) { FMapCodeStyle = Value; }

    bool operator==(const THotzoniaSettings&) const = default;

    // The options as the bytes of the options file.
    QByteArray ToStream() const;
    // Takes the properties of a stream in any order; missing ones keep their values.
    // Reading stops quietly at the first thing it cannot use (a foreign signature, an
    // unknown property, a value of the wrong kind, damaged or truncated bytes), and
    // what was read before it stays.
    void ReadStream(QByteArrayView Bytes);

    // A missing file leaves the options as they are and counts as success; false,
    // with a message for the user, only when the file exists but cannot be opened.
    bool LoadFromFile(const QString& FileName, QString* ErrorMessage = nullptr);
    // Replaces the file all at once (the old file survives a failed write); false,
    // with a message for the user, when it cannot be written.
    [[nodiscard]] bool SaveToFile(const QString& FileName, QString* ErrorMessage = nullptr) const;

private:
    // False when Name is no option or Value does not fit it.
    bool ReadProperty(const QByteArray& Name, const TStreamValue& Value);

    QString FFavoriteBrowser;
    TColor FColorMouseOver = 0x0000EC;
    TColor FColorRegular = 0xA0A0A0;
    TColor FColorSelected = 0xFF8000;
    bool FShowWarningAboutSave = true;
    bool FShowWizardOnStart = true;
    qint32 FHTMLViewSize = -1;
    qint32 FPropViewSize = -1;
    qint32 FTraceTolerance = 32;
    TMapCodeStyle FMapCodeStyle = TMapCodeStyle::Classic;
};

// The program's options, created with the defaults on first use.
THotzoniaSettings& Settings();
// ConfigFolder() + "hotzonia.dat".
QString SettingsFileName();
// Settings() from, and to, SettingsFileName(); see LoadFromFile and SaveToFile.
bool LoadSettings(QString* ErrorMessage = nullptr);
[[nodiscard]] bool SaveSettings(QString* ErrorMessage = nullptr);
