/*
 * Saves and restores window geometry and state through an INI file. SaveFormLayout writes five
 * integer keys. RestoreFormLayout reads them back, clamps them, fits the rectangle into a work
 * area chosen through MainForm and the screens, and then applies the state. Every read and write
 * goes through ReadIniInteger or WriteIniInteger, each of which opens the file again. The file
 * name lives in one function-local static shared by IniFileName and SetIniFileName, so it must be
 * set before the saves and restores that should use it.
 */
#include "support/widgets/FormLayout.h"
#include "support/FileHelpers.h"

#include <QApplication>
#include <QMainWindow>
#include <QScreen>
#include <QSettings>
#include <QWidget>

namespace {

QString& CurrentIniFileName()
{
    // A function-local static exists from its first use, whatever the order of static
    // initialisation, and the getter and the setter share this one copy.
    static QString Name = QStringLiteral("forminfo.ini");
    return Name;
}

QString SectionOf(const QWidget* Form)
{
    // Forms with an empty objectName all share the one section "Position".
    return Form->objectName() + QStringLiteral("Position");
}

QString KeyPath(const QString& Section, const QString& Key)
{
    return Section + u'/' + Key;
}

QWidget* MainForm()
{
    // The first QMainWindow in the list counts as the main form; the result is null while there is
    // none.
    const QWidgetList TopLevels = QApplication::topLevelWidgets();
    const auto Found = std::find_if(TopLevels.cbegin(), TopLevels.cend(), [](QWidget* Widget) {
        return qobject_cast<QMainWindow*>(Widget) != nullptr;
    });
    return Found == TopLevels.cend() ? nullptr : *Found;
}

QRect WorkAreaAt(QPoint Point)
{
    // A point that lies on no current screen falls back to DefaultWorkArea().
    const QScreen* Screen = QGuiApplication::screenAt(Point);
    return Screen ? Screen->availableGeometry() : DefaultWorkArea();
}

// Stored coordinates beyond any real screen are held to a range in which the
// arithmetic on them cannot overflow; such a window still lands on a work area.
int StoredCoordinate(const QString& FileName, const QString& Section, const QString& Key)
{
    // 2^24 is 16777216, so Right - Left stays far from int overflow: even the clamped extremes
    // give a width of 33554432.
    constexpr int Limit = 1 << 24;
    // A missing key reads as -1, which RestoreFormLayout takes for "nothing stored".
    return qBound(-Limit, ReadIniInteger(FileName, Section, Key, -1), Limit);
}

enum TStoredState
{
    ssNormal = 0,
    ssMaximized = 1,
    ssMinimized = 2
};

} // namespace

QString IniFileName()
{
    return CurrentIniFileName();
}

void SetIniFileName(const QString& Name)
{
    CurrentIniFileName() = Name;
}

QString LayoutFileName()
{
    return ConfigFolder() + IniFileName();
}

int ReadIniInteger(const QString& FileName, const QString& Section, const QString& Key, int Default)
{
    const QSettings Ini(FileName, QSettings::IniFormat);
    bool IsInteger = false;
    // The value is trimmed before conversion, so " 120 " still gives 120; "12px" fails and gives
    // Default.
    const int Value = Ini.value(KeyPath(Section, Key)).toString().trimmed().toInt(&IsInteger);
    return IsInteger ? Value : Default;
}

bool WriteIniInteger(const QString& FileName, const QString& Section, const QString& Key, int Value)
{
    QSettings Ini(FileName, QSettings::IniFormat);
    Ini.setValue(KeyPath(Section, Key), Value);
    // sync() writes at once, so status() reports the result of this write.
    Ini.sync();
    return Ini.status() == QSettings::NoError;
}

QRect DefaultWorkArea()
{
    const QWidget* Main = MainForm();
    const QScreen* Screen = Main ? Main->screen() : QGuiApplication::primaryScreen();
    // An empty QRect when no screen exists at all.
    return Screen ? Screen->availableGeometry() : QRect();
}

void FitRectInto(const QRect& Bounds, QRect& Rect)
{
    // Example: with Bounds 0..999 wide, a rectangle 1200 wide at x=100 first moves to right 999
    // (left -200), and then to left 0.
    if (Rect.right() > Bounds.right())
        Rect.moveRight(Bounds.right());
    if (Rect.bottom() > Bounds.bottom())
        Rect.moveBottom(Bounds.bottom());
    if (Rect.left() < Bounds.left())
        Rect.moveLeft(Bounds.left());
    if (Rect.top() < Bounds.top())
        Rect.moveTop(Bounds.top());
}

void CenterForm(QWidget* Form)
{
    const QRect Area = DefaultWorkArea();
    // Integer halving. A form wider than the area gets a negative offset and starts left of the
    // area's edge.
    const QPoint TopLeft(Area.left() + (Area.width() - Form->width()) / 2,
                         Area.top() + (Area.height() - Form->height()) / 2);
    Form->setGeometry(QRect(TopLeft, Form->size()));
}

bool RestoreFormLayout(QWidget* Form)
{
    return RestoreFormLayout(Form, LayoutFileName());
}

bool RestoreFormLayout(QWidget* Form, const QString& FileName)
{
    const QString Section = SectionOf(Form);
    const int Left = StoredCoordinate(FileName, Section, QStringLiteral("Left"));
    if (Left == -1)
        return false;
    const int Top = StoredCoordinate(FileName, Section, QStringLiteral("Top"));
    const int Right = StoredCoordinate(FileName, Section, QStringLiteral("Right"));
    const int Bottom = StoredCoordinate(FileName, Section, QStringLiteral("Bottom"));
    // Right and Bottom are stored as Left + width and Top + height, so these differences give back
    // the width and height.
    QRect Stored(QPoint(Left, Top), QSize(Right - Left, Bottom - Top));

    // Only the main form uses the screen under its stored top-left corner; other forms stay within
    // the main window's screen.
    const QRect Bounds = Form == MainForm() ? WorkAreaAt(Stored.topLeft()) : DefaultWorkArea();
    FitRectInto(Bounds, Stored);
    const QSize Size(Stored.width() > 10 ? Stored.width() : Form->width(),
                     Stored.height() > 10 ? Stored.height() : Form->height());
    Form->setGeometry(QRect(Stored.topLeft(), Size));

    // Flags other than maximized and minimized, such as full screen, are kept; only those two are
    // replaced.
    const Qt::WindowStates Normal =
        Form->windowState() & ~(Qt::WindowMaximized | Qt::WindowMinimized);
    switch (ReadIniInteger(FileName, Section, QStringLiteral("State"), ssNormal)) {
    case ssNormal:
        Form->setWindowState(Normal);
        break;
    case ssMaximized:
        Form->setWindowState(Normal | Qt::WindowMaximized);
        break;
    case ssMinimized:
        Form->setWindowState(Normal | Qt::WindowMinimized);
        break;
    default:
        break; // an unknown state leaves the window as it is
    }
    return true;
}

void SaveFormLayout(QWidget* Form)
{
    SaveFormLayout(Form, LayoutFileName());
}

void SaveFormLayout(QWidget* Form, const QString& FileName)
{
    const QString Section = SectionOf(Form);
    const Qt::WindowStates State = Form->windowState();
    // Minimized is tested first, so a window that is both minimized and maximized is stored as 2.
    // A full-screen window is stored as 0, though its normal bounds are written below.
    const int StoredState = State & Qt::WindowMinimized   ? ssMinimized
                            : State & Qt::WindowMaximized ? ssMaximized
                                                          : ssNormal;
    // Qt keeps the normal-state bounds of a maximized or minimized window, so the
    // window need not be restored to read them.
    const QRect Normal = State & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)
                             ? Form->normalGeometry()
                             : Form->geometry();
    // Each call opens and syncs the file again, so a save makes five separate writes.
    WriteIniInteger(FileName, Section, QStringLiteral("State"), StoredState);
    WriteIniInteger(FileName, Section, QStringLiteral("Top"), Normal.top());
    WriteIniInteger(FileName, Section, QStringLiteral("Left"), Normal.left());
    // Left + width is one past QRect::right(), which matches the subtraction in RestoreFormLayout.
    WriteIniInteger(FileName, Section, QStringLiteral("Right"), Normal.left() + Normal.width());
    WriteIniInteger(FileName, Section, QStringLiteral("Bottom"), Normal.top() + Normal.height());
}
