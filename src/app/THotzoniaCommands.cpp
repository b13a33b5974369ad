#include "app/THotzoniaCommands.h"

#include <algorithm>

QString TCommandSpec::Hint() const
{
    QString Text = Caption;
    Text.remove(u'&');
    if (Text.endsWith(QStringLiteral("...")))
        Text.chop(3);
    if (!Shortcut.isEmpty())
        Text += QStringLiteral(" (") + Shortcut.toString(QKeySequence::NativeText) + u')';
    return Text;
}

QList<QKeySequence> TCommandSpec::AllShortcuts() const
{
    QList<QKeySequence> Keys;
    if (!Shortcut.isEmpty())
        Keys << Shortcut;
    return Keys + AlternateShortcuts;
}

bool TCommandSpec::IsReleasedBy(int Key, Qt::KeyboardModifiers Modifiers) const
{
    if (Shortcut.isEmpty())
        return false;
    const QKeyCombination Combination = Shortcut[0];
    return Combination.key() == Key && (Combination.keyboardModifiers() == Qt::NoModifier ||
                                        Combination.keyboardModifiers() == Modifiers);
}

const QList<TCommandSpec>& CommandTable()
{
    static const QList<TCommandSpec> Table = [] {
        const auto Key = [](int Combination) { return QKeySequence(Combination); };
        const int Ctrl = Qt::CTRL, Shift = Qt::SHIFT, Alt = Qt::ALT, Keypad = Qt::KeypadModifier;
        const auto L = [](const char* Text) { return QString::fromLatin1(Text); };
        // Beside Main, the platform's keys for a standard action and Extra, each once.
        const auto MoreKeys = [](const QKeySequence& Main, QKeySequence::StandardKey Standard,
                                 const QKeySequence& Extra) {
            QList<QKeySequence> Candidates = QKeySequence::keyBindings(Standard);
            Candidates << Extra;
            QList<QKeySequence> Keys;
            for (const QKeySequence& K : std::as_const(Candidates))
                if (K != Main && !Keys.contains(K))
                    Keys << K;
            return Keys;
        };
        return QList<TCommandSpec>{
            {.Tag = cmNew,
             .Item = L("miNew"),
             .Caption = L("Open Image for &New Map..."),
             .Icon = L("new-map"),
             .Shortcut = Key(Ctrl | Qt::Key_N)},
            {.Tag = cmWizard,
             .Item = L("miWizard"),
             .Caption = L("&Map Wizard..."),
             .Icon = L("wizard"),
             .Shortcut = Key(Ctrl | Shift | Qt::Key_N)},
            {.Tag = cmOpenFromHTML,
             .Item = L("miOpenFromHTML"),
             .Caption = L("Open Map From &HTML File..."),
             .Icon = L("open-html"),
             .Shortcut = Key(Ctrl | Qt::Key_O)},
            {.Tag = cmSave,
             .Item = L("miSave"),
             .Caption = L("&Save Map"),
             .Icon = L("save"),
             .Shortcut = Key(Ctrl | Qt::Key_S)},
            {.Tag = cmSaveAs,
             .Item = L("miSaveAs"),
             .Caption = L("Save Map &As..."),
             .Icon = L("save-as"),
             .Shortcut = Key(Ctrl | Shift | Qt::Key_S)},
            {.Tag = cmChangeImage,
             .Item = L("miChangeImage"),
             .Caption = L("C&hange Map Image..."),
             .Icon = L("change-image")},
            {.Tag = cmClose, .Item = L("miClose"), .Caption = L("&Close..."), .Icon = L("close")},
            {.Tag = cmExit, .Item = L("miExit"), .Caption = L("E&xit"), .Icon = L("exit")},
            // The platform's zoom keys take the "+" of any keyboard layout; the keypad's
            // signs are named as well, so they never depend on how a layout sends them.
            {.Tag = cmZoomIn,
             .Item = L("miZoomIn"),
             .Caption = L("Zoom &In"),
             .Icon = L("zoom-in"),
             .Shortcut = Key(Ctrl | Qt::Key_Equal),
             .AlternateShortcuts = MoreKeys(Key(Ctrl | Qt::Key_Equal), QKeySequence::ZoomIn,
                                            Key(Ctrl | Keypad | Qt::Key_Plus))},
            {.Tag = cmZoomOut,
             .Item = L("miZoomOut"),
             .Caption = L("Zoom &Out"),
             .Icon = L("zoom-out"),
             .Shortcut = Key(Ctrl | Qt::Key_Minus),
             .AlternateShortcuts = MoreKeys(Key(Ctrl | Qt::Key_Minus), QKeySequence::ZoomOut,
                                            Key(Ctrl | Keypad | Qt::Key_Minus))},
            {.Tag = cmZoomNormal,
             .Item = L("miZoomNormal"),
             .Caption = L("&Normal View"),
             .Icon = L("zoom-normal"),
             .Shortcut = Key(Ctrl | Qt::Key_K)},
            {.Tag = cmRuler,
             .Item = L("miRuler"),
             .Caption = L("&Rulers"),
             .Icon = L("rulers"),
             .Shortcut = Key(Ctrl | Qt::Key_L)},
            {.Tag = cmViewDesign,
             .Item = L("miViewDesign"),
             .Caption = L("Design Tab"),
             .Icon = L("design")},
            {.Tag = cmViewPreview,
             .Item = L("miViewPreview"),
             .Caption = L("Preview Tab"),
             .Icon = L("preview")},
            {.Tag = cmPreviewBack,
             .Item = L("miPreviewBack"),
             .Caption = L("Back"),
             .Icon = L("back"),
             .Shortcut = Key(Alt | Qt::Key_Left)},
            {.Tag = cmPreviewForward,
             .Item = L("miPreviewForward"),
             .Caption = L("Forward"),
             .Icon = L("forward"),
             .Shortcut = Key(Alt | Qt::Key_Right)},
            {.Tag = cmPreviewStop,
             .Item = L("miPreviewStop"),
             .Caption = L("Stop"),
             .Icon = L("stop")},
            {.Tag = cmPreviewRefresh,
             .Item = L("miPreviewRefresh"),
             .Caption = L("Refresh"),
             .Icon = L("refresh"),
             .Shortcut = Key(Qt::Key_F5)},
            {.Tag = cmRectangle,
             .Item = L("miRectangle"),
             .Caption = L("&Rectangle"),
             .Icon = L("rectangle"),
             .Shortcut = Key(Ctrl | Qt::Key_R)},
            {.Tag = cmCircle,
             .Item = L("miCircle"),
             .Caption = L("&Circle"),
             .Icon = L("circle"),
             .Shortcut = Key(Ctrl | Qt::Key_I)},
            {.Tag = cmPolygon,
             .Item = L("miPolygon"),
             .Caption = L("&Polygon"),
             .Icon = L("polygon"),
             .Shortcut = Key(Ctrl | Qt::Key_P)},
            {.Tag = cmTraceRegion,
             .Item = L("miTraceRegion"),
             .Caption = L(QT_TR_NOOP("&Trace Region")),
             .Icon = L("trace-region"),
             .Shortcut = Key(Ctrl | Qt::Key_T)},
            {.Tag = cmSelectArrow,
             .Item = L("miSelectArrow"),
             .Caption = L("Selection &Arrow"),
             .Icon = L("select-arrow"),
             .Shortcut = Key(Ctrl | Qt::Key_A)},
            {.Tag = cmCut,
             .Item = L("miCut"),
             .Caption = L("Cu&t Area"),
             .Icon = L("cut-area"),
             .Shortcut = Key(Ctrl | Qt::Key_X),
             .KeyHandling = TKeyHandling::OnReleaseInDesign},
            {.Tag = cmCopy,
             .Item = L("miCopy"),
             .Caption = L("&Copy Area"),
             .Icon = L("copy-area"),
             .Shortcut = Key(Ctrl | Qt::Key_C),
             .KeyHandling = TKeyHandling::OnReleaseInDesign},
            {.Tag = cmPaste,
             .Item = L("miPaste"),
             .Caption = L("&Paste Area"),
             .Icon = L("paste-area"),
             .Shortcut = Key(Ctrl | Qt::Key_V),
             .KeyHandling = TKeyHandling::OnReleaseInDesign},
            {.Tag = cmDelete,
             .Item = L("miDelete"),
             .Caption = L("&Delete Area"),
             .Icon = L("delete-area"),
             .Shortcut = Key(Qt::Key_Delete),
             .KeyHandling = TKeyHandling::OnReleaseInDesign},
            {.Tag = cmAreaProperties,
             .Item = L("miAreaProperties"),
             .Caption = L("&Area Properties"),
             .Icon = L("area-properties")},
            {.Tag = cmUndo,
             .Item = L("miUndo"),
             .Caption = L("&Undo"),
             .Icon = L("undo"),
             .Shortcut = Key(Ctrl | Qt::Key_Z)},
            {.Tag = cmRedo,
             .Item = L("miRedo"),
             .Caption = L("&Redo"),
             .Icon = L("redo"),
             .Shortcut = Key(Ctrl | Qt::Key_Y),
             .AlternateShortcuts = {Key(Ctrl | Shift | Qt::Key_Z)}},
            {.Tag = cmBringToFront,
             .Item = L("miBringToFront"),
             .Caption = L("Bring to &Front"),
             .Icon = L("bring-front")},
            {.Tag = cmSendToBack,
             .Item = L("miSendToBack"),
             .Caption = L("Send to &Back"),
             .Icon = L("send-back")},
            {.Tag = cmInsertVertex,
             .Item = L("miInsertVertex"),
             .Caption = L("Insert &Vertex"),
             .Icon = L("insert-vertex")},
            {.Tag = cmDeleteVertex,
             .Item = L("miDeleteVertex"),
             .Caption = L("Delete V&ertex"),
             .Icon = L("delete-vertex")},
            {.Tag = cmImageInfo,
             .Item = L("miImageInfo"),
             .Caption = L("Image &Information"),
             .Icon = L("image-info")},
            {.Tag = cmMapProperties,
             .Item = L("miMapProperties"),
             .Caption = L("&Map Properties"),
             .Icon = L("map-properties")},
            {.Tag = cmCopyMap,
             .Item = L("miCopyMap"),
             .Caption = L("&Copy Map to Clipboard..."),
             .Icon = L("copy-map")},
            {.Tag = cmTestDefault,
             .Item = L("miTestDefault"),
             .Caption = L("Test in &Default Browser..."),
             .Icon = L("test-default"),
             .Shortcut = Key(Ctrl | Qt::Key_F9)},
            {.Tag = cmTestFavorite,
             .Item = L("miTestFavorite"),
             .Caption = L("Test In &Favorite Browser..."),
             .Icon = L("test-favorite"),
             .Shortcut = Key(Ctrl | Qt::Key_F5)},
            {.Tag = cmOptions,
             .Item = L("miOptions"),
             .Caption = L("&Options..."),
             .Icon = L("options")},
            {.Tag = cmHelpContents,
             .Item = L("miHelpContents"),
             .Caption = L("&Help Contents..."),
             .Icon = L("help-contents"),
             .Shortcut = Key(Qt::Key_F1),
             .KeyHandling = TKeyHandling::OnRelease},
            {.Tag = cmHelpOnline,
             .Item = L("miHelpOnline"),
             .Caption = L("&Online Help..."),
             .Icon = L("help-online")},
            {.Tag = cmAbout, .Item = L("miAbout"), .Caption = L("&About..."), .Icon = L("about")},
            {.Tag = cmCopyHtml,
             .Item = L("miCopyHtml"),
             .Caption = L("&Copy"),
             .Icon = L("copy-html")},
            {.Tag = cmHTMLSelectAll,
             .Item = L("miHTMLSelectAll"),
             .Caption = L("Select &All"),
             .Icon = L("select-all")},
        };
    }();
    return Table;
}

const TCommandSpec* FindCommand(int Tag)
{
    const QList<TCommandSpec>& Table = CommandTable();
    const auto Found = std::find_if(Table.cbegin(), Table.cend(),
                                    [Tag](const TCommandSpec& Spec) { return Spec.Tag == Tag; });
    return Found == Table.cend() ? nullptr : &*Found;
}
