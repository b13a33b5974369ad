#pragma once

#include <QFrame>

class QLabel;

// The band across the top of the import dialogs: the program's icon and a bold title
// on the window colour.
class THeaderPanel : public QFrame
{
    Q_OBJECT

public:
    explicit THeaderPanel(const QString& Title, QWidget* Parent = nullptr);

    QString Title() const;
    void SetTitle(const QString& Value);

private:
    QLabel* lblHeader = nullptr;
};
