#pragma once

#include "document/MapChecks.h"

#include <QByteArrayView>
#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class THotzoniaParser;

// One finding of a page check, where a compiler would put it.
struct TFinding
{
    TCheckId Check = TCheckId::MissingAlt;
    QString Page;
    int Line = 0;
    int Column = 0;
    QString Map;  // the map concerned; empty when none is
    int Area = 0; // the area's number in its map from 1, counting every area element; 0 for none
    QString Message;

    TCheckSeverity Severity() const { return CheckSeverity(Check); }
};

// Checks the image maps of whole pages and folders of pages: every image with a map
// reference, every map and every area (the checks of TCheckId). The checks of one
// map's areas are those of CheckAreas, which the editor runs too. Pictures are looked
// for beside the page as the editor looks for them, and their size read from their
// header (ReadPictureSize); a picture elsewhere on the web is not looked for.
class TSiteChecker
{
    Q_DECLARE_TR_FUNCTIONS(TSiteChecker)

public:
    // The page files a path stands for: a file as it is, a folder walked with its
    // subfolders for the kinds of page the editor opens, in name order. What cannot be
    // listed is reported to OnUnreadable and skipped.
    QStringList PagesUnder(const QString& Path);

    // Checks a page file. Nothing, with Error set, when it cannot be read.
    std::optional<QList<TFinding>> CheckPage(const QString& FileName, QString& Error);
    // Checks a page held in memory. It lies in no folder, so its pictures are not looked
    // for; PageName only names it in the findings.
    QList<TFinding> CheckHtml(QByteArrayView Html, const QString& PageName = QString());

    // A file or folder that cannot be read, and why.
    std::function<void(const QString& Path, const QString& Reason)> OnUnreadable;

private:
    QList<TFinding> CheckParsed(const THotzoniaParser& Parser, const QString& PageName,
                                bool LookForPictures);
    // The size of the picture an image names; nothing when it is not found, with
    // Missing set, or when its size cannot be read.
    std::optional<QSize> PictureSize(const QString& PageName, const QString& Source, bool& Missing);
    void Walk(const QString& Folder, QStringList& Pages);

    struct TPicture
    {
        bool Missing = false;
        std::optional<QSize> Size;
    };
    QHash<QString, TPicture> FPictures; // by path: the pages of a site share pictures
};
