/*
 * Builds one checkable entry per code style in an exclusive group and raises StyleChosen when the
 * user picks one. SetStyle lets the program check an entry, and StyleAction finds a style's entry
 * by its position in the group.
 */
#include "app/TCodeStyleMenu.h"

#include <QActionGroup>

TCodeStyleMenu::TCodeStyleMenu(QWidget* Parent) : QMenu(tr("Code St&yle"), Parent)
{
    setObjectName(QStringLiteral("miCodeStyle"));
    FGroup = new QActionGroup(this);
    FGroup->setExclusive(true);
    for (TMapCodeStyle Style : MapCodeStyles) {
        QAction* Entry = addAction(u'&' + MapCodeStyleCaption(Style));
        Entry->setObjectName(QStringLiteral("miStyle") + MapCodeStyleKey(Style));
        Entry->setCheckable(true);
        Entry->setData(int(Style));
        Entry->setStatusTip(MapCodeStyleDescription(Style));
        Entry->setToolTip(MapCodeStyleDescription(Style));
        FGroup->addAction(Entry);
        connect(Entry, &QAction::triggered, this, [this, Style] { Q_EMIT StyleChosen(Style); });
    }
    SetStyle(TMapCodeStyle::Classic);
}

void TCodeStyleMenu::SetStyle(TMapCodeStyle Style)
{
    StyleAction(Style)->setChecked(true);
}

QAction* TCodeStyleMenu::StyleAction(TMapCodeStyle Style) const
{
    const QList<QAction*> Entries = FGroup->actions();
    // Entries are added in MapCodeStyles order, so a style's number must equal its position in
    // that list.
    return Entries.at(int(Style));
}
