#pragma once
// The spooled-file search: what the spooled-files pane checks and saves, and the statement
// over the host's output-queue entries that the pane's table view and the explorer's spool-file
// list both run.
#include "CString.h"

struct SpoolFileFilter
{
    CString outputQueue;
    CString library;
    CString spoolFile;
    CString user = "*CURRENT";
    CString userData;
    CString jobName;
    CString jobUser;
    CString jobNumber;
    bool lastDay = true;
};

namespace SpoolFileKeys
{
inline constexpr const char* kSystem = "CVantrelWRKSPLFPane_m_strSystemName";
inline constexpr const char* kOutputQueue = "CVantrelWRKSPLFPane_m_strOUTQName";
inline constexpr const char* kLibrary = "CVantrelWRKSPLFPane_m_strLibraryName";
inline constexpr const char* kUser = "CVantrelWRKSPLFPane_m_strUser";
inline constexpr const char* kUserData = "CVantrelWRKSPLFPane_m_strUserData";
inline constexpr const char* kSpoolFile = "CVantrelWRKSPLFPane_m_strSpoolFile";
inline constexpr const char* kJobName = "CVantrelWRKSPLFPane_m_strJobName";
inline constexpr const char* kJobUser = "CVantrelWRKSPLFPane_m_strJobUser";
inline constexpr const char* kJobNumber = "CVantrelWRKSPLFPane_m_strJobNbr";
inline constexpr const char* kLast24 = "CVantrelWRKSPLFPane_m_iLast24";
} // namespace SpoolFileKeys

// Control ids of the pane that its checks and openers name.
inline constexpr int IDC_SPLFPANE_OUTQ = 4217;
inline constexpr int IDC_SPLFPANE_LIBRARY = 4176;
inline constexpr int IDC_SPLFPANE_USER = 2799;
inline constexpr int IDC_SPLFPANE_USER_DATA = 4104;
inline constexpr int IDC_SPLFPANE_SPOOL_FILE = 4102;
inline constexpr int IDC_SPLFPANE_JOB_NAME = 1788;
inline constexpr int IDC_SPLFPANE_JOB_USER = 7063;
inline constexpr int IDC_SPLFPANE_JOB_NUMBER = 4103;
inline constexpr int IDC_SPLFPANE_LAST24 = 7064;

// The search as the pane saved it.
SpoolFileFilter ReadSpoolFileFilter();

// Trims and upper-cases every text, a blank queue or library "*ALL", a blank user "*CURRENT";
// then empty when the search can be saved, else the reason and, in focus, the control it
// names: the library, then the queue, must be "*ALL", a name or a name with one "*" at its end.
CString CheckSpoolFileFilter(SpoolFileFilter& filter, int& focus);

// currentUser: the signed-on user, which "*CURRENT" and "*" stand for; empty leaves them as
// they are.
CString SpoolFileStatement(SpoolFileFilter filter, const CString& currentUser, const CString& orderBy);

// "Spool files report ", each criterion that is not empty and a blank (the user as
// currentUser gives it), then "last 24 hours" for a search of the last day.
CString SpoolFileReportDescription(SpoolFileFilter filter, const CString& currentUser);

// The pane's bookmark text, with its description.
CString SpoolFileBookmark(const CString& system, const SpoolFileFilter& filter, CString& description);
