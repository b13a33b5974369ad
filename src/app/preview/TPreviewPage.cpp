#include "app/preview/TPreviewPage.h"

TPreviewPage::TPreviewPage(QObject* Parent) : QWebEnginePage(Parent) {}

bool TPreviewPage::acceptNavigationRequest(const QUrl& Url, NavigationType Type, bool IsMainFrame)
{
    // Frames inside the page load as the page says.
    if (!IsMainFrame || !OnBeforeNavigate)
        return true;
    return OnBeforeNavigate(Url, Type == NavigationTypeLinkClicked);
}

QWebEnginePage* TPreviewPage::createWindow(WebWindowType Type)
{
    Q_UNUSED(Type);
    // A stand-in that never shows: its first address is loaded here, then it goes.
    auto* Stand = new QWebEnginePage(profile(), this);
    connect(Stand, &QWebEnginePage::urlChanged, this, [this, Stand](const QUrl& Url) {
        Stand->disconnect(this);
        Stand->deleteLater();
        if (!Url.isEmpty())
            setUrl(Url);
    });
    return Stand;
}
