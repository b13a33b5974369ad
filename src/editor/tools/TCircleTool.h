#pragma once

#include "editor/tools/TDrawingTool.h"

// A click places the centre, the pointer sizes the circle, a second click accepts it.
class TCircleTool : public TDrawingTool
{
    Q_DECLARE_TR_FUNCTIONS(TCircleTool)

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
    QPoint FCentre;
    QPoint FCurrent;
};
