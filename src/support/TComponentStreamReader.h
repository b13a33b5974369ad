#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// One property value as read from a component stream.
struct TStreamValue
{
    enum TKind
    {
        vkInteger,
        vkString,
        vkIdent,
        vkBoolean
    };
    TKind Kind = vkInteger;
    qint32 Integer = 0;
    QString Text; // the string, or the identifier's name
    bool Boolean = false;
};

// Reads the binary component stream that TComponentStreamWriter produces, and the
// other forms older writers used: an optional flag byte before the class name and
// every integer and string form. Every read is bounds-checked: damaged or truncated
// bytes end the reading with an empty result, never an over-read.
class TComponentStreamReader
{
public:
    explicit TComponentStreamReader(QByteArrayView Bytes);

    // Signature, optional flags, class name (not checked) and object name. False when
    // the bytes are not a component stream.
    bool ReadHeader();
    // The next property's name; empty at the end of the property list or when the
    // bytes end or are damaged.
    std::optional<QByteArray> ReadPropertyName();
    // The value after a property name; empty for an unknown or damaged value.
    std::optional<TStreamValue> ReadValue();

private:
    std::optional<quint8> ReadByte();
    std::optional<qint64> ReadLittleEndian(int ByteCount);
    std::optional<QByteArrayView> ReadBytes(qint64 Count);
    std::optional<QByteArrayView> ReadShortString();
    // A 32-bit count of units, then the units.
    std::optional<QByteArrayView> ReadCountedBytes(int UnitBytes);

    QByteArrayView FBytes;
    qsizetype FPos = 0;
};
