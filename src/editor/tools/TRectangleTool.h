/*
 * A drawing tool for rectangles that reuses TDrawingTool's constructors and overrides its prompt,
 * cursor, pointer, cancel and figure hooks; its state is the two points FAnchor and FCurrent.
 */
#pragma once

#include "editor/tools/TDrawingTool.h"

// Two clicks give the corners of a rectangle.
class TRectangleTool : public TDrawingTool
{
    Q_DECLARE_TR_FUNCTIONS(TRectangleTool)

public:
    using TDrawingTool::TDrawingTool;

    QString Prompt() const override;
    int Cursor() const override;
    void Begin(QPoint At) override;
    void Track(QPoint At) override;
    void Click(QPoint At) override;
    void Cancel() override;
    TRubberFigure Figure() const override;

private:
    QPoint FAnchor;
    QPoint FCurrent;
};
