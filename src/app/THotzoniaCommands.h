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

struct TCommandSpec
{
    int Tag;
    QString Item;    // the action's object name, such as "miSave"
    QString Caption; // with its accelerator, such as "&Save Map"
    QKeySequence Shortcut;
    // Shown beside the caption, but handled by the window's own key handling (on
    // release, and only where it makes sense), not as a global shortcut.
    bool KeyHandledByWindow = false;
    // More keys for the same command, such as Ctrl+Shift+Z beside Ctrl+Y, or the
    // platform's zoom keys beside Ctrl+=.
    QList<QKeySequence> AlternateShortcuts = {};

    // The caption without "&" and the ellipsis, followed by the shortcut.
    QString Hint() const;
};

// Every command but the recent-file entries, which are made as the menu opens.
const QList<TCommandSpec>& CommandTable();
