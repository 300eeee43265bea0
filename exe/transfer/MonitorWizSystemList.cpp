#include "MonitorWizSystemList.h"

#include "AppWndLink.h"
#include "CDataExchange.h"
#include "CFileDialogEx.h"
#include "CListCtrl.h"
#include "MessageMap.h"
#include "MonitorWizBasicOptions.h"
#include "MonitorWizData.h"
#include "MonitorWizFTP.h"
#include "MonitorWizIds.h"
#include "MonitorWizSheet.h"
#include "TextHelpers.h"
#include "VantrelSystemSelectionDlg.h"
#include "Workstation.h"

#include <QtCore/QFile>

IMPLEMENT_DYNAMIC(CMonitorWizSystemList, CMonitorWizStartPage)

BEGIN_MESSAGE_MAP(CMonitorWizSystemList, CMonitorWizStartPage)
ON_BN_CLICKED(MonitorWizIds::kAdd, OnAdd)
ON_BN_CLICKED(MonitorWizIds::kSelect, OnSelect)
ON_BN_CLICKED(MonitorWizIds::kRemove, OnRemove)
ON_BN_CLICKED(MonitorWizIds::kLoad, OnLoad)
ON_BN_CLICKED(MonitorWizIds::kSave, OnSave)
END_MESSAGE_MAP()

namespace
{
constexpr const char* kFilter = "Text files (*.txt)|*.txt|All files(*.*)|*.*||";
constexpr int kLongestLine = 250;
} // namespace

std::vector<CString> CMonitorWizSystemList::ReadNames(const QByteArray& content)
{
    std::vector<CString> names;
    for (QByteArray line : content.split('\n'))
    {
        while (!line.isEmpty() && (line.endsWith(' ') || line.endsWith('\r') || line.endsWith('\t')))
            line.chop(1);
        if (!line.isEmpty() && !line.contains(' ') && line.size() < kLongestLine)
            names.push_back(CString(QString::fromLatin1(line)));
    }
    return names;
}

BOOL CMonitorWizSystemList::OnInitDialog()
{
    m_strDataFolder = GetAppDataDir();
    m_strText = CString("Indicate below the systems the monitor should start on. \r\n") +
                "Note: Monitor start times are assumed that all system clocks are in sync.\r\n" +
                "Data will be created in unique libraries on each LPAR to avoid JovaneM conflicts matching the "
                "current LPAR name.";
    const BOOL result = CMonitorWizStartPage::OnInitDialog();
    CMonitorWizData* data = GetData();
    if (!data)
        return result;
    const char* const nameTip = "The system name or IP address to collect data on.  The product must be installed "
                                "there.";
    AddToolTip(MonitorWizIds::kSystemLabel, nameTip, 0);
    AddToolTip(MonitorWizIds::kSystemName, nameTip, 0);
    AddToolTip(MonitorWizIds::kAdd, "This will add the LPAR indicated to the list.", 0);
    AddToolTip(MonitorWizIds::kSelect,
               "This option will show an interface where you can select 1 or more LPARs to add to the list.", 0);
    AddToolTip(MonitorWizIds::kRemove, "Click this to remove the selected LPAR(s) from the list.", 0);
    AddToolTip(MonitorWizIds::kLoad,
               "This option can be used to load a list of system names or IP addresses from a text file.  1 system "
               "should exist per line.",
               0);
    AddToolTip(MonitorWizIds::kSave,
               "This will create a text file from the list of system names provided in the list.  This can be reused "
               "later with the 'Load' button.",
               0);
    LimitText(MonitorWizIds::kSystemName, 200);
    if (auto* list = dynamic_cast<CListCtrl*>(GetDlgItem(MonitorWizIds::kSystems)))
    {
        list->SetExtendedStyle(LVS_EX_FULLROWSELECT);
        list->InsertColumn(0, "System", LVCFMT_LEFT, 200);
        for (const CString& system : data->m_vecPartitions)
            list->InsertItem(list->GetItemCount(), system.GetString());
    }
    if (data->m_vecPartitions.empty())
        LoadList(TRUE);
    UpdateControls(FALSE);
    return result;
}

void CMonitorWizSystemList::DoDataExchange(CDataExchange* pDX)
{
    CMonitorWizStartPage::DoDataExchange(pDX);
    if (GetDlgItem(MonitorWizIds::kSystemName))
        DDX_Text(pDX, MonitorWizIds::kSystemName, m_strName);
}

std::vector<CString> CMonitorWizSystemList::ListedSystems() const
{
    std::vector<CString> systems;
    if (auto* list = dynamic_cast<CListCtrl*>(GetDlgItem(MonitorWizIds::kSystems)))
        for (int i = 0; i < list->GetItemCount(); ++i)
            systems.push_back(list->GetItemText(i, 0));
    return systems;
}

void CMonitorWizSystemList::AppendSystem(const CString& system)
{
    if (auto* list = dynamic_cast<CListCtrl*>(GetDlgItem(MonitorWizIds::kSystems)))
        list->InsertItem(list->GetItemCount(), system.GetString());
}

void CMonitorWizSystemList::OnAdd()
{
    UpdateControls(TRUE);
    TrimUpper(m_strName);
    if (m_strName.IsEmpty())
        return ShowError("The system name cannot be blank.", MonitorWizIds::kSystemName);
    for (const CString& listed : ListedSystems())
        if (listed == m_strName)
            return ShowError("System '" + m_strName + "' is already in the list.", MonitorWizIds::kSystemName);
    AppendSystem(m_strName);
    UpdateControls(FALSE);
}

void CMonitorWizSystemList::OnSelect()
{
    UpdateControls(TRUE);
    CVantrelSystemSelectionDlg picker(this, m_strName, "Select the desired system(s) below:", "System selection", TRUE,
                                      CString());
    if (picker.DoModal() != IDOK)
        return;
    // Each picked name goes through Add's checks and messages.
    for (CString name : SplitDelimitedString(picker.m_strSystems, ','))
    {
        name.Trim();
        m_strName = name;
        UpdateControls(FALSE);
        OnAdd();
    }
    UpdateControls(FALSE);
}

void CMonitorWizSystemList::OnRemove()
{
    UpdateControls(TRUE);
    CMonitorWizData* data = GetData();
    auto* list = dynamic_cast<CListCtrl*>(GetDlgItem(MonitorWizIds::kSystems));
    if (!data || !list)
        return;
    CString own = data->m_strSystem;
    own.MakeUpper();
    for (int i = list->GetItemCount() - 1; i >= 0; --i)
    {
        if (!(list->GetItemState(i, LVIS_SELECTED) & LVIS_SELECTED))
            continue;
        if (list->GetItemText(i, 0) != own)
            list->DeleteItem(i);
        else
            ShowError("The current system cannot be removed from this list.");
    }
}

BOOL CMonitorWizSystemList::LoadList(BOOL defaultFile)
{
    CString path = m_strDataFolder + "/" + kDefaultFile;
    if (defaultFile)
    {
        if (!QFile::exists(path.Q()))
            return FALSE;
    }
    else
    {
        CFileDialogEx dialog(TRUE, "*.txt", nullptr, 0, kFilter, this);
        if (dialog.DoModal() != IDOK)
            return FALSE;
        path = dialog.GetPathName();
    }
    QFile file(path.Q());
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return FALSE;
    const std::vector<CString> names = ReadNames(file.readAll());
    if (auto* list = dynamic_cast<CListCtrl*>(GetDlgItem(MonitorWizIds::kSystems)))
        list->DeleteAllItems();
    for (const CString& name : names)
        AppendSystem(name);
    if (names.empty())
    {
        ShowError("No system names were found in the file specified");
        return FALSE;
    }
    return TRUE;
}

BOOL CMonitorWizSystemList::SaveList(BOOL defaultFile)
{
    const std::vector<CString> systems = ListedSystems();
    if (systems.empty())
    {
        ShowError("You must add at least 1 system to the list before continuing.");
        return FALSE;
    }
    CString path = m_strDataFolder + "/" + kDefaultFile;
    if (!defaultFile)
    {
        CFileDialogEx dialog(FALSE, "*.txt", nullptr, 0, kFilter, this);
        if (dialog.DoModal() != IDOK)
            return FALSE;
        path = dialog.GetPathName();
    }
    QFile file(path.Q());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
    {
        ShowError("Unable to save system list");
        return FALSE;
    }
    for (const CString& system : systems)
        file.write((system + "\r\n").Q().toLatin1());
    return TRUE;
}

LRESULT CMonitorWizSystemList::OnWizardNext()
{
    UpdateControls(TRUE);
    CMonitorWizData* data = GetData();
    if (!data || !SaveList(TRUE))
        return -1;
    data->m_vecPartitions.clear();
    CVantrelAppWndLink* app = GetAppWnd();
    for (const CString& system : ListedSystems())
    {
        CString user;
        CString password;
        if (!app || !app->CheckConnectionForWindow(this, system, user, password, FALSE, FALSE, -1))
            return -1;
        data->m_vecPartitions.push_back(system);
    }
    return CMonitorWizStartPage::OnWizardNext();
}

const CRuntimeClass* CMonitorWizSystemList::GetNextPage()
{
    CMonitorWizSheet* sheet = GetMonitorSheet();
    return sheet && sheet->m_nHostRelease < 730 ? RUNTIME_CLASS(CMonitorWizBasicOptions) : RUNTIME_CLASS(CMonitorWizFTP);
}
