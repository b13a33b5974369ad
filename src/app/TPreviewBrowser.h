#pragma once

#include <QString>
#include <QUrl>
#include <QtPlugin>

#include <functional>

class QWidget;

// The Preview page's browser, as the window uses it. The browser engine is large and
// slow to start, so its browser lives in a module (src/app/preview/) that is loaded
// when the Preview page is first shown; the window sees only this.
class TPreviewBrowser
{
public:
    enum class TAction
    {
        Back,
        Forward,
        Stop,
        Reload
    };

    virtual ~TPreviewBrowser() = default;

    // The browser's widget. It is this object: deleting the widget ends both.
    virtual QWidget* View() = 0;
    virtual QUrl Url() const = 0;
    virtual void SetUrl(const QUrl& Url) = 0;
    virtual void Trigger(TAction Action) = 0;
    virtual bool CanTrigger(TAction Action) const = 0;

    // Every navigation of the page itself is put to it first; false cancels it. Url is
    // the requested address, LinkClicked true for a followed link.
    std::function<bool(const QUrl& Url, bool LinkClicked)> OnBeforeNavigate;
    std::function<void()> OnLoadStarted;
    std::function<void()> OnLoadFinished;
    // Back, Forward or Reload became possible or impossible.
    std::function<void()> OnActionsChanged;
    // The address of the link under the pointer; empty when the pointer leaves it.
    std::function<void(const QString& Url)> OnLinkHovered;
};

// What the module hands out: it makes the browsers.
class TPreviewBrowserFactory
{
public:
    virtual ~TPreviewBrowserFactory() = default;
    // A new browser, a child of Parent.
    virtual TPreviewBrowser* CreateBrowser(QWidget* Parent) = 0;
};

#define TPreviewBrowserFactory_iid "org.quillfern.Hotzonia.PreviewBrowserFactory/1"
Q_DECLARE_INTERFACE(TPreviewBrowserFactory, TPreviewBrowserFactory_iid)

// Loads the module on first use, from beside the program (a build tree), from the
// install's module folder or from Qt's library paths; null, with the reasons in
// ErrorMessage, when it cannot be loaded.
TPreviewBrowserFactory* PreviewBrowserFactory(QString& ErrorMessage);
