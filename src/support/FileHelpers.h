#pragma once

#include <QByteArray>
#include <QLatin1String>
#include <QString>

// File helpers shared by every layer. "Folders" are returned with a trailing '/'
// so that a file name can simply be appended.

// Extension lists for ExtInList: every entry is "*.ext;", the last one included.
inline constexpr QLatin1String PictureFileExtensions("*.gif;*.jpg;*.jpeg;*.png;");
inline constexpr QLatin1String HtmlFileExtensions("*.html;*.htm;*.php;*.php4;*.php5;*.asp;");
inline constexpr QLatin1String
    AnyFileExtensions("*.gif;*.jpg;*.jpeg;*.png;*.html;*.htm;*.php;*.php4;*.php5;*.asp;");

// The folder of the program file: ModuleFolder, or the application's folder when
// the module cannot be found. Help file and first open dialogs start here.
QString AppFolder();
// The folder of the running program's own binary; empty when it cannot be found.
QString ModuleFolder();

// Where the options, recent-files and layout files live: AppFolder when the program
// may write there (a portable install, the build tree), otherwise the per-user
// configuration folder, created on first use. Decided once per run, so a file is
// written back where it was read.
QString ConfigFolder();
// The rule behind ConfigFolder: ProgramFolder when a file can be created in it,
// otherwise UserFolder. Both are returned with a trailing '/'.
QString ChooseConfigFolder(const QString& ProgramFolder, const QString& UserFolder);
// True when a new file can be created in Folder (probed, not guessed from the mode
// bits, so read-only mounts and missing folders count as not writable).
bool IsFolderWritable(const QString& Folder);

// A non-empty folder that does not end in '/' gets one; an empty folder stays empty.
QString AddBackslash(const QString& Folder);
// The file name without folder and without its last extension: "/pics/Banner.GIF"
// gives "Banner", "archive.tar.gz" gives "archive.tar".
QString FileNameNoExt(const QString& Path);
// The first MaxLength characters of Source, cut at the first NUL.
QString CopyLeft(const QString& Source, int MaxLength);
// Whether the file's extension (with its dot, ASCII letters without case) is one of
// the "*.ext;" entries of PatternList. A name without extension is never listed.
bool ExtInList(const QString& FileName, const QString& PatternList);

// Whether both names lead to one existing file (through links and relative parts).
bool IsSameFile(const QString& A, const QString& B);
// Whether both files can be read and hold the same bytes.
bool HaveSameContents(const QString& A, const QString& B);

// Creates a new, empty file named the first three characters of Prefix, a unique
// part and ".tmp" in Folder, never reusing an existing file. Returns its full name,
// or empty when no file could be created.
QString MakeTempFile(const QString& Folder, const QString& Prefix);
// Deletes the file; a missing file or any other failure is ignored.
void DeleteFileQuiet(const QString& FileName);

// Writes Text's UTF-8 bytes exactly (no byte-order mark, no added line end) to
// FileName, replacing the file. False, with a message for the user, when the file
// could not be written; the previous file is then left as it was.
[[nodiscard]] bool WriteTextFile(const QString& Text, const QString& FileName,
                                 QString* ErrorMessage = nullptr);
// Replaces FileName by Bytes all at once: the bytes go to a temporary file in the
// same folder that is renamed over the target only when complete, so a failed or
// interrupted write never leaves a half-written file in place of the old one.
[[nodiscard]] bool WriteFileAtomically(const QString& FileName, const QByteArray& Bytes,
                                       QString* ErrorMessage = nullptr);
