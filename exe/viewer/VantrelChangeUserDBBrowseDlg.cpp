#include "VantrelChangeUserDBBrowseDlg.h"

#include "CDataExchange.h"
#include "ODBCDataManager.h"
#include "SqlMessages.h"
#include "UiIds.h"
#include "VantrelQueryDefinition.h"

IMPLEMENT_DYNAMIC(CVantrelChangeUserDBBrowseDlg, CVantrelDlg)

namespace
{
constexpr int IDC_UDB_BROWSE_TEXT = 1770;
constexpr int IDC_UDB_BROWSE_LIST = 2348;
} // namespace

BEGIN_MESSAGE_MAP(CVantrelChangeUserDBBrowseDlg, CVantrelDlg)
ON_MESSAGE(WM_VANTREL_LIST_ROW_COUNT, OnListRowCount)
ON_MESSAGE(WM_VANTREL_SQL_FINISHED, OnRowsArrived)
END_MESSAGE_MAP()

CVantrelChangeUserDBBrowseDlg::CVantrelChangeUserDBBrowseDlg(CWnd* parent, const CString& system,
                                                             const CString& library)
    : CVantrelDlg(kTemplate, system, parent, FALSE), m_strLibrary(library)
{
}

CVantrelChangeUserDBBrowseDlg::~CVantrelChangeUserDBBrowseDlg()
{
    // The manager refers to the definition.
    m_pManager.reset();
    m_pDefinition.reset();
}

CString CVantrelChangeUserDBBrowseDlg::LibrariesStatement()
{
    return "SELECT A.SYSTEM_TABLE_SCHEMA AS LIBNAME \r\nFROM QSYS2/SYSTABLES A \r\n WHERE A.SYSTEM_TABLE_NAME = "
           "'QAZKMSQL' AND SYSTEM_TABLE_SCHEMA NOT LIKE 'QZKMGUI%' ORDER BY 1";
}

void CVantrelChangeUserDBBrowseDlg::DoDataExchange(CDataExchange* pDX)
{
    CVantrelDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_UDB_BROWSE_LIST, m_list);
}

BOOL CVantrelChangeUserDBBrowseDlg::DoInit()
{
    SetSmallIcon(kIcon);
    m_pDefinition = std::make_unique<CVantrelQueryDefinition>(m_strSystemName, CString(), CString(), CString());
    m_pDefinition->SetNumberOfRows(kRowLimit);
    m_pDefinition->SetSQL(LibrariesStatement());
    m_pDefinition->PrepareDefinition();
    m_pManager = std::make_unique<CODBCDataManager>(m_pDefinition.get(), this, FALSE, 0, CString(), FALSE, FALSE,
                                                    nullptr, nullptr, FALSE);
    m_list.Init(this);
    m_list.AttachDataManager(m_pManager.get(), &m_list, this);
    Invalidate(TRUE);
    return CVantrelDlg::DoInit();
}

LRESULT CVantrelChangeUserDBBrowseDlg::OnRowsArrived(WPARAM wParam, LPARAM lParam)
{
    // The run's end reaches the dialog as the manager's owner: the list takes its rows.
    return m_pManager && m_list.GetSafeHwnd() ? m_list.OnRunSQLThreadFinished(wParam, lParam) : 0;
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
