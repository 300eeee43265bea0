#include "ActiveJobPageLocks.h"

#include "ActiveJobPageIds.h"
#include "ActiveJobSheet.h"
#include "AppLog.h"
#include "BusyGuard.h"
#include "ConnectionListHost.h"
#include "MainFrameLink.h"
#include "ODBCDataManager.h"
#include "ObjectSheetOpener.h"
#include "Quoting.h"
#include "VantrelQueryDefinition.h"

IMPLEMENT_DYNAMIC(CActiveJobPageLocks, CActiveJobPage)

BEGIN_MESSAGE_MAP(CActiveJobPageLocks, CActiveJobPage)
ON_BN_CLICKED(CActiveJobPageLocks::kProperties, OnObjectProperties)
ON_BN_CLICKED(CActiveJobPageLocks::kWorkWithLocks, OnWorkWithObjectLocks)
ON_BN_CLICKED(CActiveJobPageLocks::kWorkWithObject, OnWorkWithObject)
ON_BN_CLICKED(CActiveJobPageLocks::kWorkWithTable, OnWorkWithTable)
ON_NOTIFY(LVN_ITEMCHANGED, ActiveJobIds::kList, OnListChanged)
ON_NOTIFY(NM_CLICK, ActiveJobIds::kList, OnListChanged)
END_MESSAGE_MAP()

CActiveJobPageLocks::CActiveJobPageLocks(const CString& system, const CActiveJobRecord* record, BOOL threadScope)
    : CActiveJobPage(nullptr, system, record, threadScope, threadScope ? kThreadTemplate : kJobTemplate)
{
}

CActiveJobPageLocks::~CActiveJobPageLocks()
{
    ReleaseLocksQuery();
}

void CActiveJobPageLocks::ReleaseLocksQuery()
{
    ReleaseListReport(m_list);
}

CString CActiveJobPageLocks::LocksStatement(const CString& qualifiedJob, BOOL threadScope)
{
    return "SELECT OBJECT_NAME, OBJECT_LIBRARY, OBJECT_TYPE, OBJECT_ATTRIBUTE, LOCK_STATE, LOCK_STATUS, LOCK_COUNT, "
           "LOCK_SCOPE, MEMBER_LOCKS, MEMBER_NAME, MEMBER_LOCK_TYPE, ASP_NAME, ASP_NUMBER FROM TABLE(QSYS2 / "
           "JOB_LOCK_INFO(" +
           SqlLiteral(qualifiedJob) + "))" +
           (threadScope ? " WHERE LOCK_SCOPE = 'THREAD' " : " WHERE LOCK_SCOPE <> 'THREAD' ") +
           " ORDER BY OBJECT_NAME ";
}

CActiveJobPageLocks::Enabling CActiveJobPageLocks::EnablingFor(int selected, const CString& type)
{
    Enabling enabling;
    if (selected != 1)
        return enabling;
    const bool object = type != "*MEM" && type != "QDDS";
    enabling.properties = enabling.objectLocks = enabling.objects = object;
    enabling.tables = type == "*FILE";
    return enabling;
}

BOOL CActiveJobPageLocks::OnInitDialog()
{
    // The list first, so that the page's layout places it.
    if (!m_list.GetSafeHwnd() && m_list.SubclassDlgItem(ActiveJobIds::kList, this))
        m_list.Init(this);
    return CActiveJobPage::OnInitDialog();
}

BOOL CActiveJobPageLocks::Refresh()
{
    if (!GetJobSheet() || !CActiveJobPage::Refresh())
        return FALSE;
    const CString statement = LocksStatement(m_strJobNumber + "/" + m_strJobUser + "/" + m_strJobName, m_bThreadScope);
    ReleaseLocksQuery();
    m_pDefinition = new CVantrelQueryDefinition(m_strSystemName, CString(), CString(), CString());
    if (!SetReportSQL(statement))
        m_pDefinition->SetNewSQL(statement);
    m_pDataManager =
        new CODBCDataManager(m_pDefinition, this, FALSE, 0, CString(), TRUE, FALSE, nullptr, nullptr, FALSE);
    if (m_list.GetSafeHwnd())
        m_list.AttachDataManager(m_pDataManager, &m_list, this);
    UpdateControlVisibility();
    return TRUE;
}

bool CActiveJobPageLocks::SelectedObject(CString& object, CString& library, CString& type)
{
    if (!m_list.GetSafeHwnd() || m_list.GetSelectedCount() != 1)
        return false;
    const int row = m_list.GetNextItem(-1, LVNI_SELECTED);
    if (row < 0)
        return false;
    object = CString(GetListCellText(&m_list, row, 0)).Trim();
    library = CString(GetListCellText(&m_list, row, 1)).Trim();
    type = CString(GetListCellText(&m_list, row, 2)).Trim();
    return true;
}

void CActiveJobPageLocks::UpdateControlVisibility()
{
    UpdateData(TRUE);
    CActiveJobPage::UpdateControlVisibility();
    CString object, library, type;
    const bool one = SelectedObject(object, library, type);
    const Enabling enabling =
        EnablingFor(one ? 1 : static_cast<int>(m_list.GetSafeHwnd() ? m_list.GetSelectedCount() : 0), type);
    for (const auto& [id, on] :
         {std::pair{kProperties, enabling.properties}, std::pair{kWorkWithLocks, enabling.objectLocks},
          std::pair{kWorkWithObject, enabling.objects}, std::pair{kWorkWithTable, enabling.tables}})
        if (CWnd* button = GetDlgItem(static_cast<int>(id)))
            button->EnableWindow(on);
}

void CActiveJobPageLocks::OnListChanged(NMHDR*, LRESULT* result)
{
    *result = 0;
    if (!GetSafeHwnd())
        return;
    if (RefuseWhenBusy("CActiveJobPageLocks::OnListSelectionChanged"))
        return;
    CBusyGuard<CAppPropertyPage> busy(this, FALSE);
    UpdateControlVisibility();
}

void CActiveJobPageLocks::OnObjectProperties()
{
    CString object, library, type;
    if (IsBusy_GetSelection() < 0 || !SelectedObject(object, library, type))
        return;
    CBusyGuard<CAppPropertyPage> busy(this, FALSE);
    VANTREL_LOG("OpenPropertySheet", LOG_DEBUG, "CActiveJobPageLocks::OnObjectProperties");
    OpenObjectPropertiesSheet(this, GetMainFrame(), &m_mapSheets, m_strSystemName, library, object, type);
}

void CActiveJobPageLocks::OpenPane(SystemPaneKind kind)
{
    CString object, library, type;
    if (IsBusy_GetSelection() < 0 || !SelectedObject(object, library, type))
        return;
    if (kind == SystemPaneKind::Tables && type != "*FILE")
        return;
    CBusyGuard<CAppPropertyPage> busy(this, FALSE);
    SystemPaneRequest request;
    request.m_kind = kind;
    request.m_strSystem = m_strSystemName;
    request.m_strLibrary = library;
    // The tables pane takes the file as its table filter, without a type.
    if (kind == SystemPaneKind::Tables)
        request.m_strFilter = object;
    else
    {
        request.m_strObject = object;
        request.m_strType = type;
    }
    GetConnectionListHost().OpenSystemPane(request);
}

void CActiveJobPageLocks::InitResizeLayout(BOOL bFirstPass)
{
    CActiveJobPage::InitResizeLayout(bFirstPass);
    int column = 4;
    for (UINT id : {kProperties, kWorkWithObject, kWorkWithTable, kWorkWithLocks})
    {
        if (GetDlgItem(static_cast<int>(id)))
            PlaceInCells(id, column, column, m_dCurrentRow, bFirstPass);
        ++column;
    }
    PlaceInRows(ActiveJobIds::kList, 0, 1, m_dCurrentRow + 1, m_grid.m_dRows, bFirstPass);
}
