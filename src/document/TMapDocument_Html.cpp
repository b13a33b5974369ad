#include "document/TMapDocument.h"

#include "support/ProductInfo.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <charconv>
#include <iterator>
#include <utility>

namespace {

// The appending forms below write straight into the code being built: a map of many
// thousand areas is one buffer, not a list of lines and their pieces.

void AppendCleanAttr(QString& Out, const QString& Value)
{
    const qsizetype Last = Value.size() - 1;
    for (qsizetype I = 0; I <= Last; ++I) {
        const QChar C = Value.at(I);
        switch (C.unicode()) {
        case u'"':
            Out += QLatin1StringView("&quot;");
            break;
        case u'\'':
            Out += QLatin1StringView("&#39;");
            break;
        case u'\r':
            Out += QLatin1StringView("&#13;");
            break;
        case u'\n':
            Out += QLatin1StringView("&#10;");
            break;
        case u'\\':
            // Readers of old pages take a backslash before the closing quote as an
            // escaped quote, which would swallow the rest of the tag.
            if (I == Last)
                Out += QLatin1StringView("&#92;");
            else
                Out += C;
            break;
        default:
            Out += C;
        }
    }
}

void AppendStatusScriptText(QString& Out, const QString& Text)
{
    for (QChar C : Text) {
        switch (C.unicode()) {
        case u'\\':
            Out += QLatin1StringView("\\\\");
            break;
        case u'\'':
            Out += QLatin1StringView("\\x27");
            break;
        case u'"':
            Out += QLatin1StringView("\\x22");
            break;
        case u'\r':
            Out += QLatin1StringView("\\x0d");
            break;
        case u'\n':
            Out += QLatin1StringView("\\x0a");
            break;
        default:
            Out += C;
        }
    }
}

void AppendNumber(QString& Out, qint64 Value)
{
    char Digits[24];
    const auto Written = std::to_chars(std::begin(Digits), std::end(Digits), Value);
    Out += QLatin1StringView(Digits, Written.ptr);
}

void AppendCoordinates(QString& Out, const TAreaRec& Area)
{
    const auto List = [&Out](std::initializer_list<qint32> Values) {
        bool First = true;
        for (qint32 Value : Values) {
            if (!std::exchange(First, false))
                Out += u',';
            AppendNumber(Out, Value);
        }
    };
    switch (Area.Style) {
    case asRectangle:
        List({Area.Box->Left, Area.Box->Top, Area.Box->Right, Area.Box->Bottom});
        break;
    case asCircle: {
        const TCircleGeometry Circle = CircleGeometry(*Area.Circle);
        List({Circle.CentreX, Circle.CentreY, Circle.Radius});
        break;
    }
    case asPolygon: {
        bool First = true;
        for (QPoint Point : Area.Poly->Points) {
            if (!std::exchange(First, false))
                Out += u',';
            AppendNumber(Out, Point.x());
            Out += u',';
            AppendNumber(Out, Point.y());
        }
        break;
    }
    case asNone:
    case asTraceRegion:
        break;
    }
}

QLatin1StringView ShapeName(TAreaStyle Style)
{
    switch (Style) {
    case asRectangle:
        return QLatin1StringView("rect");
    case asCircle:
        return QLatin1StringView("circle");
    case asPolygon:
        return QLatin1StringView("poly");
    case asNone:
    case asTraceRegion:
        break;
    }
    return QLatin1StringView();
}

void AppendAreaLine(QString& Out, const TAreaRec& Area)
{
    Out += QLatin1StringView("  <area");
    if (!Area.Name.isEmpty()) {
        Out += QLatin1StringView(" name=\"");
        AppendCleanAttr(Out, Area.Name);
        Out += u'"';
    }
    Out += QLatin1StringView(" shape=\"");
    Out += ShapeName(Area.Style);
    Out += QLatin1StringView("\" coords=\"");
    AppendCoordinates(Out, Area);
    // The space after href's value and the one before alt are both part of the format.
    Out += QLatin1StringView("\" href=\"");
    AppendCleanAttr(Out, Area.URL);
    Out += QLatin1StringView("\"  alt=\"");
    AppendCleanAttr(Out, Area.AltText);
    Out += u'"';
    if (!Area.MouseOverText.isEmpty()) {
        // The escaped text holds no quote or line break, so it needs no attribute escaping.
        Out += QLatin1StringView(" OnMouseOver=\"window.status='");
        AppendStatusScriptText(Out, Area.MouseOverText);
        Out += QLatin1StringView("'; return true\" OnMouseOut=\"window.status=''; return true\"");
    }
    if (!Area.Target.isEmpty()) {
        Out += QLatin1StringView(" target=\"");
        AppendCleanAttr(Out, Area.Target);
        Out += u'"';
    }
    Out += u'>';
}

// A generous guess of one area's line, so that the buffer seldom grows.
qsizetype LineSizeGuess(const TAreaRec& Area)
{
    const qsizetype Coordinates = Area.Style == asPolygon ? 12 * Area.Poly->Points.size() : 48;
    return 120 + Coordinates + Area.Name.size() + Area.URL.size() + Area.AltText.size() +
           2 * Area.MouseOverText.size() + Area.Target.size();
}

} // namespace

QString CleanAttr(const QString& Value)
{
    QString Cleaned;
    Cleaned.reserve(Value.size());
    AppendCleanAttr(Cleaned, Value);
    return Cleaned;
}

QString StatusScriptText(const QString& Text)
{
    QString Escaped;
    Escaped.reserve(Text.size());
    AppendStatusScriptText(Escaped, Text);
    return Escaped;
}

bool TMapDocument::GenerateHTML(const QString& Title, const QString& ImageSource,
                                const QString& MapName, const QString& DefaultURL, quint8 Border,
                                bool WholePage, QString& Result) const
{
    if (!FAreas || (FAreas->isEmpty() && !WholePage)) {
        RaiseNewHTML(
            QCoreApplication::translate("TMapDocument", "No Areas have been created yet."));
        return false;
    }

    const QLatin1StringView CrLf("\r\n");
    QString Out;
    qsizetype Guess = 1024 + Title.size() + ImageSource.size() + 2 * MapName.size() +
                      DefaultURL.size() + FDefaultTarget.size();
    for (const TAreaRec& Area : *FAreas)
        Guess += LineSizeGuess(Area);
    Out.reserve(Guess);
    const auto Line = [&Out, CrLf](const QString& Text) {
        Out += Text;
        Out += CrLf;
    };

    if (WholePage) {
        Line(QStringLiteral("<html>"));
        Line(QStringLiteral("<head>"));
        Line(QStringLiteral("  <title>") + Title + QStringLiteral("</title>"));
        Line(QStringLiteral("  <meta name=\"generator\" content=\"") + ProductInfo::Name() +
             QStringLiteral("\">"));
        Line(QStringLiteral("</head>"));
        Line(QStringLiteral("<body>"));
        Line(QString());
        Line(QStringLiteral("<!-- Created by ") + ProductInfo::Name() + QStringLiteral(" (") +
             ProductInfo::WebHost() + QStringLiteral(") -->"));
        Line(QString());
    }
    Line(QStringLiteral("<!-- Beginning of Client Side Image Map -->"));
    Line(QStringLiteral("<img src=\"") + CleanAttr(ImageSource) + QStringLiteral("\" USEMAP=\"#") +
         CleanAttr(MapName) + QStringLiteral("\" BORDER=") + QString::number(Border) + u'>');
    Line(QStringLiteral("<map name=\"") + CleanAttr(MapName) + QStringLiteral("\">"));
    for (const TAreaRec& Area : *FAreas) {
        AppendAreaLine(Out, Area);
        Out += CrLf;
    }
    // Cleaned like every other attribute value: a quote here would end the attribute
    // early and break the page.
    if (!DefaultURL.isEmpty())
        Line(QStringLiteral("  <area shape=\"default\" href=\"") + CleanAttr(DefaultURL) +
             QStringLiteral("\" target=\"") + CleanAttr(FDefaultTarget) + QStringLiteral("\">"));
    Line(QStringLiteral("</map>"));
    Line(QStringLiteral("<!-- End of Client Side Image Map -->"));
    if (WholePage) {
        Line(QStringLiteral("</body>"));
        Line(QStringLiteral("</html>"));
    }

    Result = std::move(Out);
    RaiseNewHTML(Result);
    return true;
}

void TMapDocument::RegenerateHTML()
{
    // The text reaches the host only through the event: with no listener there is
    // nothing to build.
    if (!OnNewHTML)
        return;
    QString Discarded;
    GenerateOwnHTML(QString(), false, Discarded);
}

bool TMapDocument::GenerateOwnHTML(const QString& Title, bool WholePage, QString& Result,
                                   const QString& ImageSource) const
{
    return GenerateHTML(Title, ImageSource.isEmpty() ? GraphicFileNameOnly() : ImageSource,
                        FMapName, FDefaultURL, quint8(FBorder & 0xFF), WholePage, Result);
}

QString TMapDocument::GraphicFileNameOnly() const
{
    return QFileInfo(FGraphicFilename).fileName();
}

void TMapDocument::RaiseNewHTML(const QString& Html) const
{
    if (OnNewHTML)
        OnNewHTML(FEventSender, Html);
}
