#include "VorskerSelectJobDlg.h"

#include "AppLog.h"
#include "CDataExchange.h"
#include "CodeLookups.h"
#include "HostApiWrappers.h"
#include "HostNames.h"
#include "MessageMap.h"
#include "ODBCDataManager.h"
#include "SqlMessages.h"
#include "VantrelQueryDefinition.h"

IMPLEMENT_DYNAMIC(CVorskerSelectJobDlg, CVantrelDlg)

BEGIN_MESSAGE_MAP(CVorskerSelectJobDlg, CVantrelDlg)
ON_MESSAGE(WM_VANTREL_SQL_FINISHED, OnRowsArrived)
END_MESSAGE_MAP()

CVorskerSelectJobDlg::CVorskerSelectJobDlg(CWnd* parent, const CString& system, const CString& library,
                                           const CString& collection, UINT templateId)
    : CVantrelDlg(templateId, system, parent), m_strLibrary(library), m_strCollection(collection),
      m_nTemplateId(templateId)
{
}

CVorskerSelectJobDlg::~CVorskerSelectJobDlg()
{
    // The manager reads its definition while it closes its cursor: it goes first.
    if (m_pManager)
        m_pManager->CloseCursor();
    m_pManager.reset();
    m_pDefinition.reset();
}

CString CVorskerSelectJobDlg::BuildJobListStatement(const CString& library, bool withThread)
{
    return CString("SELECT DISTINCT NAME") + (withThread ? ", THREADID" : "") + " FROM " + library + "/" + kJobFile;
}

void CVorskerSelectJobDlg::DoDataExchange(CDataExchange* pDX)
{
    CVantrelDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VK_SELECT_JOB_LIST, m_list);
}

BOOL CVorskerSelectJobDlg::OnInitDialog()
{
    SetSmallIcon(IDI_VK_SELECT_JOB);
    const BOOL result = CVantrelDlg::OnInitDialog();
    m_list.SetSystem(m_strSystemName);
    m_list.Init(this);
    return result;
}

BOOL CVorskerSelectJobDlg::DoInit()
{
    if (!CVantrelDlg::DoInit())
        return FALSE;
    CVantrelRPC* session = GetRPCConnection();
    if (!session)
    {
        EndDialog(IDCANCEL);
        return FALSE;
    }
    // The library name enters the statement only as an object name.
    if (!IsValidObjectName(m_strLibrary, false) || !FileExists(session, m_strLibrary, kJobFile))
    {
        SetError(kMissingFile + CString(kJobFile), 0, 0, 0, FALSE, FALSE);
        EndDialog(IDCANCEL);
        return FALSE;
    }
    const CString sql = BuildJobListStatement(m_strLibrary, WithThread());
    // Whether there is nothing to choose or one job only is known before the list fills.
    LookupRows rows;
    if (!RunLookupQueryOnDataManager(m_strSystemName, sql, {}, 2, this, rows) || rows.rows.empty())
    {
        EndDialog(IDCANCEL);
        return FALSE;
    }
    if (rows.rows.size() == 1)
    {
        m_strSelectedJob = rows.Value(0, "NAME");
        m_strSelectedThread = WithThread() ? CString(rows.Value(0, "THREADID")).Trim() : CString();
        EndDialog(IDOK);
        return FALSE;
    }
    m_pDefinition = std::make_unique<CVantrelQueryDefinition>(m_strSystemName, m_strLibrary, kJobFile, m_strCollection);
    m_pDefinition->SetOwnerWnd(this);
    m_pDefinition->m_strMemberName = m_strCollection;
    m_pDefinition->SetSQL(sql);
    m_pManager = std::make_unique<CODBCDataManager>(m_pDefinition.get(), this, FALSE, 0, CString(), FALSE, FALSE,
                                                    nullptr, nullptr, FALSE);
    m_source = CODBCDialogDataSource(m_pManager.get());
    m_list.AttachDataManager(m_pManager.get(), &m_list, this);
    ClearLoadingMessage();
    return TRUE;
}

LRESULT CVorskerSelectJobDlg::OnRowsArrived(WPARAM wParam, LPARAM lParam)
{
    if (!m_pManager || !m_list.GetSafeHwnd())
        return 0;
    const LRESULT result = m_list.OnRunSQLThreadFinished(wParam, lParam);
    if (m_list.GetItemCount() > 0 && m_list.GetSelectedCount() == 0)
        m_list.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    return result;
}

void CVorskerSelectJobDlg::OnOK()
{
    const int row = m_list.GetSafeHwnd() ? m_list.GetNextItem(-1, LVNI_SELECTED) : -1;
    if (row < 0)
    {
        SetError(kSelectItem, 0, 0, 0, FALSE, FALSE);
        return;
    }
    m_strSelectedJob = GetListCellText(&m_list, row, 0);
    m_strSelectedThread = WithThread() ? GetListCellText(&m_list, row, 1).Trim() : CString();
    CVantrelDlg::OnOK();
}

void CVorskerSelectJobDlg::InitResizeLayout(BOOL bFirstPass)
{
    constexpr double rows = 12;
    constexpr double columns = 8;
    m_grid.m_dRows = rows;
    m_grid.m_dColumns = columns;
    CVantrelDlg::InitResizeLayout(bFirstPass);
    const double r = m_dCurrentRow;
    const auto place = [&](UINT id, double first, double last, double top, double bottom)
    { PlaceInRows(static_cast<int>(id), first / columns, last / columns, r + top, r + bottom, bFirstPass); };
    place(IDOK, 4, 6, 0, 1);
    place(IDCANCEL, 6, 8, 0, 1);
    place(IDC_VK_SELECT_JOB_LIST, 0, 8, 1, rows);
}
