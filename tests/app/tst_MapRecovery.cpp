// Recovery of unsaved maps in the window: the copy kept while a map has unsaved
// changes, and what each answer to a left-over map does. Every question is answered
// by the scripted prompter; the copy is written at once (Flush) instead of waiting.
#include "../document/MapDescription.h"
#include "MainWindowFixture.h"
#include "app/TRecoveryKeeper.h"
#include "document/AreaGeometry.h"
#include "document/TRecoveryFile.h"
#include "support/TRecoveryFolder.h"
#include "support/TScriptedPrompter.h"

#include <QDir>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Two areas drawn as the user draws them: undoable changes of the map.
void DrawAreas(THotzoniaPanel& Editor)
{
    // The quotes, the non-ASCII alt text and the line break in the mouse-over text give the
    // recovery copy characters that must come back unchanged when it is read.
    Editor.Map().AddArea(RectArea(1, 1, 50, 50, {.URL = u"a \"b\".html"_s, .AltText = u"ä"_s}));
    // Each Record makes one undo step, so two Undo calls bring the map back to the state it had
    // before DrawAreas.
    Editor.History().Record(u"New Rectangle"_s);
    Editor.Map().AddArea(PolyArea({{60, 10}, {90, 10}, {75, 40}}, {.MouseOverText = u"x\ny"_s}));
    Editor.History().Record(u"New Polygon"_s);
}

QString MapHtml(const TMapDocument& Map)
{
    QString Html;
    // Two maps are compared by the HTML they generate, so equal output counts as the same map,
    // name and default link included.
    Map.GenerateOwnHTML(u"map"_s, false, Html);
    return Html;
}

QStringList FilesIn(const QString& Folder, const QString& Pattern)
{
    // Lists names only, not paths, and skips subfolders.
    return QDir(Folder).entryList({Pattern}, QDir::Files);
}

} // namespace

// Each slot gets a fresh main window from the fixture, and init empties the recovery folder before
// opening it, so no file from an earlier slot is offered or counted.
class tst_MapRecovery : public QObject, TMainWindowFixture
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void theCopyFollowsUnsavedChanges();
    void savingRemovesTheCopy();
    void closingWithoutSavingAndEndingRemoveTheCopy();
    void aRunningProgramsCopyIsNeverOffered();
    void answersToALeftOverMap_data();
    void answersToALeftOverMap();
    void leftOverMapsAreOfferedAtStartUp();
    void brokenLeftOversAreNamedAndMovedAside_data();
    void brokenLeftOversAreNamedAndMovedAside();
    void oldLeftOversGoUnasked();

private:
    // A left-over file, as a program that died with this map unsaved left it.
    QString LeaveMap(const TMapDocument& Map, const QString& Picture, const QString& Page = {});
    // The window's keeper writes its copies here and the offer reads here, so a file left by
    // LeaveMap is one the window finds.
    QString Folder() const { return TRecoveryFolder::DefaultFolder(); }
};

void tst_MapRecovery::init()
{
    // This runs before OpenWindow so that opening the window finds no left-over, and so that the
    // empty-folder check after closing sees only this slot's files.
    QDir(Folder()).removeRecursively();
    QVERIFY(OpenWindow());
}

void tst_MapRecovery::cleanup()
{
    CloseWindow();
}

QString tst_MapRecovery::LeaveMap(const TMapDocument& Map, const QString& Picture,
                                  const QString& Page)
{
    TRecoveredMap Content;
    Content.PictureFile = Picture;
    Content.PageFile = Page;
    // The zoom is checked after a restore. The time 14:32:05 appears in the question as "changed
    // 14:32", without its seconds.
    Content.Zoom = 2.0;
    Content.Changed = QDateTime(QDate::currentDate(), QTime(14, 32, 5));
    Content.Map = Map;
    // Every call writes the same file name, so a slot leaves at most one such file.
    QString Path = QDir(Folder()).filePath(u"ended-program"_s + TRecoveryFolder::FileSuffix);
    QString Error;
    // A failed write only warns here; the slot then fails at its later checks.
    if (!TRecoveryFile::Write(Path, TRecoveryFile::Encode(Content), Error))
        qWarning() << Error;
    return Path;
}

void tst_MapRecovery::theCopyFollowsUnsavedChanges()
{
    QVERIFY(FWindow->NewMapFromPicture(Picture(u"plan.png"_s, 200, 100)));
    TRecoveryKeeper& Keeper = FWindow->Recovery();
    // A map just made from a picture has no unsaved change, so no write is pending.
    QVERIFY(!Keeper.WriteDue());
    DrawAreas(Editor());
    // Written a moment after the last change, not at each one.
    QVERIFY(Keeper.WriteDue());
    // Nothing is on disk until the delay ends or Flush is called.
    QVERIFY(!QFileInfo::exists(Keeper.FileName()));
    Keeper.Flush();

    QString Error;
    const std::optional<TRecoveredMap> Copy = TRecoveryFile::Read(Keeper.FileName(), Error);
    QVERIFY2(Copy, qPrintable(Error));
    // The copy records the picture it belongs to, which is how the offer can name it.
    QCOMPARE(Copy->PictureFile, Editor().Map().GraphicFilename());
    QCOMPARE(MapDescription(Copy->Map), MapDescription(Editor().Map()));

    // Undone back to where it started, nothing is unsaved and the copy goes.
    Editor().History().Undo();
    // After the second Undo the map is back where it started, so the pending write is dropped and
    // Flush removes the copy already on disk.
    Editor().History().Undo();
    QVERIFY(!Keeper.WriteDue());
    Keeper.Flush();
    QVERIFY(!QFileInfo::exists(Keeper.FileName()));
}

void tst_MapRecovery::savingRemovesTheCopy()
{
    TScriptedPrompter Prompter;
    QVERIFY(FWindow->NewMapFromPicture(Picture(u"plan.png"_s)));
    DrawAreas(Editor());
    FWindow->Recovery().Flush();
    QVERIFY(QFileInfo::exists(FWindow->Recovery().FileName()));

    // SaveMap asks where to save the new map, and the prompter answers with plan.html in the test
    // folder.
    Prompter.AnswerFile(FFolder->filePath(u"plan.html"_s));
    QVERIFY(FWindow->SaveMap());
    // Once saved, nothing is unsaved, so the next Flush removes the copy.
    FWindow->Recovery().Flush();
    QVERIFY(!QFileInfo::exists(FWindow->Recovery().FileName()));
}

void tst_MapRecovery::closingWithoutSavingAndEndingRemoveTheCopy()
{
    TScriptedPrompter Prompter;
    QVERIFY(FWindow->NewMapFromPicture(Picture(u"plan.png"_s)));
    DrawAreas(Editor());
    FWindow->Recovery().Flush();
    // No answers the save-changes question, so the map closes unsaved.
    Prompter.Answer(TPromptAnswer::No);
    QVERIFY(FWindow->CloseMap());
    FWindow->Recovery().Flush();
    QVERIFY(!QFileInfo::exists(FWindow->Recovery().FileName()));

    // The program ends normally after the user said No: neither copy nor lock stays.
    QVERIFY(FWindow->NewMapFromPicture(Picture(u"plan.png"_s)));
    DrawAreas(Editor());
    FWindow->Recovery().Flush();
    Prompter.Answer(TPromptAnswer::No);
    QVERIFY(FWindow->close());
    // Destroying the window ends this program's share of the folder; after that the pattern * must
    // match no file at all.
    FWindow.reset();
    QCOMPARE(FilesIn(Folder(), u"*"_s), QStringList());
}

void tst_MapRecovery::aRunningProgramsCopyIsNeverOffered()
{
    QVERIFY(FWindow->NewMapFromPicture(Picture(u"plan.png"_s)));
    DrawAreas(Editor());
    FWindow->Recovery().Flush();

    // A second window is a second program's share of the folder: no question at all.
    TScriptedPrompter Prompter;
    std::unique_ptr<TfrmHotzoniaMain> Second = ShowWindow();
    QVERIFY(Second);
    // It returns false because nothing was restored, and the first window's copy is neither asked
    // about nor deleted.
    QVERIFY(!Second->OfferRecoveredMaps());
    QVERIFY(Prompter.Asked().isEmpty());
    QVERIFY(QFileInfo::exists(FWindow->Recovery().FileName()));
}

void tst_MapRecovery::answersToALeftOverMap_data()
{
    // The answer is the button text, restored is what OfferRecoveredMaps returns, and fileKept is
    // whether the left-over file still exists afterwards.
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("restored");
    QTest::addColumn<bool>("fileKept");

    QTest::newRow("Restore opens it unsaved and takes the file over")
        << u"Restore"_s << true << false;
    QTest::newRow("Discard deletes the file") << u"Discard"_s << false << false;
    QTest::newRow("Later keeps the file for the next start") << u"Later"_s << false << true;
}

void tst_MapRecovery::answersToALeftOverMap()
{
    QFETCH(QString, answer);
    QFETCH(bool, restored);
    QFETCH(bool, fileKept);

    // The map as it was in the program that died.
    const QString Plan = Picture(u"plan.png"_s, 300, 200);
    const QString Page = FFolder->filePath(u"site.html"_s);
    QVERIFY(FWindow->NewMapFromPicture(Plan));
    DrawAreas(Editor());
    // The map name and default link put more than the areas into the HTML that is compared after
    // the restore.
    Editor().Map().SetMapName(u"floor"_s);
    Editor().Map().SetDefaultURL(u"index.html"_s);
    const QString Before = MapHtml(Editor().Map());
    const QString LeftOver = LeaveMap(Editor().Map(), Plan, Page);
    // The editor's map is emptied, so only a restore can bring it back; the not-restored rows
    // check that it is still empty.
    Editor().ClearMap();

    TScriptedPrompter Prompter;
    Prompter.AnswerChoice(answer);
    QCOMPARE(FWindow->OfferRecoveredMaps(), restored);
    const TAskedPrompt& Asked = Prompter.Asked().first();
    QCOMPARE(Asked.Choice.Caption, u"Restore Unsaved Map"_s);
    // The question names the picture by its file name only and gives the time without seconds.
    QCOMPARE(Asked.Choice.Text, u"Quillfern Hotzonia was not closed properly. Restore the "
                                "unsaved map of plan.png (changed 14:32)?"_s);
    QCOMPARE(Asked.Choice.Buttons, (QStringList{u"Restore"_s, u"Discard"_s, u"Later"_s}));
    QCOMPARE(QFileInfo::exists(LeftOver), fileKept);
    if (!restored) {
        QVERIFY(Editor().Map().GraphicFilename().isEmpty());
        return;
    }
    QCOMPARE(Editor().Map().GraphicFilename(), Plan);
    QCOMPARE(MapHtml(Editor().Map()), Before);
    // The pane shows the HTML without carriage returns, so they are stripped from the expected
    // text.
    QCOMPARE(HtmlPaneText(), QString(Before).remove(u'\r'));
    QCOMPARE(Editor().GraphicInfo().Zoom, 2.0);
    QVERIFY(Editor().History().IsModified());
    // A restored map counts as unsaved, both in its history and in the window's title mark.
    QVERIFY(FWindow->isWindowModified());
    // Its page is remembered for Save, and left untouched until then.
    QCOMPARE(Editor().Map().HTMLFilename(), Page);
    // The page is only remembered; it is not written until the map is saved.
    QVERIFY(!QFileInfo::exists(Page));
    // The map is in this program's own keeping before the left-over file goes.
    QString Error;
    // There is no Flush here: a restore writes this program's own copy before the left-over file
    // is deleted.
    const std::optional<TRecoveredMap> Own =
        TRecoveryFile::Read(FWindow->Recovery().FileName(), Error);
    QVERIFY2(Own, qPrintable(Error));
    QCOMPARE(MapHtml(Own->Map), Before);
}

void tst_MapRecovery::leftOverMapsAreOfferedAtStartUp()
{
    const QString Plan = Picture(u"plan.png"_s, 300, 200);
    TMapDocument Map;
    Map.AddArea(CircleArea(10, 10, 50, 50, {.URL = u"c.html"_s}));
    Map.SetGraphicFilename(Plan);
    LeaveMap(Map, Plan);
    // The window is closed so that the next one meets the left-over while it starts up.
    CloseWindow();

    TScriptedPrompter Prompter;
    Prompter.AnswerChoice(u"Restore"_s);
    FWindow = ShowWindow();
    QVERIFY(FWindow);
    // Start-up asks exactly one question, and the answer Restore loads the map into the editor.
    QCOMPARE(Prompter.Asked().size(), 1);
    QCOMPARE(MapHtml(Editor().Map()), MapHtml(Map));
}

void tst_MapRecovery::brokenLeftOversAreNamedAndMovedAside_data()
{
    QTest::addColumn<bool>("pictureGone");
    QTest::addColumn<QString>("reason");
    QTest::newRow("damaged bytes")
        << false << u"The recovery file is damaged: the file ends too early."_s;
    QTest::newRow("the picture is gone") << true << u"Its picture is gone:\n"_s;
}

void tst_MapRecovery::brokenLeftOversAreNamedAndMovedAside()
{
    QFETCH(bool, pictureGone);
    QFETCH(QString, reason);
    const QString Plan = Picture(u"plan.png"_s);
    TMapDocument Map;
    Map.AddArea(RectArea(1, 1, 9, 9));
    const QString LeftOver = LeaveMap(Map, Plan);
    if (pictureGone) {
        QVERIFY(QFile::remove(Plan));
        // The expected text ends with the picture's path in native separators, for example
        // backslashes on Windows.
        reason += QDir::toNativeSeparators(Plan);
    } else {
        // Cutting three bytes off the end gives a file that ends too early.
        QVERIFY(QFile::resize(LeftOver, QFileInfo(LeftOver).size() - 3));
    }

    TScriptedPrompter Prompter;
    // Ok acknowledges the single message. No choice is scripted, because a broken file is reported
    // rather than offered.
    Prompter.Answer(TPromptAnswer::Ok);
    QVERIFY(!FWindow->OfferRecoveredMaps());
    // The broken file is renamed with ".damaged" appended, so it is kept but no longer matches the
    // files the offer looks at.
    const QString Aside = LeftOver + u".damaged"_s;
    QCOMPARE(Prompter.MessageTexts(),
             QStringList{u"An unsaved map could not be restored.\n\n"_s + reason +
                         u"\n\nIts recovery file was kept as:\n"_s +
                         QDir::toNativeSeparators(Aside)});
    QVERIFY(!QFileInfo::exists(LeftOver));
    QVERIFY(QFileInfo::exists(Aside));
    // Never offered again.
    QVERIFY(!FWindow->OfferRecoveredMaps());
}

void tst_MapRecovery::oldLeftOversGoUnasked()
{
    TMapDocument Map;
    const QString LeftOver = LeaveMap(Map, Picture(u"plan.png"_s));
    QFile File(LeftOver);
    QVERIFY(File.open(QIODevice::ReadWrite));
    // Dated 31 days back, the file is old enough to be deleted without being offered.
    QVERIFY(File.setFileTime(QDateTime::currentDateTime().addDays(-31),
                             QFileDevice::FileModificationTime));
    File.close();

    // No answer is scripted, since the old file must go without any question.
    TScriptedPrompter Prompter;
    QVERIFY(!FWindow->OfferRecoveredMaps());
    QVERIFY(!QFileInfo::exists(LeftOver));
}

// Creates the application and runs the slots in order, with init before each slot and cleanup
// after it.
QTEST_MAIN(tst_MapRecovery)
#include "tst_MapRecovery.moc"
