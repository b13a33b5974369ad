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

    // Shows Html exactly as setPlainText would, cursor and view at the top, but
    // replaces only the lines that differ from what is shown: a change to one area of a
    // large map re-lays and re-highlights one line, not the whole map.
    void ShowHtml(const QString& Html);
    // The lines setPlainText makes of Text: CR LF, CR, LF and the paragraph and frame
    // marks each end one.
    static QList<QStringView> PlainTextLines(QStringView Text);

    THtmlHighlighter& Highlighter() const { return *FHighlighter; }
    // The margin line's x in the viewport.
    int MarginX() const;

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    void ColourVisibleLines();

    THtmlHighlighter* FHighlighter;
};
