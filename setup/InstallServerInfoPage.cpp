#include "InstallServerInfoPage.h"

#include "BusyGuard.h"
#include "CDataExchange.h"
#include "CFileDialogEx.h"
#include "CListCtrl.h"
#include "InstallPageIds.h"
#include "InstallWizardSheet.h"
#include "HostApiWrappers.h"
#include "InstallerHostChecks.h"
#include "InstallerPageRoute.h"
#include "InstallerResources.h"
#include "VantrelWizData.h"
#include "globals.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtGui/QFontMetrics>
#include <QtWidgets/QWidget>

IMPLEMENT_DYNAMIC(CInstallServerInfoPage, CVantrelWizPage)

BEGIN_MESSAGE_MAP(CInstallServerInfoPage, CVantrelWizPage)
ON_BN_CLICKED(IDC_SERVER_ADD, OnAdd)
ON_BN_CLICKED(IDC_SERVER_REMOVE, OnRemove)
ON_BN_CLICKED(IDC_SERVER_LOAD, OnLoad)
ON_BN_CLICKED(IDC_SERVER_SAVE, OnSave)
END_MESSAGE_MAP()

namespace
{
constexpr const char* kListFilter = "Text files (*.txt)|*.txt|All files(*.*)|*.*||";
constexpr DWORD kListDialogFlags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_EXPLORER;
} // namespace

CInstallServerInfoPage::CInstallServerInfoPage(CVantrelWizData* data) : CVantrelWizPage(data, IDD_INSTALL_SERVER_INFO)
{
    SetPageTitle("Connections");
    if (data)
    {
        m_strUser = data->m_strUser;
        m_strPassword = data->m_strPassword;
    }
}

bool CInstallServerInfoPage::IsValidSystemName(const CString& name)
{
    if (name.IsEmpty())
        return false;
    for (const QChar ch : name.Q())
        if (!(ch.unicode() < 128 && (ch.isLetterOrNumber() || ch == '.' || ch == '-' || ch == '_' || ch == ':')))
            return false;
    return true;
}

BOOL CInstallServerInfoPage::OnInitDialog()
{
    CVantrelWizPage::OnInitDialog();
    const std::pair<UINT, const char*> tips[] = {
        {IDC_SERVER_ADD, "Use this button to add the specified system name to the list of systems to install Vantrel on."},
        {IDC_SERVER_CLEAR_LIBRARIES,
         "This will clear the Vantrel install libraries (QZKMGUI, QZKMGV, ROVADEZ) instead of deleting them.  Highly "
         "recommended to leave this checked or installation will fail if any job has these libraries in the library "
         "list."},
        {IDC_SERVER_LOAD, "This button allows you to load a list of system names into this list from a text file.  In "
                          "the file, one system must be listed per line."},
        {IDC_SERVER_SAVE, "This button allows you to save the current list of systems in the list to a text file so "
                          "they can be loaded into this interface later."},
        {IDC_SERVER_REMOVE, "This button will remove all systems from the list."},
        {IDC_SERVER_USER_LABEL, "The username on the Halvos to connect with.  If installing on multiple partitions, the "
                                "username and password must be the same on all of them."},
        {IDC_SERVER_USER, "The username on the Halvos to connect with.  If installing on multiple partitions, the "
                          "username and password must be the same on all of them."},
        {IDC_SERVER_PASSWORD_LABEL, "The password on the Halvos to connect with.  If installing on multiple "
                                    "partitions, the username and password must be the same on all of them."},
        {IDC_SERVER_PASSWORD, "The password on the Halvos to connect with.  If installing on multiple partitions, the "
                              "username and password must be the same on all of them."},
        {IDC_SERVER_ADVANCED, "Check this option to show additional installation options such as control over which "
                              "components are installed."},
    };
    for (const auto& [id, text] : tips)
        AddToolTip(id, text);
    if (auto* list = dynamic_cast<CListCtrl*>(GetDlgItem(IDC_SERVER_SYSTEMS)))
    {
        list->SetExtendedStyle(LVS_EX_FULLROWSELECT);
        list->InsertColumn(0, "System", LVCFMT_LEFT, 200);
        if (CVantrelWizData* data = GetWizData())
        {
            int row = 0;
            for (const CString& system : data->m_vecSystems)
                list->InsertItem(row++, system.GetString());
        }
    }
    UpdateData(FALSE);
    return TRUE;
}

void CInstallServerInfoPage::DoDataExchange(CDataExchange* dx)
{
    CVantrelWizPage::DoDataExchange(dx);
    DDX_Text(dx, IDC_SERVER_SYSTEM, m_strSystem);
    DDX_Text(dx, IDC_SERVER_USER, m_strUser);
    DDX_Text(dx, IDC_SERVER_PASSWORD, m_strPassword);
    if (CVantrelWizData* data = GetWizData())
    {
        DDX_Check(dx, IDC_SERVER_ADVANCED, data->m_bAdvanced);
        DDX_Check(dx, IDC_SERVER_CLEAR_LIBRARIES, data->m_bClearLibraries);
    }
}

BOOL CInstallServerInfoPage::OnSetActive()
{
    if (!GetWizData())
        return FALSE;
    m_strSavedFolder = CString(QDir::currentPath()).Left(1000);
    UpdateData(FALSE);
    return CVantrelWizPage::OnSetActive();
}

std::vector<CString> CInstallServerInfoPage::Systems() const
{
    std::vector<CString> systems;
    if (auto* list = dynamic_cast<CListCtrl*>(GetDlgItem(IDC_SERVER_SYSTEMS)))
        for (int row = 0; row < list->GetItemCount(); ++row)
            systems.push_back(list->GetItemText(row, 0));
    return systems;
}

void CInstallServerInfoPage::AddSystem()
{
    UpdateData(TRUE);
    CString name = m_strSystem;
    name.Trim();
    name.MakeUpper();
    if (!IsValidSystemName(name))
    {
        SetError("The system name is invalid.", 0);
        if (CWnd* entry = GetDlgItem(IDC_SERVER_SYSTEM))
            entry->SetFocus();
        return;
    }
    auto* list = dynamic_cast<CListCtrl*>(GetDlgItem(IDC_SERVER_SYSTEMS));
    if (!list)
        return;
    for (int row = 0; row < list->GetItemCount(); ++row)
        if (list->GetItemText(row, 0) == name)
            return;
    list->InsertItem(list->GetItemCount(), name.GetString());
}

void CInstallServerInfoPage::OnAdd()
{
    if (!m_view.IsValid() || m_view.IsBusy())
        return;
    CBusyGuard busy(m_view, this);
    AddSystem();
}

void CInstallServerInfoPage::OnRemove()
{
    if (!m_view.IsValid() || m_view.IsBusy())
        return;
    CBusyGuard busy(m_view, this);
    auto* list = dynamic_cast<CListCtrl*>(GetDlgItem(IDC_SERVER_SYSTEMS));
    if (!list)
        return;
    if (list->GetSelectedCount() == 0)
    {
        SetError("Nothing selected", 1);
        return;
    }
    for (int row = list->GetItemCount() - 1; row >= 0; --row)
        if (list->GetItemState(row, LVIS_SELECTED) & LVIS_SELECTED)
            list->DeleteItem(row);
}

void CInstallServerInfoPage::RestoreFolder()
{
    if (!m_strSavedFolder.IsEmpty())
        QDir::setCurrent(m_strSavedFolder.Q());
}

void CInstallServerInfoPage::OnLoad()
{
    if (!m_view.IsValid() || m_view.IsBusy())
        return;
    CBusyGuard busy(m_view, this);
    CFileDialogEx dialog(TRUE, "*.txt", nullptr, kListDialogFlags, kListFilter, this);
    const INT_PTR answer = dialog.DoModal();
    RestoreFolder();
    if (answer != IDOK)
        return;
    // The path keeps its letter case: it names a file of this system's file names.
    CString path = dialog.GetPathName();
    path.TrimRight();
    QFile file(MapInstallerPath(path).Q());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    auto* list = dynamic_cast<CListCtrl*>(GetDlgItem(IDC_SERVER_SYSTEMS));
    if (!list)
        return;
    SuspendRedraw(list);
    list->DeleteAllItems();
    while (!file.atEnd())
    {
        CString line(QString::fromUtf8(file.readLine()));
        line.TrimRight();
        if (!line.IsEmpty() && line.GetLength() < 250 && IsValidSystemName(line))
            list->InsertItem(list->GetItemCount(), line.GetString());
    }
    ResumeRedraw(list);
    if (list->GetItemCount() == 0)
        SetError("No system names were found in the file specified", 0);
}

void CInstallServerInfoPage::OnSave()
{
    if (!m_view.IsValid() || m_view.IsBusy())
        return;
    CBusyGuard busy(m_view, this);
    const std::vector<CString> systems = Systems();
    if (systems.empty())
    {
        SetError("Add systems to the list first.", 0);
        return;
    }
    CFileDialogEx dialog(FALSE, "*.txt", nullptr, kListDialogFlags, kListFilter, this);
    const INT_PTR answer = dialog.DoModal();
    RestoreFolder();
    if (answer != IDOK)
        return;
    CString path = dialog.GetPathName();
    path.Trim();
    QFile file(MapInstallerPath(path).Q());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
    {
        SetError("Unable to save system list to " + path + "\r\n\r\nError: " + CString(file.errorString()).Left(255), 0);
        return;
    }
    for (const CString& system : systems)
        file.write(system.ToUtf8() + "\r\n");
}

BOOL CInstallServerInfoPage::ValidateSystem(const CString& system)
{
    auto* sheet = dynamic_cast<CInstallWizardSheet*>(GetPropertySheet());
    CVantrelWizData* data = GetWizData();
    if (!sheet || !data)
        return FALSE;
    CString user = m_strUser;
    CString password = m_strPassword;
    CVantrelRPC* connection = nullptr;
    if (sheet->CheckConnectionForWindow(this, system, user, password, TRUE, TRUE) == 1)
        connection = sheet->GetRPCConnection(system);
    m_strLinePrefix = system + " (0) - ";
    if (!connection)
        return FALSE;
    SetError(m_strLinePrefix + "Connection successful (QZRCSRVS job)", 1);
    if (!sheet->IsObjectRestoreAllowed(system))
    {
        SetError(m_strLinePrefix + "The system value QALWOBJRST must be *ALL or (*ALWSYSSTT and *ALWPGMADP)", 0);
        return FALSE;
    }
    const CString release = GetServerVRMBySystem(connection, system);
    if (release.GetLength() != 3)
    {
        SetError("Unable to determine the version of Halvos installed.", 0);
        return FALSE;
    }
    bool available = false;
    for (const CString& entry : data->m_vecAvailableImages)
        available = available || entry.Left(3) == release;
    if (!available)
    {
        SetError(CString::Formatted(LoadInstallerString(IDS_INSTALL_VERSION_NOT_IN_IMAGE).GetString(), release.GetString()),
                 0);
        return FALSE;
    }
    m_strUser.MakeUpper();
    UpdateData(FALSE);
    CString indicator;
    if (!CheckUserSpecialAuthority_QSYCUSRS(connection, m_strUser, "*ALLOBJ   *SECADM   ", 1, indicator))
    {
        SetError(m_strLinePrefix + "Unable to check special authorities for user " + m_strUser, 0);
        return FALSE;
    }
    if (indicator == "N")
    {
        SetError(m_strLinePrefix + "User " + m_strUser + " lacks *SECADM and *ALLOBJ special authorities", 0);
        return FALSE;
    }
    SetError(m_strLinePrefix + "SUCCESS - All checks successful.", 1);
    return TRUE;
}

LRESULT CInstallServerInfoPage::OnWizardNext()
{
    if (!m_view.IsValid() || m_view.IsBusy())
        return -1;
    {
        CBusyGuard busy(m_view, this);
        if (!GetWizData() || !GetPropertySheet())
            return -1;
        ClearMessageBar();
        UpdateData(TRUE);
        if (!m_strSystem.IsEmpty() && Systems().empty())
            AddSystem();
        const std::vector<CString> systems = Systems();
        if (systems.empty())
        {
            SetError("The system list is empty.  Type a system name and click Add", 0);
            return -1;
        }
        if (m_strUser.IsEmpty())
        {
            SetError("Enter a username and try again.", 0);
            return -1;
        }
        if (m_strPassword.IsEmpty())
        {
            SetError("Enter a password and try again.", 0);
            return -1;
        }
        BeginWaitCursorOnUIThread(this);
        bool passed = true;
        for (const CString& system : systems)
            if (!ValidateSystem(system))
            {
                passed = false;
                break;
            }
        EndWaitCursorOnUIThread(this);
        if (!passed)
            return -1;
    }
    return CVantrelWizPage::OnWizardNext();
}

const CRuntimeClass* CInstallServerInfoPage::GetNextPage()
{
    CVantrelWizData* data = GetWizData();
    if (!data)
        return nullptr;
    if (data->m_bAdvanced)
        return RoutePageClass(this, "CInstallServerComponentsPage");
    data->m_bUseDefaultSettings = 1;
    data->m_vecComponents = data->m_vecAvailableImages;
    return RoutePageClass(this, "CInstallServerFTPParmsPage");
}

void CInstallServerInfoPage::SaveToWizData()
{
    CVantrelWizData* data = GetWizData();
    if (!data)
        return;
    data->m_strUser = m_strUser;
    data->m_strPassword = m_strPassword;
    data->m_vecSystems = Systems();
}

void CInstallServerInfoPage::InitResizeLayout()
{
    AnchorControl(IDC_INSTALL_PAGE_LABEL, 0, 0, 1, 0);
    AnchorControl(IDC_SERVER_SYSTEM, 0, 0, 1, 0);
    AnchorControl(IDC_SERVER_ADD, 1, 0, 1, 0);
    AnchorControl(IDC_SERVER_REMOVE, 1, 0, 1, 0);
    AnchorControl(IDC_SERVER_SYSTEMS, 0, 0, 1, 1);
    AnchorControl(IDC_SERVER_LOAD, 1, 0, 1, 0);
    AnchorControl(IDC_SERVER_SAVE, 1, 0, 1, 0);
    AnchorControl(IDC_SERVER_USER_LABEL, 0, 1, 0, 1);
    AnchorControl(IDC_SERVER_USER, 0, 1, 0.5, 1);
    AnchorControl(IDC_SERVER_PASSWORD_LABEL, 0.5, 1, 0.5, 1);
    AnchorControl(IDC_SERVER_PASSWORD, 0.5, 1, 1, 1);
    AnchorControl(IDC_SERVER_AUTHORITY_NOTE, 0, 1, 1, 1);
    AnchorControl(IDC_SERVER_CLEAR_LIBRARIES, 0, 1, 0, 1);
    AnchorControl(IDC_SERVER_ADVANCED, 0, 1, 0, 1);
}
