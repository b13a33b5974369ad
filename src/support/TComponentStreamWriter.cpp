/*
 * Builds the stream in FBytes as calls arrive. The constructor writes the header, each property is
 * WritePropertyName followed by one value call, and Finish appends the end markers and returns the
 * bytes. The writer does not track that order, so the caller keeps it.
 */
#include "support/TComponentStreamWriter.h"
#include "support/ComponentStreamTags.h"

#include <algorithm>

namespace Tags = ComponentStreamTags;

TComponentStreamWriter::TComponentStreamWriter(QByteArrayView ClassName)
{
    FBytes.append(Tags::Signature);
    WriteShortString(ClassName);
    WriteShortString({}); // the object has no name
}

void TComponentStreamWriter::WritePropertyName(QByteArrayView Name)
{
    Q_ASSERT(!Name.isEmpty());
    WriteShortString(Name);
}

void TComponentStreamWriter::WriteInteger(qint32 Value)
{
    // 200 does not fit Int8, so it goes as Int16: C8 00.
    if (Value >= -128 && Value <= 127) {
        WriteTag(Tags::Int8);
        WriteLittleEndian(Value, 1);
    } else if (Value >= -32768 && Value <= 32767) {
        WriteTag(Tags::Int16);
        WriteLittleEndian(Value, 2);
    } else {
        WriteTag(Tags::Int32);
        WriteLittleEndian(Value, 4);
    }
}

void TComponentStreamWriter::WriteString(const QString& Value)
{
    const bool SevenBit =
        std::all_of(Value.cbegin(), Value.cend(), [](QChar Char) { return Char.unicode() < 0x80; });
    // A short string's length is one byte, so it holds up to 255 characters; longer 7-bit text
    // takes a 4-byte count.
    if (SevenBit && Value.size() < 256) {
        WriteTag(Tags::ShortString);
        WriteShortString(Value.toLatin1());
    } else if (SevenBit) {
        WriteTag(Tags::LongString);
        WriteLittleEndian(Value.size(), 4);
        FBytes.append(Value.toLatin1());
    } else if (const QByteArray Utf8 = Value.toUtf8();
               Utf8.size() >= 2 * Value.size() || !Value.isValidUtf16()) {
        // Text that UTF-8 cannot carry exactly (a lone surrogate) goes as UTF-16 too.
        WriteTag(Tags::WideString);
        // UTF-16 is chosen when UTF-8 needs at least two bytes per unit: "é" is 2 UTF-8 bytes
        // against 2, a tie. The count here is in units, not bytes.
        WriteLittleEndian(Value.size(), 4);
        for (const QChar Unit : Value)
            WriteLittleEndian(Unit.unicode(), 2);
    } else {
        // "aé" lands here: 3 UTF-8 bytes against 4 as UTF-16.
        WriteTag(Tags::Utf8String);
        WriteLittleEndian(Utf8.size(), 4);
        FBytes.append(Utf8);
    }
}

void TComponentStreamWriter::WriteIdent(QByteArrayView Ident)
{
    WriteTag(Tags::Ident);
    WriteShortString(Ident);
}

void TComponentStreamWriter::WriteBoolean(bool Value)
{
    WriteTag(Value ? Tags::True : Tags::False);
}

QByteArray TComponentStreamWriter::Finish()
{
    WriteTag(Tags::EndOfList); // properties
    WriteTag(Tags::EndOfList); // children
    return FBytes;
}

void TComponentStreamWriter::WriteShortString(QByteArrayView Text)
{
    Q_ASSERT(Text.size() < 256); // names and identifiers are ours, never that long
    FBytes.append(char(Text.size()));
    FBytes.append(Text);
}

void TComponentStreamWriter::WriteTag(quint8 Tag)
{
    FBytes.append(char(Tag));
}

void TComponentStreamWriter::WriteLittleEndian(qint64 Value, int ByteCount)
{
    // Writes the low ByteCount bytes of the two's complement: -2 in two bytes is FE FF.
    for (int Index = 0; Index < ByteCount; ++Index)
        FBytes.append(char((Value >> (8 * Index)) & 0xFF));
}
