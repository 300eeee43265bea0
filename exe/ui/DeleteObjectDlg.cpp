#include "DeleteObjectDlg.h"

#include "CDataExchange.h"
#include "CImageList.h"
#include "UiResourceIds.h"
#include "VantrelPreferences.h"

IMPLEMENT_DYNAMIC(CDeleteObjectDlg, CVantrelDlg)

BEGIN_MESSAGE_MAP(CDeleteObjectDlg, CVantrelDlg)
END_MESSAGE_MAP()

namespace
{
constexpr const char* kRefreshCCA = "RefreshCCA";
constexpr const char* kInvalidSelection = "Selected folder(s) is invalid and cannot be deleted";
} // namespace

void InsertNameDescriptionColumns(CListCtrl* pList)
{
    if (!pList)
        return;
    pList->InsertColumn(0, "Folder Name");
    pList->InsertColumn(1, "Description");
}

CDeleteObjectDlg::CDeleteObjectDlg(std::vector<IFolderListItem*>* pFolders, CImageList* pImageList, CWnd* pParent,
                                   const CString& systemName)
    : CVantrelDlg(IDD_DELETE_OBJECT, systemName, pParent, FALSE), m_pFolders(pFolders), m_pImageList(pImageList),
      m_bRefreshCCA(CVantrelPreferences::GetInt(kRefreshCCA, 0))
{
}

bool CDeleteObjectDlg::OffersCollectionsRefresh(const CString& component)
{
    for (const char* kind : {"CS", "VK", "QX", "GV"})
        if (component == kind)
            return true;
    return false;
}

BOOL CDeleteObjectDlg::OnInitDialog()
{
    SetSmallIcon(IDI_DELETE_OBJECT);
    return CVantrelDlg::OnInitDialog();
}

void CDeleteObjectDlg::DoDataExchange(CDataExchange* dx)
{
    CVantrelDlg::DoDataExchange(dx);
    DDX_Control(dx, static_cast<int>(IDC_DELETE_LIST), m_listCtrl);
    DDX_Check(dx, static_cast<int>(IDC_REFRESH_CCA), m_bRefreshCCA);
}

BOOL CDeleteObjectDlg::DoInit()
{
    if (!CVantrelDlg::DoInit())
        return FALSE;
    IFolderListItem* first = m_pFolders && !m_pFolders->empty() ? m_pFolders->front() : nullptr;
    const bool folder = first && first->IsFolder();
    m_bCollections = folder && OffersCollectionsRefresh(first->GetCollectionComponent());
    if (CWnd* refresh = GetDlgItem(static_cast<int>(IDC_REFRESH_CCA)))
    {
        if (!m_bCollections)
            refresh->ShowWindow(SW_HIDE);
        AddToolTip(static_cast<int>(IDC_REFRESH_CCA),
                   "Also refreshes the collections database on the host. The host's own web performance tools and "
                   "navigator use that database; this program does not.",
                   0);
    }
    CString title = "Confirm Delete ";
    if (!m_strSystemName.IsEmpty() && CVantrelPreferences::GetInt("ExcludeSystemNames", 0) == 0)
        title += "on " + m_strSystemName;
    SetTitleWithSystem(title);
    m_listCtrl.Init(this);
    if (m_pImageList)
    {
        m_listCtrl.SetOwnedImageList(m_pImageList, LVSIL_SMALL);
        m_pImageList = nullptr;
    }
    if (folder)
        FillList();
    else
        // Shown once the initialisation has ended and cleared the bar.
        m_strPendingMessage = kInvalidSelection;
    return TRUE;
}

void CDeleteObjectDlg::FillRows(CVirtualListCtrl& list, const std::vector<IFolderListItem*>& items)
{
    IFolderListItem* first = items.empty() ? nullptr : items.front();
    if (IFolderListItem* parent = first ? first->GetParentFolder() : nullptr)
        parent->SetupListColumns(&list);
    else
        InsertNameDescriptionColumns(&list);
    int row = 0;
    for (IFolderListItem* item : items)
    {
        if (!item)
            continue;
        const int values = item->GetValueCount();
        const int inserted =
            list.InsertItem(row, values > 0 ? item->GetValue(0).GetString() : "", item->GetListImage());
        if (inserted < 0)
            continue;
        for (int column = 1; column < values; ++column)
            list.SetItemText(inserted, column, item->GetValue(column).GetString());
        ++row;
    }
    list.EndFill(TRUE);
}

void CDeleteObjectDlg::FillList()
{
    FillRows(m_listCtrl, *m_pFolders);
    ClearLoadingMessage();
}

void CDeleteObjectDlg::OnOK()
{
    SetError("", 0, 0, 0, FALSE, FALSE);
    UpdateData(TRUE);
    CVantrelPreferences::SetInt(kRefreshCCA, m_bRefreshCCA, TRUE);
    CVantrelDlg::OnOK();
}

void CDeleteObjectDlg::InitResizeLayout(BOOL bFirstPass)
{
    constexpr double rows = 15;
    constexpr double columns = 7;
    m_grid.m_dRows = rows;
    m_grid.m_dColumns = columns;
    CVantrelDlg::InitResizeLayout(bFirstPass);
    const double r = m_dCurrentRow;
    PlaceInCells(IDC_REFRESH_CCA, 0, 4, r, bFirstPass);
    PlaceInCells(IDOK, 5, 5, r, bFirstPass);
    PlaceInCells(IDC_DELETE_LABEL, 0, 4, r + 1, bFirstPass);
    PlaceInCells(IDCANCEL, 5, 5, r + 1, bFirstPass);
    PlaceControl(static_cast<int>(IDC_DELETE_LIST), 0, (r + 2) / rows, 1, 1, bFirstPass, r + 2, nullptr, 1);
}
