/*
 * Converts the options to and from a component stream and holds the single shared instance with
 * its file helpers. ToStream writes each option through TComponentStreamWriter. ReadStream reads
 * name/value pairs and passes each to ReadProperty, which matches names without ASCII case and
 * converts the value, so each option's written name and kind must be what ReadProperty accepts.
 * SaveToFile replaces the file through WriteFileAtomically.
 */
#include "support/THotzoniaSettings.h"
#include "support/ColorIdents.h"
#include "support/FileHelpers.h"
#include "support/StringHelpers.h"
#include "support/TComponentStreamReader.h"
#include "support/TComponentStreamWriter.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace {

// A colour with a name is written as that name, like every other writer of the file.
void WriteColor(TComponentStreamWriter& Writer, const char* Name, TColor Color)
{
    Writer.WritePropertyName(Name);
    if (const auto Ident = ColorToIdent(Color))
        Writer.WriteIdent(*Ident);
    else
        Writer.WriteInteger(qint32(Color));
}

void WriteBoolean(TComponentStreamWriter& Writer, const char* Name, bool Value)
{
    Writer.WritePropertyName(Name);
    Writer.WriteBoolean(Value);
}

void WriteInteger(TComponentStreamWriter& Writer, const char* Name, qint32 Value)
{
    Writer.WritePropertyName(Name);
    Writer.WriteInteger(Value);
}

// Integers come back bit for bit: a colour above 0x7FFFFFFF is written as a negative qint32 and
// read back as the same TColor. Identifiers go through IdentToColor.
std::optional<TColor> ColorOf(const TStreamValue& Value)
{
    if (Value.Kind == TStreamValue::vkInteger)
        return TColor(Value.Integer);
    if (Value.Kind == TStreamValue::vkIdent)
        return IdentToColor(Value.Text);
    return std::nullopt;
}

std::optional<bool> BooleanOf(const TStreamValue& Value)
{
    if (Value.Kind == TStreamValue::vkBoolean)
        return Value.Boolean;
    // A boolean stored as the identifier True or False, in any ASCII case, is taken too.
    if (Value.Kind == TStreamValue::vkIdent && SameTextAscii(Value.Text, QStringLiteral("True")))
        return true;
    if (Value.Kind == TStreamValue::vkIdent && SameTextAscii(Value.Text, QStringLiteral("False")))
        return false;
    return std::nullopt;
}

// The field keeps its value when the conversion gave nothing, and the false return stops
// ReadStream.
template <typename T> bool Assign(T& Field, std::optional<T> Value)
{
    if (Value)
        Field = *Value;
    return Value.has_value();
}

} // namespace

QByteArray THotzoniaSettings::ToStream() const
{
    TComponentStreamWriter Writer("THotzoniaSettings");
    // An empty path is left out; reading then keeps the field as it was.
    if (!FFavoriteBrowser.isEmpty()) {
        Writer.WritePropertyName("FavoriteBrowser");
        Writer.WriteString(FFavoriteBrowser);
    }
    WriteColor(Writer, "ColorMouseOver", FColorMouseOver);
    WriteColor(Writer, "ColorRegular", FColorRegular);
    WriteColor(Writer, "ColorSelected", FColorSelected);
    WriteBoolean(Writer, "ShowWarningAboutSave", FShowWarningAboutSave);
    WriteBoolean(Writer, "ShowWizardOnStart", FShowWizardOnStart);
    WriteInteger(Writer, "HTMLViewSize", FHTMLViewSize);
    WriteInteger(Writer, "PropViewSize", FPropViewSize);
    // Added last, each after the one before, so that a program that does not know
    // them still reads everything before them.
    WriteInteger(Writer, "TraceTolerance", FTraceTolerance);
    // The style goes as its key, such as "html5", written as an identifier; ReadProperty reads
    // only that kind back.
    Writer.WritePropertyName("MapCodeStyle");
    const QLatin1StringView Style = MapCodeStyleKey(FMapCodeStyle);
    Writer.WriteIdent(QByteArrayView(Style.data(), Style.size()));
    return Writer.Finish();
}

void THotzoniaSettings::ReadStream(QByteArrayView Bytes)
{
    TComponentStreamReader Reader(Bytes);
    if (!Reader.ReadHeader())
        return;
    // Ends normally when no name comes back: at the zero-length name that ends the list, or when
    // the bytes run out.
    while (const auto Name = Reader.ReadPropertyName()) {
        const auto Value = Reader.ReadValue();
        // After an unreadable value the cursor's place is unknown, so reading stops. An unknown
        // property or a value of the wrong kind stops it too, keeping what came before.
        if (!Value || !ReadProperty(*Name, *Value))
            return;
    }
}

bool THotzoniaSettings::ReadProperty(const QByteArray& Name, const TStreamValue& Value)
{
    const QString Property = QString::fromLatin1(Name);
    const auto Is = [&Property](const char* Candidate) {
        return SameTextAscii(Property, QLatin1String(Candidate));
    };
    const bool IsInteger = Value.Kind == TStreamValue::vkInteger;
    // A known name with a value of the wrong kind, such as a string for HTMLViewSize, falls
    // through to false.
    if (Is("FavoriteBrowser") && Value.Kind == TStreamValue::vkString) {
        FFavoriteBrowser = Value.Text;
        return true;
    }
    if (Is("ColorMouseOver"))
        return Assign(FColorMouseOver, ColorOf(Value));
    if (Is("ColorRegular"))
        return Assign(FColorRegular, ColorOf(Value));
    if (Is("ColorSelected"))
        return Assign(FColorSelected, ColorOf(Value));
    if (Is("ShowWarningAboutSave"))
        return Assign(FShowWarningAboutSave, BooleanOf(Value));
    if (Is("ShowWizardOnStart"))
        return Assign(FShowWizardOnStart, BooleanOf(Value));
    if (Is("HTMLViewSize") && IsInteger) {
        FHTMLViewSize = Value.Integer;
        return true;
    }
    if (Is("PropViewSize") && IsInteger) {
        FPropViewSize = Value.Integer;
        return true;
    }
    // A tolerance such as 300 is refused rather than clamped as SetTraceTolerance does, and so it
    // ends the read.
    if (Is("TraceTolerance") && IsInteger && Value.Integer >= 0 && Value.Integer <= 255) {
        FTraceTolerance = Value.Integer;
        return true;
    }
    if (Is("MapCodeStyle") && Value.Kind == TStreamValue::vkIdent)
        return Assign(FMapCodeStyle, MapCodeStyleFromKey(Value.Text));
    return false;
}

bool THotzoniaSettings::LoadFromFile(const QString& FileName, QString* ErrorMessage)
{
    QFile File(FileName);
    if (!File.exists())
        return true;
    if (!File.open(QIODevice::ReadOnly)) {
        if (ErrorMessage) {
            //: %2 says why
            *ErrorMessage =
                QCoreApplication::translate("THotzoniaSettings", "Cannot open the file \"%1\": %2")
                    .arg(QDir::toNativeSeparators(FileName), File.errorString());
        }
        return false;
    }
    // Damaged content never fails the load: ReadStream returns nothing and keeps what it read.
    ReadStream(File.readAll());
    return true;
}

bool THotzoniaSettings::SaveToFile(const QString& FileName, QString* ErrorMessage) const
{
    return WriteFileAtomically(FileName, ToStream(), ErrorMessage);
}

THotzoniaSettings& Settings()
{
    // Created on the first call; C++ initialises a function-local static once, even when threads
    // race.
    static THotzoniaSettings Instance;
    return Instance;
}

QString SettingsFileName()
{
    return ConfigFolder() + QStringLiteral("hotzonia.dat");
}

bool LoadSettings(QString* ErrorMessage)
{
    return Settings().LoadFromFile(SettingsFileName(), ErrorMessage);
}

bool SaveSettings(QString* ErrorMessage)
{
    return Settings().SaveToFile(SettingsFileName(), ErrorMessage);
}
