#include "document/TMapDocument.h"

#include "support/ProductInfo.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

QString CleanAttr(const QString& Value)
{
    QString Cleaned;
    Cleaned.reserve(Value.size());
    for (QChar C : Value) {
        switch (C.unicode()) {
        case u'"':
            Cleaned += QLatin1StringView("&quot;");
            break;
        case u'\'':
            Cleaned += QLatin1StringView("&#39;");
            break;
        case u'\r':
            Cleaned += QLatin1StringView("&#13;");
            break;
        case u'\n':
            Cleaned += QLatin1StringView("&#10;");
            break;
        default:
            Cleaned += C;
        }
    }
    // Readers of old pages take a backslash before the closing quote as an escaped
    // quote, which would swallow the rest of the tag.
    if (Cleaned.endsWith(u'\\'))
        Cleaned.replace(Cleaned.size() - 1, 1, QLatin1StringView("&#92;"));
    return Cleaned;
}

QString StatusScriptText(const QString& Text)
{
    QString Escaped;
    Escaped.reserve(Text.size());
    for (QChar C : Text) {
        switch (C.unicode()) {
        case u'\\':
            Escaped += QLatin1StringView("\\\\");
            break;
        case u'\'':
            Escaped += QLatin1StringView("\\x27");
            break;
        case u'"':
            Escaped += QLatin1StringView("\\x22");
            break;
        case u'\r':
            Escaped += QLatin1StringView("\\x0d");
            break;
        case u'\n':
            Escaped += QLatin1StringView("\\x0a");
            break;
        default:
            Escaped += C;
        }
    }
    return Escaped;
}

namespace {

QString Coordinates(const TAreaRec& Area)
{
    QStringList Numbers;
    switch (Area.Style) {
    case asRectangle:
        for (qint32 Value : {Area.Box->Left, Area.Box->Top, Area.Box->Right, Area.Box->Bottom})
            Numbers << QString::number(Value);
        break;
    case asCircle: {
        const TCircleGeometry Circle = CircleGeometry(*Area.Circle);
        for (qint32 Value : {Circle.CentreX, Circle.CentreY, Circle.Radius})
            Numbers << QString::number(Value);
        break;
    }
    case asPolygon:
        for (QPoint Point : Area.Poly->Points)
            Numbers << QString::number(Point.x()) << QString::number(Point.y());
        break;
    case asNone:
    case asTraceRegion:
        break;
    }
    return Numbers.join(u',');
}

QString ShapeName(TAreaStyle Style)
{
    switch (Style) {
    case asRectangle:
        return QStringLiteral("rect");
    case asCircle:
        return QStringLiteral("circle");
    case asPolygon:
        return QStringLiteral("poly");
    case asNone:
    case asTraceRegion:
        break;
    }
    return QString();
}

QString AreaLine(const TAreaRec& Area)
{
    QString Line = QStringLiteral("  <area");
    if (!Area.Name.isEmpty())
        Line += QStringLiteral(" name=\"") + CleanAttr(Area.Name) + u'"';
    Line += QStringLiteral(" shape=\"") + ShapeName(Area.Style) + QStringLiteral("\" coords=\"") +
            Coordinates(Area) + u'"';
    // The space after href's value and the one before alt are both part of the format.
    Line += QStringLiteral(" href=\"") + CleanAttr(Area.URL) + QStringLiteral("\" ") +
            QStringLiteral(" alt=\"") + CleanAttr(Area.AltText) + u'"';
    if (!Area.MouseOverText.isEmpty())
        // The escaped text holds no quote or line break, so it needs no attribute escaping.
        Line += QStringLiteral(" OnMouseOver=\"window.status='") +
                StatusScriptText(Area.MouseOverText) + QStringLiteral("'; return true\"") +
                QStringLiteral(" OnMouseOut=\"window.status=''; return true\"");
    if (!Area.Target.isEmpty())
        Line += QStringLiteral(" target=\"") + CleanAttr(Area.Target) + u'"';
    Line += u'>';
    return Line;
}

} // namespace

bool TMapDocument::GenerateHTML(const QString& Title, const QString& ImageSource,
                                const QString& MapName, const QString& DefaultURL, quint8 Border,
                                bool WholePage, QString& Result) const
{
    if (!FAreas || (FAreas->isEmpty() && !WholePage)) {
        RaiseNewHTML(
            QCoreApplication::translate("TMapDocument", "No Areas have been created yet."));
        return false;
    }

    QStringList Lines;
    if (WholePage) {
        Lines << QStringLiteral("<html>") << QStringLiteral("<head>")
              << QStringLiteral("  <title>") + Title + QStringLiteral("</title>")
              << QStringLiteral("  <meta name=\"generator\" content=\"") + ProductInfo::Name() +
                     QStringLiteral("\">")
              << QStringLiteral("</head>") << QStringLiteral("<body>") << QString()
              << QStringLiteral("<!-- Created by ") + ProductInfo::Name() + QStringLiteral(" (") +
                     ProductInfo::WebHost() + QStringLiteral(") -->")
              << QString();
    }
    Lines << QStringLiteral("<!-- Beginning of Client Side Image Map -->");
    Lines << QStringLiteral("<img src=\"") + CleanAttr(ImageSource) +
                 QStringLiteral("\" USEMAP=\"#") + CleanAttr(MapName) +
                 QStringLiteral("\" BORDER=") + QString::number(Border) + u'>';
    Lines << QStringLiteral("<map name=\"") + CleanAttr(MapName) + QStringLiteral("\">");
    for (const TAreaRec& Area : *FAreas)
        Lines << AreaLine(Area);
    // Cleaned like every other attribute value: a quote here would end the attribute
    // early and break the page.
    if (!DefaultURL.isEmpty())
        Lines << QStringLiteral("  <area shape=\"default\" href=\"") + CleanAttr(DefaultURL) +
                     QStringLiteral("\" target=\"") + CleanAttr(FDefaultTarget) +
                     QStringLiteral("\">");
    Lines << QStringLiteral("</map>") << QStringLiteral("<!-- End of Client Side Image Map -->");
    if (WholePage)
        Lines << QStringLiteral("</body>") << QStringLiteral("</html>");

    const QString CrLf = QStringLiteral("\r\n");
    Result = Lines.join(CrLf) + CrLf;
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
