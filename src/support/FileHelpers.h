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
// the module cannot be found. The manual is looked for here.
QString AppFolder();
// The folder of the running program's own binary; empty when it cannot be found.
QString ModuleFolder();

// Where the options, recent-files and layout files live: the per-user configuration
// folder (~/.config/<application name>/), created on first use, unless AppFolder is a
// portable install. Decided once per run, so a file is written back where it was read.
QString ConfigFolder();
// The rule behind ConfigFolder: ProgramFolder when it is a portable install that can be
// written to, otherwise UserFolder. Both are returned with a trailing '/'.
QString ChooseConfigFolder(const QString& ProgramFolder, const QString& UserFolder);
// A portable install keeps its files beside the program: its folder holds the options
// file "hotzonia.dat" or a file named "portable". A folder that is merely writable (a
// run as root, a program in ~/.local/bin) is no portable install.
bool IsPortableFolder(const QString& Folder);
// True when a new file can be created in Folder (probed, not guessed from the mode
// bits, so read-only mounts and missing folders count as not writable).
bool IsFolderWritable(const QString& Folder);

// Where a file dialog starts: the folder of CurrentFile (the map being worked on)
// when there is one, else the folder of the last file chosen in a dialog this run,
// else the home folder; never the program's own folder.
QString DialogStartFolder(const QString& CurrentFile = QString());
// Remembers the folder of a file the user chose in a dialog; an empty name forgets it.
void RememberDialogFolder(const QString& ChosenFile);

// Name as an absolute path, found from the current folder when it is relative; a
// trailing '/' (a folder) stays and an empty name stays empty. Links and ".." are not
// resolved, so the name stays the one the user gave.
QString FullFileName(const QString& Name);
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
