#include "InstallSummaryPage.h"

#include "BusyGuard.h"
#include "CDataExchange.h"
#include "CListCtrl.h"
#include "InstallImageCatalog.h"
#include "InstallPageIds.h"
#include "InstallWizardSheet.h"
#include "InstallerClientAccess.h"
#include "InstallerPageRoute.h"
#include "VantrelCmdLineInfo.h"
#include "VantrelDlg.h"
#include "VantrelWizData.h"
#include "WindowStyles.h"
#include "globals.h"


IMPLEMENT_DYNAMIC(CInstallSummaryPage, CVantrelWizPage)

BEGIN_MESSAGE_MAP(CInstallSummaryPage, CVantrelWizPage)
END_MESSAGE_MAP()

namespace
{
CString SystemOf(const CString& systemText)
{
    const int alias = systemText.Find(" (");
    return alias < 0 ? systemText : systemText.Left(alias);
}
} // namespace

CInstallSummaryPage::CInstallSummaryPage(CVantrelWizData* data) : CVantrelWizPage(data, IDD_INSTALL_SUMMARY)
{
    SetPageTitle("Summary");
}

BOOL CInstallSummaryPage::OnInitDialog()
{
    CVantrelWizPage::OnInitDialog();
    const CString threads =
        "This is the maximum number of threads the installer will use when installing the Vantrel server builds.";
    AddToolTip(IDC_SUMMARY_THREADS_LABEL, threads);
    AddToolTip(IDC_SUMMARY_THREADS, threads);
    AddToolTip(IDC_SUMMARY_LOG_DIR, "This is the directory where setup log files will be stored by this installer.");
    AddImageColumns(dynamic_cast<CListCtrl*>(GetDlgItem(IDC_SUMMARY_COMPONENTS)), LVS_EX_FULLROWSELECT);
    AddListColumns(dynamic_cast<CListCtrl*>(GetDlgItem(IDC_SUMMARY_SYSTEMS)), {"System name"}, LVS_EX_FULLROWSELECT);
    UpdateData(FALSE);
    return TRUE;
}

void CInstallSummaryPage::DoDataExchange(CDataExchange* dx)
{
    CVantrelWizPage::DoDataExchange(dx);
    DDX_Text(dx, IDC_SUMMARY_TEXT1, m_strText1);
    DDX_Text(dx, IDC_SUMMARY_TEXT2, m_strText2);
    DDX_Text(dx, IDC_SUMMARY_CLIENT, m_strClientText);
    if (CVantrelWizData* data = GetWizData())
    {
        DDX_Text(dx, IDC_SUMMARY_THREADS, data->m_strMaxThreads);
        DDX_Check(dx, IDC_SUMMARY_IGNORE_RESTORE_ERRORS, data->m_bIgnoreRestoreErrors);
        DDX_Text(dx, IDC_SUMMARY_LOG_DIR, data->m_strLogDir);
    }
}

BOOL CInstallSummaryPage::OnSetActive()
{
    CVantrelWizData* data = GetWizData();
    if (!data)
        return FALSE;
    m_nInstallType = data->m_nInstallType;
    m_strClientText = m_nInstallType == 0 || m_nInstallType == 2
                          ? "Client " + data->m_strBuildText + " will be installed"
                          : CString();
    auto* components = dynamic_cast<CListCtrl*>(GetDlgItem(IDC_SUMMARY_COMPONENTS));
    auto* systems = dynamic_cast<CListCtrl*>(GetDlgItem(IDC_SUMMARY_SYSTEMS));
    for (CListCtrl* list : {components, systems})
        if (list)
        {
            SuspendRedraw(list);
            list->DeleteAllItems();
            list->ShowWindow(SW_SHOW);
        }
    const bool none = data->m_vecComponents.empty() || m_nInstallType == 2;
    if (none)
    {
        m_strText1 = "No server images have been selected to be installed";
        m_strText2.Empty();
    }
    else
    {
        m_strText1 = "Components to install:";
        m_strText2 = "Systems to install on:";
        for (const CString& entry : data->m_vecComponents)
            AddImageRow(components, entry);
    }
    for (UINT id : {IDC_SUMMARY_COMPONENTS, IDC_SUMMARY_SYSTEMS, IDC_SUMMARY_TEXT2, IDC_SUMMARY_THREADS_LABEL,
                    IDC_SUMMARY_THREADS})
        if (CWnd* control = GetDlgItem(static_cast<int>(id)))
            control->ShowWindow(none ? SW_HIDE : SW_SHOW);
    if (systems)
    {
        int row = 0;
        for (const CString& system : data->m_vecSystems)
            systems->InsertItem(row++, system.GetString());
    }
    for (CListCtrl* list : {components, systems})
        if (list)
            ResumeRedraw(list);
    UpdateData(FALSE);
    return CVantrelWizPage::OnSetActive();
}

CString CInstallSummaryPage::HostReleaseText(const CString& systemText)
{
    const CString release = GetHostVersionRelease(SystemOf(systemText));
    return release.IsEmpty() ? CString() : release + "M0";
}

CString CInstallSummaryPage::UnsupportedSystems(int& count)
{
    count = 0;
    CString text;
    auto* systems = dynamic_cast<CListCtrl*>(GetDlgItem(IDC_SUMMARY_SYSTEMS));
    auto* components = dynamic_cast<CListCtrl*>(GetDlgItem(IDC_SUMMARY_COMPONENTS));
    auto* sheet = dynamic_cast<CInstallWizardSheet*>(GetPropertySheet());
    if (!systems)
        return text;
    for (int row = 0; row < systems->GetItemCount(); ++row)
    {
        const CString system = systems->GetItemText(row, 0);
        const bool connected = sheet && sheet->GetRPCConnection(SystemOf(system));
        // The release is known once the system has signed on.
        const CString release = HostReleaseText(system);
        const int vrm = release.GetLength() == 6
                            ? HostReleaseCodeOf(release.Left(4)).Q().toInt()
                            : 0;
        bool listed = !connected || vrm < 710;
        if (!listed)
        {
            listed = true;
            for (int item = 0; components && item < components->GetItemCount(); ++item)
                if (components->GetItemText(item, 0) == release)
                    listed = false;
        }
        if (listed)
        {
            text += system + " (" + release + "), \r\n";
            ++count;
        }
    }
    return text;
}

BOOL CInstallSummaryPage::OnWizardFinish()
{
    CVantrelWizData* data = GetWizData();
    if (!data || !m_view.IsValid() || m_view.IsBusy())
        return FALSE;
    {
        CBusyGuard busy(m_view, this);
        UpdateData(TRUE);
        CVantrelDlg* host = CVantrelDlg::DialogOf(this);
        const int threads = CVantrelCmdLineInfo::LeadingInteger(data->m_strMaxThreads);
        if (threads < 1 || threads > 50)
        {
            if (host)
                host->ShowMessageBox("The maximum threads to use value must be between 1 and 50.",
                                     MB_OK | MB_ICONINFORMATION, "Maximum threads value invalid");
            return FALSE;
        }
        data->m_strLogDir.TrimRight();
        EnsureDirectoryExists(data->m_strLogDir, FALSE);
        if (IsNewClientAccessInstalled())
        {
            int count = 0;
            const CString systems = UnsupportedSystems(count);
            if (!systems.IsEmpty())
            {
                const CString question =
                    "The following system(s) either are at an unsuppported Vantrel release or no matching component / "
                    "VRM has been selected that can be installed on these system(s).  \r\n\r\n" +
                    systems + "\r\n\r\nDo you wish to continue anyway?";
                if (!host || host->ShowMessageBox(question, MB_YESNO | MB_ICONINFORMATION,
                                                  CString::Formatted("Can't install on %d systems", count)) != IDYES)
                    return FALSE;
            }
        }
    }
    return CVantrelWizPage::OnWizardFinish();
}

void CInstallSummaryPage::InitResizeLayout()
{
    // Seventeen rows from the top down; a control alone on its row spans the page.
    constexpr double kRows = 17;
    PlaceInRows(IDC_INSTALL_PAGE_LABEL, 0, 1, 0, 2, kRows);
    PlaceInRows(IDC_SUMMARY_TEXT1, 0, 1, 2, 3, kRows);
    PlaceInRows(IDC_SUMMARY_COMPONENTS, 0, 1, 3, 9, kRows);
    PlaceInRows(IDC_SUMMARY_TEXT2, 0, 0.5, 9, 10, kRows);
    PlaceInRows(IDC_SUMMARY_THREADS_LABEL, 0.5, 0.85, 9, 10, kRows);
    PlaceInRows(IDC_SUMMARY_THREADS, 0.85, 1, 9, 10, kRows);
    PlaceInRows(IDC_SUMMARY_SYSTEMS, 0, 1, 10, 14, kRows);
    PlaceInRows(IDC_SUMMARY_IGNORE_RESTORE_ERRORS, 0, 1, 14, 15, kRows);
    PlaceInRows(IDC_SUMMARY_CLIENT, 0, 1, 15, 16, kRows);
    PlaceInRows(IDC_SUMMARY_LOG_DIR_LABEL, 0, 0.25, 16, 17, kRows);
    PlaceInRows(IDC_SUMMARY_LOG_DIR, 0.25, 1, 16, 17, kRows);
}
