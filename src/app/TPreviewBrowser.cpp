#include "app/TPreviewBrowser.h"

#include "support/FileHelpers.h"

#include <QCoreApplication>
#include <QDir>
#include <QOpenGLContext>
#include <QPluginLoader>
#include <QStringList>

// Qt's own: the context that every OpenGL context of the program shares with.
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* Context);
QT_END_NAMESPACE

namespace {

QOpenGLContext* OwnShareContext = nullptr;

void DeleteShareContext()
{
    if (QOpenGLContext::globalShareContext() == OwnShareContext)
        qt_gl_set_global_share_context(nullptr);
    delete OwnShareContext;
    OwnShareContext = nullptr;
}

// The browser engine draws with OpenGL contexts that share through one global context,
// and expects it to exist before the engine is loaded. Asked for at start-up
// (Qt::AA_ShareOpenGLContexts), Qt makes that context then, which loads the graphics
// drivers and costs a third of the start; made here, the same context costs that only
// when the Preview page is first shown. The window itself never draws with OpenGL.
void ShareOpenGLContexts()
{
    if (QOpenGLContext::globalShareContext())
        return;
    // Set even when it cannot be made (no OpenGL on the display), as Qt does: the engine
    // then sees an invalid context and draws without OpenGL; with none at all it fails.
    OwnShareContext = new QOpenGLContext;
    OwnShareContext->setFormat(QSurfaceFormat::defaultFormat());
    OwnShareContext->create();
    qt_gl_set_global_share_context(OwnShareContext);
    // Post routines run while the application still has its platform.
    qAddPostRoutine(DeleteShareContext);
}

const QString ModuleName = QStringLiteral("hotzonia_preview");

} // namespace

TPreviewBrowserFactory* PreviewBrowserFactory(QString& ErrorMessage)
{
    static TPreviewBrowserFactory* Factory = nullptr;
    if (Factory)
        return Factory;

    ShareOpenGLContexts();
    const QDir Program(AppFolder());
    const QStringList Candidates = {
        Program.filePath(ModuleName),
        // Set by the build: the install's module folder relative to its program folder.
        Program.filePath(QStringLiteral(HOTZONIA_MODULES_FROM_PROGRAM "/") + ModuleName),
        // Qt's library paths, QT_PLUGIN_PATH among them.
        ModuleName};
    // Kept loaded for the rest of the run, as the browsers it made live on.
    static QPluginLoader Loader;
    QStringList Reasons;
    for (const QString& Candidate : Candidates) {
        Loader.setFileName(Candidate);
        if (Loader.fileName().isEmpty())
            continue;
        Factory = qobject_cast<TPreviewBrowserFactory*>(Loader.instance());
        if (Factory)
            return Factory;
        Reasons << Loader.errorString();
    }
    if (Reasons.isEmpty())
        Reasons << QStringLiteral("%1 was not found beside the program, in %2 or in %3")
                       .arg(ModuleName,
                            QDir::cleanPath(
                                Program.filePath(QStringLiteral(HOTZONIA_MODULES_FROM_PROGRAM))),
                            QCoreApplication::libraryPaths().join(QStringLiteral(", ")));
    ErrorMessage = Reasons.join(u'\n');
    return nullptr;
}
