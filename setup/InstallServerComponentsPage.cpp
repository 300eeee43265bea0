#include "InstallServerComponentsPage.h"

#include "BusyGuard.h"
#include "CDataExchange.h"
#include "CEdit.h"
#include "CListCtrl.h"
#include "InstallImageCatalog.h"
#include "InstallPageIds.h"
#include "InstallerPageRoute.h"
#include "InstallerResources.h"
#include "VantrelCmdLineInfo.h"
#include "VantrelDlg.h"
#include "VantrelWizData.h"
#include "WindowStyles.h"
#include "globals.h"


IMPLEMENT_DYNAMIC(CInstallServerComponentsPage, CVantrelWizPage)
IMPLEMENT_DYNAMIC(CInstallServerParmsPage, CVantrelWizPage)
IMPLEMENT_DYNAMIC(CInstallServerParmsGVPage, CInstallServerParmsPage)
IMPLEMENT_DYNAMIC(CInstallServerParmsVKPage, CInstallServerParmsPage)

BEGIN_MESSAGE_MAP(CInstallServerComponentsPage, CVantrelWizPage)
ON_BN_CLICKED(IDC_COMPONENTS_CHECK_ALL, OnCheckAll)
ON_BN_CLICKED(IDC_COMPONENTS_UNCHECK_ALL, OnUncheckAll)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CInstallServerParmsPage, CVantrelWizPage)
END_MESSAGE_MAP()

CInstallServerComponentsPage::CInstallServerComponentsPage(CVantrelWizData* data)
    : CVantrelWizPage(data, IDD_INSTALL_COMPONENTS)
{
    SetPageTitle("Advanced Options");
}

BOOL CInstallServerComponentsPage::OnInitDialog()
{
    CVantrelWizPage::OnInitDialog();
    m_strLabel = LoadInstallerString(IDS_INSTALL_COMPONENTS_NOTE);
    const CString list = "This is the list of available components (per release) to install.   You can leave releases "
                         "that do not apply to you checked, the install will only install server-side components of "
                         "the appropriate release to your Halvos systems.";
    const CString asp = "This percentage of space consumed applies to the ASP used when running Vantrel monitors.  Once "
                        "the available disk space on the ASP has been reached the monitor will end.  The ASP checked "
                        "depends upon the library the data is being collected in and the ASP it belongs to.";
    const std::pair<UINT, CString> tips[] = {
        {IDC_COMPONENTS_LABEL, list},
        {IDC_COMPONENTS_LIST, list},
        {IDC_COMPONENTS_CHECK_ALL, "Check this box to install all available components and releases onto the selected "
                                   "Halvos systems."},
        {IDC_COMPONENTS_UNCHECK_ALL, "Check this box to deselect all available components and releases from the list."},
        {IDC_COMPONENTS_DEFAULT_SETTINGS,
         "When checked and this is your first time installing Vantrel, the Vantrel default settings for the job queue "
         "and subsystem description names will be used.  If this option is checked and the previous installation "
         "changed these values, then they will be reused again during this installation and you will not need to "
         "reenter them again.  Uncheck this box in order to change these values."},
        {IDC_COMPONENTS_CREATE_PROFILE,
         "Check this option in order to have the user profile QVANTREL created on all Halvos systems specified.  You "
         "can optionally use this profile when submitting Vantrel jobs to batch from several of the data collection "
         "interfaces."},
        {IDC_COMPONENTS_REMOVE_LIBS,
         "Check this option if you wish to have any libraries above QSYS in the library list removed when using "
         "Vantrel functions.  In some rare cases, overriden commands above QSYS may cause some Vantrel functions to "
         "fail if this is not done."},
        {IDC_COMPONENTS_ASP_LABEL, asp},
        {IDC_COMPONENTS_ASP_LIMIT, asp},
        {IDC_COMPONENTS_ASP_RANGE, asp},
        {IDC_COMPONENTS_IASP_LABEL, "This is the independent ASP device name to use on the CRTLIB command when "
                                    "installing Vantrel or leave blank for *SYSBAS."},
    };
    for (const auto& [id, text] : tips)
        AddToolTip(id, text);
    if (m_list.SubclassDlgItem(IDC_COMPONENTS_LIST, this))
    {
        m_list.Init(this);
        for (const char* heading : kImageHeadings)
            m_list.AddColumn(heading, LVCFMT_LEFT);
    }
    UpdateData(FALSE);
    return TRUE;
}

void CInstallServerComponentsPage::DoDataExchange(CDataExchange* dx)
{
    CVantrelWizPage::DoDataExchange(dx);
    DDX_Text(dx, IDC_INSTALL_PAGE_LABEL, m_strLabel);
    if (CVantrelWizData* data = GetWizData())
    {
        DDX_Check(dx, IDC_COMPONENTS_DEFAULT_SETTINGS, data->m_bUseDefaultSettings);
        DDX_Check(dx, IDC_COMPONENTS_CREATE_PROFILE, data->m_bCreateUserProfile);
        DDX_Check(dx, IDC_COMPONENTS_REMOVE_LIBS, data->m_bRemoveLibsAboveQSYS);
        DDX_Text(dx, IDC_COMPONENTS_ASP_LIMIT, data->m_strASPLimit);
        DDX_Text(dx, IDC_COMPONENTS_IASP_DEVICE, data->m_strIASPDevice);
    }
}

BOOL CInstallServerComponentsPage::DoInit()
{
    if (!CVantrelWizPage::DoInit())
        return FALSE;
    CVantrelWizData* data = GetWizData();
    if (!data || !m_list.GetSafeHwnd())
        return TRUE;
    SuspendRedraw(&m_list);
    m_list.DeleteAllItems();
    for (const CString& entry : data->m_vecAvailableImages)
        m_list.SetCheck(AddImageRow(&m_list, entry), TRUE);
    ResumeRedraw(&m_list);
    return TRUE;
}

BOOL CInstallServerComponentsPage::OnSetActive()
{
    UpdateData(FALSE);
    return CVantrelWizPage::OnSetActive();
}

void CInstallServerComponentsPage::CheckAll(BOOL check)
{
    UpdateData(TRUE);
    m_list.SetAllChecks(check);
}

LRESULT CInstallServerComponentsPage::OnWizardNext()
{
    if (!m_view.IsValid() || m_view.IsBusy())
        return -1;
    {
        CBusyGuard busy(m_view, this);
        CVantrelWizData* data = GetWizData();
        if (!data)
            return -1;
        UpdateData(TRUE);
        CVantrelDlg* host = CVantrelDlg::DialogOf(this);
        if (m_list.GetCheckedRows().empty())
        {
            if (host)
                host->ShowMessageBox("At least one component in the list must be checked in order to continue.",
                                     MB_OK | MB_ICONINFORMATION, "No components checked");
            return -1;
        }
        const int limit = CVantrelCmdLineInfo::LeadingInteger(data->m_strASPLimit);
        if (limit < 50 || limit > 99)
        {
            if (host)
                host->ShowMessageBox("The ASP limit value must be between 50 and 99.", MB_OK | MB_ICONINFORMATION,
                                     "ASP limit incorrect");
            return -1;
        }
    }
    return CVantrelWizPage::OnWizardNext();
}

void CInstallServerComponentsPage::SaveToWizData()
{
    CVantrelWizData* data = GetWizData();
    if (!data || !m_list.GetSafeHwnd())
        return;
    data->m_vecComponents.clear();
    for (const int row : m_list.GetCheckedRows())
    {
        const CString version = m_list.GetItemText(row, 0);
        const CString release = CString(version.GetAt(1)) + CString(version.GetAt(3)) + CString(version.GetAt(5));
        const CString name = m_list.GetItemText(row, 1);
        const CString code = name.IsEmpty() ? CString() : GetComponentCodeFromName(name);
        if (code.IsEmpty())
            continue;
        data->m_vecComponents.push_back(release + code + m_list.GetItemText(row, 2));
    }
}

const CRuntimeClass* CInstallServerComponentsPage::GetNextPage()
{
    if (!GetWizData())
        return nullptr;
    SaveToWizData();
    return RoutePageClass(this, "CInstallServerFTPParmsPage");
}

CInstallServerParmsPage::CInstallServerParmsPage(CVantrelWizData* data, const CString& title)
    : CVantrelWizPage(data, IDD_INSTALL_SERVER_PARMS)
{
    SetPageTitle(title);
}

BOOL CInstallServerParmsPage::OnInitDialog()
{
    CVantrelWizPage::OnInitDialog();
    const std::pair<UINT, int> limits[] = {{IDC_PARMS_QUEUE, 10},     {IDC_PARMS_QUEUE_LIB, 10},
                                           {IDC_PARMS_SUBSYSTEM, 10}, {IDC_PARMS_SUBSYSTEM_LIB, 10},
                                           {IDC_PARMS_POOL, 2}};
    for (const auto& [id, limit] : limits)
        if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(static_cast<int>(id))))
            edit->SetLimitText(static_cast<UINT>(limit));
    const std::pair<UINT, UINT> tips[] = {{IDC_PARMS_QUEUE, IDS_INSTALL_QUEUE_TIP},
                                          {IDC_PARMS_QUEUE_LIB, IDS_INSTALL_QUEUE_LIB_TIP},
                                          {IDC_PARMS_SUBSYSTEM, IDS_INSTALL_SUBSYSTEM_TIP},
                                          {IDC_PARMS_SUBSYSTEM_LIB, IDS_INSTALL_SUBSYSTEM_LIB_TIP}};
    for (const auto& [id, text] : tips)
        AddToolTip(id, LoadInstallerString(text));
    UpdateData(FALSE);
    return TRUE;
}

void CInstallServerParmsPage::DoDataExchange(CDataExchange* dx)
{
    CVantrelWizPage::DoDataExchange(dx);
    if (CVantrelWizData* data = GetWizData())
    {
        DDX_Text(dx, IDC_PARMS_QUEUE, data->m_strVKQueueName);
        DDX_Text(dx, IDC_PARMS_QUEUE_LIB, data->m_strVKQueueLib);
        DDX_Text(dx, IDC_PARMS_SUBSYSTEM, data->m_strVKSubsystemName);
        DDX_Text(dx, IDC_PARMS_SUBSYSTEM_LIB, data->m_strVKSubsystemLib);
        DDX_Text(dx, IDC_PARMS_POOL, data->m_strVKSubsystemPool);
    }
}

BOOL CInstallServerParmsPage::OnSetActive()
{
    for (UINT id : {IDC_PARMS_POOL_LABEL, IDC_PARMS_POOL})
        if (CWnd* control = GetDlgItem(static_cast<int>(id)))
            control->ShowWindow(SW_SHOW);
    UpdateData(FALSE);
    return CVantrelWizPage::OnSetActive();
}

void CInstallServerComponentsPage::InitResizeLayout()
{
    AnchorControl(IDC_INSTALL_PAGE_LABEL, 0, 0, 1, 0);
    AnchorControl(IDC_COMPONENTS_CHECK_ALL, 1, 0, 1, 0);
    AnchorControl(IDC_COMPONENTS_UNCHECK_ALL, 1, 0, 1, 0);
    AnchorControl(IDC_COMPONENTS_LIST, 0, 0, 1, 1);
    for (UINT id : {IDC_COMPONENTS_DEFAULT_SETTINGS, IDC_COMPONENTS_CREATE_PROFILE, IDC_COMPONENTS_REMOVE_LIBS,
                    IDC_COMPONENTS_ASP_LABEL, IDC_COMPONENTS_ASP_LIMIT, IDC_COMPONENTS_ASP_RANGE,
                    IDC_COMPONENTS_IASP_LABEL, IDC_COMPONENTS_IASP_DEVICE})
        AnchorControl(id, 0, 1, 0, 1);
}

void CInstallServerParmsPage::InitResizeLayout()
{
    AnchorControl(IDC_PARMS_NOTE, 0, 0, 1, 0);
}
