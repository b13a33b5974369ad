/*
 * Collects polygon vertices in display pixels. Begin places the first vertex, and each Click
 * appends one and redraws the rubber polyline through the vertices and the pointer. Finish
 * converts the vertices to picture pixels and hands the area to the host, while a double-click
 * with fewer than three vertices is refused.
 */
#include "editor/tools/TPolygonTool.h"

#include "document/AreaGeometry.h"
#include "editor/TEditorCursors.h"

QString TPolygonTool::Prompt() const
{
    return tr("Click point #1.");
}

int TPolygonTool::Cursor() const
{
    return crAreaPoly;
}

void TPolygonTool::Begin(QPoint At)
{
    SetActive(true);
    FCurrent = At;
    FPoints = {At};
    Host().ShowPrompt(tr("Click point #2."));
}

void TPolygonTool::Track(QPoint At)
{
    FCurrent = At;
    Host().ShowFigure(Figure());
}

void TPolygonTool::Click(QPoint At)
{
    FPoints << At;
    const int Count = int(FPoints.size());
    FCurrent = At;
    Host().ShowFigure(Figure());

    // If MaxPolyPoints were 100, the 99th vertex would warn that the next is the last, and the
    // 100th would finish the polygon below.
    if (Count >= MaxPolyPoints - 1)
        Host().ShowPrompt(tr("Click last point."));
    else if (Count < 3)
        Host().ShowPrompt(tr("Click point #%1.").arg(Count + 1));
    else
        Host().ShowPrompt(tr("Click point #%1. Dbl-Click to end.").arg(Count + 1));

    if (Count >= MaxPolyPoints)
        Finish();
}

void TPolygonTool::DoubleClick()
{
    if (FPoints.size() < 3)
        Refuse();
    else
        Finish();
}

void TPolygonTool::Cancel()
{
    // FPoints stay until Begin replaces them or Reset clears them.
    SetActive(false);
    Host().ShowFigure({});
    Host().ShowPrompt(tr("Click on point #1."));
}

void TPolygonTool::Reset()
{
    TDrawingTool::Reset();
    FPoints.clear();
}

TRubberFigure TPolygonTool::Figure() const
{
    // The edges placed so far stay until the polygon ends; the last one follows the
    // mouse.
    QPolygon Edges;
    Edges << FPoints;
    Edges << FCurrent;
    TRubberFigure Figure;
    Figure.Lines << Edges;
    return Figure;
}

void TPolygonTool::Finish()
{
    TPolyPoints Points;
    Points.reserve(FPoints.size());
    for (QPoint Point : std::as_const(FPoints))
        Points << Host().ToPicture(Point);
    // The vertices are copied out first because Reset clears FPoints, so the tool is idle before
    // the host stores the area.
    Reset();
    Host().AddDrawnArea(PolyArea(Points), tr("Add Polygon"), Prompt());
}

void TPolygonTool::Refuse()
{
    Cancel();
    Host().ShowPrompt(tr("Not enough points"));
    Host().ShowMessage(
        tr("A polygon must have 3 points or more...\r\n\r\nPolygon creation aborted"));
    Host().ShowPrompt(Prompt());
}
