#pragma once

#include <QPlainTextEdit>

class THtmlHighlighter;

// The read-only pane that shows the map's HTML code: highlighted, in a small fixed-width
// font, wrapped at the pane's width, with a faint line at the right margin so the author
// sees which lines run long.
class THtmlPane : public QPlainTextEdit
{
    Q_OBJECT

public:
    static constexpr int MarginColumn = 80;
    static constexpr int FontPointSize = 8;

    explicit THtmlPane(QWidget* Parent = nullptr);

    THtmlHighlighter& Highlighter() const { return *FHighlighter; }
    // The margin line's x in the viewport.
    int MarginX() const;

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    THtmlHighlighter* FHighlighter;
};
