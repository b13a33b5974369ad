#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QUrl;
class QWidget;

// Opening documents, web addresses and programs with the desktop, with the result
// codes and messages the rest of the program knows: above 32 is success, 32 or less
// an error code for ShowShellError.
namespace ShellResult {
inline constexpr quint32 Success = 42;
inline constexpr quint32 OutOfResources = 0; // also every failure without a code of its own
inline constexpr quint32 FileNotFound = 2;
inline constexpr quint32 PathNotFound = 3;
inline constexpr quint32 AccessDenied = 5;
inline constexpr quint32 NoAssociation = 31;
} // namespace ShellResult

// Longer file names, arguments and working folders are refused.
inline constexpr int MaxShellPathLength = 255;

// Without Parameters, File (a path or an http, https, ftp or mailto address) is opened
// with the program the desktop associates with it. With Parameters, File is a program
// that is started with them as its arguments, in WorkingFolder when one is given; no
// shell ever sees them. A name, argument or folder longer than MaxShellPathLength is
// refused with a message box and gives FileNotFound.
quint32 ShellOpen(const QString& File, const QStringList& Parameters = {},
                  const QString& WorkingFolder = {});
// For a code of 32 or less, a warning box "Error" owned by Owner that says why.
void ShowShellError(quint32 Code, QWidget* Owner);
// ShellOpen of a document or address, then ShowShellError with its result.
void ShellOpenFile(const QString& File, QWidget* Owner);

// What ShellOpen uses to reach the desktop; tests replace it to launch nothing.
struct TShellLauncher
{
    std::function<bool(const QUrl& Url)> OpenUrl;
    std::function<bool(const QString& Program, const QStringList& Arguments,
                       const QString& WorkingFolder)>
        StartProgram;
};
// Installs Launcher; one with empty members returns to QDesktopServices and
// QProcess::startDetached. Returns the launcher installed before.
TShellLauncher InstallShellLauncher(TShellLauncher Launcher);
