#pragma once

#include <QByteArray>
#include <QString>

// Writes one object as a binary component stream: the signature "TPF0", the class
// name, an empty object name, then name/value pairs, then the two end markers. Each
// value takes the smallest form that holds it, so the bytes match what older
// versions of the program wrote.
class TComponentStreamWriter
{
public:
    explicit TComponentStreamWriter(QByteArrayView ClassName);

    void WritePropertyName(QByteArrayView Name);
    // As an 8-, 16- or 32-bit integer, whichever is the smallest that holds it.
    void WriteInteger(qint32 Value);
    // Plain characters when all are 7-bit, otherwise UTF-16 or UTF-8, whichever is
    // shorter (UTF-16 on a tie, and for text that is not valid UTF-16).
    void WriteString(const QString& Value);
    void WriteIdent(QByteArrayView Ident);
    void WriteBoolean(bool Value);

    // The whole stream, closed with the end of the property list and of the
    // (empty) child list.
    QByteArray Finish();

private:
    void WriteShortString(QByteArrayView Text);
    void WriteTag(quint8 Tag);
    void WriteLittleEndian(qint64 Value, int ByteCount);

    QByteArray FBytes;
};
