// Recovery of unsaved maps: the copy kept while the map has unsaved changes, and the
// maps left by programs that ended without closing, offered at start-up.
#include "app/TfrmHotzoniaMain.h"

#include "app/TRecoveryKeeper.h"
#include "editor/THotzoniaPanel.h"
#include "support/ProductInfo.h"
#include "support/TRecoveryFolder.h"
#include "support/widgets/TPrompter.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QThread>

#include <cstdio>

void TfrmHotzoniaMain::CreateRecovery()
{
    FRecoveryFolder = std::make_unique<TRecoveryFolder>(TRecoveryFolder::DefaultFolder());
    FRecovery = std::make_unique<TRecoveryKeeper>(FRecoveryFolder->OwnFile(),
                                                  [this] { return RecoveryContent(); });
    FRecovery->OnWriteFailed = [this](const QString& Error) { spMain->setText(Error); };
    // The crash tests kill the program while a copy is half written: this many
    // milliseconds pass between writing a copy and putting it in place, and the wait is
    // announced on standard error. Unset, nothing waits.
    if (const int Delay = qEnvironmentVariableIntValue("HOTZONIA_TEST_RECOVERY_COMMIT_DELAY");
        Delay > 0) {
        FRecovery->SetBeforeCommit([Delay] {
            std::fputs("hotzonia: recovery copy written, not yet in place\n", stderr);
            std::fflush(stderr);
            QThread::msleep(static_cast<unsigned long>(Delay));
        });
    }
}

TRecoveredMap TfrmHotzoniaMain::RecoveryContent() const
{
    TRecoveredMap Content;
    Content.PictureFile = FEditor->Map().GraphicFilename();
    Content.PageFile = FEditor->Map().HTMLFilename();
    Content.Zoom = FEditor->GraphicInfo().Zoom > 0 ? FEditor->GraphicInfo().Zoom : 1.0;
    Content.Changed = QDateTime::currentDateTime();
    Content.Map = FEditor->Map();
    return Content;
}

bool TfrmHotzoniaMain::RestoreRecoveredMap(const TRecoveredMap& Content, QString& Error)
{
    if (!StartMap(Content.PictureFile, Content.Map, TMapReplacement::Recovered, &Error))
        return false;
    FEditor->Map().SetHTMLFilename(Content.PageFile);
    while (FEditor->GraphicInfo().Zoom < Content.Zoom && FEditor->GraphicInfo().Zoom < 8.0)
        ZoomStep(TZoomKind::In);
    while (FEditor->GraphicInfo().Zoom > Content.Zoom && FEditor->GraphicInfo().Zoom > 0.25)
        ZoomStep(TZoomKind::Out);
    MenuClick(Command(cmSelectArrow));
    return true;
}

namespace {

// "14:32" for a change made today, else the date too.
QString ChangedAt(const QDateTime& Changed)
{
    const QDateTime Local = Changed.toLocalTime();
    QString Time = Local.time().toString(QStringLiteral("HH:mm"));
    if (Local.date() == QDate::currentDate())
        return Time;
    return QLocale().toString(Local.date(), QLocale::ShortFormat) + u' ' + Time;
}

} // namespace

bool TfrmHotzoniaMain::OfferRecoveredMaps()
{
    std::vector<TRecoveryFolder::TLeftOver> LeftOvers = FRecoveryFolder->ClaimLeftOvers();
    bool Restored = false;
    for (TRecoveryFolder::TLeftOver& LeftOver : LeftOvers) {
        // One map is edited at a time: the rest wait for the next start.
        if (Restored)
            break;
        QString Error;
        std::optional<TRecoveredMap> Content = TRecoveryFile::Read(LeftOver.FileName, Error);
        if (Content && !QFileInfo::exists(Content->PictureFile)) {
            Error =
                tr("Its picture is gone:\n%1").arg(QDir::toNativeSeparators(Content->PictureFile));
            Content.reset();
        }
        if (Content) {
            const QString Picture = QFileInfo(Content->PictureFile).fileName();
            TChoicePrompt Question;
            Question.Caption = tr("Restore Unsaved Map");
            //: %1 is the program's name, %2 the picture's file name, %3 the time of the
            //: last change, as in "14:32"
            Question.Text = tr("%1 was not closed properly. Restore the unsaved map of %2 "
                               "(changed %3)?")
                                .arg(ProductInfo::Name(), Picture, ChangedAt(Content->Changed));
            Question.Buttons = {tr("Restore"), tr("Discard"), tr("Later")};
            Question.DefaultButton = 0;
            Question.EscapeButton = 2;
            switch (Prompter().Choose(this, Question)) {
            case 0:
                if (RestoreRecoveredMap(*Content, Error)) {
                    // The map is safe in this program's own copy before the old one goes;
                    // without a copy of its own, the old one stays for the next start.
                    FRecovery->Flush();
                    if (FRecovery->FileName().isEmpty())
                        LeftOver.Claim.reset();
                    else
                        TRecoveryFolder::Discard(LeftOver);
                    Restored = true;
                    continue;
                }
                break;
            case 1:
                TRecoveryFolder::Discard(LeftOver);
                continue;
            default:
                LeftOver.Claim.reset();
                continue;
            }
        }
        const QString Kept = LeftOver.FileName;
        QString Aside = TRecoveryFolder::MoveAside(LeftOver);
        if (Aside.isEmpty())
            Aside = Kept;
        //: %1 says what is wrong, %2 where the file was kept
        ShowInformation(tr("An unsaved map could not be restored.\n\n%1\n\nIts recovery file "
                           "was kept as:\n%2")
                            .arg(Error, QDir::toNativeSeparators(Aside)),
                        this);
    }
    return Restored;
}
