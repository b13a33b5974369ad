#pragma once

#include <QWebEnginePage>

#include <functional>

// The page of the Preview page's browser. Every navigation is put to
// OnBeforeNavigate first, which returns false to cancel it; a page that asks for a
// new window gets none, its address is followed in this page instead.
class TPreviewPage : public QWebEnginePage
{
    Q_OBJECT

public:
    explicit TPreviewPage(QObject* Parent = nullptr);

    // Url is the requested address; LinkClicked is true for a followed link.
    std::function<bool(const QUrl& Url, bool LinkClicked)> OnBeforeNavigate;

protected:
    bool acceptNavigationRequest(const QUrl& Url, NavigationType Type, bool IsMainFrame) override;
    QWebEnginePage* createWindow(WebWindowType Type) override;
};
