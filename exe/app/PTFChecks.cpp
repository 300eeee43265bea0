// The main window's PTF check of a component on a host, and the checks that the job-wait
// and trace collectors' server libraries are installed.
#include "VantrelAppWnd.h"

#include "AppLog.h"
#include "ComponentTypes.h"
#include "CoreMessages.h"
#include "HostApi.h"
#include "HostApiWrappers.h"
#include "HostCheckIds.h"
#include "HostNames.h"
#include "NumberText.h"
#include "PTFWrappers.h"
#include "PathTemplates.h"
#include "SystemCache.h"
#include "TextHelpers.h"
#include "VantrelErrorDlg.h"
#include "VantrelPreferences.h"
#include "VantrelRPC.h"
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

BOOL CVantrelAppWnd::CheckPTFs(CVantrelRPC* session, int type, CString* result, BOOL quiet, CString listName)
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
        if (!quiet &&
            ShowMessageBox(GetWindowHandle(),
                           "Check PTFs failed for " + component +
                               " because Vantrel was unable to retrieve the PTF lists from our website.  Continue "
                               "anyway? ",
                           MB_YESNO, CString(), 0, 0, TRUE) != ID_MESSAGE_BAR_YES)
            return FALSE;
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
        VANTREL_LOG((m_strCurrentSystem.IsEmpty() ? system : m_strCurrentSystem) +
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
        if (ShowMessageBox(GetWindowHandle(),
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
                            IDI_PTFS_MISSING, session->m_pOwner ? session->m_pOwner : this, system, CString());
    dialog.m_strTitle = "Required PTFs missing on " + system;
    dialog.m_bShowCancel = TRUE;
    if (dialog.DoModal() != IDOK)
        return FALSE;
    setOverride("1");
    return TRUE;
}

BOOL CVantrelAppWnd::CheckCollectionPTFs(CVantrelRPC* session)
{
    if (!CVantrelRPC::IsValid(session))
        return FALSE;
    CString result;
    return CheckPTFs(session, 1, &result, FALSE, CString());
}

BOOL CVantrelAppWnd::CheckServerLibrary(const CString& system, int type, CString* status)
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

BOOL CVantrelAppWnd::CheckVKServerLibrary(const CString& system, const CString& /*user*/, CString* status,
                                          CString* /*second*/)
{
    return CheckServerLibrary(system, 1, status);
}

BOOL CVantrelAppWnd::CheckGVServerLibrary(const CString& system, const CString& /*user*/, CString* status,
                                          CString* /*second*/)
{
    return CheckServerLibrary(system, 0, status);
}
