#include "HeadlessChecks.h"

#include "AppLog.h"
#include "ODBCConnection.h"
#include "SystemCache.h"
#include "VantrelAppWnd.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelPreferences.h"
#include "VantrelRPC.h"
#include "VantrelRPCMgr.h"

#include <QtCore/QFile>

#include <cstdio>
#include <functional>

namespace
{
// A password file holds one line; anything longer is no password file.
constexpr qint64 kMaxPasswordBytes = 256;

void PrintLine(const CString& check, bool ok, const CString& detail)
{
    std::printf("%s: %s %s\n", check.GetString(), ok ? "OK" : "FAILED", detail.GetString());
    std::fflush(stdout);
}
} // namespace

BOOL CHeadlessChecks::TakePasswordFile(CVantrelAppWnd& window, const CString& system, const CString& path,
                                       CString& error)
{
    QFile file(path.Q());
    if (!file.open(QIODevice::ReadOnly))
    {
        error = "Cannot read the password file " + path;
        return FALSE;
    }
    QByteArray content = file.read(kMaxPasswordBytes + 1);
    file.close();
    // The file is gone whatever it held: its password must not outlive the start.
    QFile::remove(path.Q());
    const int end = content.indexOf('\n');
    if (end >= 0)
        content.truncate(end);
    if (content.endsWith('\r'))
        content.chop(1);
    if (content.isEmpty() || content.size() > kMaxPasswordBytes)
    {
        error = "The password file " + path + " holds no password";
        return FALSE;
    }
    const CString user = CVantrelPreferences::GetConnectionString(system, "User ID", FALSE);
    window.StoreSignon(system, user, CString(QString::fromUtf8(content)));
    content.fill('\0');
    return TRUE;
}

int CHeadlessChecks::Run(CVantrelAppWnd& window, const CString& system)
{
    struct Check
    {
        const char* name;
        std::function<bool(CString& detail)> run;
    };
    const HWND frame = window.GetSafeHwnd();
    const Check checks[] = {
        {"Sign-on",
         [&](CString& detail)
         {
             window.ClearMessageBarTexts();
             if (window.CheckConnection(system))
             {
                 detail = system + " as " + window.GetConnectionInfo(system)->m_strUserID;
                 return true;
             }
             const std::vector<CString> texts = window.GetMessageBarTexts();
             detail = texts.empty() ? CString("no connection to ") + system : texts.back();
             return false;
         }},
        {"Host release",
         [&](CString& detail)
         {
             const CString release = CSystemCache::GetOSVRMForSystem(system, &window);
             const DWORD stored = CVantrelPreferences::GetConnectionDWORD(system, "Version Release Level", FALSE);
             detail = release.IsEmpty() ? CString("the host gave no release") : release;
             return !release.IsEmpty() && stored != 0;
         }},
        {"Remote-command job",
         [&](CString& detail)
         {
             CString error;
             CVantrelRPC* session =
                 CVantrelRPCMgr::GetConnection(system, frame, error, 0, CString(), CString(), 0, FALSE);
             detail = session ? CVantrelRPCMgr::GetHostJob(system, 0) : error;
             return session && !detail.IsEmpty();
         }},
        {"ODBC connection 0 server job",
         [&](CString& detail)
         {
             CString error;
             CODBCConnection* odbc = CVantrelDBConnectionMap::ODBCConnectMulti(
                 frame, frame, system, error, 0, CString(), CString(), 0, CString(), FALSE);
             const bool ok = odbc && odbc->IsConnected() && !odbc->m_strJobName.IsEmpty();
             detail = ok ? odbc->m_strJobName : (error.IsEmpty() && odbc ? odbc->m_strLastError : error);
             return ok;
         }},
        {"Pulse response time",
         [&](CString& detail)
         {
             ULONGLONG elapsed = 0;
             const BOOL ok = CVantrelAppWnd::PulseOnce(system, frame, elapsed);
             detail = ok ? CString::Formatted("%llu ms", static_cast<unsigned long long>(elapsed))
                         : CString("the host did not answer the status pulse");
             return ok != FALSE;
         }},
        {"File transfer",
         [&](CString& detail)
         {
             // The system's own transfer method, signed on with the session's profile.
             CString report;
             const int method = CVantrelPreferences::GetConnectionFTPMethod(system, FALSE);
             const int rc = window.CheckTransferMethod(system, method, report, TRUE, FALSE);
             // One line: the method's result, and on failure why.
             CString line = rc == 0 && report.Find("\r\n") >= 0 ? report.Left(report.Find("\r\n")) : report;
             line.Replace("\r\n", " ");
             detail = line.Trim();
             return rc == 0;
         }},
    };
    for (const Check& check : checks)
    {
        CString detail;
        const bool ok = check.run(detail);
        PrintLine(check.name, ok, detail);
        if (!ok)
        {
            VANTREL_LOG(CString(check.name) + " failed - " + detail, LOG_ERROR, "CHeadlessChecks::Run");
            return 1;
        }
    }
    return 0;
}
