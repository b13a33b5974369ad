#pragma once

#include "support/MapCodeStyle.h"

#include <QMenu>

class QActionGroup;

// The style the map's code is written in, as a menu of exclusive entries. One menu
// serves every place code is made (the Document menu, the Save and Test drop-downs,
// Copy Map, the HTML pane), so they always show the same choice.
class TCodeStyleMenu : public QMenu
{
    Q_OBJECT

public:
    explicit TCodeStyleMenu(QWidget* Parent);

    // Checks the style's entry; chosen by the program, so StyleChosen is not raised.
    void SetStyle(TMapCodeStyle Style);
    // The entry of a style.
    QAction* StyleAction(TMapCodeStyle Style) const;

Q_SIGNALS:
    // The user chose a style.
    void StyleChosen(TMapCodeStyle Style);

private:
    QActionGroup* FGroup;
};
