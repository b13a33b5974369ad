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
    static QStringList PlainTextLines(const QString& Text);

    THtmlHighlighter& Highlighter() const { return *FHighlighter; }
    // The margin line's x in the viewport.
    int MarginX() const;

protected:
    void paintEvent(QPaintEvent* Event) override;

private:
    void ReplaceChangedLines(const QString& Html);

    THtmlHighlighter* FHighlighter;
    // The text ShowHtml last showed, while the document still holds just that: the map
    // code is often made again unchanged, and comparing it whole is cheap beside
    // comparing it line by line with the document.
    QString FShownHtml;
    bool FShowsHtml = false;
    bool FShowingHtml = false;
};
