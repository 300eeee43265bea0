#include "VantrelFieldSelectionDlg.h"

#include "AppLog.h"
#include "BusyGuard.h"
#include "CDataExchange.h"
#include "FieldRegistry.h"
#include "Folder.h"
#include "FolderLinks.h"
#include "GridPlacement.h"

IMPLEMENT_DYNAMIC(CVantrelFieldSelectionDlg, CVantrelDlg)

namespace
{
enum : int
{
    IDC_FSEL_TEXT = 1770,
    IDC_FSEL_NAME_LABEL = 3542,
    IDC_FSEL_NAME = 1738,
    IDC_FSEL_LIST_LABEL = 2885,
    IDC_FSEL_DEFAULTS = 1070,
    IDC_FSEL_TOGGLE = 1561,
    IDC_FSEL_LIST = 2348,
};

CWnd* FolderParent(CFolder* folder)
{
    IVantrelWindow* owner = folder ? folder->GetOwnerWindow() : nullptr;
    const HWND handle = owner ? owner->GetWindowHandle() : nullptr;
    return handle && IsWindow(handle) ? CWnd::FromHandle(handle) : nullptr;
}
} // namespace

BEGIN_MESSAGE_MAP(CVantrelFieldSelectionDlg, CVantrelDlg)
ON_BN_CLICKED(IDC_FSEL_DEFAULTS, OnDefaults)
ON_BN_CLICKED(IDC_FSEL_TOGGLE, OnToggle)
END_MESSAGE_MAP()

CVantrelFieldSelectionDlg::CVantrelFieldSelectionDlg(CFolder* folder)
    : CVantrelDlg(kTemplate, folder ? folder->GetSystem() : CString(), FolderParent(folder), FALSE), m_pFolder(folder)
{
    if (!folder)
        return;
    m_strNameCaption = folder->GetNameColumnCaption();
    m_strNameCaption.Replace("\r\n", " ");
    m_strNameCaption.Replace("\n", " ");
    m_strNameCaption.Replace("\r", " ");
    m_strColumnSetKey = folder->GetColumnSetKey();
    m_strFolderName = folder->GetValue(0);
}

void CVantrelFieldSelectionDlg::Install()
{
    FieldSelectionDialogLink().Set(
        [](CFolder* folder)
        {
            CVantrelFieldSelectionDlg dialog(folder);
            return dialog.DoModal() == IDOK;
        });
}

void CVantrelFieldSelectionDlg::DoDataExchange(CDataExchange* pDX)
{
    CVantrelDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_FSEL_LIST, m_list);
    DDX_Text(pDX, IDC_FSEL_NAME, m_strNameCaption);
}

BOOL CVantrelFieldSelectionDlg::OnInitDialog()
{
    SetSmallIcon(kIcon);
    SetWindowText("Select fields for " + m_strFolderName);
    CVantrelDlg::OnInitDialog();
    UpdateData(FALSE);
    m_list.Init(this, true, this);
    FillList();
    UpdateData(FALSE);
    ClearLoadingMessage();
    return TRUE;
}

void CVantrelFieldSelectionDlg::InitResizeLayout(BOOL bFirstPass)
{
    m_grid.m_dRows = 10;
    m_grid.m_dColumns = 10;
    CVantrelDlg::InitResizeLayout(bFirstPass);
    const double r = m_dCurrentRow;
    const auto place = [&](int id, double first, double last, double row, double height = 1)
    { PlaceInColumns(*this, id, first, last, r + row, bFirstPass, height); };
    place(IDC_FSEL_TEXT, 0, 6, 0, 2);
    place(IDOK, 6, 8, 0);
    place(IDCANCEL, 8, 10, 0);
    place(IDC_FSEL_NAME_LABEL, 0, 3, 2);
    place(IDC_FSEL_NAME, 3, 10, 2);
    place(IDC_FSEL_LIST_LABEL, 0, 6, 3);
    place(IDC_FSEL_DEFAULTS, 6, 8, 3);
    place(IDC_FSEL_TOGGLE, 8, 10, 3);
    place(IDC_FSEL_LIST, 0, 10, 4, 6);
}

void CVantrelFieldSelectionDlg::FillList()
{
    m_list.DeleteAllItems();
    while (m_list.DeleteColumn(0))
    {
    }
    m_list.InsertColumn(kShowColumn, "Show?", LVCFMT_LEFT, 50);
    m_list.InsertColumn(kFieldColumn, "Field", LVCFMT_LEFT, 110);
    m_list.InsertColumn(kDescriptionColumn, "Description", LVCFMT_LEFT, 220);
    const FolderFieldList* fields = m_pFolder ? m_pFolder->GetFieldDefinitions() : nullptr;
    if (!fields)
        return;
    int row = 0;
    for (const CFolderField& field : *fields)
    {
        m_list.InsertItem(row, "");
        m_list.SetCheck(row, field.m_bShown ? TRUE : FALSE);
        m_list.SetItemText(row, kFieldColumn, field.m_strColumn.GetString());
        m_list.SetItemText(row, kDescriptionColumn, field.m_strCaption.GetString());
        ++row;
    }
}

void CVantrelFieldSelectionDlg::OnOK()
{
    if (!m_pFolder || !CFolder::IsValidFolder(m_pFolder))
        return;
    if (IsBusy())
    {
        const CString text = "Interface already in use.CVantrelFieldSelectionDlg::OnOK";
        SetError(text, 0, 0, 0, FALSE, FALSE);
        VANTREL_LOG(text, LOG_ERROR, "CVantrelFieldSelectionDlg::OnOK");
        return;
    }
    {
        CBusyGuard<CVantrelFieldSelectionDlg> busy(this, FALSE);
        UpdateData(TRUE);
        const auto index = CFieldRegistry::GetRegisteredFieldIndex(m_pFolder);
        CString shown;
        for (int row = 0; row < m_list.GetItemCount(); ++row)
        {
            const CString field = m_list.GetItemText(row, kFieldColumn);
            if (index && index->count(field) && m_list.GetCheck(row))
                shown += field + ", ";
        }
        if (shown.Right(2) == ", ")
            shown = shown.Left(shown.GetLength() - 2);
        CFieldRegistry::SetFieldList(m_strColumnSetKey, shown, CFieldRegistry::kCurrentList);
    }
    CVantrelDlg::OnOK();
}

void CVantrelFieldSelectionDlg::OnDefaults()
{
    CFieldRegistry::SetFieldList(m_strColumnSetKey,
                                 CFieldRegistry::GetFieldList(m_strColumnSetKey, CFieldRegistry::kDefaultList),
                                 CFieldRegistry::kCurrentList);
    // The folder's columns follow the stored choice before the list shows it again.
    if (m_pFolder)
        m_pFolder->InitFieldDefinitions();
    FillList();
    if (CWnd* cancel = GetDlgItem(IDCANCEL))
        cancel->EnableWindow(FALSE);
}

void CVantrelFieldSelectionDlg::OnToggle()
{
    m_list.ToggleSelected();
}
