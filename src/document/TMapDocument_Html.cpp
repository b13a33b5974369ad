/*
 * Writes the classic image-map markup and hands all generated code to the host through OnNewHTML.
 * AppendAreaLine writes one area element with its texts escaped by the MarkupText helpers, and
 * GenerateHTML wraps those lines in the img and map elements, and optionally in a whole page,
 * ending every line with CRLF. GenerateOwnHTML chooses between this classic writer and
 * ModernMapCode by style, and uses the picture's file name when the request names no image source.
 * RegenerateHTML builds the code in the current style. While a TCodeBatch is open it only marks
 * the code out of date, and the end of the outermost batch builds it once.
 */
#include "document/TMapDocument.h"

#include "document/MarkupText.h"
#include "document/ModernMapCode.h"
#include "support/ProductInfo.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <utility>

namespace {

// Writes the attributes in the order name, shape, coords, href, alt, mouse-over script, target;
// name, script and target are left out when empty, but href and alt are always written, even when
// empty.
void AppendAreaLine(QString& Out, const TAreaRec& Area)
{
    Out += QLatin1StringView("  <area");
    if (!Area.Name.isEmpty()) {
        Out += QLatin1StringView(" name=\"");
        // AsIs leaves ampersands as typed, as CleanAttr does.
        AppendAttributeValue(Out, Area.Name, TAmpersands::AsIs);
        Out += u'"';
    }
    Out += QLatin1StringView(" shape=\"");
    Out += ShapeKeyword(Area.Style);
    Out += QLatin1StringView("\" coords=\"");
    AppendCoordinates(Out, Area);
    // The space after href's value and the one before alt are both part of the format.
    Out += QLatin1StringView("\" href=\"");
    AppendAttributeValue(Out, Area.URL, TAmpersands::AsIs);
    Out += QLatin1StringView("\"  alt=\"");
    AppendAttributeValue(Out, Area.AltText, TAmpersands::AsIs);
    Out += u'"';
    if (!Area.MouseOverText.isEmpty()) {
        // The escaped text holds no quote or line break, so it needs no attribute escaping.
        Out += QLatin1StringView(" OnMouseOver=\"window.status='");
        AppendStatusScriptText(Out, Area.MouseOverText);
        // OnMouseOut empties the status text again so the hint does not outlive the hover.
        Out += QLatin1StringView("'; return true\" OnMouseOut=\"window.status=''; return true\"");
    }
    if (!Area.Target.isEmpty()) {
        Out += QLatin1StringView(" target=\"");
        AppendAttributeValue(Out, Area.Target, TAmpersands::AsIs);
        Out += u'"';
    }
    Out += u'>';
}

} // namespace

QString CleanAttr(const QString& Value)
{
    QString Cleaned;
    // The reservation is only a start; the escapes can make the text longer.
    Cleaned.reserve(Value.size());
    AppendAttributeValue(Cleaned, Value, TAmpersands::AsIs);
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
    // No lists, or an empty map when no page is wanted, sends only the notice and leaves Result
    // untouched; a whole page is written even with zero areas.
    if (!FAreas || (FAreas->isEmpty() && !WholePage)) {
        RaiseNewHTML(
            QCoreApplication::translate("TMapDocument", "No Areas have been created yet."));
        return false;
    }

    const QLatin1StringView CrLf("\r\n");
    QString Out;
    // The estimate is only for the reservation; MapName counts twice because it is written in both
    // USEMAP and the map's name.
    qsizetype Guess = 1024 + Title.size() + ImageSource.size() + 2 * MapName.size() +
                      DefaultURL.size() + FDefaultTarget.size();
    for (const TAreaRec& Area : *FAreas)
        Guess += AreaCodeSizeGuess(Area);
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
    // BORDER is written as a bare number without quotes.
    Line(QStringLiteral("<img src=\"") + CleanAttr(ImageSource) + QStringLiteral("\" USEMAP=\"#") +
         CleanAttr(MapName) + QStringLiteral("\" BORDER=") + QString::number(Border) + u'>');
    Line(QStringLiteral("<map name=\"") + CleanAttr(MapName) + QStringLiteral("\">"));
    // Areas are written in list order, so where areas overlap the browser picks the one earlier in
    // the list.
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

    // Result is assigned only on success, after the whole text is built.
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
    // Inside a batch the build waits, and the batch's end does it once.
    if (FCodeBatch.Depth > 0) {
        FCodeBatch.OutOfDate = true;
        return;
    }
    QString Discarded;
    // The returned text is not needed here; it reaches the host through the event raised inside.
    GenerateOwnHTML({.Style = FCodeStyle}, Discarded);
}

TMapDocument::TCodeBatch::TCodeBatch(TMapDocument& Map) : FMap(Map)
{
    ++FMap.FCodeBatch.Depth;
}

TMapDocument::TCodeBatch::~TCodeBatch()
{
    // Only the outermost end rebuilds, and only when something was marked: with two nested batches
    // the inner end leaves Depth at 1, and the outer end builds once. The flag is reset before
    // building.
    if (--FMap.FCodeBatch.Depth == 0 && std::exchange(FMap.FCodeBatch.OutOfDate, false))
        FMap.RegenerateHTML();
}

bool TMapDocument::GenerateOwnHTML(const QString& Title, bool WholePage, QString& Result,
                                   const QString& ImageSource) const
{
    return GenerateOwnHTML({.Style = TMapCodeStyle::Classic,
                            .WholePage = WholePage,
                            .Title = Title,
                            .ImageSource = ImageSource},
                           Result);
}

bool TMapDocument::GenerateOwnHTML(const TMapCodeRequest& Request, QString& Result) const
{
    // An empty request source uses the file-name part of FGraphicFilename: "pics/map.png" gives
    // "map.png".
    const QString ImageSource =
        Request.ImageSource.isEmpty() ? GraphicFileNameOnly() : Request.ImageSource;
    if (Request.Style == TMapCodeStyle::Classic)
        return GenerateHTML(Request.Title, ImageSource, FMapName, FDefaultURL,
                            quint8(FBorder & 0xFF), Request.WholePage, Result);

    // The newer styles fail on the same conditions as the classic one.
    if (!FAreas || (FAreas->isEmpty() && !Request.WholePage)) {
        RaiseNewHTML(
            QCoreApplication::translate("TMapDocument", "No Areas have been created yet."));
        return false;
    }
    // The SVG's coordinate system is the picture's own pixels.
    if (Request.Style == TMapCodeStyle::Svg && FPictureSize.isEmpty()) {
        RaiseNewHTML(QCoreApplication::translate(
            "TMapDocument", "The SVG style needs the size of the picture, which is not known."));
        return false;
    }
    // Any style other than Classic, including Svg, is built by ModernMapCode from this document as
    // it stands.
    Result = ModernMapCode(*this, Request, ImageSource);
    RaiseNewHTML(Result);
    return true;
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
