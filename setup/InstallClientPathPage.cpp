#include "InstallClientPathPage.h"

#include "BusyGuard.h"
#include "CComboBox.h"
#include "CDataExchange.h"
#include "InstallPageIds.h"
#include "InstallerPageRoute.h"
#include "InstallerResources.h"
#include "Registry.h"
#include "VantrelPreferences.h"
#include "VantrelWizData.h"
#include "globals.h"

IMPLEMENT_DYNAMIC(CInstallClientPathPage, CVantrelWizPage)

BEGIN_MESSAGE_MAP(CInstallClientPathPage, CVantrelWizPage)
ON_BN_CLICKED(IDC_CLIENT_PATH_BROWSE, OnBrowse)
END_MESSAGE_MAP()

namespace
{
constexpr const char* kInstallClassKey = "KVD.Vantrel";
} // namespace

CInstallClientPathPage::CInstallClientPathPage(CVantrelWizData* data) : CVantrelWizPage(data, IDD_INSTALL_CLIENT_PATH)
{
    SetPageTitle("Client Options");
}

BOOL CInstallClientPathPage::OnInitDialog()
{
    CVantrelWizPage::OnInitDialog();
    m_strLabel = LoadInstallerString(IDS_INSTALL_CLIENT_PATH_NOTE);
    UpdateData(FALSE);
    return TRUE;
}

void CInstallClientPathPage::DoDataExchange(CDataExchange* dx)
{
    CVantrelWizPage::DoDataExchange(dx);
    DDX_Text(dx, IDC_INSTALL_PAGE_LABEL, m_strLabel);
    if (CVantrelWizData* data = GetWizData())
    {
        DDX_CBString(dx, IDC_CLIENT_PATH_FOLDER, data->m_strClientDir);
        DDX_Check(dx, IDC_CLIENT_PATH_SHORTCUTS, data->m_bCreateShortcuts);
    }
}

std::vector<CString> CInstallClientPathPage::EarlierInstallFolders()
{
    std::vector<CString> folders;
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CLASSES_ROOT, kInstallClassKey, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return folders;
    DWORD subkeys = 0;
    RegQueryInfoKeyA(key, nullptr, nullptr, nullptr, &subkeys, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                     nullptr);
    for (DWORD index = 0; index < subkeys; ++index)
    {
        char name[256] = {};
        DWORD length = sizeof name;
        if (RegEnumKeyExA(key, index, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
            continue;
        const CString location = CVantrelPreferences::GetString("InstallLocation", "", HKEY_CLASSES_ROOT,
                                                                CString(kInstallClassKey) + "\\" + name, TRUE);
        if (std::find(folders.begin(), folders.end(), location) == folders.end())
            folders.push_back(location);
    }
    RegCloseKey(key);
    return folders;
}

void CInstallClientPathPage::SelectOrAddFolder(const CString& folder)
{
    auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_CLIENT_PATH_FOLDER));
    if (!combo)
        return;
    int index = combo->FindString(-1, folder.GetString());
    if (index < 0)
        index = combo->AddString(folder.GetString());
    combo->SetCurSel(index);
}

BOOL CInstallClientPathPage::DoInit()
{
    if (!CVantrelWizPage::DoInit())
        return FALSE;
    CVantrelWizData* data = GetWizData();
    auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_CLIENT_PATH_FOLDER));
    if (!data || !combo)
        return FALSE;
    for (const CString& folder : EarlierInstallFolders())
        combo->AddString(folder.GetString());
    CString& folder = data->m_strClientDir;
    if (!folder.IsEmpty() && folder.Find("Program Files") < 0 && folder.Left(10) != "C:\\Vantrel")
    {
        if (combo->GetCount() > 0)
            combo->SetCurSel(0);
    }
    else
    {
        folder = "C:\\Vantrel\\" + data->m_strBuildText;
        SelectOrAddFolder(folder);
    }
    UpdateData(FALSE);
    return TRUE;
}

void CInstallClientPathPage::OnBrowse()
{
    CVantrelWizData* data = GetWizData();
    if (!data)
        return;
    UpdateData(TRUE);
    const CString chosen = BrowseForFolder(this, data->m_strClientDir, "Select Vantrel client install directory");
    if (chosen.IsEmpty())
        return;
    SelectOrAddFolder(chosen);
    data->m_strClientDir = chosen;
    UpdateData(FALSE);
}

LRESULT CInstallClientPathPage::OnWizardNext()
{
    if (!m_view.IsValid() || m_view.IsBusy())
        return -1;
    {
        CBusyGuard busy(m_view, this);
        UpdateData(TRUE);
        CVantrelWizData* data = GetWizData();
        if (!data)
            return -1;
        CString& folder = data->m_strClientDir;
        folder.Trim();
        if (!folder.IsEmpty() && (folder.Right(1) == "\\" || (folder.Right(1) == "/" && folder.GetLength() > 1)))
            folder = folder.Left(folder.GetLength() - 1);
        CString reason;
        if (!CheckInstallPath(folder, reason))
        {
            SetError(reason);
            if (CWnd* control = GetDlgItem(IDC_CLIENT_PATH_FOLDER))
                control->SetFocus();
            return -1;
        }
        UpdateData(FALSE);
        EnsureDirectoryExists(folder, FALSE);
        EnsureDirectoryExists(data->m_strAppDataDir, FALSE);
        data->m_strLogDir = folder + (folder.Find('\\') >= 0 ? "\\setuplogs" : "/setuplogs");
        folder.Trim();
    }
    return CVantrelWizPage::OnWizardNext();
}

const CRuntimeClass* CInstallClientPathPage::GetNextPage()
{
    return RoutePageClass(this, "CInstallSummaryPage");
}

void CInstallClientPathPage::InitResizeLayout()
{
    AnchorControl(IDC_INSTALL_PAGE_LABEL, 0, 0, 1, 0);
    AnchorControl(IDC_CLIENT_PATH_FOLDER, 0, 0, 1, 0);
    AnchorControl(IDC_CLIENT_PATH_BROWSE, 1, 0, 1, 0);
}
