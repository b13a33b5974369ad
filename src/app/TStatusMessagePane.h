#pragma once

#include <QWidget>

class QLabel;

// The status bar's stretching message pane. The label inside is sized by the pane,
// never the other way round, so a new message (one for every area the pointer enters)
// repaints the text without laying out the status bar again. A message longer than the
// pane is cut at its right edge.
class TStatusMessagePane : public QWidget
{
    Q_OBJECT

public:
    explicit TStatusMessagePane(QWidget* Parent = nullptr);

    QLabel& Label() const { return *FLabel; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* Event) override;

private:
    QLabel* FLabel;
};
