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

IMPLEMENT_DYNAMIC(CVorskerSelectJobDlg, CListBrowseDlg)

CVorskerSelectJobDlg::CVorskerSelectJobDlg(CWnd* parent, const CString& system, const CString& library,
                                           const CString& collection, UINT templateId)
    : CListBrowseDlg(templateId, system, parent, IDC_VK_SELECT_JOB_LIST, RunState::FollowsList, DoubleClick::Ignored),
      m_strLibrary(library), m_strCollection(collection), m_nTemplateId(templateId)
{
}

CString CVorskerSelectJobDlg::BuildJobListStatement(const CString& library, bool withThread)
{
    return CString("SELECT DISTINCT NAME") + (withThread ? ", THREADID" : "") + " FROM " + library + "/" + kJobFile;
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
    auto definition =
        std::make_unique<CVantrelQueryDefinition>(m_strSystemName, m_strLibrary, kJobFile, m_strCollection);
    definition->SetOwnerWnd(this);
    definition->m_strMemberName = m_strCollection;
    definition->SetSQL(sql);
    MakeListManager(std::move(definition));
    AttachList();
    ClearLoadingMessage();
    return TRUE;
}

void CVorskerSelectJobDlg::OnListRowsArrived()
{
    if (m_list.GetItemCount() > 0 && m_list.GetSelectedCount() == 0)
        m_list.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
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
    LayOutGrid(12, 8, bFirstPass, {{IDOK, 4, 6, 0, 1}, {IDCANCEL, 6, 8, 0, 1}, {IDC_VK_SELECT_JOB_LIST, 0, 8, 1, 12}});
}
