// The probe that tells whether the installer runs inside the maker's own network.
#include "VantrelSetupApp.h"

#include "VantrelPreferences.h"
#include "WinInet.h"
#include "globals.h"

namespace
{
BOOL IsClosing()
{
    return g_bClosing.load() ? TRUE : FALSE;
}

void LogProbe(const CString& text, int level, int line)
{
    CVantrelSetupApp::AddToLog(text, level, __FILE__, line, "CheckForKVDInternal");
}

// The page's body, read in pieces until the end, a failure or the program closing; false
// when the page does not open. Only HTTPS pages are asked for: their server is checked.
bool ReadPage(HINTERNET session, const CString& url, QByteArray& body)
{
    if (url.Left(8).CompareNoCase("https://") != 0)
    {
        LogProbe("CheckForKVDInternal - refused - not an HTTPS address: " + url, LOG_ERROR, __LINE__);
        return false;
    }
    HINTERNET page = InternetOpenUrlA(session, url.GetString(), nullptr, 0, INTERNET_FLAG_RELOAD, 0);
    if (!page)
        return false;
    char buffer[1023];
    DWORD read = 0;
    while (!g_bClosing.load() && InternetReadFile(page, buffer, sizeof buffer, &read) && read > 0)
        body.append(buffer, static_cast<qsizetype>(read));
    InternetCloseHandle(page);
    return true;
}
} // namespace

UINT CheckForKVDInternal(LPVOID)
{
    if (IsInternalMode())
        return 0;
    HINTERNET session = InternetOpenA(CVantrelSetupApp::kAppName, INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0);
    if (!session)
    {
        LogProbe("CheckForKVDInternal - failed - InternetOpen returned NULL", LOG_ERROR, __LINE__);
        return 1;
    }
    if (g_bClosing.load())
    {
        InternetCloseHandle(session);
        return 1;
    }
    // A read that stalls ends as soon as the program closes.
    INTERNET_CANCEL_CHECK cancel = &IsClosing;
    InternetSetOptionA(session, INTERNET_OPTION_CANCEL_CHECK, &cancel, sizeof cancel);
    const CString trusted = CVantrelPreferences::GetString("InternalProbeCertificates", "");
    if (!trusted.IsEmpty())
    {
        const QByteArray path = trusted.ToUtf8();
        InternetSetOptionA(session, INTERNET_OPTION_TRUSTED_CERTIFICATES, const_cast<char*>(path.constData()),
                           static_cast<DWORD>(path.size()));
    }

    const CString first = CVantrelPreferences::GetString("InternalProbeURL1", "");
    const CString title = CVantrelPreferences::GetString("InternalProbeTitle", "");
    QByteArray body;
    if (first.IsEmpty() || title.IsEmpty())
        g_strInternalMode.Set("0");
    else if (ReadPage(session, first, body))
    {
        g_strInternalMode.Set(body.contains(title.ToUtf8()) ? "1" : "0");
        const CString second = CVantrelPreferences::GetString("InternalProbeURL2", "");
        QByteArray secondBody;
        if (!g_bClosing.load() && !IsInternalMode() && !second.IsEmpty() && ReadPage(session, second, secondBody) &&
            secondBody.contains("<title>Vantrel"))
            g_strInternalMode.Set("1");
    }
    InternetCloseHandle(session);
    LogProbe("CheckForKVDInternal - OK " + g_strInternalMode.Get(), LOG_INFO, __LINE__);
    return 0;
}
