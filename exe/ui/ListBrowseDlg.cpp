#include "ListBrowseDlg.h"

#include "AppLog.h"
#include "CDataExchange.h"
#include "MessageMap.h"
#include "ODBCDataManager.h"
#include "ReportCatalogLink.h"
#include "SqlMessages.h"
#include "VantrelQueryDefinition.h"

IMPLEMENT_DYNAMIC(CListBrowseDlg, CVantrelDlg)

namespace
{
// Control ids are words.
constexpr UINT kLastControlId = 0xFFFF;
} // namespace

BEGIN_MESSAGE_MAP(CListBrowseDlg, CVantrelDlg)
// The list's id is the dialog's: the entry takes every control id and answers only for the list.
ON_NOTIFY_EX_RANGE(NM_DBLCLK, 0, kLastControlId, OnListDoubleClick)
ON_MESSAGE(WM_VANTREL_SQL_FINISHED, OnRowsArrived)
END_MESSAGE_MAP()

CListBrowseDlg::CListBrowseDlg(UINT templateId, const CString& system, CWnd* owner, UINT listId, RunState runState,
                               DoubleClick doubleClick)
    : CVantrelDlg(templateId, system, owner), m_nListId(listId), m_runState(runState), m_doubleClick(doubleClick)
{
}

CListBrowseDlg::~CListBrowseDlg()
{
    DropListQuery();
}

void CListBrowseDlg::DropListQuery()
{
    if (m_pManager)
        m_pManager->CloseCursor();
    m_pManager.reset();
    m_source = CODBCDialogDataSource(nullptr);
    m_pDefinition.reset();
}

CODBCDataManager& CListBrowseDlg::MakeListManager(std::unique_ptr<CVantrelQueryDefinition> definition,
                                                  int dataSourceKind)
{
    DropListQuery();
    m_pDefinition = std::move(definition);
    m_pManager = std::make_unique<CODBCDataManager>(m_pDefinition.get(), this, FALSE, dataSourceKind, CString(), FALSE,
                                                    FALSE, nullptr, nullptr, FALSE);
    m_source = CODBCDialogDataSource(m_pManager.get());
    return *m_pManager;
}

void CListBrowseDlg::AttachList()
{
    m_list.AttachDataManager(m_pManager.get(), &m_list, this);
}

void CListBrowseDlg::LayOutGrid(double rows, double columns, BOOL bFirstPass, std::initializer_list<GridPlace> places)
{
    m_grid.m_dRows = rows;
    m_grid.m_dColumns = columns;
    CVantrelDlg::InitResizeLayout(bFirstPass);
    const double r = m_dCurrentRow;
    for (const GridPlace& place : places)
        PlaceInRows(static_cast<int>(place.id), place.first / columns, place.last / columns, r + place.top,
                    r + place.bottom, bFirstPass);
}

void CListBrowseDlg::DoDataExchange(CDataExchange* pDX)
{
    CVantrelDlg::DoDataExchange(pDX);
    DDX_Control(pDX, static_cast<int>(m_nListId), m_list);
}

IDialogDataSource* CListBrowseDlg::GetDataManager()
{
    return m_runState == RunState::FollowsList && m_pManager ? &m_source : nullptr;
}

LRESULT CListBrowseDlg::OnRowsArrived(WPARAM wParam, LPARAM lParam)
{
    if (!m_pManager || !m_list.GetSafeHwnd())
        return 0;
    const LRESULT result = m_list.OnRunSQLThreadFinished(wParam, lParam);
    OnListRowsArrived();
    return result;
}

BOOL CListBrowseDlg::OnListDoubleClick(UINT id, NMHDR*, LRESULT* result)
{
    if (id != m_nListId || m_doubleClick == DoubleClick::Ignored)
        return FALSE;
    if (result)
        *result = 0;
    if (m_doubleClick == DoubleClick::Handled)
        OnListDoubleClicked();
    else if (!IsSQLRunning())
        OnOK();
    return TRUE;
}

bool CListBrowseDlg::RefusesOK(const char* function)
{
    SetError(CString(), 0, 0, 0, FALSE, FALSE);
    if (!GetSafeHwnd())
        return true;
    if (!IsBusy())
        return false;
    const CString text = CString("Interface already in use.") + function;
    SetError(text, 0, 0, 0, FALSE, FALSE);
    VANTREL_LOG(text, LOG_ERROR, function);
    return true;
}

CReportCatalogListPtr CListBrowseDlg::FindBrowseEntries(CVantrelQueryDefinition& definition,
                                                        const std::vector<CString>& collections, const CString& release)
{
    definition.SetOwnerWnd(this);
    definition.m_vecOfCollections = collections;
    definition.SetReportOSVRM(release);
    CReportCatalogFilter filter = definition.GetReportCatalogFilter();
    filter.m_strCategory = "JFB";
    return GetGraphCatalog(filter);
}
