#include "VantrelChangeUserDBBrowseDlg.h"

#include "CDataExchange.h"
#include "ODBCDataManager.h"
#include "SqlMessages.h"
#include "UiIds.h"
#include "VantrelQueryDefinition.h"

IMPLEMENT_DYNAMIC(CVantrelChangeUserDBBrowseDlg, CListBrowseDlg)

namespace
{
constexpr int IDC_UDB_BROWSE_TEXT = 1770;
constexpr int IDC_UDB_BROWSE_LIST = 2348;
} // namespace

BEGIN_MESSAGE_MAP(CVantrelChangeUserDBBrowseDlg, CListBrowseDlg)
ON_MESSAGE(WM_VANTREL_LIST_ROW_COUNT, OnListRowCount)
END_MESSAGE_MAP()

CVantrelChangeUserDBBrowseDlg::CVantrelChangeUserDBBrowseDlg(CWnd* parent, const CString& system,
                                                             const CString& library)
    : CListBrowseDlg(kTemplate, system, parent, IDC_UDB_BROWSE_LIST, RunState::Ignored, DoubleClick::Ignored),
      m_strLibrary(library)
{
}

CString CVantrelChangeUserDBBrowseDlg::LibrariesStatement()
{
    return "SELECT A.SYSTEM_TABLE_SCHEMA AS LIBNAME \r\nFROM QSYS2/SYSTABLES A \r\n WHERE A.SYSTEM_TABLE_NAME = "
           "'QAZKMSQL' AND SYSTEM_TABLE_SCHEMA NOT LIKE 'QZKMGUI%' ORDER BY 1";
}

BOOL CVantrelChangeUserDBBrowseDlg::DoInit()
{
    SetSmallIcon(kIcon);
    auto definition = std::make_unique<CVantrelQueryDefinition>(m_strSystemName, CString(), CString(), CString());
    definition->SetNumberOfRows(kRowLimit);
    definition->SetSQL(LibrariesStatement());
    definition->PrepareDefinition();
    MakeListManager(std::move(definition));
    m_list.Init(this);
    AttachList();
    Invalidate(TRUE);
    return CVantrelDlg::DoInit();
}

LRESULT CVantrelChangeUserDBBrowseDlg::OnListRowCount(WPARAM, LPARAM lParam)
{
    if (lParam == 1 && m_list.GetSafeHwnd())
    {
        m_strLibrary = m_list.GetItemText(0, 0);
        m_strLibrary.Trim();
        m_list.SelectAll();
    }
    return 0;
}

void CVantrelChangeUserDBBrowseDlg::InitResizeLayout(BOOL bFirstPass)
{
    m_grid.m_dRows = 10;
    m_grid.m_dColumns = 8;
    CVantrelDlg::InitResizeLayout(bFirstPass);
    const double r = m_dCurrentRow;
    PlaceInRows(IDC_UDB_BROWSE_TEXT, 0, Break(6), r, r + 2, bFirstPass);
    PlaceInRows(IDOK, Break(6), 1, r, r + 1, bFirstPass);
    PlaceInRows(IDCANCEL, Break(6), 1, r + 1, r + 2, bFirstPass);
    PlaceInRows(IDC_UDB_BROWSE_LIST, 0, 1, r + 2, m_grid.m_dRows, bFirstPass);
}

void CVantrelChangeUserDBBrowseDlg::OnOK()
{
    SetError(CString(), 0, 0, 0, FALSE, FALSE);
    const int row = m_list.GetSafeHwnd() ? m_list.GetNextItem(-1, LVNI_SELECTED) : -1;
    if (m_list.GetSafeHwnd() && m_list.GetSelectedCount() == 0)
    {
        SetError("You must select an item from this list before closing this window.", 0, 0, 0, FALSE, FALSE);
        return;
    }
    if (row < 0)
    {
        SetError("Nothing selected", 0, 0, 0, FALSE, FALSE);
        return;
    }
    m_strLibrary = m_list.GetItemText(row, 0);
    m_strLibrary.Trim();
    CVantrelDlg::OnOK();
}
