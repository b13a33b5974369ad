#pragma once

#include "document/TAreaTypes.h"

#include <QLatin1StringView>
#include <QString>
#include <QStringView>

// The pieces every style of map code is made of, appended straight to the code being
// built: a map of many thousand areas is one buffer, not a list of lines.

// Whether an attribute value keeps its ampersands as they are (the classic markup,
// whose readers expect them so) or writes them as &amp; (valid HTML5).
enum class TAmpersands : quint8
{
    AsIs,
    Escaped
};

// An attribute value as written between double quotes: both quotes, CR and LF become
// character references (&quot; &#39; &#13; &#10;), and a backslash ending the value
// becomes &#92;.
void AppendAttributeValue(QString& Out, QStringView Value, TAmpersands Ampersands);
// Text between tags: &, < and > become &amp; &lt; &gt;.
void AppendElementText(QString& Out, QStringView Text);
// A text inside the single-quoted script string window.status='...': a backslash,
// both quotes, CR and LF become \\ \x27 \x22 \x0d \x0a.
void AppendStatusScriptText(QString& Out, QStringView Text);
// A double-quoted script string that is safe inside a script element: besides the
// escapes above, "<" becomes \x3c, so the text can never close the element.
void AppendScriptString(QString& Out, QStringView Text);
void AppendNumber(QString& Out, qint64 Value);
// The points as "x,y", each pair after the first preceded by BetweenPoints: a coords
// attribute separates them with commas, an SVG polygon with spaces.
void AppendPoints(QString& Out, const TPolyPoints& Points, QChar BetweenPoints);
// The area's coordinates as a coords attribute lists them: the corners of a rectangle,
// the centre and radius of a circle, every vertex of a polygon.
void AppendCoordinates(QString& Out, const TAreaRec& Area);
// The shape attribute's keyword for the area's kind: "rect", "circle" or "poly".
QLatin1StringView ShapeKeyword(TAreaStyle Style);
// A generous guess of the size of one area's code, so that the buffer seldom grows.
qsizetype AreaCodeSizeGuess(const TAreaRec& Area);
