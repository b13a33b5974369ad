/*
 * Maps an area kind to its drawing tool, each built on the given host; asNone and any value
 * outside the listed kinds give null.
 */
#include "editor/tools/TDrawingTool.h"

#include "editor/tools/TCircleTool.h"
#include "editor/tools/TPolygonTool.h"
#include "editor/tools/TRectangleTool.h"
#include "editor/tools/TTraceRegionTool.h"

std::unique_ptr<TDrawingTool> MakeDrawingTool(TAreaStyle Kind, TToolHost& Host)
{
    switch (Kind) {
    case asRectangle:
        return std::make_unique<TRectangleTool>(Host);
    case asCircle:
        return std::make_unique<TCircleTool>(Host);
    case asPolygon:
        return std::make_unique<TPolygonTool>(Host);
    case asTraceRegion:
        return std::make_unique<TTraceRegionTool>(Host);
    case asNone:
        break;
    }
    return nullptr;
}
