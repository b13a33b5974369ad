#include "app/THotzoniaCommandLine.h"
#include "app/TfrmHotzoniaMain.h"
#include "support/ProductInfo.h"
#include "support/ProgramTranslations.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>

#include <cstdio>

namespace {

// Command-line requests run without a display: only QtCore is started.
int RunHeadless(int argc, char* argv[])
{
    QCoreApplication App(argc, argv);
    QCoreApplication::setApplicationName(ProductInfo::Name());
    QCoreApplication::setApplicationVersion(ProductInfo::Version());
    InstallTranslations(App);

    // Opened without text mode, so the generated CR LF line ends pass untouched.
    QFile Output;
    QFile Errors;
    Output.open(fileno(stdout), QIODevice::WriteOnly | QIODevice::Unbuffered);
    Errors.open(fileno(stderr), QIODevice::WriteOnly | QIODevice::Unbuffered);
    return THotzoniaCommandLine(Output, Errors).Run(QCoreApplication::arguments());
}

QStringList ProgramArguments(int argc, char* argv[])
{
    QStringList Arguments;
    for (int I = 0; I < argc; ++I)
        Arguments << QString::fromLocal8Bit(argv[I]);
    return Arguments;
}

} // namespace

int main(int argc, char* argv[])
{
    if (THotzoniaCommandLine::IsHeadlessRequest(ProgramArguments(argc, argv)))
        return RunHeadless(argc, argv);

    QApplication App(argc, argv);
    QApplication::setApplicationName(ProductInfo::Name());
    QApplication::setApplicationVersion(ProductInfo::Version());
    // Ties the windows to the installed launcher and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.quillfern.Hotzonia"));
    InstallTranslations(App);

    TfrmHotzoniaMain MainWindow(QApplication::arguments().mid(1));
    MainWindow.show();
    return QApplication::exec();
}
