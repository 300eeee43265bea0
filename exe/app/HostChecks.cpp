// The main window's host checks (CHostChecks): the authorities a collector needs, a
// component's fixes on the host, the server libraries of the job-wait and trace
// collectors, the server code's build and release, and the release stamps of the server
// libraries aligned with the host's.
#include "HostChecks.h"

#include "AppLog.h"
#include "ComponentTypes.h"
#include "CoreMessages.h"
#include "HostApi.h"
#include "HostApiWrappers.h"
#include "HostCheckIds.h"
#include "HostNames.h"
#include "HostReceivers.h"
#include "HostSignon.h"
#include "NumberText.h"
#include "PTFWrappers.h"
#include "PathTemplates.h"
#include "Quoting.h"
#include "SystemCache.h"
#include "TextHelpers.h"
#include "VantrelAppWnd.h"
#include "VantrelErrorDlg.h"
#include "VantrelPreferences.h"
#include "VantrelRPC.h"
#include "VantrelRPCMgr.h"
#include "WindowStyles.h"
#include "fklco.h"

#include <cstdlib>

namespace
{
constexpr int kLongestShortList = 5006;
constexpr int kLongestList = 19494;
// Lists exist up to this release.
constexpr int kLastListRelease = 760;
// Firmware below this level cannot collect *PMCO events.
constexpr int kLowestFirmware = 730078;
const char* const kOverrideArea = "QPTFOVR";
const char* const kNotInstalled = "Vantrel server builds are not installed";
const char* const kFirmwareNote =
    "\r\nThe system firmware is below level 730078 (AL730_078), the lowest level supported for Gavrex.  Do not "
    "collect *PMCO events on this system: most Gavrex analyses include them.";
const char* const kDefaultWebFolder = "https://www.kvd-software.example/vantrel/";
// A connection whose value is "1" is checked without the web site's lists and asks nothing
// about them (the demo host's connection: the demo has no web site).
const char* const kSkipListCheck = "SkipPTFListCheck";

const CString& ServerLibraryOf(int type)
{
    if (type == 0)
        return g_strTraceLib;
    if (type == 1 || type == 5 || type == 7)
        return g_strWatcherLib;
    return g_strServerLib;
}

// The firmware level as six digits (AL730_077 gives 730077); 0 when it reads otherwise.
int FirmwareNumber(const CString& level)
{
    if (level.IsEmpty() || level.Left(1) != "A")
        return 0;
    const CString digits = level.Mid(2, 3) + level.Mid(6, 3);
    if (digits.GetLength() != 6 || digits.SpanIncluding("0123456789") != digits)
        return 0;
    return std::atoi(digits.GetString());
}
} // namespace

BOOL CHostChecks::CheckPTFs(CVantrelRPC* session, int type, CString* result, BOOL quiet, CString listName)
{
    if (!CVantrelRPC::IsValid(session) || !result)
        return FALSE;
    result->Empty();
    const CString system = session->m_strSystem;
    const CString component = GetComponentName(type);
    auto setOverride = [&](const char* value)
    {
        if (type == 0)
            ChangeDataArea_CHGDTAARA(session, kOverrideArea, g_strTraceLib, value);
    };
    if (!LibraryExists(session, ServerLibraryOf(type)))
    {
        *result = kNotInstalled;
        return FALSE;
    }
    if (type == 0 && !CheckObject_CHKOBJ(session, g_strTraceLib, kOverrideArea, "*DTAARA", CString(), FALSE))
        session->RunCommand(system,
                            "QSYS/CRTDTAARA DTAARA(" + g_strTraceLib + "/QPTFOVR) TYPE(*CHAR) LEN(1) VALUE('0')");
    if (std::atoi(GetServerVRM(session).GetString()) > kLastListRelease)
        return TRUE;

    const CString release = CSystemCache::GetServerSlicVRM(session);
    const CString valueName = listName.IsEmpty() ? GetComponentCode(type) + release + "PTFs" : listName;
    CString list = CVantrelPreferences::GetString(valueName, CString());
    if (list.IsEmpty())
    {
        *result = "ERROR";
        const bool skip = CVantrelPreferences::GetConnectionString(system, kSkipListCheck, FALSE) == "1";
        if (!quiet && !skip && !m_continuedWithoutLists.count(system.Q().toUpper()))
        {
            if (m_window.ShowMessageBox(m_window.GetWindowHandle(),
                                        "Check PTFs failed for " + component +
                                            " because Vantrel was unable to retrieve the PTF lists from our website.  "
                                            "Continue anyway? ",
                                        MB_YESNO, CString(), 0, 0, TRUE) != ID_MESSAGE_BAR_YES)
                return FALSE;
            m_continuedWithoutLists.insert(system.Q().toUpper());
        }
        setOverride("1");
        return TRUE;
    }
    // Old lists counted in four digits.
    if (list.GetLength() < 13 || list.Mid(11, 1) == " ")
        list.Insert(2, "00");
    if (list == "000000")
        return TRUE;
    // An error page, no count, or more than the long check takes: nothing is checked.
    if (list.GetLength() <= 6 || std::atoi(list.Left(6).GetString()) <= 0 || list.Left(1) == "<" ||
        list.GetLength() > kLongestList)
        return FALSE;
    const BOOL longList = type == 2 || list.GetLength() > kLongestShortList;
    if (longList && !CheckObject_CHKOBJ(session, g_strServerLib, "QZKMPTFCH2", "*PGM", CString(), FALSE))
    {
        VANTREL_LOG((m_window.m_strCurrentSystem.IsEmpty() ? system : m_window.m_strCurrentSystem) +
                        " program QZKMGUI/QZKMPTFCH2 not found.  Install the latest server builds if you wish to "
                        "use this option.",
                    LOG_ERROR, "CVantrelAppWnd::CheckPTFs");
        return FALSE;
    }
    CString flag;
    CString missing;
    if (!CheckPTFList_QZKMPTFCHK(session, longList, list, flag, missing))
    {
        if (quiet)
            return FALSE;
        *result = "ERROR";
        if (type != 0)
            return FALSE;
        if (m_window.ShowMessageBox(
                m_window.GetWindowHandle(),
                "A program error occurred and PTF levels WERE NOT CHECKED.  Do you wish to continue "
                "anyway?  ",
                MB_YESNO, CString(), 0, 0, TRUE) != ID_MESSAGE_BAR_YES)
            return FALSE;
        setOverride("1");
        return TRUE;
    }
    missing.Trim();
    missing.MakeUpper();
    *result = missing;
    setOverride("0");

    char environment[256] = {};
    ULONG length = 255;
    const UINT rc = fklCO_GetActiveEnvironment(environment, &length);
    const CString environmentName = rc == 6008 ? CString("Halvos Connections") : CString(environment);
    VANTREL_LOG(system + " - fklCO_GetActiveEnvironment() returned " + environmentName + " RC = " + IntToString(rc),
                LOG_INFO, "CVantrelAppWnd::CheckPTFs");
    if (type != 2)
    {
        CVantrelPreferences::SetConnectionString(system, GetComponentCode(type) + "MissingPTFs", *result, FALSE);
        CVantrelPreferences::SetConnectionString(system, "PTFsCheckedOn", FormatLocalTimestamp(), FALSE);
    }
    if (type == 0 && CheckObject_CHKOBJ(session, g_strServerLib, "RTVFMWLVL", "*PGM", CString(), FALSE))
    {
        CString firmware;
        if (RetrieveFirmwareLevel_RTVFMWLVL(session, firmware))
        {
            const int number = FirmwareNumber(firmware);
            if (number > 0 && number < kLowestFirmware)
            {
                *result += kFirmwareNote;
                flag = "0";
            }
        }
    }
    if (TextToInt(flag) == 1 || quiet)
        return TRUE;

    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "CVantrelAppWnd::CheckPTFs");
    const CString folder = CVantrelPreferences::GetString("ProductWebFolder", kDefaultWebFolder);
    CVantrelErrorDlg dialog("One or more of the required " + component + " PTFs are not installed on system " + system,
                            "Visit " + folder + "downloadsV" + release.Left(1) + "R" + release.Mid(1, 1) +
                                ".html and verify the PTFs you have installed for " + component +
                                ".  \r\n\r\nThe following PTF(s) were not found or are not loaded and applied:\r\n" +
                                *result + "\r\n\r\n" + "Some PTFs may be needed to fix potential system crashes.  " +
                                "Continue anyway?",
                            IDI_PTFS_MISSING, session->m_pOwner ? session->m_pOwner : &m_window, system, CString());
    dialog.m_strTitle = "Required PTFs missing on " + system;
    dialog.m_bShowCancel = TRUE;
    if (dialog.DoModal() != IDOK)
        return FALSE;
    setOverride("1");
    return TRUE;
}

BOOL CHostChecks::CheckCollectionPTFs(CVantrelRPC* session)
{
    if (!CVantrelRPC::IsValid(session))
        return FALSE;
    CString result;
    return CheckPTFs(session, 1, &result, FALSE, CString());
}

BOOL CHostChecks::CheckServerLibrary(const CString& system, int type, CString* status)
{
    const CString install = CSystemCache::GetCHKINSTALL(system);
    const int position = type == 1 ? 1 : 2;
    if (install.Mid(position, 1) != "1")
    {
        if (status)
            *status = "Not installed - " + ServerLibraryOf(type) + " library not found";
        return FALSE;
    }
    CString message;
    if (CheckServerBuild(system, type, message))
        message = "Available";
    if (status)
        *status = message;
    return TRUE;
}

BOOL CHostChecks::CheckVKServerLibrary(const CString& system, const CString& /*user*/, CString* status,
                                       CString* /*second*/)
{
    return CheckServerLibrary(system, 1, status);
}

BOOL CHostChecks::CheckGVServerLibrary(const CString& system, const CString& /*user*/, CString* status,
                                       CString* /*second*/)
{
    return CheckServerLibrary(system, 0, status);
}

namespace
{
struct AuthorityCheck
{
    CString component;
    const char* function;
    bool adminHint;
    int iconId;
    const char* caller;
};
} // namespace

BOOL CHostChecks::CheckCollectorAuthorities(CVantrelRPC* session, int collector)
{
    if (!CVantrelRPC::IsValid(session))
        return FALSE;
    const AuthorityCheck checks[] = {
        {GetComponentName(7), "QKVD_SERVICE_QUEXIL", false, IDI_QUEXIL_CHECK, "CVantrelAppWnd::CheckQXAuthorities"},
        {"Vorsker", "QKVD_SERVICE_VORSKER", true, IDI_VORSKER_CHECK, "CVantrelAppWnd::CheckVKAuthorities"},
        {"Gavrex", "QKVD_SERVICE_TRACE", true, IDI_GAVREX_CHECK, "CVantrelAppWnd::CheckGVAuthorities"},
    };
    const AuthorityCheck& check = checks[collector];
    CString user = session->m_strUserID;
    if (user.IsEmpty())
    {
        // A session made over the record's signed-on system keeps the record's user.
        CString password;
        CHostSignon::ReadSignon(*m_window.GetConnectionInfo(session->m_strSystem), user, password);
    }
    user.MakeUpper();
    m_window.m_strCurrentUser = user;
    CString special;
    if (CheckUserSpecialAuthority_QSYCUSRS(session, user, PadOrTruncate("*SERVICE", 10), 1, special))
    {
        if (special == "Y" || CheckUserFunctionUsage_QSYCKUFU(session, user, check.function))
            return TRUE;
    }
    const CString message =
        "The user " + user + " lacks the required authorities needed to run " + check.component + ".  \r\n";
    CString details = "*SERVICE special authority or " + CString(check.function) + " function usage for profile " +
                      user + " is required.";
    if (check.adminHint)
        details +=
            "  An administrator may use command ADDZKMUSR in library " + g_strServerLib + " to provide this authority.";
    details += "\r\n\r\n";
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, check.caller);
    CVantrelErrorDlg dialog(message, details, check.iconId, &m_window, session->m_strSystem, CString());
    dialog.DoModal();
    return FALSE;
}

BOOL CHostChecks::CheckQXAuthorities(CVantrelRPC* session)
{
    return CheckCollectorAuthorities(session, 0);
}

BOOL CHostChecks::CheckVKAuthorities(CVantrelRPC* session)
{
    return CheckCollectorAuthorities(session, 1);
}

BOOL CHostChecks::CheckGVAuthorities(CVantrelRPC* session)
{
    return CheckCollectorAuthorities(session, 2);
}

namespace
{
const char* const kDefaultWebSite = "https://www.kvd-software.example/vantrel/";

struct ServerPart
{
    int position;
    const char* name;
};

// Trace (kind 0), job-wait (1) and base (any other) parts of the install state.
ServerPart PartOf(int kind)
{
    if (kind == 0)
        return {94, "PEX"};
    if (kind == 1)
        return {52, "JOB"};
    return {10, "BASE"};
}
} // namespace

BOOL CHostChecks::CheckServerBuild(const CString& system, int kind, CString& message)
{
    const ServerPart part = PartOf(kind);
    const CString install = CSystemCache::GetCHKINSTALL(system);
    CString codeRelease;
    CString hostRelease;
    CString installed;
    if (!install.IsEmpty())
    {
        // A text shorter than the part's positions gives empty fields and build 0.
        codeRelease = install.Mid(part.position, 4).Trim();
        hostRelease = install.Mid(part.position + 9, 6).Trim();
        installed = install.Mid(part.position + 17, 5).Trim();
    }
    const CString releaseNumber = hostRelease.Mid(1, 1) + hostRelease.Mid(3, 1) + hostRelease.Mid(5, 1);
    const CString valueName = CString(part.name) + "Minimum" + codeRelease + "Server" + releaseNumber + "Build";
    const CString minimum = CVantrelPreferences::GetString(valueName + "Number", CString(), HKEY_CURRENT_USER);
    const CString reason = CVantrelPreferences::GetString(valueName + "Reason", CString(), HKEY_CURRENT_USER);
    if (TextToInt(installed) < TextToInt(minimum))
    {
        message = "Suggested level of server code" + (kind == 11 ? " for " + g_strServerLib + " library" : CString()) +
                  " not found.  Please update your Vantrel server build levels to the latest or click Launch to "
                  "continue anyway.  ";
        if (!reason.IsEmpty())
            message += "Functions affected: " + reason;
        return FALSE;
    }
    CString error;
    CVantrelRPC* session = CVantrelRPCMgr::GetConnection(system, m_window.GetWindowHandle(), error, 0);
    CString release = session ? CSystemCache::GetOSVRMText(session) : CString();
    if (release.GetLength() == 6)
        release = release.Left(4);
    if (!release.IsEmpty() && release == codeRelease)
        return TRUE;
    message = "Server code version '" + codeRelease + "' does not match version of Halvos '" + hostRelease +
              "'  Reinstall the server builds in order to resolve this issue.  Download the latest version at our "
              "website: " +
              CVantrelPreferences::GetString("ProductWebSite", kDefaultWebSite);
    return FALSE;
}

namespace
{
// The value of a *CHAR data area starts after the receiver's 36-byte header.
constexpr int kVRMValueOffset = 36;
constexpr int kVRMValueLength = 100;
} // namespace

int CHostChecks::SyncServerVRMDataAreas(const CString& system, CString& report)
{
    CString user;
    CString password;
    const HWND window = m_window.GetWindowHandle();
    if (!m_window.IsConnectionAvailable(window, window, system, user, password, FALSE, FALSE, -1))
        return -1;
    CString error;
    CVantrelRPC* session = CVantrelRPCMgr::GetConnection(system, window, error, 0);
    if (!CVantrelRPC::IsValid(session))
    {
        report += "No connection\r\n";
        return -1;
    }
    const CString digits = CSystemCache::GetOSVRM(session);
    const CString release = "V" + digits.Mid(0, 1) + "R" + digits.Mid(1, 1) + "M" + digits.Mid(2, 1);
    int result = 0;
    CString work;
    for (const CString* library : {&g_strServerLib, &g_strWatcherLib, &g_strTraceLib})
    {
        if (!CheckObject_CHKOBJ(session, *library, "QZKMVRM", "*DTAARA", CString(), FALSE))
            continue;
        BYTE* text = nullptr;
        if (!RetrieveDataArea_QWCRDTAA(session, PadOrTruncate("QZKMVRM", 10) + *library, 1, kVRMValueLength, "*CHAR",
                                       &text, nullptr))
            continue;
        CString value = ReadFixedText(text, kVRMValueOffset, kVRMValueLength);
        value.TrimRight();
        if (value.GetLength() < 7 || value.Left(6) == release)
        {
            work += "Library " + *library + " already matches OS VRM\r\n";
            continue;
        }
        value.Replace(value.Left(6), release);
        // The value is the host's own text: quoted, it stays one value of the command.
        const CString command = "QSYS/CHGDTAARA DTAARA(" + *library + "/QZKMVRM) VALUE(" + ClQuotedValue(value) + ") ";
        if (session->RunCommand(system, command) == 0)
        {
            work += command + " - OK \r\n";
            result = 1;
        }
        else
        {
            CString messages;
            for (int i = 0; i < session->GetHostMessageCount(); ++i)
                messages += session->GetHostMessageText(i) + " ";
            work += command + " FAILED: " + messages + "\r\n";
            result = -1;
        }
    }
    report += result != 0 ? work + "\r\n" : CString("All Vantrel libraries already match OS VRM\r\n");
    return result;
}
