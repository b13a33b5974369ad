/*
 * Builds the one table of command rows that menus, toolbars and key handling read, plus the
 * helpers that turn a row into visible text and key lists. CommandTable builds the list on its
 * first call, keeps it in a function-local static and hands out a reference, so every caller sees
 * the same rows. FindCommand searches that table by tag and returns a pointer into it, which stays
 * valid for the rest of the run. Captions are kept as untranslated literals marked with
 * QT_TRANSLATE_NOOP under the context "THotzoniaCommands", and Text translates them at each call
 * under that same context, so the marking and the lookup must keep the same name.
 */
#include "app/THotzoniaCommands.h"

#include <QCoreApplication>

#include <algorithm>

namespace {
// The translation context Text passes to translate; it has to equal the first argument of every
// QT_TRANSLATE_NOOP in the table, or no translation is found and the English caption is shown.
const char* const CommandContext = "THotzoniaCommands";
}

QString TCommandSpec::Text() const
{
    // Looked up on each call rather than once when the table is built, so the text follows
    // whatever translators are installed at the moment it is asked for.
    return QCoreApplication::translate(CommandContext, Caption);
}

QString TCommandSpec::Hint() const
{
    QString Plain = Text();
    // Every "&" goes, so accelerator markers vanish: "Save Map &As..." becomes "Save Map As...".
    Plain.remove(u'&');
    // Only three trailing ASCII dots are cut, so "Save Map As..." ends as "Save Map As"; a caption
    // without them keeps its ending.
    if (Plain.endsWith(QStringLiteral("...")))
        Plain.chop(3);
    // Only the main shortcut is named, in the platform's native spelling, giving for example "Save
    // Map (Ctrl+S)"; alternates are not listed, and a command without a shortcut gets no brackets.
    if (!Shortcut.isEmpty())
        Plain += QStringLiteral(" (") + Shortcut.toString(QKeySequence::NativeText) + u')';
    return Plain;
}

QList<QKeySequence> TCommandSpec::AllShortcuts() const
{
    QList<QKeySequence> Keys;
    // An empty main shortcut is left out so the list holds only real keys; the alternates follow
    // in their own order, so Redo gives Ctrl+Y and then Ctrl+Shift+Z, and a row with alternates
    // but no main key gives the alternates alone.
    if (!Shortcut.isEmpty())
        Keys << Shortcut;
    return Keys + AlternateShortcuts;
}

bool TCommandSpec::IsReleasedBy(int Key, Qt::KeyboardModifiers Modifiers) const
{
    // A command without a main shortcut never matches a released key, even if it has alternates.
    if (Shortcut.isEmpty())
        return false;
    // Only the first key of the sequence is compared; any further keys of a multi-key sequence
    // play no part.
    const QKeyCombination Combination = Shortcut[0];
    // A key without modifiers matches whatever modifiers are held, so Delete also fires on
    // Shift+Delete; otherwise they must be equal exactly, so Ctrl+C does not fire for
    // Ctrl+Shift+C.
    return Combination.key() == Key && (Combination.keyboardModifiers() == Qt::NoModifier ||
                                        Combination.keyboardModifiers() == Modifiers);
}

const QList<TCommandSpec>& CommandTable()
{
    // The immediately invoked lambda runs once, on the first call; C++ guarantees that
    // initialisation of a function-local static happens only once, and later calls get the same
    // list.
    static const QList<TCommandSpec> Table = [] {
        const auto Key = [](int Combination) { return QKeySequence(Combination); };
        // Kept as plain ints so that an expression such as Ctrl | Qt::Key_N stays an int and fits
        // Key's parameter.
        const int Ctrl = Qt::CTRL, Shift = Qt::SHIFT, Alt = Qt::ALT, Keypad = Qt::KeypadModifier;
        // Object names and icon names are ASCII literals, read as Latin-1.
        const auto L = [](const char* Text) { return QString::fromLatin1(Text); };
        // Beside Main, the platform's keys for a standard action and Extra, each once.
        const auto MoreKeys = [](const QKeySequence& Main, QKeySequence::StandardKey Standard,
                                 const QKeySequence& Extra) {
            // Starts from the platform's bindings in the platform's order and appends Extra; Main
            // and any repeat are dropped, so if the platform itself lists Ctrl+= for zoom in, it
            // does not appear twice beside the main key.
            QList<QKeySequence> Candidates = QKeySequence::keyBindings(Standard);
            Candidates << Extra;
            QList<QKeySequence> Keys;
            // std::as_const lets the range loop read the implicitly shared list without making it
            // detach and copy.
            for (const QKeySequence& K : std::as_const(Candidates))
                if (K != Main && !Keys.contains(K))
                    Keys << K;
            return Keys;
        };
        // Each tag appears in one row only and cmRecentFile in none; FindCommand returns the first
        // row with a tag, so a second row with the same tag would never be found.
        return QList<TCommandSpec>{
            {.Tag = cmNew,
             .Item = L("miNew"),
             .Caption = QT_TRANSLATE_NOOP("THotzoniaCommands", "Open Image for &New Map..."),
             .Icon = L("new-map"),
             .Shortcut = Key(Ctrl | Qt::Key_N)},
            {.Tag = cmWizard,
             .Item = L("miWizard"),
             .Caption = QT_TRANSLATE_NOOP("THotzoniaCommands", "&Map Wizard..."),
             .Icon = L("wizard"),
             .Shortcut = Key(Ctrl | Shift | Qt::Key_N)},
            {.Tag = cmOpenFromHTML,
             .Item = L("miOpenFromHTML"),
             .Caption = QT_TRANSLATE_NOOP("THotzoniaCommands", "Open Map From &HTML File..."),
             .Icon = L("open-html"),
             .Shortcut = Key(Ctrl | Qt::Key_O)},
            {.Tag = cmSave,
             .Item = L("miSave"),
             .Caption = QT_TRANSLATE_NOOP("THotzoniaCommands", "&Save Map"),
             .Icon = L("save"),
             .Shortcut = Key(Ctrl | Qt::Key_S)},
            {.Tag = cmSaveAs,
             .Item = L("miSaveAs"),
             .Caption = QT_TRANSLATE_NOOP("THotzoniaCommands", "Save Map &As..."),
             .Icon = L("save-as"),
             .Shortcut = Key(Ctrl | Shift | Qt::Key_S)},
            {.Tag = cmChangeImage,
             .Item = L("miChangeImage"),
             .Caption = QT_TRANSLATE_NOOP("THotzoniaCommands", "C&hange Map Image..."),
             .Icon = L("change-image")},
            {.Tag = cmClose,
             .Item = L("miClose"),
             .Caption = QT_TRANSLATE_NOOP("THotzoniaCommands", "&Close..."),
             .Icon = L("close")},
            {.Tag = cmExit,
             .Item = L("miExit"),
             .Caption = QT_TRANSLATE_NOOP("THotzoniaCommands", "E&xit"),
             .Icon = L("exit")},
            // The platform's zoom keys take the "+" of any keyboard layout; the keypad's
            // signs are named as well, so they never depend on how a layout sends them.
            {.Tag = cmZoomIn,
             .Item = L("miZoomIn"),
             .Caption = QT_TRANSLATE_NOOP("THotzoniaCommands", "Zoom &In"),
             .Icon = L("zoom-in"),
             .Shortcut = Key(Ctrl | Qt::Key_Equal),
             .AlternateShortcuts = MoreKeys(Key(Ctrl | Qt::Key_Equal), QKeySequence::ZoomIn,
                                            Key(Ctrl | Keypad | Qt::Key_Plus))},
            {.Tag = cmZoomOut,
             .Item = L("miZoomOut"),
             .Caption = QT_TRANSLATE_NOOP("THotzoniaCommands", "Zoom &Out"),
             .Icon = L("zoom-out"),
             .Shortcut = Key(Ctrl | Qt::Key_Minus),
             .AlternateShortcuts = MoreKeys(Key(Ctrl | Qt::Key_Minus), QKeySequence::ZoomOut,
                                            Key(Ctrl | Keypad | Qt::Key_Minus))},
            {.Tag = cmZoomNormal,
             .Item = L("miZoomNormal"),
             .Caption = QT_TRANSLATE_NOOP("THotzoniaCommands", "&Normal View"),
             .Icon = L("zoom-normal"),
             .Shortcut = Key(Ctrl | Qt::Key_K)},
            {.Tag = cmRuler,
             .Item = L("miRuler"),
             .Caption = QT_TRANSLATE_NOOP("THotzoniaCommands", "&Rulers"),
             .Icon = L("rulers"),
             .Shortcut = Key(Ctrl | Qt::Key_L)},
            {.Tag = cmViewDesign,
             .Item = L("miViewDesign"),
             .Caption = QT_TRANSLATE_NOOP("THotzoniaCommands", "Design Tab"),
             .Icon = L("design")},
            {.Tag = cmViewPreview,
             .Item = L("miViewPreview"),
             .Caption = QT_TRANSLATE_NOOP("THotzoniaCommands", "Preview Tab"),
             .Icon = L("preview")},
            {.Tag = cmPreviewBack,
             .Item = L("miPreviewBack"),
             //: In the Preview page's browser: the page before
             .Caption = QT_TRANSLATE_NOOP("THotzoniaCommands", "Back"),
             .Icon = L("back"),
             .Shortcut = Key(Alt | Qt::Key_Left)},
            {.Tag = cmPreviewForward,
             .Item = L("miPreviewForward"),
             //: In the Preview page's browser: the page after
             .Caption = QT_TRANSLATE_NOOP("THotzoniaCommands", "Forward"),
             .Icon = L("forward"),
             .Shortcut = Key(Alt | Qt::Key_Right)},
            {.Tag = cmPreviewStop,
             .Item = L("miPreviewStop"),
             //: In the Preview page's browser: stop loading
             .Caption = QT_TRANSLATE_NOOP("THotzoniaCommands", "Stop"),
             .Icon = L("stop")},
            {.Tag = cmPreviewRefresh,
             .Item = L("miPreviewRefresh"),
             //: In the Preview page's browser: load the page again
             .Caption = QT_TRANSLATE_NOOP("THotzoniaCommands", "Refresh"),
             .Icon = L("refresh"),
             .Shortcut = Key(Qt::Key_F5)},
            {.Tag = cmRectangle,
             .Item = L("miRectangle"),
             .Caption = QT_TRANSLATE_NOOP("THotzoniaCommands", "&Rectangle"),
             .Icon = L("rectangle"),
             .Shortcut = Key(Ctrl | Qt::Key_R)},
            {.Tag = cmCircle,
             .Item = L("miCircle"),
             .Caption = QT_TRANSLATE_NOOP("THotzoniaCommands", "&Circle"),
             .Icon = L("circle"),
             .Shortcut = Key(Ctrl | Qt::Key_I)},
            {.Tag = cmPolygon,
             .Item = L("miPolygon"),
             .Caption = QT_TRANSLATE_NOOP("THotzoniaCommands", "&Polygon"),
             .Icon = L("polygon"),
             .Shortcut = Key(Ctrl | Qt::Key_P)},
            {.Tag = cmTraceRegion,
             .Item = L("miTraceRegion"),
             .Caption = QT_TRANSLATE_NOOP("THotzoniaCommands", "&Trace Region"),
             .Icon = L("trace-region"),
             .Shortcut = Key(Ctrl | Qt::Key_T)},
            {.Tag = cmSelectArrow,
             .Item = L("miSelectArrow"),
             .Caption = QT_TRANSLATE_NOOP("THotzoniaCommands", "Selection &Arrow"),
             .Icon = L("select-arrow"),
             .Shortcut = Key(Ctrl | Qt::Key_A)},
            {.Tag = cmCut,
             .Item = L("miCut"),
             .Caption = QT_TRANSLATE_NOOP("THotzoniaCommands", "Cu&t Area"),
             .Icon = L("cut-area"),
             .Shortcut = Key(Ctrl | Qt::Key_X),
             .KeyHandling = TKeyHandling::OnReleaseInDesign},
            {.Tag = cmCopy,
             .Item = L("miCopy"),
             .Caption = QT_TRANSLATE_NOOP("THotzoniaCommands", "&Copy Area"),
             .Icon = L("copy-area"),
             .Shortcut = Key(Ctrl | Qt::Key_C),
             .KeyHandling = TKeyHandling::OnReleaseInDesign},
            {.Tag = cmPaste,
             .Item = L("miPaste"),
             .Caption = QT_TRANSLATE_NOOP("THotzoniaCommands", "&Paste Area"),
             .Icon = L("paste-area"),
             .Shortcut = Key(Ctrl | Qt::Key_V),
             .KeyHandling = TKeyHandling::OnReleaseInDesign},
            {.Tag = cmDelete,
             .Item = L("miDelete"),
             .Caption = QT_TRANSLATE_NOOP("THotzoniaCommands", "&Delete Area"),
             .Icon = L("delete-area"),
             .Shortcut = Key(Qt::Key_Delete),
             .KeyHandling = TKeyHandling::OnReleaseInDesign},
            {.Tag = cmAreaProperties,
             .Item = L("miAreaProperties"),
             .Caption = QT_TRANSLATE_NOOP("THotzoniaCommands", "&Area Properties"),
             .Icon = L("area-properties")},
            {.Tag = cmUndo,
             .Item = L("miUndo"),
             .Caption = QT_TRANSLATE_NOOP("THotzoniaCommands", "&Undo"),
             .Icon = L("undo"),
             .Shortcut = Key(Ctrl | Qt::Key_Z)},
            {.Tag = cmRedo,
             .Item = L("miRedo"),
             .Caption = QT_TRANSLATE_NOOP("THotzoniaCommands", "&Redo"),
             .Icon = L("redo"),
             .Shortcut = Key(Ctrl | Qt::Key_Y),
             .AlternateShortcuts = {Key(Ctrl | Shift | Qt::Key_Z)}},
            {.Tag = cmBringToFront,
             .Item = L("miBringToFront"),
             .Caption = QT_TRANSLATE_NOOP("THotzoniaCommands", "Bring to &Front"),
             .Icon = L("bring-front")},
            {.Tag = cmSendToBack,
             .Item = L("miSendToBack"),
             .Caption = QT_TRANSLATE_NOOP("THotzoniaCommands", "Send to &Back"),
             .Icon = L("send-back")},
            {.Tag = cmInsertVertex,
             .Item = L("miInsertVertex"),
             .Caption = QT_TRANSLATE_NOOP("THotzoniaCommands", "Insert &Vertex"),
             .Icon = L("insert-vertex")},
            {.Tag = cmDeleteVertex,
             .Item = L("miDeleteVertex"),
             .Caption = QT_TRANSLATE_NOOP("THotzoniaCommands", "Delete V&ertex"),
             .Icon = L("delete-vertex")},
            {.Tag = cmImageInfo,
             .Item = L("miImageInfo"),
             .Caption = QT_TRANSLATE_NOOP("THotzoniaCommands", "Image &Information"),
             .Icon = L("image-info")},
            {.Tag = cmMapProperties,
             .Item = L("miMapProperties"),
             .Caption = QT_TRANSLATE_NOOP("THotzoniaCommands", "&Map Properties"),
             .Icon = L("map-properties")},
            {.Tag = cmCopyMap,
             .Item = L("miCopyMap"),
             .Caption = QT_TRANSLATE_NOOP("THotzoniaCommands", "&Copy Map to Clipboard..."),
             .Icon = L("copy-map")},
            {.Tag = cmTestDefault,
             .Item = L("miTestDefault"),
             .Caption = QT_TRANSLATE_NOOP("THotzoniaCommands", "Test in &Default Browser..."),
             .Icon = L("test-default"),
             .Shortcut = Key(Ctrl | Qt::Key_F9)},
            {.Tag = cmTestFavorite,
             .Item = L("miTestFavorite"),
             .Caption = QT_TRANSLATE_NOOP("THotzoniaCommands", "Test In &Favorite Browser..."),
             .Icon = L("test-favorite"),
             .Shortcut = Key(Ctrl | Qt::Key_F5)},
            {.Tag = cmOptions,
             .Item = L("miOptions"),
             .Caption = QT_TRANSLATE_NOOP("THotzoniaCommands", "&Options..."),
             .Icon = L("options")},
            {.Tag = cmHelpContents,
             .Item = L("miHelpContents"),
             .Caption = QT_TRANSLATE_NOOP("THotzoniaCommands", "&Help Contents..."),
             .Icon = L("help-contents"),
             .Shortcut = Key(Qt::Key_F1),
             .KeyHandling = TKeyHandling::OnRelease},
            {.Tag = cmHelpOnline,
             .Item = L("miHelpOnline"),
             .Caption = QT_TRANSLATE_NOOP("THotzoniaCommands", "&Online Help..."),
             .Icon = L("help-online")},
            {.Tag = cmAbout,
             .Item = L("miAbout"),
             .Caption = QT_TRANSLATE_NOOP("THotzoniaCommands", "&About..."),
             .Icon = L("about")},
            {.Tag = cmCopyHtml,
             .Item = L("miCopyHtml"),
             //: Copies the selected text of the HTML code pane
             .Caption = QT_TRANSLATE_NOOP("THotzoniaCommands", "&Copy"),
             .Icon = L("copy-html")},
            {.Tag = cmHTMLSelectAll,
             .Item = L("miHTMLSelectAll"),
             .Caption = QT_TRANSLATE_NOOP("THotzoniaCommands", "Select &All"),
             .Icon = L("select-all")},
        };
    }();
    // A reference to the static list; row addresses do not change after the first call because the
    // list is never modified.
    return Table;
}

const TCommandSpec* FindCommand(int Tag)
{
    const QList<TCommandSpec>& Table = CommandTable();
    // A straight search through every row, which is enough for a table of a few dozen commands.
    const auto Found = std::find_if(Table.cbegin(), Table.cend(),
                                    [Tag](const TCommandSpec& Spec) { return Spec.Tag == Tag; });
    // A tag without a row, such as cmRecentFile, gives null; otherwise the address of the row
    // inside the static table.
    return Found == Table.cend() ? nullptr : &*Found;
}
