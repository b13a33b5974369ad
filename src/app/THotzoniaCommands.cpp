#include "app/THotzoniaCommands.h"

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
            {cmNew, L("miNew"), L("Open Image for &New Map..."), Key(Ctrl | Qt::Key_N)},
            {cmWizard, L("miWizard"), L("&Map Wizard..."), Key(Ctrl | Shift | Qt::Key_N)},
            {cmOpenFromHTML, L("miOpenFromHTML"), L("Open Map From &HTML File..."),
             Key(Ctrl | Qt::Key_O)},
            {cmSave, L("miSave"), L("&Save Map"), Key(Ctrl | Qt::Key_S)},
            {cmSaveAs, L("miSaveAs"), L("Save Map &As..."), Key(Ctrl | Shift | Qt::Key_S)},
            {cmChangeImage, L("miChangeImage"), L("C&hange Map Image..."), {}},
            {cmClose, L("miClose"), L("&Close..."), {}},
            {cmExit, L("miExit"), L("E&xit"), {}},
            // The platform's zoom keys take the "+" of any keyboard layout; the keypad's
            // signs are named as well, so they never depend on how a layout sends them.
            {cmZoomIn, L("miZoomIn"), L("Zoom &In"), Key(Ctrl | Qt::Key_Equal), false,
             MoreKeys(Key(Ctrl | Qt::Key_Equal), QKeySequence::ZoomIn,
                      Key(Ctrl | Keypad | Qt::Key_Plus))},
            {cmZoomOut, L("miZoomOut"), L("Zoom &Out"), Key(Ctrl | Qt::Key_Minus), false,
             MoreKeys(Key(Ctrl | Qt::Key_Minus), QKeySequence::ZoomOut,
                      Key(Ctrl | Keypad | Qt::Key_Minus))},
            {cmZoomNormal, L("miZoomNormal"), L("&Normal View"), Key(Ctrl | Qt::Key_K)},
            {cmRuler, L("miRuler"), L("&Rulers"), Key(Ctrl | Qt::Key_L)},
            {cmViewDesign, L("miViewDesign"), L("&Design Tab"), {}},
            {cmViewPreview, L("miViewPreview"), L("&Preview Tab"), {}},
            {cmPreviewBack, L("miPreviewBack"), L("Back"), Key(Alt | Qt::Key_Left)},
            {cmPreviewForward, L("miPreviewForward"), L("Forward"), Key(Alt | Qt::Key_Right)},
            {cmPreviewStop, L("miPreviewStop"), L("Stop"), {}},
            {cmPreviewRefresh, L("miPreviewRefresh"), L("Refresh"), Key(Qt::Key_F5)},
            {cmRectangle, L("miRectangle"), L("&Rectangle"), Key(Ctrl | Qt::Key_R)},
            {cmCircle, L("miCircle"), L("&Circle"), Key(Ctrl | Qt::Key_I)},
            {cmPolygon, L("miPolygon"), L("&Polygon"), Key(Ctrl | Qt::Key_P)},
            {cmSelectArrow, L("miSelectArrow"), L("Selection &Arrow"), Key(Ctrl | Qt::Key_A)},
            {cmCut, L("miCut"), L("Cu&t Area"), Key(Ctrl | Qt::Key_X), true},
            {cmCopy, L("miCopy"), L("&Copy Area"), Key(Ctrl | Qt::Key_C), true},
            {cmPaste, L("miPaste"), L("&Paste Area"), Key(Ctrl | Qt::Key_V), true},
            {cmDelete, L("miDelete"), L("&Delete Area"), Key(Qt::Key_Delete), true},
            {cmAreaProperties, L("miAreaProperties"), L("&Area Properties"), {}},
            {cmUndo, L("miUndo"), L("&Undo"), Key(Ctrl | Qt::Key_Z)},
            {cmRedo,
             L("miRedo"),
             L("&Redo"),
             Key(Ctrl | Qt::Key_Y),
             false,
             {Key(Ctrl | Shift | Qt::Key_Z)}},
            {cmBringToFront, L("miBringToFront"), L("Bring to &Front"), {}},
            {cmSendToBack, L("miSendToBack"), L("Send to &Back"), {}},
            {cmInsertVertex, L("miInsertVertex"), L("Insert &Vertex"), {}},
            {cmDeleteVertex, L("miDeleteVertex"), L("Delete V&ertex"), {}},
            {cmImageInfo, L("miImageInfo"), L("Image &Information"), {}},
            {cmMapProperties, L("miMapProperties"), L("&Map Properties"), {}},
            {cmCopyMap, L("miCopyMap"), L("&Copy Map to Clipboard..."), {}},
            {cmTestDefault, L("miTestDefault"), L("Test in &Default Browser..."),
             Key(Ctrl | Qt::Key_F9)},
            {cmTestFavorite, L("miTestFavorite"), L("Test In &Favorite Browser..."),
             Key(Ctrl | Qt::Key_F5)},
            {cmOptions, L("miOptions"), L("&Options..."), {}},
            {cmHelpContents, L("miHelpContents"), L("&Help Contents..."), Key(Qt::Key_F1), true},
            {cmHelpOnline, L("miHelpOnline"), L("&Online Help..."), {}},
            {cmAbout, L("miAbout"), L("&About..."), {}},
            {cmCopyHtml, L("miCopyHtml"), L("&Copy"), {}},
            {cmHTMLSelectAll, L("miHTMLSelectAll"), L("Select &All"), {}},
        };
    }();
    return Table;
}
