/*
 * Finds the program and configuration folders, compares, names and creates files, and writes whole
 * files through QSaveFile. Every folder result passes through AddBackslash, so a file name can be
 * appended to it directly. ConfigFolder settles its answer on the first call and caches it in a
 * function-local static. DialogStartFolder and RememberDialogFolder share one remembered folder
 * that lasts only for the run.
 */
#include "support/FileHelpers.h"
#include "support/StringHelpers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryFile>

namespace {

// The extension of the file-name part, from its last '.' on; empty without one.
QString FileExtension(const QString& FileName)
{
    // Only the file-name part is searched, so a dot in a folder name is ignored: "/a.b/c" gives an
    // empty extension, and "archive.tar.gz" gives ".gz".
    const QString Name = QFileInfo(FileName).fileName();
    const qsizetype Dot = Name.lastIndexOf(u'.');
    return Dot < 0 ? QString() : Name.mid(Dot);
}

} // namespace

QString AppFolder()
{
    QString Folder = ModuleFolder();
    if (!Folder.isEmpty())
        return Folder;
    return AddBackslash(QCoreApplication::applicationDirPath());
}

QString ModuleFolder()
{
    // Linux names the running binary here; elsewhere the link is missing and the
    // caller falls back to what Qt knows.
    const QString Binary = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    if (Binary.isEmpty())
        return {};
    return AddBackslash(QFileInfo(Binary).absolutePath());
}

QString ConfigFolder()
{
    // The lambda runs once per run, and C++ guarantees that initialisation runs once even when
    // threads race for it. mkpath also creates missing parent folders, and a folder that already
    // exists is not an error.
    static const QString Folder = [] {
        QString Chosen = ChooseConfigFolder(
            AppFolder(), QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
        QDir().mkpath(Chosen);
        return Chosen;
    }();
    return Folder;
}

QString ChooseConfigFolder(const QString& ProgramFolder, const QString& UserFolder)
{
    // Both tests must pass, so a marker file in a read-only program folder still sends the options
    // to the user folder.
    const bool Portable = IsPortableFolder(ProgramFolder) && IsFolderWritable(ProgramFolder);
    return AddBackslash(Portable ? ProgramFolder : UserFolder);
}

bool IsPortableFolder(const QString& Folder)
{
    if (Folder.isEmpty())
        return false;
    const QDir Dir(Folder);
    // Either marker file is enough. isFile means a folder that happens to carry one of these names
    // does not count.
    return QFileInfo(Dir.filePath(QStringLiteral("hotzonia.dat"))).isFile() ||
           QFileInfo(Dir.filePath(QStringLiteral("portable"))).isFile();
}

bool IsSameFile(const QString& A, const QString& B)
{
    const QString CanonicalA = QFileInfo(A).canonicalFilePath();
    // canonicalFilePath is empty for a file that does not exist, so two identical names of a
    // missing file are still not reported as the same file.
    return !CanonicalA.isEmpty() && CanonicalA == QFileInfo(B).canonicalFilePath();
}

bool HaveSameContents(const QString& A, const QString& B)
{
    QFile FileA(A), FileB(B);
    // Comparing the sizes first rejects files of different length without reading any bytes.
    if (!FileA.open(QIODevice::ReadOnly) || !FileB.open(QIODevice::ReadOnly) ||
        FileA.size() != FileB.size())
        return false;
    constexpr qint64 ChunkSize = 1 << 16;
    while (!FileA.atEnd()) {
        const QByteArray ChunkA = FileA.read(ChunkSize);
        // The files are read in 64 KiB chunks (1 << 16 = 65536 bytes). An empty chunk before the
        // end means a read failed, and that counts as a difference.
        if (ChunkA.isEmpty() || ChunkA != FileB.read(ChunkSize))
            return false;
    }
    return FileA.error() == QFileDevice::NoError && FileB.error() == QFileDevice::NoError;
}

bool IsFolderWritable(const QString& Folder)
{
    if (Folder.isEmpty())
        return false;
    // QTemporaryFile replaces XXXXXX with unique characters and deletes the file when Probe goes
    // out of scope, so the probe leaves nothing behind.
    QTemporaryFile Probe(QDir(Folder).filePath(QStringLiteral("probe-XXXXXX.tmp")));
    return Probe.open();
}

namespace {

QString& LastDialogFolder()
{
    static QString Folder;
    return Folder;
}

} // namespace

QString DialogStartFolder(const QString& CurrentFile)
{
    // The current file's folder wins even when it no longer exists; it is not checked.
    if (!CurrentFile.isEmpty())
        return QFileInfo(CurrentFile).absolutePath();
    if (!LastDialogFolder().isEmpty() && QFileInfo(LastDialogFolder()).isDir())
        return LastDialogFolder();
    return QDir::homePath();
}

void RememberDialogFolder(const QString& ChosenFile)
{
    // An empty ChosenFile clears the memory, so the next dialog starts in the home folder.
    LastDialogFolder() = ChosenFile.isEmpty() ? QString() : QFileInfo(ChosenFile).absolutePath();
}

QString FullFileName(const QString& Name)
{
    if (Name.isEmpty())
        return Name;
    const QString Full = QDir::current().absoluteFilePath(Name);
    // A trailing '/' on Name is kept, so a name given as a folder still ends in '/'.
    return Name.endsWith(u'/') ? AddBackslash(Full) : Full;
}

QString AddBackslash(const QString& Folder)
{
    if (Folder.isEmpty() || Folder.endsWith(u'/'))
        return Folder;
    return Folder + u'/';
}

QString FileNameNoExt(const QString& Path)
{
    QString Name = QFileInfo(Path).fileName();
    if (Name.isEmpty())
        return Name;
    // For "Banner.GIF", 10 characters minus the 4 of ".GIF" leaves "Banner".
    return CopyLeft(Name, int(Name.size() - FileExtension(Name).size()));
}

QString CopyLeft(const QString& Source, int MaxLength)
{
    // A negative MaxLength is clamped to 0, which gives an empty result.
    QString Result = Source.left(qMax(MaxLength, 0));
    TruncateAtNull(Result);
    return Result;
}

bool ExtInList(const QString& FileName, const QString& PatternList)
{
    // For "photo.JPG" the pattern is "*.jpg;", which PictureFileExtensions contains. The trailing
    // ';' keeps ".jp" from matching inside "*.jpg;".
    const QString Pattern = u'*' + AsciiLower(FileExtension(FileName)) + u';';
    return AsciiLower(PatternList).contains(Pattern);
}

QString MakeTempFile(const QString& Folder, const QString& Prefix)
{
    const QDir Dir(Folder);
    for (int Attempt = 0; Attempt < 100; ++Attempt) {
        const QString Unique =
            QString::number(QRandomGenerator::global()->bounded(0x10000), 16).toUpper();
        QString Name = Dir.filePath(Prefix.left(3) + Unique + QStringLiteral(".tmp"));
        QFile File(Name);
        // NewOnly makes the open fail when the name already exists, so an existing file is never
        // reused. The new empty file stays on disk after File closes.
        if (File.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return Name;
        if (!File.exists())
            return {}; // not a name clash: the folder is missing or not writable
    }
    // After 100 clashing names the function gives up.
    return {};
}

void DeleteFileQuiet(const QString& FileName)
{
    // The result of remove is ignored on purpose; the caller gets no report.
    QFile::remove(FileName);
}

bool WriteTextFile(const QString& Text, const QString& FileName, QString* ErrorMessage)
{
    return WriteFileAtomically(FileName, Text.toUtf8(), ErrorMessage);
}

bool WriteFileAtomically(const QString& FileName, const QByteArray& Bytes, QString* ErrorMessage)
{
    QSaveFile File(FileName);
    // commit renames the temporary file over the target only after every byte was written; a short
    // write fails before that happens.
    if (File.open(QIODevice::WriteOnly) && File.write(Bytes) == Bytes.size() && File.commit())
        return true;
    if (ErrorMessage) {
        //: %2 says why
        *ErrorMessage =
            QCoreApplication::translate("FileHelpers", "Cannot write the file \"%1\": %2")
                .arg(QDir::toNativeSeparators(FileName), File.errorString());
    }
    return false; // the unfinished temporary file goes with File
}
