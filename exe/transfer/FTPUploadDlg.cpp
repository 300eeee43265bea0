#include "FTPUploadDlg.h"

#include "AppWndLink.h"
#include "BusyGuard.h"
#include "CComboBox.h"
#include "CDataExchange.h"
#include "CFileDialogEx.h"
#include "ConnectionInfo.h"
#include "FTPUploadIds.h"
#include "GridPlacement.h"
#include "MessageMap.h"
#include "TransferMethods.h"
#include "VantrelPreferences.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CFTPUploadDlg, CVantrelDlg)

namespace
{
constexpr const char* kUploadCaption = "Upload Files";

CString SaveListKey(int row)
{
    return CString::Formatted("FTPUploadDlg_SaveList%d", row);
}

// A network path: "\\server\share" or "//server/share".
bool IsNetworkPath(const CString& path)
{
    return path.Left(1) == "\\" || path.Left(2) == "//";
}
} // namespace

BEGIN_MESSAGE_MAP(CFTPUploadDlg, CVantrelDlg)
ON_NOTIFY(LVN_ITEMCHANGED, FTPUploadIds::kList, OnListChanged)
ON_NOTIFY(NM_CLICK, FTPUploadIds::kList, OnListChanged)
ON_BN_CLICKED(FTPUploadIds::kAdd, OnAddFiles)
ON_BN_CLICKED(FTPUploadIds::kRemove, OnRemoveFiles)
ON_BN_CLICKED(FTPUploadIds::kCommandPrompt, OnTakeValues)
ON_BN_CLICKED(FTPUploadIds::kClear, OnClearFiles)
ON_EN_CHANGE(FTPUploadIds::kTarget, UpdateControls)
END_MESSAGE_MAP()

CFTPUploadDlg::CFTPUploadDlg(CWnd* owner, const CString& system, const CString& targetDirectory, BOOL hostTarget)
    : CVantrelDlg(FTPUploadIds::kTemplate, system, owner, FALSE), m_strTargetDirectory(targetDirectory),
      m_bHostTarget(hostTarget)
{
    m_iMethod = CVantrelPreferences::GetConnectionFTPMethod(system, !hostTarget);
    m_bBinary = CVantrelPreferences::GetInt("DQBinary", 1);
    m_iNameOption = CVantrelPreferences::GetInt("FTPUploadDlg_NameOption", 2);
    m_bSaveList = CVantrelPreferences::GetInt("FTPUploadDlg_SaveList", 0);
    m_bCommandPrompt = CVantrelPreferences::GetInt("FTPUploadDlg_CmdPrompt", 1);
    m_bPause = CVantrelPreferences::GetInt("FTPUploadDlg_Pause", 0);
    m_initial = {m_bBinary, m_iNameOption, m_bSaveList, m_bCommandPrompt, m_bPause};
    m_strInitialTarget = m_strTargetDirectory;
}

const std::vector<CString>& CFTPUploadDlg::NameOptions()
{
    static const std::vector<CString> options = {"Member named as the file",
                                                 "Member named as the file without its extension",
                                                 "Member named as the file's first ten characters"};
    return options;
}

void CFTPUploadDlg::DoDataExchange(CDataExchange* dx)
{
    CVantrelDlg::DoDataExchange(dx);
    using namespace FTPUploadIds;
    DDX_Control(dx, kList, m_list);
    DDX_Text(dx, kTarget, m_strTargetDirectory);
    DDX_Check(dx, kBinary, m_bBinary);
    DDX_CBIndex(dx, kNameOption, m_iNameOption);
    DDX_Check(dx, kSaveList, m_bSaveList);
    DDX_Check(dx, kCommandPrompt, m_bCommandPrompt);
    DDX_Check(dx, kPause, m_bPause);
}

BOOL CFTPUploadDlg::OnInitDialog()
{
    using namespace FTPUploadIds;
    SetSmallIcon(kIcon);
    return CVantrelDlg::OnInitDialog();
}

BOOL CFTPUploadDlg::DoInit()
{
    using namespace FTPUploadIds;
    if (!CVantrelDlg::DoInit())
        return FALSE;
    // The base's set-up took the empty controls' values: the fields go back to the
    // constructor's.
    m_strTargetDirectory = m_strInitialTarget;
    m_bBinary = m_initial[0];
    m_iNameOption = m_initial[1];
    m_bSaveList = m_initial[2];
    m_bCommandPrompt = m_initial[3];
    m_bPause = m_initial[4];
    if (auto* options = dynamic_cast<CComboBox*>(GetDlgItem(kNameOption)))
        for (const CString& option : NameOptions())
            options->AddString(option.GetString());
    GetDlgItem(kPause)->ShowWindow(SW_HIDE);
    if (!m_bHostTarget)
    {
        GetDlgItem(kNameOptionLabel)->ShowWindow(SW_HIDE);
        GetDlgItem(kNameOption)->ShowWindow(SW_HIDE);
        SetDlgItemText(kTargetLabel, "Target directory:");
    }
    else if (m_iMethod == TRANSFER_WININET)
        GetDlgItem(kCommandPrompt)->ShowWindow(SW_HIDE);
    m_list.Init(this);
    m_list.AddColumn("File", LVCFMT_LEFT);
    if (m_bSaveList)
    {
        const int count = CVantrelPreferences::GetInt("FTPUploadDlg_SaveListCount", 0);
        for (int row = 0; row < count; ++row)
        {
            CString path = CVantrelPreferences::GetString(SaveListKey(row), "");
            path.TrimRight();
            if (!path.IsEmpty())
                m_list.InsertItem(m_list.GetItemCount(), path.GetString());
        }
    }
    m_list.EndFill(TRUE);
    UpdateData(FALSE);
    UpdateControls();
    ClearLoadingMessage();
    return TRUE;
}

void CFTPUploadDlg::OnListChanged(NMHDR*, LRESULT* result)
{
    UpdateControls();
    if (result)
        *result = 0;
}

void CFTPUploadDlg::UpdateControls()
{
    using namespace FTPUploadIds;
    if (!GetSafeHwnd())
        return;
    UpdateData(TRUE);
    std::vector<int> selected;
    m_list.GetSelectedRows(selected);
    GetDlgItem(kRemove)->EnableWindow(!selected.empty());
    const bool library = m_bHostTarget && m_strTargetDirectory.Find('/') < 0;
    GetDlgItem(kNameOptionLabel)->ShowWindow(library ? SW_SHOW : SW_HIDE);
    GetDlgItem(kNameOption)->ShowWindow(library ? SW_SHOW : SW_HIDE);
    GetDlgItem(kBinary)->ShowWindow(SW_SHOW);
    if (m_iMethod == TRANSFER_SSH || m_iMethod == TRANSFER_SSH_PSCP)
    {
        GetDlgItem(kBinary)->ShowWindow(SW_HIDE);
        m_bBinary = TRUE;
    }
    UpdateData(FALSE);
}

bool CFTPUploadDlg::IsListed(const CString& path)
{
    for (int row = 0; row < m_list.GetItemCount(); ++row)
        if (m_list.GetItemText(row, 0) == path)
            return true;
    return false;
}

void CFTPUploadDlg::OnAddFiles()
{
    UpdateData(TRUE);
    CFileDialogEx dialog(TRUE, "*.*", nullptr,
                         OFN_ALLOWMULTISELECT | OFN_FILEMUSTEXIST | OFN_EXPLORER | OFN_HIDEREADONLY,
                         "All Files (*.*)|*.*||", this);
    dialog.m_strTitle = "Select File(s) for Upload";
    if (dialog.DoModal() != IDOK)
        return;
    for (POSITION position = dialog.GetStartPosition(); position;)
    {
        const CString path = dialog.GetNextPathName(position);
        if (IsNetworkPath(path))
        {
            Refuse("This feature does not support UNC paths such as '" + path +
                       "'.  Map a network drive to this location instead.",
                   0);
            break;
        }
        if (!IsListed(path))
            m_list.InsertItem(m_list.GetItemCount(), path.GetString());
    }
    m_list.EndFill(TRUE);
    UpdateControls();
}

void CFTPUploadDlg::OnRemoveFiles()
{
    std::vector<int> selected;
    m_list.GetSelectedRows(selected);
    std::sort(selected.rbegin(), selected.rend());
    for (const int row : selected)
        m_list.DeleteItem(row);
    UpdateControls();
}

void CFTPUploadDlg::OnClearFiles()
{
    m_list.SetRedraw(FALSE);
    m_list.DeleteAllItems();
    UpdateControls();
    m_list.SetRedraw(TRUE);
    m_list.Invalidate();
}

void CFTPUploadDlg::Refuse(const CString& text, int control)
{
    ShowMessageBox(GetSafeHwnd(), text, MB_OK | MB_ICONERROR, kUploadCaption, 0, control, FALSE);
    if (CWnd* focus = control ? GetDlgItem(control) : nullptr)
        focus->SetFocus();
}

void CFTPUploadDlg::OnOK()
{
    if (IsBusy())
    {
        CVantrelDlg::OnOK();
        return;
    }
    {
        CBusyGuard<CVantrelDlg> busy(this, TRUE);
        UpdateData(TRUE);
        m_strTargetDirectory.TrimRight();
        if (m_list.GetItemCount() == 0)
            return Refuse("No files have been added to the upload file list yet.", 0);
        if (m_strTargetDirectory.IsEmpty())
            return Refuse(m_bHostTarget ? "The target directory (or library) cannot be blank."
                                        : "The target directory cannot be blank.",
                          FTPUploadIds::kTarget);
        if (m_iMethod == TRANSFER_WININET)
        {
            CVantrelAppWndLink* appWnd = GetAppWnd();
            DWORD error = 0;
            CString details;
            if (!appWnd || !appWnd->IsFTPConnectionAvailable(m_strSystemName, FALSE, &error, details, m_iMethod, FALSE,
                                                             !m_bHostTarget))
                return Refuse("Unable to establish an FTP connection to " + m_strSystemName +
                                  ".  Check your settings.\r\n\r\n" + details,
                              0);
        }
        CVantrelPreferences::SetString("UploadPath", m_strTargetDirectory, TRUE);
        CVantrelPreferences::SetInt("DQTransferMode_" + m_strSystemName, m_iMethod, TRUE);
        CVantrelPreferences::SetInt("DQBinary", m_bBinary, TRUE);
        CVantrelPreferences::SetInt("FTPUploadDlg_CmdPrompt", m_bCommandPrompt, TRUE);
        CVantrelPreferences::SetInt("FTPUploadDlg_SaveList", m_bSaveList, TRUE);
        CVantrelPreferences::SetInt("FTPUploadDlg_NameOption", m_iNameOption, TRUE);
        CVantrelPreferences::SetInt("FTPUploadDlg_Pause", m_bPause, TRUE);
        m_files.clear();
        const int rows = m_list.GetItemCount();
        if (m_bSaveList)
            CVantrelPreferences::SetInt("FTPUploadDlg_SaveListCount", rows, TRUE);
        for (int row = 0; row < rows; ++row)
        {
            const CString path = m_list.GetItemText(row, 0);
            if (m_bSaveList)
                CVantrelPreferences::SetString(SaveListKey(row), path, TRUE);
            m_files.push_back(path);
        }
    }
    CVantrelDlg::OnOK();
}

// Target with OK, the name option with Cancel, the checks in two rows, the list's
// buttons, and the list in the rest.
void CFTPUploadDlg::InitResizeLayout(BOOL bFirstPass)
{
    using namespace FTPUploadIds;
    m_grid.m_dRows = 12;
    m_grid.m_dColumns = 8;
    CVantrelDlg::InitResizeLayout(bFirstPass);
    const double r = m_dCurrentRow;
    PlaceInColumns(*this, kTargetLabel, 0, 1.5, r, bFirstPass);
    PlaceInColumns(*this, kTarget, 1.5, 6.5, r, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDOK), 6.75, 8, r, bFirstPass);
    PlaceInColumns(*this, kNameOptionLabel, 0, 1.5, r + 1, bFirstPass);
    PlaceInColumns(*this, kNameOption, 1.5, 6.5, r + 1, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDCANCEL), 6.75, 8, r + 1, bFirstPass);
    PlaceInColumns(*this, kBinary, 0, 4, r + 2, bFirstPass);
    PlaceInColumns(*this, kSaveList, 4, 8, r + 2, bFirstPass);
    PlaceInColumns(*this, kCommandPrompt, 0, 4, r + 3, bFirstPass);
    PlaceInColumns(*this, kPause, 4, 8, r + 3, bFirstPass);
    PlaceInColumns(*this, kListLabel, 0, 2, r + 4, bFirstPass);
    PlaceInColumns(*this, kClear, 2, 4, r + 4, bFirstPass);
    PlaceInColumns(*this, kRemove, 4, 6, r + 4, bFirstPass);
    PlaceInColumns(*this, kAdd, 6, 8, r + 4, bFirstPass);
    PlaceInRows(kList, 0, 8, r + 5, m_grid.m_dRows, bFirstPass);
}
