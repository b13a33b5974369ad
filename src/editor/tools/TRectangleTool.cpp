/*
 * Draws a rectangle from two clicks. Begin fixes the anchor corner, Track moves the opposite
 * corner and shows the box, and Click converts both corners to picture pixels, resets the tool and
 * hands the area to the host.
 */
#include "editor/tools/TRectangleTool.h"

#include "document/AreaGeometry.h"
#include "editor/TEditorCursors.h"

QString TRectangleTool::Prompt() const
{
    return tr("Click upper left corner of new area ONCE to begin");
}

int TRectangleTool::Cursor() const
{
    return crAreaRect;
}

void TRectangleTool::Begin(QPoint At)
{
    SetActive(true);
    FAnchor = FCurrent = At;
    Host().ShowPrompt(tr("Click bottom right corner"));
}

void TRectangleTool::Track(QPoint At)
{
    FCurrent = At;
    Host().ShowFigure(Figure());
}

void TRectangleTool::Click(QPoint)
{
    // The second corner is the last point seen inside the picture, not the release.
    const TAreaRec Area = RectAreaSpanning(Host().ToPicture(FAnchor), Host().ToPicture(FCurrent));
    Reset();
    Host().AddDrawnArea(Area, tr("Add Rectangle"), Prompt());
}

void TRectangleTool::Cancel()
{
    Reset();
    Host().ShowFigure({});
    Host().ShowPrompt(tr("Click upper left corner"));
}

TRubberFigure TRectangleTool::Figure() const
{
    TRubberFigure Figure;
    // Two paths from the anchor to the current corner, one along each pair of sides, together
    // outline the box whichever way it is dragged.
    Figure.Lines << QPolygon({FAnchor, QPoint(FAnchor.x(), FCurrent.y()), FCurrent})
                 << QPolygon({FAnchor, QPoint(FCurrent.x(), FAnchor.y()), FCurrent});
    return Figure;
}
