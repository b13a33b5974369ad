/*
 * Builds the band atop the import dialogs: a fixed-height frame in the palette's Base and Text
 * colours, holding the application's window icon and a bold title label, whose text Title and
 * SetTitle read and replace.
 */
#include "import/widgets/THeaderPanel.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>

namespace {

constexpr int HeaderHeight = 48;
constexpr int IconSize = 32;
constexpr int TitlePixelSize = 16;

} // namespace

THeaderPanel::THeaderPanel(const QString& Title, QWidget* Parent) : QFrame(Parent)
{
    setObjectName(QStringLiteral("pnlHeader"));
    setFixedHeight(HeaderHeight);
    // Without auto-fill the frame would not paint the Window colour set below.
    setAutoFillBackground(true);
    // The palette's Window role is set from Base, and WindowText from Text.
    QPalette WindowColour = palette();
    WindowColour.setColor(QPalette::Window, WindowColour.color(QPalette::Base));
    WindowColour.setColor(QPalette::WindowText, WindowColour.color(QPalette::Text));
    setPalette(WindowColour);

    auto* Layout = new QHBoxLayout(this);
    Layout->setContentsMargins(8, 0, 8, 0);
    Layout->setSpacing(8);
    auto* Icon = new QLabel(this);
    Icon->setPixmap(QApplication::windowIcon().pixmap(IconSize, IconSize));
    Layout->addWidget(Icon);

    lblHeader = new QLabel(Title, this);
    lblHeader->setObjectName(QStringLiteral("lblHeader"));
    QFont Bold = lblHeader->font();
    Bold.setPixelSize(TitlePixelSize);
    Bold.setBold(true);
    lblHeader->setFont(Bold);
    // Stretch 1 gives the title all the width the icon leaves.
    Layout->addWidget(lblHeader, 1);
}

QString THeaderPanel::Title() const
{
    return lblHeader->text();
}

void THeaderPanel::SetTitle(const QString& Value)
{
    lblHeader->setText(Value);
}
