#pragma once

#include "support/MapCodeStyle.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class QIODevice;
class TMapPage;

// The headless side of the program, for scripts and for checking maps in bulk:
//   --list-maps FILE                       the usable and unusable maps of a page
//   --export-map FILE [--map NAME] [--page] [--style classic|html5|responsive|svg]
//                                          the map code (or whole page) the editor
//                                          would produce after opening that map; alone,
//                                          --style is the window system's widget style
//   --check FILE|FOLDER... [--format text|json] [--quiet]
//                                          the findings of the map checks, compiler style
//   --help, --version
// Any other option is a usage error, also without one of these: it must not open the
// editor. It needs no display and writes to the two devices it is given; standard output gets
// the generated HTML byte for byte.
class THotzoniaCommandLine
{
    Q_DECLARE_TR_FUNCTIONS(THotzoniaCommandLine)

public:
    enum TExitCode
    {
        ecSuccess = 0,
        ecFailure = 1,
        ecUsage = 2
    };

    THotzoniaCommandLine(QIODevice& Output, QIODevice& Errors);

    // Whether the program arguments (the program name first) ask for a headless run;
    // decided before any application object exists.
    static bool IsHeadlessRequest(const QStringList& Arguments);

    // Runs the request and returns the process exit code.
    int Run(const QStringList& Arguments);

private:
    int ListMaps(const QString& FileName);
    int ExportMap(const QString& FileName, const QString& RequestedMap, bool WholePage,
                  TMapCodeStyle Style);
    int Check(const QStringList& Paths, bool Json, bool Quiet);
    // Reads the page, or reports why it cannot and gives false. A page that offers
    // no map is read all the same.
    bool Read(TMapPage& Page, const QString& FileName);
    int Fail(const QString& Message);
    int UsageError(const QString& Message);
    static bool Write(QIODevice& Device, const QByteArray& Bytes);

    QIODevice& FOutput;
    QIODevice& FErrors;
    QString FProgramName;
};
