/*
 * One-based string helpers in which 0 means not found, so a PosFrom result can be passed straight
 * to SafeCopy. TextBetween searches a case-folded copy but copies from Source; the positions line
 * up because AsciiLower keeps every length.
 */
#include "support/StringHelpers.h"

QString AsciiLower(const QString& Text)
{
    QString Result = Text;
    for (QChar& Char : Result) {
        if (Char >= u'A' && Char <= u'Z')
            Char = QChar(Char.unicode() + (u'a' - u'A'));
    }
    return Result;
}

bool SameTextAscii(const QString& A, const QString& B)
{
    return A.size() == B.size() && AsciiLower(A) == AsciiLower(B);
}

QString TextBetween(const QString& Source, const QString& StartMarker, const QString& EndMarker,
                    bool IgnoreCase)
{
    const auto Fold = [IgnoreCase](const QString& Text) {
        return IgnoreCase ? AsciiLower(Text) : Text;
    };
    const QString Haystack = Fold(Source);
    const int StartMarkerPos = PosFrom(Haystack, Fold(StartMarker), 0);
    if (StartMarkerPos == 0)
        return {};
    const int EndMarkerPos = PosFrom(Haystack, Fold(EndMarker), 0);
    if (EndMarkerPos == 0)
        return {};
    // For "<a>hi</a>" with markers "<a>" and "</a>": the start marker is at 1, the text starts at
    // 4 and the end marker is at 6, giving 2 characters, "hi".
    const int TextStart = StartMarkerPos + int(StartMarker.size());
    if (EndMarkerPos < TextStart)
        return {};
    return SafeCopy(Source, TextStart, EndMarkerPos - TextStart);
}

int PosFrom(const QString& Source, const QString& SubString, int StartPos)
{
    if (SubString.isEmpty())
        return 0;
    // Finding "c" in "abcabc" from 3: the tail starts at index 2, "c" is found at index 2, and the
    // result is 1, counted within the tail.
    const qsizetype TailStart = qMax(StartPos, 1) - 1;
    if (TailStart >= Source.size())
        return 0;
    const qsizetype Found = Source.indexOf(SubString, TailStart);
    return Found < 0 ? 0 : int(Found - TailStart + 1);
}

QString SafeCopy(const QString& Source, int StartPos, int Count)
{
    // The 64-bit sum keeps a large StartPos plus Count from overflowing.
    if (StartPos < 1 || Count < 0 || qint64(StartPos) + Count - 1 > Source.size())
        return {};
    return Source.mid(StartPos - 1, Count);
}

void TruncateAtNull(QString& Text)
{
    const qsizetype Null = Text.indexOf(QChar(u'\0'));
    if (Null >= 0)
        Text.truncate(Null);
}
