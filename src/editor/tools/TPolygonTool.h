#pragma once

#include "editor/tools/TDrawingTool.h"

// Each click places a vertex; a double-click, or the last vertex allowed, ends the
// polygon.
class TPolygonTool : public TDrawingTool
{
    Q_DECLARE_TR_FUNCTIONS(TPolygonTool)

public:
    using TDrawingTool::TDrawingTool;

    QString Prompt() const override;
    int Cursor() const override;
    void Begin(QPoint At) override;
    void Track(QPoint At) override;
    void Click(QPoint At) override;
    void DoubleClick() override;
    void Cancel() override;
    void Reset() override;
    TRubberFigure Figure() const override;

private:
    void Finish();
    void Refuse();

    TPolyPoints FPoints; // the placed vertices
    QPoint FCurrent;
};
