#include "editor/tools/TCircleTool.h"

#include "document/AreaGeometry.h"
#include "editor/TEditorCursors.h"

#include <cstdlib>

namespace {

// After a circle is drawn or given up.
QString DonePrompt()
{
    return TCircleTool::tr("Click center of circle.");
}

// The tool sizes by the horizontal plus the vertical distance.
int ToolRadius(QPoint Centre, QPoint End)
{
    return std::abs(End.x() - Centre.x()) + std::abs(End.y() - Centre.y());
}

} // namespace

QString TCircleTool::Prompt() const
{
    return tr("Click center of circle");
}

int TCircleTool::Cursor() const
{
    return crAreaCircle;
}

void TCircleTool::Begin(QPoint At)
{
    SetActive(true);
    FCentre = FCurrent = At;
    Host().ShowPrompt(tr("Size your circle. Click to accept."));
}

void TCircleTool::Track(QPoint At)
{
    // A circle never grows past the picture's edges: such moves are ignored.
    const int R = ToolRadius(FCentre, At);
    const QSize Limit = Host().DisplaySize();
    if (FCentre.x() - R < 0 || FCentre.x() + R > Limit.width() || FCentre.y() - R < 0 ||
        FCentre.y() + R > Limit.height())
        return;
    FCurrent = At;
    Host().ShowFigure(Figure());
}

void TCircleTool::Click(QPoint)
{
    const QPoint Centre = Host().ToPicture(FCentre);
    const TAreaRec Area = CircleAreaAround(Centre, ToolRadius(Centre, Host().ToPicture(FCurrent)));
    Reset();
    Host().AddDrawnArea(Area, tr("Add Circle"), DonePrompt());
}

void TCircleTool::Cancel()
{
    Reset();
    Host().ShowFigure({});
    Host().ShowPrompt(DonePrompt());
}

TRubberFigure TCircleTool::Figure() const
{
    const int R = ToolRadius(FCentre, FCurrent);
    TRubberFigure Figure;
    Figure.Ellipse = QRect(FCentre - QPoint(R, R), FCentre + QPoint(R, R));
    return Figure;
}
