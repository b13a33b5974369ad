// The program in the desktop's language. CTest runs this test three times: under
// LANG=de_DE.UTF-8, under LANG=fr_FR.UTF-8 and under LANG=C. Each run builds every window
// and dialog twice, first in English and then with the translations the desktop's
// language asks for, and compares the two text by text.

#include "MainWindowFixture.h"
#include "app/THotzoniaCommands.h"
#include "app/TfrmHotzoniaOptions.h"
#include "app/TfrmHotzoniaOverwriteWarning.h"
#include "import/widgets/TfrmHotzoniaChooseMap.h"
#include "import/widgets/TfrmHotzoniaWizard.h"
#include "support/DialogControls.h"
#include "support/ProductInfo.h"
#include "support/ProgramTranslations.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDockWidget>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTabWidget>
#include <QToolBar>
#include <QTranslator>
#include <QtTest>

#include <functional>

using namespace DialogControls;
using namespace Qt::Literals::StringLiterals;

namespace {

// One text as a user reads it, and where.
struct TShownText
{
    QString Where;
    QString Text;
};

QString Describe(const QObject* Object)
{
    return QString::fromLatin1(Object->metaObject()->className()) + u' ' + Object->objectName();
}

void AddActionTexts(QList<TShownText>& Texts, const QAction* Action)
{
    if (Action->isSeparator())
        return;
    const QString Where = u"action "_s + Action->objectName();
    Texts << TShownText{Where, Action->text()} << TShownText{Where + u" tip"_s, Action->toolTip()}
          << TShownText{Where + u" status tip"_s, Action->statusTip()};
}

// Every text of Root and its children a user can read, always in the same order for the
// same windows.
QList<TShownText> ShownTexts(const QWidget* Root)
{
    QList<TShownText> Texts{{u"title"_s, Root->windowTitle()}};
    QList<const QWidget*> Widgets{Root};
    for (const QWidget* Child : Root->findChildren<QWidget*>())
        Widgets << Child;
    for (const QWidget* Widget : std::as_const(Widgets)) {
        const QString Where = Describe(Widget);
        Texts << TShownText{Where + u" tip"_s, Widget->toolTip()};
        if (const auto* Button = qobject_cast<const QAbstractButton*>(Widget))
            Texts << TShownText{Where, Button->text()};
        else if (const auto* Label = qobject_cast<const QLabel*>(Widget))
            Texts << TShownText{Where, Label->text()};
        else if (const auto* Group = qobject_cast<const QGroupBox*>(Widget))
            Texts << TShownText{Where, Group->title()};
        else if (const auto* Text = qobject_cast<const QPlainTextEdit*>(Widget))
            Texts << TShownText{Where, Text->toPlainText()};
        else if (const auto* Menu = qobject_cast<const QMenu*>(Widget))
            Texts << TShownText{Where, Menu->title()};
        else if (qobject_cast<const QDockWidget*>(Widget) || qobject_cast<const QToolBar*>(Widget))
            Texts << TShownText{Where, Widget->windowTitle()};
        if (const auto* Tabs = qobject_cast<const QTabWidget*>(Widget))
            for (int I = 0; I < Tabs->count(); ++I)
                Texts << TShownText{Where + u" tab"_s, Tabs->tabText(I)};
        if (const auto* List = qobject_cast<const QComboBox*>(Widget))
            for (int I = 0; I < List->count(); ++I)
                Texts << TShownText{Where + u" entry"_s, List->itemText(I)};
    }
    for (const QAction* Action : Root->findChildren<QAction*>())
        AddActionTexts(Texts, Action);
    return Texts;
}

// The texts of each of the wizard's pages as the user meets them making a new map.
QList<TShownText> WizardTexts(const QString& Picture)
{
    TfrmHotzoniaWizard Wizard;
    QList<TShownText> Texts = ShownTexts(&Wizard);
    Control<QLineEdit>(Wizard, "editFileName")->setText(Picture);
    for (int Step = 0; Step < 3; ++Step) {
        Control<QAbstractButton>(Wizard, "btnNext")->click();
        // The header and the Next button change from page to page.
        Texts << TShownText{u"wizard header"_s, Control<QLabel>(Wizard, "lblHeader")->text()}
              << TShownText{u"wizard next"_s, Control<QAbstractButton>(Wizard, "btnNext")->text()};
    }
    return Texts;
}

// The letters after "&" in Texts that more than one text uses.
QString RepeatedMnemonics(const QStringList& Texts)
{
    QString Seen, Repeated;
    for (const QString& Text : Texts) {
        const qsizetype At = Text.indexOf(u'&');
        if (At < 0 || At + 1 >= Text.size() || Text[At + 1] == u'&')
            continue;
        const QChar Letter = Text[At + 1].toLower();
        (Seen.contains(Letter) ? Repeated : Seen) += Letter;
    }
    return Repeated;
}

// Texts that read the same in English and in the translations, so they may stay as they
// are: names, abbreviations and words the languages share.
bool MayStayEnglish(const QString& Text, const QString& Language)
{
    static const QStringList Everywhere{u"HTML"_s, u"HTML5"_s, u"SVG"_s, u"URL"_s,    u"OK"_s,
                                        u"JPEG"_s, u"GIF"_s,   u"PNG"_s, u"Design"_s, u"Bitmap"_s};
    static const QStringList German{u"Name"_s, u"Polygon"_s, u"Zoom"_s};
    static const QStringList French{u"Rectangle"_s,  u"Zoom"_s,     u"Options"_s,
                                    u"Options..."_s, u"Document"_s, u"Type"_s};
    // The map's code in the HTML pane is data, never translated.
    if (Text.startsWith(u'<'))
        return true;
    // What is left once the shortcut or coordinates in brackets, the access key and the
    // product's name are gone: "Rectangle (Ctrl+R)" and "Rectangle (10,10) (60,50)" are
    // the word "Rectangle".
    static const QRegularExpression Brackets(u"\\s*\\([^()]*\\)\\s*$"_s);
    QString Plain = Text;
    Plain.remove(u'&').remove(ProductInfo::Title()).remove(ProductInfo::Name());
    while (Plain.contains(Brackets))
        Plain.remove(Brackets);
    Plain = Plain.trimmed();
    if (!std::any_of(Plain.cbegin(), Plain.cend(), [](QChar C) { return C.isLetter(); }))
        return true;
    return Everywhere.contains(Plain) || (Language == u"de" && German.contains(Plain)) ||
           (Language == u"fr" && French.contains(Plain));
}

// Each text by where it is shown, numbered where one place shows several.
QHash<QString, QString> Keyed(const QList<TShownText>& Texts)
{
    QHash<QString, QString> Result;
    for (const TShownText& Shown : Texts) {
        QString Key = Shown.Where;
        for (int Count = 2; Result.contains(Key); ++Count)
            Key = Shown.Where + u" #"_s + QString::number(Count);
        Result.insert(Key, Shown.Text);
    }
    return Result;
}

void RemoveTranslations()
{
    for (QTranslator* Translator : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(Translator);
        delete Translator;
    }
}

} // namespace

class tst_Translations : public QObject, private TMainWindowFixture
{
    Q_OBJECT

    // Every window and dialog's texts, made in the language installed now.
    QList<TShownText> AllTexts()
    {
        StartAfresh();
        QList<TShownText> Texts;
        {
            const std::unique_ptr<TfrmHotzoniaMain> Window = ShowWindow(TWaitFor::Exposed);
            if (!Window)
                return {};
            // A map with a selected area, so the grids and the status bar describe it.
            QString Error;
            if (!Window->Editor().LoadGraphic(Picture(u"plan.png"_s), true, Error))
                return {};
            Window->Editor().Map().AddRectArea(10, 10, 60, 50, QString(), u"#hall"_s, QString(),
                                               QString(), QString());
            Window->Editor().SelectArea(0);
            Window->Editor().Map().DescribeArea(0, 0);
            Texts << ShownTexts(Window.get());
            for (QMenu* Menu : Window->findChildren<QMenu*>())
                for (const QAction* Action : Menu->actions())
                    AddActionTexts(Texts, Action);
            Window->Editor().ClearMap();
        }
        TfrmHotzoniaOptions Options;
        TfrmHotzoniaOverwriteWarning Warning;
        TfrmHotzoniaChooseMap Choice({u"floor"_s}, {u"broken"_s}, {u"unused"_s});
        Texts << ShownTexts(&Options) << ShownTexts(&Warning) << ShownTexts(&Choice)
              << WizardTexts(Picture(u"plan.png"_s));
        return Texts;
    }

private Q_SLOTS:
    void cleanup() { RemoveTranslations(); }

    void TheDesktopsLanguageIsSpokenThroughout();
    void MnemonicsAreUniqueWithinEachMenu();
    void CommandsKeepTheirShortcuts();
};

void tst_Translations::TheDesktopsLanguageIsSpokenThroughout()
{
    const QList<TShownText> English = AllTexts();
    QVERIFY(!English.isEmpty());
    const QString Language = InstallTranslations(*qApp);
    const QString Wanted = QLocale::system().name().section(u'_', 0, 0);
    QCOMPARE(Language, TranslatedLanguages().contains(Wanted) ? Wanted : QString());
    const QList<TShownText> Translated = AllTexts();

    if (Language.isEmpty()) {
        // No translation: today's English, text for text, and the command table's own.
        QCOMPARE(Translated.size(), English.size());
        for (qsizetype I = 0; I < English.size(); ++I)
            QCOMPARE(Translated[I].Text, English[I].Text);
        for (const TCommandSpec& Spec : CommandTable())
            QCOMPARE(Spec.Text(), QString::fromLatin1(Spec.Caption));
        return;
    }
    // Longer texts may bring Qt's own widgets in (a toolbar's extension button), so the
    // texts are matched by where they are shown.
    const QHash<QString, QString> TranslatedAt = Keyed(Translated);
    QStringList StillEnglish;
    for (const auto& [Where, Text] : Keyed(English).asKeyValueRange()) {
        QVERIFY2(TranslatedAt.contains(Where), qPrintable(Where));
        if (!Text.isEmpty() && TranslatedAt[Where] == Text && !MayStayEnglish(Text, Language))
            StillEnglish << Where + u": "_s + Text;
    }
    StillEnglish.removeDuplicates();
    QVERIFY2(StillEnglish.isEmpty(), qPrintable(StillEnglish.join(u'\n')));
}

void tst_Translations::MnemonicsAreUniqueWithinEachMenu()
{
    const QString Language = InstallTranslations(*qApp);
    StartAfresh();
    const std::unique_ptr<TfrmHotzoniaMain> Window = ShowWindow(TWaitFor::Exposed);
    QVERIFY(Window);
    const auto Texts = [](const QList<QAction*>& Actions) {
        QStringList Result;
        for (const QAction* Action : Actions)
            if (!Action->isSeparator())
                Result << Action->text();
        return Result;
    };
    QCOMPARE(RepeatedMnemonics(Texts(Window->menuBar()->actions())), QString());
    for (const QMenu* Menu : Window->findChildren<QMenu*>()) {
        // The pop-up menus repeat letters in English ("&Copy Area", "&Copy Map to
        // Clipboard..."); those texts stay as they are, and the translations do better.
        if (Language.isEmpty() && Menu->objectName().startsWith(u"pum"_s))
            continue;
        QVERIFY2(RepeatedMnemonics(Texts(Menu->actions())).isEmpty(),
                 qPrintable(Describe(Menu) + u": "_s + Texts(Menu->actions()).join(u", "_s)));
    }
}

void tst_Translations::CommandsKeepTheirShortcuts()
{
    InstallTranslations(*qApp);
    StartAfresh();
    const std::unique_ptr<TfrmHotzoniaMain> Window = ShowWindow(TWaitFor::Exposed);
    QVERIFY(Window);
    for (const TCommandSpec& Spec : CommandTable()) {
        QCOMPARE(Window->Command(Spec.Tag)->shortcut(), Spec.Shortcut);
        if (!Spec.Shortcut.isEmpty())
            QVERIFY2(Window->Command(Spec.Tag)->toolTip().endsWith(
                         Spec.Shortcut.toString(QKeySequence::NativeText) + u')'),
                     qPrintable(Spec.Item));
    }
}

QTEST_MAIN(tst_Translations)
#include "tst_Translations.moc"
