#include "document/TMapDocument.h"

#include "document/TAreaRegion.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// Cuts to the stored length, never between the two halves of a surrogate pair.
QString CutText(const QString& Text)
{
    if (Text.size() <= MaxAreaTextLength)
        return Text;
    qsizetype Length = MaxAreaTextLength;
    if (Text.at(Length - 1).isHighSurrogate())
        --Length;
    return Text.left(Length);
}

} // namespace

TColor TAreaRec::GridColor() const
{
    if (Box)
        return Box->GridColor;
    if (Circle)
        return Circle->GridColor;
    return Poly ? Poly->GridColor : 0;
}

TColor TAreaRec::BoxColor() const
{
    if (Box)
        return Box->BoxColor;
    if (Circle)
        return Circle->BoxColor;
    return Poly ? Poly->BoxColor : 0;
}

bool TAreaRec::SetColors(TColor Grid, TColor BoxOutline)
{
    const auto Store = [&](auto& Block) {
        if (Block.GridColor == Grid && Block.BoxColor == BoxOutline)
            return false;
        Block.GridColor = Grid;
        Block.BoxColor = BoxOutline;
        return true;
    };
    switch (Style) {
    case asRectangle:
        return Box && Store(*Box);
    case asCircle:
        return Circle && Store(*Circle);
    case asPolygon:
        return Poly && Store(*Poly);
    case asNone:
    case asTraceRegion:
        break;
    }
    return false;
}

void TMapDocument::CreateAreaLists()
{
    FAreas.emplace();
    FRegions.emplace();
}

void TMapDocument::FreeAreaLists()
{
    FRegions.reset();
    FAreas.reset();
}

int TMapDocument::RegionIndexAt(QPoint Pixel) const
{
    if (!FRegions)
        return -1;
    const auto Found =
        std::find_if(FRegions->cbegin(), FRegions->cend(),
                     [Pixel](const auto& Region) { return Region->Contains(Pixel); });
    return Found == FRegions->cend() ? -1 : int(Found - FRegions->cbegin());
}

int TMapDocument::AreaAt(QPoint Picture, TAreaHandle& Handle) const
{
    // Handles win over bodies; among overlapping areas the older one wins.
    for (int I = 0; I < AreaCount(); ++I) {
        Handle = AreaHandleAt(Area(I), Picture);
        if (Handle.Number > 0)
            return I;
    }
    Handle = {};
    return RegionIndexAt(Picture);
}

int TMapDocument::AddRectArea(qint32 X1, qint32 Y1, qint32 X2, qint32 Y2, const QString& Name,
                              const QString& URL, const QString& MouseOverText,
                              const QString& AltText, const QString& Target)
{
    return AddArea(RectArea(X1, Y1, X2, Y2, {Name, URL, MouseOverText, AltText, Target}));
}

int TMapDocument::AddCircleArea(qint32 Left, qint32 Top, qint32 Right, qint32 Bottom,
                                const QString& Name, const QString& URL,
                                const QString& MouseOverText, const QString& AltText,
                                const QString& Target)
{
    return AddArea(
        CircleArea(Left, Top, Right, Bottom, {Name, URL, MouseOverText, AltText, Target}));
}

int TMapDocument::AddPolyArea(const TPolyPoints& Points, int Count, const QString& Name,
                              const QString& URL, const QString& MouseOverText,
                              const QString& AltText, const QString& Target, bool Shifted)
{
    TAreaRec Area = PolyArea(Points.first(std::clamp<qsizetype>(Count, 0, Points.size())),
                             {Name, URL, MouseOverText, AltText, Target});
    if (Shifted) {
        if (std::optional<TAreaRec> Moved = ShiftedArea(Area, PasteOffset, PasteOffset))
            Area = std::move(*Moved);
    }
    return AddArea(Area);
}

int TMapDocument::AddArea(const TAreaRec& Area)
{
    std::shared_ptr<const TAreaRegion> Region = TAreaRegion::Of(Area);
    if (!Region)
        return -1;
    if (!HasAreaLists())
        CreateAreaLists();

    TAreaRec Stored = Area;
    Stored.SetColors(FRegularGridColor, FRegularBoxColor);
    for (QString* Text :
         {&Stored.Name, &Stored.URL, &Stored.MouseOverText, &Stored.AltText, &Stored.Target})
        *Text = CutText(*Text);

    FRegions->append(std::move(Region));
    FAreas->append(std::move(Stored));
    FSelectedIndex = -1;
    RegenerateHTML();
    AreasChanged();
    return int(FAreas->size()) - 1;
}

void TMapDocument::AreasChanged()
{
    if (OnAreasChanged)
        OnAreasChanged(FEventSender);
}

void TMapDocument::RemoveArea(int Index)
{
    if (!IsValidIndex(Index))
        return;
    FAreas->removeAt(Index);
    FRegions->removeAt(Index);
    for (int* Tracked : {&FSelectedIndex, &FHotIndex}) {
        if (*Tracked == Index)
            *Tracked = -1;
        else if (*Tracked > Index)
            --*Tracked;
    }
    AreasChanged();
}

void TMapDocument::SetAreaProperty(quint8 PropertyIndex, const QString& Value)
{
    if (!IsValidIndex(FSelectedIndex))
        return;
    TAreaRec& Area = (*FAreas)[FSelectedIndex];
    switch (PropertyIndex) {
    case apName:
        Area.Name = CutText(Value);
        break;
    case apURL:
        Area.URL = CutText(Value);
        break;
    case apAltText:
        Area.AltText = CutText(Value);
        break;
    case apTarget:
        Area.Target = CutText(Value);
        break;
    case apMouseOverText:
        Area.MouseOverText = CutText(Value);
        break;
    default:
        break;
    }
    RegenerateHTML();
}

void TMapDocument::SelectArea(int Index)
{
    if (!FAreas)
        return;
    if (Index != -1 && !IsValidIndex(Index))
        return;

    if (Index != -1)
        FHotIndex = -1;
    for (int I = 0; I < AreaCount(); ++I)
        ShowAreaRegular(I);
    FSelectedIndex = Index;
    if (Index != -1)
        ShowAreaSelected(Index);
}

const TAreaRec* TMapDocument::SelectedArea() const
{
    return IsValidIndex(FSelectedIndex) ? &Area(FSelectedIndex) : nullptr;
}

const TAreaRec* TMapDocument::HotArea() const
{
    return IsValidIndex(FHotIndex) ? &Area(FHotIndex) : nullptr;
}

bool TMapDocument::ShowAreaRegular(int Index)
{
    return IsValidIndex(Index) && (*FAreas)[Index].SetColors(FRegularGridColor, FRegularBoxColor);
}

bool TMapDocument::ShowAreaHot(int Index)
{
    return IsValidIndex(Index) &&
           (*FAreas)[Index].SetColors(FMouseOverGridColor, FMouseOverBoxColor);
}

bool TMapDocument::ShowAreaSelected(int Index)
{
    return IsValidIndex(Index) && (*FAreas)[Index].SetColors(FSelectedGridColor, FSelectedBoxColor);
}

void TMapDocument::ClearMap()
{
    FreeAreaLists();
    CreateAreaLists();
    FGraphicFilename.clear();
    FDefaultTarget.clear();
    FDefaultURL.clear();
    FSelectedIndex = -1;
    FHotIndex = -1;
}

void TMapDocument::DescribeArea(int Index, int PointNumber)
{
    if (!IsValidIndex(Index))
        return;

    const TAreaRec& Area = this->Area(Index);
    QString Text;
    switch (Area.Style) {
    case asRectangle:
        //: The status bar's description of a rectangle: its corners
        Text = QCoreApplication::translate("TMapDocument", "Rectangle (%1,%2) (%3,%4)")
                   .arg(Area.Box->Left)
                   .arg(Area.Box->Top)
                   .arg(Area.Box->Right)
                   .arg(Area.Box->Bottom);
        break;
    case asCircle: {
        const TCircleGeometry Circle = CircleGeometry(*Area.Circle);
        //: The status bar's description of a circle: its centre and radius
        Text = QCoreApplication::translate("TMapDocument", "Circle (%1,%2) Radius: %3")
                   .arg(Circle.CentreX)
                   .arg(Circle.CentreY)
                   .arg(Circle.Radius);
        break;
    }
    case asPolygon:
        Text = QCoreApplication::translate("TMapDocument", "Polygon with %1 points")
                   .arg(Area.Poly->Count());
        break;
    case asNone:
    case asTraceRegion:
        //: The status bar's description of an area of no known shape
        Text = QCoreApplication::translate("TMapDocument", "Unknown");
        break;
    }
    if (PointNumber > 0)
        Text += QStringLiteral("  [%1]").arg(PointNumber);
    if (OnAreaHint)
        OnAreaHint(FEventSender, Text);
}
