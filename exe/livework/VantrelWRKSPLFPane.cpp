#include "VantrelWRKSPLFPane.h"

#include "CButton.h"
#include "CComboBox.h"
#include "DockingPaneClasses.h"
#include "SystemCache.h"
#include "VantrelPreferences.h"
#include "VantrelRPC.h"
#include "VantrelTreeView.h"

#include <iterator>

IMPLEMENT_DYNAMIC(CVantrelWRKSPLFPane, CVantrelSystemSearchPane)

namespace
{
constexpr int kSplfNeededRelease = 720;
constexpr int kSplfFolderType = 100;
constexpr int kSplfQueueLabel = 7176;
constexpr int kSplfUserLabel = 1497;
constexpr int kSplfUserDataLabel = 1853;
constexpr int kSplfLibraryLabel = 2487;
constexpr int kSplfJobLabel = 1851;
constexpr int kSplfFileLabel = 3419;

const PaneControlPlace kSplfLayout[] = {
    {IDC_SYSPANE_SYSTEM_LABEL, 4, 60, 1, true},
    {IDC_SYSPANE_SYSTEM, 62, 172, 1},
    {kSplfQueueLabel, 178, 228, 1, true},
    {IDC_SPLFPANE_OUTQ, 230, 290, 1},
    {IDC_SYSPANE_RESET, 296, 336, 1},
    {IDC_SYSPANE_SEARCH, 340, 380, 1},
    {IDC_SYSPANE_TABLE_VIEW, 384, 456, 1},
    {kSplfUserLabel, 4, 60, 2, true},
    {IDC_SPLFPANE_USER, 62, 172, 2},
    {kSplfUserDataLabel, 178, 228, 2, true},
    {IDC_SPLFPANE_USER_DATA, 230, 290, 2},
    {kSplfLibraryLabel, 296, 336, 2, true},
    {IDC_SPLFPANE_LIBRARY, 340, 400, 2},
    {IDC_SYSPANE_NEW_VIEW, 404, 476, 2},
    {kSplfJobLabel, 4, 60, 3, true},
    {IDC_SPLFPANE_JOB_NAME, 62, 112, 3},
    {IDC_SPLFPANE_JOB_USER, 116, 166, 3},
    {IDC_SPLFPANE_JOB_NUMBER, 170, 206, 3},
    {kSplfFileLabel, 212, 262, 3, true},
    {IDC_SPLFPANE_SPOOL_FILE, 264, 324, 3},
    {IDC_SPLFPANE_LAST24, 330, 410, 3},
};

} // namespace

CVantrelWRKSPLFPane::CVantrelWRKSPLFPane(const CString& system)
    : CVantrelSystemSearchPane(system, {4700, kSplfLayout, std::size(kSplfLayout)})
{
    if (m_strSystemName.IsEmpty())
        m_strSystemName = CVantrelPreferences::GetString(SpoolFileKeys::kSystem, CSystemCache::GetDefaultSystem(FALSE));
    m_criteria = ReadSpoolFileFilter();
}

BOOL CVantrelWRKSPLFPane::InitPane()
{
    CVantrelSysPane::InitPane();
    AddToolTips({
        {{IDC_SYSPANE_SYSTEM_LABEL, IDC_SYSPANE_SYSTEM}, "Select the system that you wish to view spool files for."},
        {{kSplfQueueLabel, IDC_SPLFPANE_OUTQ},
         "This value lets you limit results to only show spool files in the specified output queue."},
        {{IDC_SYSPANE_RESET}, "This restores all parameters back to the defaults and performs a search."},
        {{IDC_SYSPANE_SEARCH},
         "This button performs a search to show the spool files matching the criteria specified.  You can avoid "
         "clicking this button by pressing the enter key with focus on any control on this screen."},
        {{IDC_SYSPANE_TABLE_VIEW},
         "Use this option to open the search results in a table view where you can modify the SQL statement using "
         "the SQL editor."},
        {{kSplfUserLabel, IDC_SPLFPANE_USER},
         "This allows you to filter on the user that created the file.  This value can be *CURRENT, *ALL, a single "
         "name or a generic name."},
        {{kSplfUserDataLabel, IDC_SPLFPANE_USER_DATA},
         "This field allows to you to filter on the user data associated with the spool file.  This value can be "
         "*ALL, a single name or a generic name."},
        {{kSplfLibraryLabel, IDC_SPLFPANE_LIBRARY},
         "This value lets you limit results to only show spool files in the specified output queue library.  This "
         "value can be *ALL, a single name or a generic name."},
        {{IDC_SYSPANE_NEW_VIEW},
         "If checked, this will create a new results view rather than reusing the existing one (if applicable.)"},
        {{kSplfJobLabel, IDC_SPLFPANE_JOB_NAME, IDC_SPLFPANE_JOB_USER, IDC_SPLFPANE_JOB_NUMBER},
         "These fields all you to filter on the job name, job user and/or job number values for the job that created "
         "the spool file.  The job name and job user values can be a single name or generic name.  Job number must "
         "be either blank or a 6 digit number."},
        {{kSplfFileLabel, IDC_SPLFPANE_SPOOL_FILE},
         "This option allows you to filter on the spool file name.  This value can be *ALL, a single name or a "
         "generic name."},
        {{IDC_SPLFPANE_LAST24},
         "This option allows you to limit results to only spool files created in the last 24 hours. This improves "
         "response time to view results."},
    });
    if (CComboBox* users = GetComboBox(IDC_SPLFPANE_USER))
    {
        users->AddString("*CURRENT");
        users->AddString("*ALL");
    }
    return FinishInit();
}

BOOL CVantrelWRKSPLFPane::UpdateData(BOOL save)
{
    CVantrelSysPane::UpdateData(save);
    SpoolFileFilter& c = m_criteria;
    ExchangeTexts(save, {{IDC_SPLFPANE_OUTQ, &c.outputQueue},
                         {IDC_SPLFPANE_LIBRARY, &c.library},
                         {IDC_SPLFPANE_USER_DATA, &c.userData},
                         {IDC_SPLFPANE_SPOOL_FILE, &c.spoolFile},
                         {IDC_SPLFPANE_JOB_NAME, &c.jobName},
                         {IDC_SPLFPANE_JOB_USER, &c.jobUser},
                         {IDC_SPLFPANE_JOB_NUMBER, &c.jobNumber}});
    if (CComboBox* users = GetComboBox(IDC_SPLFPANE_USER))
    {
        if (save)
            users->GetWindowText(m_criteria.user);
        else if (const int found = users->FindStringExact(-1, m_criteria.user.GetString()); found >= 0)
            users->SetCurSel(found);
        else
            users->SetWindowText(m_criteria.user);
    }
    if (auto* last24 = dynamic_cast<CButton*>(GetControl(IDC_SPLFPANE_LAST24)))
    {
        if (save)
            m_criteria.lastDay = last24->GetCheck() == BST_CHECKED;
        else
            last24->SetCheck(m_criteria.lastDay ? BST_CHECKED : BST_UNCHECKED);
    }
    return TRUE;
}

BOOL CVantrelWRKSPLFPane::SaveChanges()
{
    using namespace SpoolFileKeys;
    CVantrelSysPane::SaveChanges();
    CVantrelPreferences::SetString(kSystem, m_strSystemName, TRUE);
    const std::pair<const char*, const CString*> texts[] = {
        {kOutputQueue, &m_criteria.outputQueue}, {kLibrary, &m_criteria.library},     {kUser, &m_criteria.user},
        {kUserData, &m_criteria.userData},       {kSpoolFile, &m_criteria.spoolFile}, {kJobName, &m_criteria.jobName},
        {kJobUser, &m_criteria.jobUser},         {kJobNumber, &m_criteria.jobNumber},
    };
    for (const auto& [key, value] : texts)
        CVantrelPreferences::SetString(key, *value, TRUE);
    CVantrelPreferences::SetInt(kLast24, m_criteria.lastDay ? 1 : 0, TRUE);
    return TRUE;
}

CString CVantrelWRKSPLFPane::GetBookmark(CString& description)
{
    UpdateData(TRUE);
    return SpoolFileBookmark(m_strSystemName, m_criteria, description);
}

void CVantrelWRKSPLFPane::SetField(SystemPaneField field, const CString& text)
{
    switch (field)
    {
    case SystemPaneField::OutputQueue:
        m_criteria.outputQueue = text;
        break;
    case SystemPaneField::Library:
        m_criteria.library = text;
        break;
    case SystemPaneField::User:
        m_criteria.user = text;
        break;
    case SystemPaneField::UserData:
        m_criteria.userData = text;
        break;
    case SystemPaneField::SpooledFile:
        m_criteria.spoolFile = text;
        break;
    case SystemPaneField::JobName:
        m_criteria.jobName = text;
        break;
    case SystemPaneField::JobUser:
        m_criteria.jobUser = text;
        break;
    case SystemPaneField::JobNumber:
        m_criteria.jobNumber = text;
        break;
    default:
        break;
    }
}

bool CVantrelWRKSPLFPane::PrepareSearch()
{
    if (!CheckSystem(kSplfNeededRelease, kSysPaneResultComponent))
        return false;
    int focus = 0;
    // A refused search stays normalised in the members; the boxes keep what was typed.
    if (const CString error = CheckSpoolFileFilter(m_criteria, focus); !error.IsEmpty())
    {
        return Refuse(error, focus);
    }
    SaveChanges();
    return true;
}

void CVantrelWRKSPLFPane::SelectResultFolder(CVantrelTreeView& tree)
{
    tree.SelectWorkMgmtFolderOfType(kSplfFolderType);
}

CString CVantrelWRKSPLFPane::TableViewStatement(CString& description)
{
    const SpoolFileFilter saved = ReadSpoolFileFilter();
    CVantrelRPC* session = GetConnection();
    const CString user = session ? session->m_strUserID : CString();
    description = SpoolFileReportDescription(saved, user);
    return SpoolFileStatement(saved, user, "CREATE_TIMESTAMP DESC");
}

void CVantrelWRKSPLFPane::ResetCriteria()
{
    m_criteria = SpoolFileFilter();
}

void RegisterSpoolFilesPaneClass()
{
    RegisterDockingPaneOf<CVantrelWRKSPLFPane>("CVantrelWRKSPLFPane");
}
