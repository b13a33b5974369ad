// Feeds arbitrary bytes through the whole import: tokenizing, parsing, sorting the
// maps, importing every usable map and writing its HTML again. The written page is
// read back and must give the same map: saving never changes what was opened.
#include "document/TMapDocument.h"
#include "import/TMapPage.h"

#include <QRegularExpression>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// What survives a save. The reader trims blanks and control characters at both
// ends of a quoted value, so a text that begins or ends with one comes back without
// it; a text holding a character reference comes back decoded; a default target goes
// only with a default link; a polygon of fewer than two points is written with too
// few coordinates to be read; and a map with a circle clamped to 32 bits when it was
// read (its box then has no exact centre) is not compared.
QString Comparable(const QString& Text)
{
    // Ampersands are written as they are, so a text that holds a character reference
    // (a literal "&amp;", say) reads back with it decoded.
    static const QRegularExpression Reference(QStringLiteral("&[#A-Za-z]"));
    if (Text.contains(Reference))
        return QStringLiteral("(holds a character reference)");
    // The reader trims every code up to 32, control characters included.
    const auto Kept = [](QChar Char) { return Char.unicode() > 32; };
    const auto First = std::find_if(Text.begin(), Text.end(), Kept);
    const auto Last = std::find_if(Text.rbegin(), Text.rend(), Kept).base();
    return First < Last ? QString(First, Last - First) : QString();
}

QStringList Facts(const TMapDocument& Map)
{
    QStringList Lines{Map.MapName(), Comparable(Map.DefaultURL())};
    if (!Map.DefaultURL().isEmpty())
        Lines << Comparable(Map.DefaultTarget());
    for (int I = 0; I < Map.AreaCount(); ++I) {
        const TAreaRec& Area = Map.Area(I);
        if (Area.Style == asPolygon && Area.Poly->Count() < 2)
            continue;
        QString Geometry = QString::number(int(Area.Style));
        if (Area.Style == asPolygon) {
            for (QPoint Point : Area.Poly->Points)
                Geometry += u' ' + QString::number(Point.x()) + u',' + QString::number(Point.y());
        } else if (Area.Style == asCircle) {
            // Compared as written, centre and radius.
            const TCircleGeometry Circle = CircleGeometry(*Area.Circle);
            for (qint32 Value : {Circle.CentreX, Circle.CentreY, Circle.Radius})
                Geometry += u' ' + QString::number(Value);
        } else {
            for (qint32 Value : {Area.Box->Left, Area.Box->Top, Area.Box->Right, Area.Box->Bottom})
                Geometry += u' ' + QString::number(Value);
        }
        Lines << Geometry;
        for (const QString* Text :
             {&Area.Name, &Area.URL, &Area.AltText, &Area.Target, &Area.MouseOverText})
            Lines << Comparable(*Text);
    }
    return Lines;
}

bool HasClampedCircle(const TMapDocument& Map)
{
    for (int I = 0; I < Map.AreaCount(); ++I) {
        const TAreaRec& Area = Map.Area(I);
        if (Area.Style != asCircle)
            continue;
        const TAreaBox& Box = *Area.Circle;
        if (std::max({Box.Left, Box.Top, Box.Right, Box.Bottom}) == INT32_MAX ||
            std::min({Box.Left, Box.Top, Box.Right, Box.Bottom}) == INT32_MIN)
            return true;
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size)
{
    TMapPage Page;
    Page.ReadHtml(QByteArrayView(reinterpret_cast<const char*>(Data), qsizetype(Size)));

    for (const QString& MapName : Page.UsableMaps()) {
        TOpenedMap Read = Page.OpenMap(MapName);
        TMapDocument& Opened = Read.Map;
        if (Read.Problem == TOpenProblem::NoImageForMap || HasClampedCircle(Opened))
            continue;
        QString Html;
        Opened.OnNewHTML = [&Html](QObject*, const QString& Text) { Html = Text; };
        if (!Opened.GenerateOwnHTML(QString(), true, Html))
            continue;

        TMapPage Reparsed;
        Reparsed.ReadHtml(Html.toUtf8());
        const TOpenedMap ReadBack = Reparsed.OpenMap(MapName);
        const TMapDocument& Reopened = ReadBack.Map;
        if (ReadBack.Problem == TOpenProblem::NoImageForMap && Opened.AreaCount() == 0 &&
            Opened.DefaultURL().isEmpty())
            continue; // a map with nothing in it leaves nothing to read back
        if (Facts(Reopened) != Facts(Opened)) {
            std::fprintf(stderr, "Saving changed the map \"%s\":\n%s\n--- read back as:\n%s\n",
                         qPrintable(MapName), qPrintable(Facts(Opened).join(u'\n')),
                         qPrintable(Facts(Reopened).join(u'\n')));
            std::abort();
        }
    }
    return 0;
}
