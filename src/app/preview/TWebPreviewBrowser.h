#pragma once

#include "app/TPreviewBrowser.h"

#include <QWebEngineView>

class TPreviewPage;

// The Preview page's browser: the browser engine's view with a TPreviewPage.
class TWebPreviewBrowser : public QWebEngineView, public TPreviewBrowser
{
    Q_OBJECT

public:
    explicit TWebPreviewBrowser(QWidget* Parent);

    QWidget* View() override { return this; }
    QUrl Url() const override { return url(); }
    void SetUrl(const QUrl& Address) override { setUrl(Address); }
    void Trigger(TAction Action) override;
    bool CanTrigger(TAction Action) const override;

private:
    TPreviewPage* FPage; // owned by this view
};

// The module's one object: it makes the browsers.
class TPreviewBrowserModule : public QObject, public TPreviewBrowserFactory
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID TPreviewBrowserFactory_iid)
    Q_INTERFACES(TPreviewBrowserFactory)

public:
    TPreviewBrowser* CreateBrowser(QWidget* Parent) override;
};
