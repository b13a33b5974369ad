/*
 * Adapts the browser engine's view to the TPreviewBrowser interface. The constructor installs a
 * TPreviewPage and forwards to matching optional callbacks, each skipped when unset: its
 * navigation check, load start and finish, changes in whether Back, Forward and Reload are
 * enabled, and hovered links. Trigger and CanTrigger map the interface's actions onto the page's
 * web actions. TPreviewBrowserModule is the plugin object that creates these views.
 */
#include "app/preview/TWebPreviewBrowser.h"

#include "app/preview/TPreviewPage.h"

#include <QAction>

namespace {

// Reload is returned after the switch, so any action value not listed also maps to Reload.
QWebEnginePage::WebAction PageAction(TPreviewBrowser::TAction Action)
{
    switch (Action) {
    case TPreviewBrowser::TAction::Back:
        return QWebEnginePage::Back;
    case TPreviewBrowser::TAction::Forward:
        return QWebEnginePage::Forward;
    case TPreviewBrowser::TAction::Stop:
        return QWebEnginePage::Stop;
    case TPreviewBrowser::TAction::Reload:
        break;
    }
    return QWebEnginePage::Reload;
}

QUrl BlankPage()
{
    return QUrl(QStringLiteral("about:blank"));
}

} // namespace

TWebPreviewBrowser::TWebPreviewBrowser(QWidget* Parent)
    : QWebEngineView(Parent), FPage(new TPreviewPage(this))
{
    setPage(FPage);
    FPage->OnBeforeNavigate = [this](const QUrl& Address, bool LinkClicked) {
        // With no handler set, every navigation is allowed.
        return !OnBeforeNavigate || OnBeforeNavigate(Address, LinkClicked);
    };
    connect(FPage, &QWebEnginePage::loadStarted, this, [this] {
        if (OnLoadStarted)
            OnLoadStarted();
    });
    connect(FPage, &QWebEnginePage::loadFinished, this, [this] {
        if (OnLoadFinished)
            OnLoadFinished();
    });
    // Stop is not watched, so OnActionsChanged fires only when Back, Forward or Reload becomes
    // enabled or disabled.
    for (QWebEnginePage::WebAction Action :
         {QWebEnginePage::Back, QWebEnginePage::Forward, QWebEnginePage::Reload})
        connect(FPage->action(Action), &QAction::changed, this, [this] {
            if (OnActionsChanged)
                OnActionsChanged();
        });
    connect(FPage, &QWebEnginePage::linkHovered, this, [this](const QString& Address) {
        if (OnLinkHovered)
            OnLinkHovered(Address);
    });
    // A page that closes its own window leaves a blank page.
    connect(FPage, &QWebEnginePage::windowCloseRequested, this,
            [this] { FPage->setUrl(BlankPage()); });
}

void TWebPreviewBrowser::Trigger(TAction Action)
{
    FPage->triggerAction(PageAction(Action));
}

bool TWebPreviewBrowser::CanTrigger(TAction Action) const
{
    return FPage->action(PageAction(Action))->isEnabled();
}

TPreviewBrowser* TPreviewBrowserModule::CreateBrowser(QWidget* Parent)
{
    return new TWebPreviewBrowser(Parent);
}
