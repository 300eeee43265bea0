// The host checks' health tasks (CHostChecks) of the connection list: the PTF report of
// every component, the support tools' version and fix lists, and the cache battery
// report. They run on the list's task worker, show nothing and append their outcome to
// the task's result.
#include "HostChecks.h"

#include "VantrelAppWnd.h"

#include "AppLog.h"
#include "HostApi.h"
#include "HostApiWrappers.h"
#include "HostFileHelpers.h"
#include "HostInfoTexts.h"
#include "HostNames.h"
#include "HostReceivers.h"
#include "ODBCDataManager.h"
#include "OptionalLock.h"
#include "PathTemplates.h"
#include "SyncObjects.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "VantrelRPC.h"
#include "VantrelRPCMgr.h"

#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>

namespace
{
constexpr int kHealthTaskThread = 5;
constexpr int kHealthFirstPTFRelease = 710;
constexpr int kHealthLastPTFRelease = 760;
constexpr int kHealthFirstBatteryRelease = 710;
constexpr int kHealthBatteryRows = 10000;
// The *CHAR value starts after the receiver's 36-byte header.
constexpr int kHealthToolsVersionOffset = 36;
constexpr int kHealthToolsVersionLength = 40;
const char* const kHealthToolsMissing = "QZGTOOLS library not found";
const char* const kHealthBatteryHeader =
    "RESOURCE  SERIAL         TYPE      FRAME     CARD      TO WARNING    TO ERROR";
const char* const kHealthBatteryMacro = "RUNNING MACRO: BATTERYINFO                   -INFO -ALL";
const char* const kHealthDefaultBulletin = "https://www.kvd-software.example/vantrel/security/VT4.html";

// The performance tools' security fix of a release: its setting and the fix it names
// unless set.
struct HealthSecurityFix
{
    int release;
    const char* setting;
    const char* defaultFix;
    const char* releaseText;
};
constexpr HealthSecurityFix kHealthSecurityFixes[] = {
    {720, "VT4SecurityPTF1", "SI71883", ""},
    {730, "VT4SecurityPTF2", "SI73125", ""},
    {740, "VT4SecurityPTF3", "SI74913", "740"},
    {750, "VT4SecurityPTF3", "SI74913", "740"},
};

// The components of the PTF report, in the order of its status lines.
constexpr int kHealthReportComponents[] = {5, 1, 0, 7, 11, 9};
// The support tools' fix lists in the order they are checked, and in the order of
// their status lines with the qualifier each line names.
const char* const kHealthToolsLists[] = {"HIPER", "DEFECT", "HA", "PEX", "TAP", "TMP"};
struct HealthToolsLine
{
    int list;
    const char* suffix;
};
constexpr HealthToolsLine kHealthToolsLines[] = {{0, " HIPER"}, {1, " DEFECT"}, {3, " PEX"},
                                                 {4, " TAP"},   {5, " TMP"},    {2, " HA"}};

// The health tasks of one host share its program-call session (and the battery checks its
// work file): one task at a time per host, from its session's first call to its last.
CCriticalSection& HealthSessionLock(const CString& system)
{
    static std::mutex s_guard;
    static std::map<CString, std::unique_ptr<CCriticalSection>> s_locks;
    const std::lock_guard<std::mutex> guard(s_guard);
    std::unique_ptr<CCriticalSection>& lock = s_locks[CString(system).MakeLower()];
    if (!lock)
        lock = std::make_unique<CCriticalSection>();
    return *lock;
}

CString HealthHostMessages(CVantrelRPC* session)
{
    CString messages;
    for (int i = 0; i < session->GetHostMessageCount(); ++i)
        messages += (i > 0 ? " " : "") + session->GetHostMessageText(i);
    return messages;
}
// The host's release (and its text) when the PTF tasks cover it; else 0, with the reason
// in the result.
int HealthPTFRelease(CVantrelRPC* session, CString* result, CString& release)
{
    release = GetServerVRM(session);
    const int releaseNumber = std::atoi(release.GetString());
    if (releaseNumber >= kHealthFirstPTFRelease && releaseNumber <= kHealthLastPTFRelease)
        return releaseNumber;
    *result += "PTF checking not supported at release " + release + "\n";
    return 0;
}
} // namespace

CVantrelRPC* CHostChecks::OpenHealthTask(const CString& system, CString* result, int statusTag, int& rc)
{
    rc = -1;
    const HWND window = m_window.GetWindowHandle();
    if (!::IsWindow(window) || !result)
        return nullptr;
    CString user;
    CString password;
    if (!m_window.IsConnectionAvailable(window, window, system, user, password, TRUE, TRUE, statusTag))
        return nullptr;
    rc = 0;
    CString error;
    CVantrelRPC* session =
        CVantrelRPCMgr::GetConnection(system, window, error, kHealthTaskThread, CString(), CString(), 0, TRUE);
    if (!CVantrelRPC::IsValid(session))
    {
        VANTREL_LOG(system + " - no remote command session: " + error, LOG_ERROR, "CVantrelAppWnd::OpenHealthTask");
        return nullptr;
    }
    *result += system + " - ";
    return session;
}

int CHostChecks::CheckAllPTFs(CString system, CString* result, ULONGLONG statusTag, ULONGLONG /*second*/)
{
    int rc = -1;
    const COptionalLock serial(&HealthSessionLock(system), TRUE, "CHostChecks::CheckAllPTFs");
    CVantrelRPC* session = OpenHealthTask(system, result, static_cast<int>(statusTag), rc);
    if (!session)
        return rc;
    CString release;
    const int releaseNumber = HealthPTFRelease(session, result, release);
    if (releaseNumber == 0)
        return -1;
    CString group;
    const BOOL groupPassed = CheckPTFGroupLevel(session, group, "Perf", "Performance");
    for (const HealthSecurityFix& fix : kHealthSecurityFixes)
    {
        if (fix.release != releaseNumber)
            continue;
        const CString ptf = CVantrelPreferences::GetString(fix.setting, fix.defaultFix);
        if (!IsPTFInstalled(session, "4120VT4", ptf, fix.releaseText))
            *result += "Missing VT4 (security fix) PTF: " + ptf + ". See " +
                       CVantrelPreferences::GetString("VT4SecurityBulletin", kHealthDefaultBulletin) + "\r\n";
    }

    std::map<int, CString> found;
    CheckPTFs(session, 1, &found[1], TRUE, CString());
    if (found[1] == "ERROR")
    {
        *result += "Check PTFs function failed!\n";
        return -1;
    }
    for (int component : {5, 0, 7, 11, 9})
        CheckPTFs(session, component, &found[component], TRUE, CString());
    *result += group + "\n";
    bool allEmpty = true;
    for (const auto& [component, text] : found)
        allEmpty = allEmpty && text.IsEmpty();
    if (allEmpty && groupPassed)
    {
        *result += "All PTFs loaded and applied.\n";
        return 0;
    }
    for (int component : kHealthReportComponents)
        *result += FormatPTFStatusLine(system, found[component], component, CString());
    return 0;
}

int CHostChecks::CheckZGToolsPTFs(CString system, CString* result, ULONGLONG statusTag, ULONGLONG /*second*/)
{
    int rc = -1;
    const COptionalLock serial(&HealthSessionLock(system), TRUE, "CHostChecks::CheckZGToolsPTFs");
    CVantrelRPC* session = OpenHealthTask(system, result, static_cast<int>(statusTag), rc);
    if (!session)
        return rc;
    CString release;
    const int releaseNumber = HealthPTFRelease(session, result, release);
    if (releaseNumber == 0)
        return -1;
    *result += "\r\n";
    CString found[std::size(kHealthToolsLists)];
    for (size_t i = 0; i < std::size(kHealthToolsLists); ++i)
    {
        const BOOL passed =
            CheckPTFs(session, 2, &found[i], TRUE, CString("ZG") + kHealthToolsLists[i] + release + "PTFs");
        // Only the HIPER list's check can fail the task.
        if (i == 0 && (!passed || found[i] == "ERROR"))
        {
            *result += "Check QZGTOOLS PTFs function failed!\n";
            return -1;
        }
    }
    bool allEmpty = true;
    for (const CString& text : found)
        allEmpty = allEmpty && text.IsEmpty();
    if (allEmpty)
    {
        *result += system + ": all PTFs loaded and applied.\r\n";
        return 0;
    }
    for (const HealthToolsLine& line : kHealthToolsLines)
        *result += FormatPTFStatusLine(system, found[line.list], 2, line.suffix);
    return 0;
}

int CHostChecks::CheckZGToolsVersion(CString system, CString* result, ULONGLONG statusTag, ULONGLONG /*second*/)
{
    int rc = -1;
    const COptionalLock serial(&HealthSessionLock(system), TRUE, "CHostChecks::CheckZGToolsVersion");
    CVantrelRPC* session = OpenHealthTask(system, result, static_cast<int>(statusTag), rc);
    if (!session)
        return rc;
    if (session->RunCommand(system, "CHKOBJ OBJ(QSYS/" + g_strSupportToolsLib + ") OBJTYPE(*LIB)") != 0)
    {
        *result += CString(kHealthToolsMissing) + "  " + "\r\n";
        CVantrelPreferences::SetConnectionString(system, "QZGTOOLSVersion", kHealthToolsMissing, FALSE);
        return -1;
    }
    if (session->RunCommand(system, "CALL PGM(" + g_strSupportToolsLib + "/QGETVER)") != 0)
    {
        *result += "error - " + HealthHostMessages(session) + "\r\n";
        return -1;
    }
    BYTE* receiver = nullptr;
    if (RetrieveDataArea_QWCRDTAA(session, "QZGTOOLVERQTEMP     ", 1, kHealthToolsVersionLength, "*CHAR", &receiver,
                                  nullptr) &&
        receiver)
    {
        CString version = ReadFixedText(receiver, kHealthToolsVersionOffset, kHealthToolsVersionLength);
        version.Replace("Build date and version : ", "");
        *result += version + "  " + "\r\n";
        CVantrelPreferences::SetConnectionString(system, "QZGTOOLSVersion", version, FALSE);
    }
    return 0;
}

int CHostChecks::CheckCacheBattery(CString system, CString* result, BOOL fullReport, ULONGLONG statusTag,
                                   ULONGLONG /*second*/)
{
    int rc = -1;
    const COptionalLock serial(&HealthSessionLock(system), TRUE, "CHostChecks::CheckCacheBattery");
    CVantrelRPC* session = OpenHealthTask(system, result, static_cast<int>(statusTag), rc);
    if (!session)
        return rc;
    const CString release = GetServerVRM(session);
    if (std::atoi(release.GetString()) < kHealthFirstBatteryRelease)
    {
        *result += "Check - Cache battery status not supported at release " + release + "\n";
        return -1;
    }
    if (!CheckObject_CHKOBJ(session, "QSYS", "QSMBTTCC", "*PGM", CString(), FALSE))
    {
        *result += " Not checked - the required program QSMBTTCC was not found.\n";
        return -1;
    }
    if (session->RunCommand(system, "CALL PGM(QSYS/QSMBTTCC)") != 0)
    {
        *result += " Not checked - the program call failed with " + HealthHostMessages(session) + "\n";
        return -1;
    }
    const CString workFile = g_strServerLib + "/QSMBTTCC";
    session->RunCommand(system, "QSYS/DLTF FILE(" + workFile + ")");
    session->RunCommand(system, "QSYS/CRTPF FILE(" + workFile + ") RCDLEN(130)");
    if (session->RunCommand(system, "QSYS/CPYSPLF FILE(QPCSMPRT) TOFILE(" + workFile +
                                        ") SPLNBR(*LAST) TOMBR(*FIRST) MBROPT(*REPLACE)") != 0)
    {
        *result += " CPYSPLF failed with " + HealthHostMessages(session) + "\r\n";
        return 0;
    }

    CVantrelQueryDefinition definition(system, g_strServerLib, CString(), CString());
    definition.SetSQL("SELECT * FROM " + workFile + " A ORDER BY RRN(A)");
    CODBCDataManager manager(&definition, nullptr, FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, TRUE);
    if (!manager.RetrieveAllRecordsIntoCache(FALSE, kHealthBatteryRows, FALSE, FALSE, FALSE, -1))
    {
        VANTREL_LOG(system + " - " + workFile + " not read: " + manager.GetLastErrorText(), LOG_ERROR,
                    "CVantrelAppWnd::CheckCacheBattery");
        return 0;
    }
    CString report;
    for (long row = 0; row < manager.GetRecordCount(); ++row)
    {
        CString line;
        manager.GetFieldValue("QSMBTTCC", line, row);
        report += line + "\r\n";
    }
    if (fullReport)
    {
        *result += report;
        return 0;
    }
    const int header = report.Find(kHealthBatteryHeader);
    const int macro = report.Find(kHealthBatteryMacro);
    if (header < 0 || macro < 0)
        *result += " No resources found that have cache batteries.\n";
    else if (macro > header)
        *result += report.Mid(header, macro - header);
    return 0;
}
