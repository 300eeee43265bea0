#include "VantrelBrowseLibrariesDlg.h"

#include "AppLog.h"
#include "BusyGuard.h"
#include "CDataExchange.h"
#include "LibraryBrowseLink.h"
#include "ODBCDataManager.h"
#include "Quoting.h"
#include "SqlMessages.h"
#include "TextHelpers.h"
#include "VantrelQueryDefinition.h"

IMPLEMENT_DYNAMIC(CVantrelBrowseLibrariesDlg, CVantrelDlg)

namespace
{
constexpr int IDC_BRL_FILTER_LABEL = 3426;
constexpr int IDC_BRL_LINE = 1632;
constexpr UINT kIcon = 4673;
const char* const kFilterTip = "This value is the generic library name to use on this screen and controls which "
                               "individual libraries are shown.  \r\n\r\nUse blank (or *) to show all libraries.";
} // namespace

BEGIN_MESSAGE_MAP(CVantrelBrowseLibrariesDlg, CVantrelDlg)
ON_BN_CLICKED(CVantrelBrowseLibrariesDlg::kListButton, OnApply)
ON_MESSAGE(WM_VANTREL_SQL_FINISHED, OnRowsArrived)
END_MESSAGE_MAP()

CVantrelBrowseLibrariesDlg::CVantrelBrowseLibrariesDlg(const CString& system, const CString& filter, CWnd* parent)
    : CVantrelDlg(kTemplate, system, parent, FALSE), m_strFilter(filter)
{
}

CVantrelBrowseLibrariesDlg::~CVantrelBrowseLibrariesDlg()
{
    // The manager refers to the definition.
    m_pManager.reset();
    m_pDefinition.reset();
}

void CVantrelBrowseLibrariesDlg::Install()
{
    SetLibraryBrowser(
        [](CWnd* owner, const CString& system, const CString& filter, CString& library)
        {
            CVantrelBrowseLibrariesDlg dialog(system, filter, owner);
            VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "CVantrelBrowseLibrariesDlg::Install");
            const int result = static_cast<int>(dialog.DoModal());
            if (result == IDOK)
                library = dialog.GetSelectedLibrary();
            return result;
        });
}

bool CVantrelBrowseLibrariesDlg::IsValidFilter(const CString& filter)
{
    return filter.IsEmpty() || filter.Right(1) == "*";
}

CString CVantrelBrowseLibrariesDlg::LibrariesStatement(const CString& filter, const CString& orderBy)
{
    CString sql = "SELECT SCHEMA_NAME, SCHEMA_TEXT FROM QSYS2/SYSSCHEMAS ";
    CString prefix = filter;
    if (prefix.Right(1) == "*")
        prefix = prefix.Left(prefix.GetLength() - 1);
    // Typed text: a literal, whatever it holds.
    if (!prefix.IsEmpty())
        sql += "WHERE SCHEMA_NAME LIKE " + SqlLiteral(prefix + "%") + " ";
    return sql + "ORDER BY " + orderBy;
}

void CVantrelBrowseLibrariesDlg::DoDataExchange(CDataExchange* pDX)
{
    CVantrelDlg::DoDataExchange(pDX);
    DDX_Control(pDX, kList, m_list);
    DDX_Text(pDX, kFilterField, m_strFilter);
}

BOOL CVantrelBrowseLibrariesDlg::DoInit()
{
    SetSmallIcon(kIcon);
    const BOOL result = CVantrelDlg::DoInit();
    for (const int id : {IDC_BRL_FILTER_LABEL, kFilterField})
        AddToolTip(id, kFilterTip, 0);
    AddToolTip(kListButton, "This will display the list of libraries found matching the filter.", 0);
    m_list.Init(this);
    UpdateData(FALSE);
    OnApply();
    ClearLoadingMessage();
    return result;
}

void CVantrelBrowseLibrariesDlg::OnApply()
{
    SetError(CString(), 0, 0, 0, FALSE, FALSE);
    if (IsBusy())
    {
        SetError("Interface already in use.CVantrelBrowseLibrariesDlg::OnApply", 0, 0, 0, FALSE, FALSE);
        return;
    }
    CBusyGuard<CVantrelDlg> busy(this, FALSE);
    UpdateData(TRUE);
    m_strFilter = TrimUpper(m_strFilter);
    if (!IsValidFilter(m_strFilter))
    {
        SetError(kInvalidFilter, 0, kFilterField, 0, FALSE, FALSE);
        UpdateData(FALSE);
        return;
    }
    const CString orderBy = m_list.GetSortColumn() < 0 ? CString("SCHEMA_NAME ASC") : m_list.GetSortOrderByTerm();
    if (!m_pDefinition)
        m_pDefinition = std::make_unique<CVantrelQueryDefinition>(m_strSystemName, CString(), CString(), CString());
    m_pDefinition->SetSQL(LibrariesStatement(m_strFilter, orderBy));
    m_pDefinition->PrepareDefinition();
    if (m_pManager)
        m_list.ViewRefresh();
    else
    {
        m_pManager = std::make_unique<CODBCDataManager>(m_pDefinition.get(), this, FALSE, 0, CString(), FALSE, FALSE,
                                                        nullptr, nullptr, FALSE);
        m_list.AttachDataManager(m_pManager.get(), &m_list, this);
    }
    UpdateData(FALSE);
}

LRESULT CVantrelBrowseLibrariesDlg::OnRowsArrived(WPARAM wParam, LPARAM lParam)
{
    // The run's end reaches the dialog as the manager's owner: the list takes its rows.
    return m_pManager && m_list.GetSafeHwnd() ? m_list.OnRunSQLThreadFinished(wParam, lParam) : 0;
}

void CVantrelBrowseLibrariesDlg::InitResizeLayout(BOOL bFirstPass)
{
    m_grid.m_dRows = 15;
    m_grid.m_dColumns = 10;
    CVantrelDlg::InitResizeLayout(bFirstPass);
    const double r = m_dCurrentRow;
    PlaceInRows(IDC_BRL_FILTER_LABEL, 0, 0.2, r, r + 1, bFirstPass);
    PlaceInRows(kFilterField, 0.2, 0.4, r, r + 1, bFirstPass);
    PlaceInRows(kListButton, 0.4, 0.7, r, r + 1, bFirstPass);
    PlaceInRows(IDC_BRL_LINE, 0, 1, r + 1, r + 2, bFirstPass);
    PlaceInRows(kList, 0, 1, r + 2, r + 9, bFirstPass);
    PlaceInRows(IDOK, 0.7, 0.8, r + 9, r + 10, bFirstPass);
    PlaceInRows(IDCANCEL, 0.8, 0.9, r + 9, r + 10, bFirstPass);
}

void CVantrelBrowseLibrariesDlg::OnOK()
{
    SetError(CString(), 0, 0, 0, FALSE, FALSE);
    if (IsBusy())
    {
        SetError("Interface already in use.CVantrelBrowseLibrariesDlg::OnOK", 0, 0, 0, FALSE, FALSE);
        return;
    }
    UpdateData(TRUE);
    const int row = m_list.GetSafeHwnd() ? m_list.GetNextItem(-1, LVNI_SELECTED) : -1;
    if (row < 0 || m_list.GetSelectedCount() != 1)
    {
        SetError(kNoneSelected, 0, 0, 0, FALSE, FALSE);
        return;
    }
    m_strSelected = m_list.GetItemText(row, 0);
    m_strSelected.Trim();
    CVantrelDlg::OnOK();
}
