#pragma once
// The page of an HTML view: host HTML runs no script and opens nothing by itself. Page
// scripts, plugins, remote access from local content and new windows are off; the page
// follows only the loads its view starts, and hands a clicked link to the view.
#include "HtmlRequestGuard.h"

#include <QtWebEngineCore/QWebEnginePage>

#include <functional>

class CHtmlEditPage : public QWebEnginePage
{
public:
    explicit CHtmlEditPage(QObject* parent);

    CHtmlRequestGuard& Guard() { return m_guard; }
    // Set while the view loads a document of its own.
    void ExpectLoad(bool expect) { m_bOwnLoad = expect; }
    // Receives the links the user clicks.
    std::function<void(const QUrl&)> m_onLinkClicked;

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage* createWindow(WebWindowType) override { return nullptr; }
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int, const QString&) override {}

private:
    CHtmlRequestGuard m_guard;
    bool m_bOwnLoad = false;
};
