/*
 * Tries the program folder's manual subfolder, then the install path set by the build, and returns
 * the first one that is an existing file. When neither is a file, it returns the install path.
 * Each result passes through QDir::cleanPath, so relative parts such as ".." are resolved.
 */
#include "support/ManualFile.h"

#include "support/FileHelpers.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace {

const QString IndexPage = QStringLiteral("index.html");

} // namespace

QString FindManual(const QString& ProgramFolder)
{
    const QDir Program(ProgramFolder);
    const QStringList Candidates = {
        Program.filePath(QStringLiteral("manual/") + IndexPage),
        // Set by the build: the install's manual folder relative to its program folder.
        Program.filePath(QStringLiteral(HOTZONIA_MANUAL_FROM_PROGRAM "/") + IndexPage)};
    for (const QString& Candidate : Candidates)
        if (QFileInfo(Candidate).isFile())
            return QDir::cleanPath(Candidate);
    return QDir::cleanPath(Candidates.last());
}

QString ManualFile()
{
    return FindManual(AppFolder());
}
