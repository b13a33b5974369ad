#pragma once

// Reaching the controls of a dialog by their object names, and working them as the
// user would.

#include <QAbstractButton>
#include <QListWidget>
#include <QtTest>

namespace DialogControls {

template <typename TControl> TControl* Control(const QWidget& Dialog, const char* Name)
{
    return Dialog.findChild<TControl*>(QString::fromLatin1(Name));
}

// A mouse click near the left edge, where a radio button or check box has its mark.
inline void Click(const QWidget& Dialog, const char* Name)
{
    QAbstractButton* Button = Control<QAbstractButton>(Dialog, Name);
    QVERIFY2(Button, Name);
    const int Middle = Button->height() / 2;
    QTest::mouseClick(Button, Qt::LeftButton, {}, QPoint(Middle, Middle));
}

// The first click, then the second one that makes it a double click.
inline void DoubleClick(QWidget* Widget, QPoint Position)
{
    QTest::mouseClick(Widget, Qt::LeftButton, {}, Position);
    QTest::mouseDClick(Widget, Qt::LeftButton, {}, Position);
}

// The middle of a line of List, in the coordinates of its viewport.
inline QPoint LineCentre(const QListWidget* List, int Line)
{
    return List->visualItemRect(List->item(Line)).center();
}

inline QStringList Lines(const QListWidget* List)
{
    QStringList Texts;
    for (int Line = 0; Line < List->count(); ++Line)
        Texts << List->item(Line)->text();
    return Texts;
}

} // namespace DialogControls
