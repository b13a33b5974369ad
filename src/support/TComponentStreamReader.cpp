/*
 * Reads a component stream through a cursor, FPos, over a view of bytes that the caller keeps
 * alive. Each read goes through ReadBytes, which checks what remains and moves the cursor only
 * when the read fits. Callers read the header, then alternate ReadPropertyName and ReadValue until
 * a name comes back empty. After an empty result the cursor may sit inside the failed item, so
 * nothing sensible can be read after it.
 */
#include "support/TComponentStreamReader.h"
#include "support/ComponentStreamTags.h"

namespace Tags = ComponentStreamTags;

TComponentStreamReader::TComponentStreamReader(QByteArrayView Bytes) : FBytes(Bytes) {}

bool TComponentStreamReader::ReadHeader()
{
    const auto Signature = ReadBytes(4);
    if (!Signature || *Signature != QByteArrayView(Tags::Signature))
        return false;
    // The flag byte is recognised by its top bits matching FlagPrefixMask and is only peeked at
    // until that test passes; without it, the class name starts here.
    if (FPos < FBytes.size() &&
        (quint8(FBytes[FPos]) & Tags::FlagPrefixMask) == Tags::FlagPrefixMask) {
        const quint8 Flags = *ReadByte();
        if (Flags & Tags::FlagChildPos) {
            // The child position must be an integer; its value is then dropped.
            const auto ChildPos = ReadValue();
            if (!ChildPos || ChildPos->Kind != TStreamValue::vkInteger)
                return false;
        }
    }
    return ReadShortString() && ReadShortString(); // class name, object name
}

std::optional<QByteArray> TComponentStreamReader::ReadPropertyName()
{
    const auto Name = ReadShortString();
    // A zero length byte gives an empty name, which ends the property list just as running out of
    // bytes does.
    if (!Name || Name->isEmpty())
        return std::nullopt;
    return Name->toByteArray();
}

std::optional<TStreamValue> TComponentStreamReader::ReadValue()
{
    const auto Tag = ReadByte();
    if (!Tag)
        return std::nullopt;
    TStreamValue Value;
    const auto ReadInteger = [&](int ByteCount) -> std::optional<TStreamValue> {
        const auto Integer = ReadLittleEndian(ByteCount);
        if (!Integer)
            return std::nullopt;
        Value.Kind = TStreamValue::vkInteger;
        Value.Integer = qint32(*Integer);
        return Value;
    };
    const auto Text = [&](std::optional<QByteArrayView> Bytes, TStreamValue::TKind Kind,
                          QString (*Decode)(QByteArrayView)) -> std::optional<TStreamValue> {
        if (!Bytes)
            return std::nullopt;
        Value.Kind = Kind;
        Value.Text = Decode(*Bytes);
        return Value;
    };
    const auto Latin1 = [](QByteArrayView Bytes) { return QString::fromLatin1(Bytes); };
    const auto Utf8 = [](QByteArrayView Bytes) { return QString::fromUtf8(Bytes); };
    // Little-endian units, low byte first: 41 00 gives "A".
    const auto Utf16 = [](QByteArrayView Bytes) {
        QString Result(Bytes.size() / 2, Qt::Uninitialized);
        for (qsizetype Index = 0; Index < Result.size(); ++Index)
            Result[Index] = QChar(quint8(Bytes[2 * Index]) | quint8(Bytes[2 * Index + 1]) << 8);
        return Result;
    };

    // Any other tag gives nothing, since the length of its value is unknown.
    switch (*Tag) {
    case Tags::Int8:
        return ReadInteger(1);
    case Tags::Int16:
        return ReadInteger(2);
    case Tags::Int32:
        return ReadInteger(4);
    case Tags::ShortString:
        return Text(ReadShortString(), TStreamValue::vkString, Latin1);
    case Tags::LongString:
        return Text(ReadCountedBytes(1), TStreamValue::vkString, Latin1);
    case Tags::WideString:
        return Text(ReadCountedBytes(2), TStreamValue::vkString, Utf16);
    case Tags::Utf8String:
        return Text(ReadCountedBytes(1), TStreamValue::vkString, Utf8);
    case Tags::Ident:
        return Text(ReadShortString(), TStreamValue::vkIdent, Latin1);
    case Tags::False:
    case Tags::True:
        Value.Kind = TStreamValue::vkBoolean;
        Value.Boolean = *Tag == Tags::True;
        return Value;
    default:
        return std::nullopt;
    }
}

std::optional<quint8> TComponentStreamReader::ReadByte()
{
    const auto Byte = ReadBytes(1);
    if (!Byte)
        return std::nullopt;
    return quint8(Byte->front());
}

std::optional<qint64> TComponentStreamReader::ReadLittleEndian(int ByteCount)
{
    const auto Bytes = ReadBytes(ByteCount);
    if (!Bytes)
        return std::nullopt;
    quint64 Value = 0;
    for (int Index = 0; Index < ByteCount; ++Index)
        Value |= quint64(quint8((*Bytes)[Index])) << (8 * Index);
    // For the two bytes FE FF, Value is 0xFFFE; shifting it left by 48 and arithmetically back
    // gives -2.
    const int UnusedBits = 64 - 8 * ByteCount; // sign-extend from the top stored bit
    return qint64(Value << UnusedBits) >> UnusedBits;
}

std::optional<QByteArrayView> TComponentStreamReader::ReadBytes(qint64 Count)
{
    // Comparing against what remains, instead of adding to FPos, cannot overflow, and a negative
    // count, such as a sign-extended length, fails too.
    if (Count < 0 || Count > FBytes.size() - FPos)
        return std::nullopt;
    const QByteArrayView Bytes = FBytes.sliced(FPos, Count);
    FPos += Count;
    return Bytes;
}

std::optional<QByteArrayView> TComponentStreamReader::ReadShortString()
{
    const auto Length = ReadByte();
    if (!Length)
        return std::nullopt;
    return ReadBytes(*Length);
}

std::optional<QByteArrayView> TComponentStreamReader::ReadCountedBytes(int UnitBytes)
{
    // The count comes back signed, so 0x80000000 and above is negative and refused; the product
    // with UnitBytes is computed in 64 bits.
    const auto Count = ReadLittleEndian(4);
    if (!Count)
        return std::nullopt;
    return ReadBytes(*Count * UnitBytes);
}
