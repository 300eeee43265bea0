#include "HtmlEngine.h"

#include "PlatformLog.h"

#include <QtCore/QByteArray>
#include <QtWebEngineCore/QWebEngineProfile>

#include <unistd.h>

namespace platform
{
void PrepareHtmlEngine()
{
    static const bool prepared = []
    {
        if (qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS"))
            qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
        if (geteuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX"))
        {
            qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
            Log(LogLevel::Warn,
                        "running as root: the HTML view's renderer runs without its sandbox (QTWEBENGINE_DISABLE_SANDBOX)",
                __FILE__, __LINE__, "PrepareHtmlEngine");
        }
        return true;
    }();
    (void)prepared;
}

QWebEngineProfile* HtmlEngineProfile()
{
    PrepareHtmlEngine();
    // Off the record: no cache, cookies or history on disk. It lives as long as the process.
    static QWebEngineProfile* const profile = []
    {
        auto* made = new QWebEngineProfile();
        made->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
        made->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
        return made;
    }();
    return profile;
}
} // namespace platform
