/*
 * Checks a ShellOpen request for length, web scheme and file existence, passes it to the desktop
 * and maps each outcome to a ShellResult code. Addresses and documents go through OpenUrl, and
 * programs go through StartProgram. Both use the launcher held in one function-local static, which
 * InstallShellLauncher swaps, and fall back to QDesktopServices and QProcess::startDetached when
 * its member is empty. ShowShellError turns a code of 32 or less into a translated message shown
 * through Prompter().
 */
#include "support/widgets/ShellHelpers.h"
#include "support/widgets/TPrompter.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

#include <algorithm>

namespace {

TShellLauncher& InstalledLauncher()
{
    // There is one launcher for the whole program. Its members start empty, so the Qt calls are
    // used until a launcher is installed.
    static TShellLauncher Launcher;
    return Launcher;
}

bool OpenUrl(const QUrl& Url)
{
    const auto& Custom = InstalledLauncher().OpenUrl;
    // An installed OpenUrl replaces the desktop call completely, and its bool is returned as it
    // stands.
    return Custom ? Custom(Url) : QDesktopServices::openUrl(Url);
}

bool StartProgram(const QString& Program, const QStringList& Arguments,
                  const QString& WorkingFolder)
{
    const auto& Custom = InstalledLauncher().StartProgram;
    return Custom ? Custom(Program, Arguments, WorkingFolder)
                  : QProcess::startDetached(Program, Arguments, WorkingFolder);
}

// Only these schemes are handed to the desktop as addresses; anything else is a path,
// so a file name can never turn into some other kind of link.
bool IsWebAddress(const QString& File)
{
    static const QStringList Schemes{QStringLiteral("http"), QStringLiteral("https"),
                                     QStringLiteral("ftp"), QStringLiteral("mailto")};
    // In StrictMode a malformed address stays invalid instead of being repaired, so it is treated
    // as a path. A plain path such as /tmp/a.html has an empty scheme, which is not in the list.
    const QUrl Url(File, QUrl::StrictMode);
    return Url.isValid() && Schemes.contains(Url.scheme(), Qt::CaseInsensitive);
}

bool TooLong(const QString& Text)
{
    // Counts UTF-16 units, so a text of exactly 255 passes and one of 256 is refused.
    return Text.size() > MaxShellPathLength;
}

// Why File cannot be opened or started before the desktop is asked, or 0 when
// nothing is known to be wrong.
quint32 MissingFileCode(const QFileInfo& Info)
{
    if (Info.exists())
        return 0;
    // Tells a missing file in an existing folder (2) from a missing folder (3). For a/b.txt, the
    // result is 2 when folder a exists and 3 when it does not.
    return Info.absoluteDir().exists() ? ShellResult::FileNotFound : ShellResult::PathNotFound;
}

quint32 OpenDocument(const QFileInfo& Info)
{
    if (const quint32 Missing = MissingFileCode(Info))
        return Missing;
    // Checked before the desktop is asked, because a later failure would only come back as false,
    // which maps to NoAssociation.
    if (!Info.isReadable())
        return ShellResult::AccessDenied;
    return OpenUrl(QUrl::fromLocalFile(Info.absoluteFilePath())) ? ShellResult::Success
                                                                 : ShellResult::NoAssociation;
}

quint32 RunProgram(const QFileInfo& Info, const QStringList& Arguments,
                   const QString& WorkingFolder)
{
    if (const quint32 Missing = MissingFileCode(Info))
        return Missing;
    // An empty WorkingFolder lets the new process inherit the current folder. A given one that is
    // not a folder fails before anything is launched.
    if (!WorkingFolder.isEmpty() && !QFileInfo(WorkingFolder).isDir())
        return ShellResult::PathNotFound;
    // A folder can carry the execute permission, so isDir is tested on its own.
    if (Info.isDir() || !Info.isExecutable())
        return ShellResult::AccessDenied;
    // startDetached reports only whether the process started; the program's exit code is never
    // seen. A failed start gives 0.
    return StartProgram(Info.absoluteFilePath(), Arguments, WorkingFolder)
               ? ShellResult::Success
               : ShellResult::OutOfResources;
}

QString ShellErrorText(quint32 Code)
{
    // The case labels are the ShellResult codes and the other codes the program knows. A code
    // without a case, such as 1 or 4, gives the unknown-error text.
    switch (Code) {
    case 0:
        return QCoreApplication::translate("ShellHelpers",
                                           "The operating system is out of memory or resources.");
    case 2:
        return QCoreApplication::translate("ShellHelpers", "The specified file was not found.");
    case 3:
        return QCoreApplication::translate("ShellHelpers", "The specified path was not found.");
    case 5:
        return QCoreApplication::translate(
            "ShellHelpers", "The operating system denied access to the specified file.");
    case 8:
        return QCoreApplication::translate(
            "ShellHelpers", "There was not enough memory to complete the operation.");
    case 11:
        return QCoreApplication::translate(
            "ShellHelpers", "The .EXE file is invalid (non-Win32 .EXE or error in .EXE image).");
    case 26:
        return QCoreApplication::translate("ShellHelpers", "A sharing violation occurred.");
    case 27:
        return QCoreApplication::translate("ShellHelpers",
                                           "The filename association is incomplete or invalid.");
    case 28:
        return QCoreApplication::translate(
            "ShellHelpers",
            "The DDE transaction could not be completed because the request timed out.");
    case 29:
        return QCoreApplication::translate("ShellHelpers", "The DDE transaction failed.");
    case 30:
        return QCoreApplication::translate(
            "ShellHelpers", "The DDE transaction could not be completed because other DDE "
                            "transactions were being processed.");
    case 31:
        return QCoreApplication::translate(
            "ShellHelpers",
            "There is no application associated with the given filename extension.");
    case 32:
        return QCoreApplication::translate("ShellHelpers",
                                           "The specified dynamic-link library was not found.");
    default:
        return QCoreApplication::translate(
            "ShellHelpers",
            "An unknown error occurred when trying to load file in associated application.");
    }
}

} // namespace

quint32 ShellOpen(const QString& File, const QStringList& Parameters, const QString& WorkingFolder)
{
    // Runs before anything else, so an over-long name never reaches the file system; each
    // parameter is checked on its own.
    if (TooLong(File) || TooLong(WorkingFolder) ||
        std::any_of(Parameters.cbegin(), Parameters.cend(), TooLong)) {
        ShowInformation(QStringLiteral("The path to the file is too long, please ensure the path "
                                       "is less than 255 characters."));
        return ShellResult::FileNotFound;
    }
    // Addresses are recognised only without Parameters. With any parameter, File is taken as a
    // program path.
    if (Parameters.isEmpty() && IsWebAddress(File))
        return OpenUrl(QUrl(File)) ? ShellResult::Success : ShellResult::NoAssociation;
    // A relative File is resolved against WorkingFolder, or against the current folder when
    // WorkingFolder is empty. An absolute File ignores WorkingFolder.
    const QFileInfo Info(QDir(WorkingFolder).filePath(File));
    return Parameters.isEmpty() ? OpenDocument(Info) : RunProgram(Info, Parameters, WorkingFolder);
}

void ShowShellError(quint32 Code, QWidget* Owner)
{
    // Success (42) and every other code above 32 show nothing.
    if (Code > 32)
        return;
    Prompter().Message(
        Owner, {.Caption = QCoreApplication::translate("ShellHelpers", "Error"),
                .Text = QCoreApplication::translate("ShellHelpers", "Unable to execute file:\n\n%1")
                            .arg(ShellErrorText(Code)),
                .Icon = TMessageIcon::Warning});
}

void ShellOpenFile(const QString& File, QWidget* Owner)
{
    ShowShellError(ShellOpen(File), Owner);
}

TShellLauncher InstallShellLauncher(TShellLauncher Launcher)
{
    // std::exchange hands back the previous launcher, so a test can restore it by installing the
    // returned value.
    return std::exchange(InstalledLauncher(), std::move(Launcher));
}
