#include "HtmlEditPage.h"

#include "HtmlEngine.h"

#include <QtWebEngineCore/QWebEngineSettings>

CHtmlEditPage::CHtmlEditPage(QObject* parent)
    : QWebEnginePage(platform::HtmlEngineProfile(), parent)
{
    QWebEngineSettings* page = settings();
    // Scripts of the main world (the document's own) are off; the view's own scripts run in
    // the application's world, which this setting does not govern.
    page->setAttribute(QWebEngineSettings::JavascriptEnabled, false);
    page->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    page->setAttribute(QWebEngineSettings::JavascriptCanAccessClipboard, false);
    page->setAttribute(QWebEngineSettings::PluginsEnabled, false);
    page->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    page->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    page->setAttribute(QWebEngineSettings::AutoLoadIconsForPage, false);
    page->setAttribute(QWebEngineSettings::DnsPrefetchEnabled, false);
    page->setAttribute(QWebEngineSettings::WebGLEnabled, false);
    page->setAttribute(QWebEngineSettings::PdfViewerEnabled, false);
    page->setAttribute(QWebEngineSettings::NavigateOnDropEnabled, false);
    setUrlRequestInterceptor(&m_guard);
}

bool CHtmlEditPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame)
{
    if (type == NavigationTypeLinkClicked)
    {
        if (m_onLinkClicked)
            m_onLinkClicked(url);
        return false;
    }
    if (!isMainFrame)
        return m_guard.Allows(url);
    return m_bOwnLoad && m_guard.Allows(url);
}
