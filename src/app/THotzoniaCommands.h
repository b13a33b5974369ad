#pragma once

#include <QKeySequence>
#include <QList>
#include <QString>

// Every menu item, toolbar button and pop-up entry is a command with a number: its tag.
enum THotzoniaCommand : int
{
    cmNew = 10100,
    cmWizard = 10101,
    cmOpenFromHTML = 10103,
    cmSave = 10104,
    cmSaveAs = 10105,
    cmChangeImage = 10106,
    cmRecentFile = 10107,
    cmClose = 10108,
    cmExit = 10199,
    cmZoomIn = 10200,
    cmZoomOut = 10201,
    cmZoomNormal = 10202,
    cmRuler = 10203,
    cmViewDesign = 10204,
    cmViewPreview = 10205,
    cmPreviewBack = 10206,
    cmPreviewForward = 10207,
    cmPreviewStop = 10208,
    cmPreviewRefresh = 10209,
    cmRectangle = 10300,
    cmCircle = 10301,
    cmPolygon = 10302,
    cmSelectArrow = 10303,
    cmTraceRegion = 10304,
    cmCut = 10400,
    cmCopy = 10401,
    cmPaste = 10402,
    cmDelete = 10403,
    cmAreaProperties = 10404,
    cmUndo = 10405,
    cmRedo = 10406,
    cmBringToFront = 10407,
    cmSendToBack = 10408,
    cmInsertVertex = 10409,
    cmDeleteVertex = 10410,
    cmImageInfo = 10500,
    cmMapProperties = 10501,
    cmCopyMap = 10502,
    cmTestDefault = 10503,
    cmTestFavorite = 10504,
    cmOptions = 10699,
    cmHelpContents = 10701,
    cmHelpOnline = 10702,
    cmAbout = 10799,
    cmCopyHtml = 10801,
    cmHTMLSelectAll = 10802,
};

// How a command's keys reach it.
enum class TKeyHandling
{
    // A shortcut of the whole window.
    Shortcut,
    // Shown beside the caption, but run by the window's own key handling when the key is
    // released (with the modifiers held when it went down), wherever the focus is.
    OnRelease,
    // The same, but only while the Design page or the picture has the focus, so that
    // text fields keep their own Ctrl+C, Ctrl+V, Ctrl+X and Del.
    OnReleaseInDesign,
};

// All there is to know about one command: each row makes, names, draws and connects one
// action.
struct TCommandSpec
{
    int Tag;
    QString Item; // the action's object name, such as "miSave"
    // The English text with its accelerator, such as "&Save Map"; Text() is what users see.
    const char* Caption;
    QString Icon; // the picture's name among the program's icons, such as "save"
    QKeySequence Shortcut = {};
    TKeyHandling KeyHandling = TKeyHandling::Shortcut;
    // More keys for the same command, such as Ctrl+Shift+Z beside Ctrl+Y, or the
    // platform's zoom keys beside Ctrl+=.
    QList<QKeySequence> AlternateShortcuts = {};

    // The caption in the user's language.
    QString Text() const;
    // That text without "&" and the ellipsis, followed by the shortcut.
    QString Hint() const;
    // Every key of the command: its shortcut, then the alternates.
    QList<QKeySequence> AllShortcuts() const;
    // For the window's own key handling: Key was released with Modifiers held. A shortcut
    // without modifiers takes its key with any of them.
    bool IsReleasedBy(int Key, Qt::KeyboardModifiers Modifiers) const;
};

// Every command but the recent-file entries, which are made as the menu opens.
const QList<TCommandSpec>& CommandTable();
// The row of the command with this tag; null for a tag without one.
const TCommandSpec* FindCommand(int Tag);
