#include "VantrelConnectionStatusListView.h"

#include "AppLog.h"
#include "CCmdUI.h"
#include "CMenu.h"
#include "CommandStatusText.h"
#include "ConnectionStatusHost.h"
#include "ConnectionStatusRows.h"
#include "ConnectionsIds.h"
#include "ConnectionsResourceIds.h"
#include "HostNames.h"
#include "ListColumnClipboard.h"
#include "ODBCConnectionCopy.h"
#include "RPCSessionCopy.h"
#include "VantrelConnPropertiesDlg.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelRPCMgr.h"
#include "WindowRouting.h"

#include "Cursor.h"

#include <cstdlib>

IMPLEMENT_DYNCREATE(CVantrelConnectionStatusListView, CVirtualListView)

BEGIN_MESSAGE_MAP(CVantrelConnectionStatusListView, CVirtualListView)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_LBUTTONDBLCLK()
ON_WM_RBUTTONDOWN()
ON_COMMAND(ID_CONNSTATUS_PROPERTIES, OnShowProperties)
ON_COMMAND(ID_QUEUE_JOB_LOG, OnShowJobLog)
ON_UPDATE_COMMAND_UI(ID_QUEUE_JOB_LOG, OnUpdateShowJobLog)
ON_COMMAND(ID_QUEUE_ACTIVE_JOBS, OnViewActiveJobs)
ON_COMMAND(ID_QUEUE_ALL_JOBS, OnViewAllJobs)
ON_COMMAND(ID_QUEUE_COPY, OnCopyLastCommands)
END_MESSAGE_MAP()

namespace
{
struct StatusColumn
{
    const char* heading;
    int format;
};
constexpr StatusColumn kStatusColumns[kStatusColumnCount] = {
    {"System", LVCFMT_LEFT},      {"Type", LVCFMT_LEFT},         {"Connection index", LVCFMT_RIGHT},
    {"Description", LVCFMT_LEFT}, {"Status", LVCFMT_LEFT},       {"Job", LVCFMT_LEFT},
    {"Last used", LVCFMT_LEFT},   {"Last command", LVCFMT_LEFT}, {"ODBC DM", LVCFMT_LEFT},
    {"Env handle", LVCFMT_LEFT},  {"Conn handle", LVCFMT_LEFT},  {"Stmt handle", LVCFMT_LEFT},
};
constexpr int kQualifiedJobChars = 26;
constexpr int kActiveJobsMinRelease = 720;
const char* const kStatusCaption = "KVD Vantrel for Halvos";

} // namespace

CVantrelConnectionStatusListView::CVantrelConnectionStatusListView() : m_util(this)
{
    m_strSortKey = "KVD.Halvos.Network\\3RD PARTY EXTENSIONS\\KVD.PEX\\DataViewer\\CVantrelConnectionStatusListView";
}

CVantrelConnectionStatusListView::~CVantrelConnectionStatusListView() = default;

UINT CVantrelConnectionStatusListView::GetContextMenuId() const
{
    return IDR_LIST_VIEW_MENU;
}

BOOL CVantrelConnectionStatusListView::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!CVirtualListView::PreCreateWindow(cs))
        return FALSE;
    // A plain list whose rows hold their texts.
    cs.style &= ~static_cast<DWORD>(LVS_OWNERDATA | LVS_OWNERDRAWFIXED);
    return TRUE;
}

int CVantrelConnectionStatusListView::OnCreate(LPCREATESTRUCT create)
{
    if (CVirtualListView::OnCreate(create) == -1)
        return -1;
    AddImage(IDI_CONNECTION_STATUS_LIVE, TRUE);
    AddImage(IDI_CONNECTION_STATUS_OTHER, TRUE);
    GetConnectionStatusHost().SetConnectionStatusFrame(GetParentFrame());
    return 0;
}

void CVantrelConnectionStatusListView::OnDestroy()
{
    m_bClosing = TRUE;
    m_bListDestroying = TRUE;
    GetConnectionStatusHost().SetConnectionStatusFrame(nullptr);
    CVirtualListView::OnDestroy();
}

void CVantrelConnectionStatusListView::OnInitialUpdate()
{
    CVirtualListView::OnInitialUpdate();
    if (GetColumnCount() == 0)
        AddColumns();
    FillList();
    GetListCtrl().EnsureVisible(0, FALSE);
}

void CVantrelConnectionStatusListView::AddColumns()
{
    for (const StatusColumn& column : kStatusColumns)
        AddColumn(column.heading, column.format);
}

void CVantrelConnectionStatusListView::FillList()
{
    CListCtrl& list = GetListCtrl();
    GetTopIndex();
    GetLastVisibleIndex();
    BeginFill();
    list.DeleteAllItems();

    std::vector<CRPCSessionCopy> sessions;
    CVantrelRPCMgr::GetConnectionCopies(CString(), sessions);
    std::vector<CODBCConnectionCopy> records;
    CVantrelDBConnectionMap::GetConnectionCopies(CString(), records, "CVantrelConnectionStatusListView::FillList");
    const std::vector<ConnectionStatusRow> rows = BuildConnectionStatusRows(sessions, records);
    for (size_t index = 0; index < rows.size(); ++index)
    {
        const int row = static_cast<int>(index);
        const ConnectionStatusRow& cells = rows[index];
        list.InsertItem(row, cells[kStatusSystem].GetString(), 0);
        for (int column = 1; column < kStatusColumnCount; ++column)
            list.SetItemText(row, column, cells[static_cast<size_t>(column)].GetString());
    }
    SizeColumns();
    EndFill(FALSE);
    SizeColumns();
}

int CVantrelConnectionStatusListView::FirstSelectedRow()
{
    return GetListCtrl().GetNextItem(-1, LVNI_SELECTED);
}

BOOL CVantrelConnectionStatusListView::GetSelectedJob(CString& system, CString& name, CString& user, CString& number,
                                                      BOOL& flag, int row)
{
    if (row < 0)
        row = FirstSelectedRow();
    if (row < 0)
        return FALSE;
    CListCtrl& list = GetListCtrl();
    system = list.GetItemText(row, kStatusSystem);
    const CString job = list.GetItemText(row, kStatusJob);
    user.Empty();
    number.Empty();
    if (job.GetLength() == kQualifiedJobChars)
    {
        CommandStatusText::SplitQualifiedJob(job, name, user, number);
        name.Trim();
        name.MakeUpper();
        user.Trim();
        user.MakeUpper();
    }
    else
        name = job;
    flag = FALSE;
    return TRUE;
}

void CVantrelConnectionStatusListView::OnLButtonDblClk(UINT, CPoint)
{
    Default();
    OnShowProperties();
}

void CVantrelConnectionStatusListView::OnRButtonDown(UINT nFlags, CPoint point)
{
    CVirtualListView::OnRButtonDown(nFlags, point);
    if (FirstSelectedRow() < 0)
        return;
    CMenu menu;
    if (!menu.LoadMenu(IDR_CONNECTION_STATUS_MENU))
        return;
    CMenu* popup = menu.GetSubMenu(0);
    if (!popup)
        return;
    m_util.AddBookmarksMenu(popup, CString(), CString(), 5);
    CPoint cursor;
    GetCursorPos(&cursor);
    TrackContextMenu(popup, this, cursor.x, cursor.y, FALSE, FALSE);
}

void CVantrelConnectionStatusListView::OnShowProperties()
{
    const int row = FirstSelectedRow();
    if (row < 0)
        return;
    CListCtrl& list = GetListCtrl();
    const CString system = list.GetItemText(row, kStatusSystem);
    const CString type = list.GetItemText(row, kStatusType);
    const int number = std::atoi(list.GetItemText(row, kStatusIndex).GetString());
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "CVantrelConnectionStatusListView::OnShowProperties");
    CVantrelConnPropertiesDlg dialog(type, system, number, this);
    dialog.DoModal();
}

void CVantrelConnectionStatusListView::OnShowJobLog()
{
    const int row = FirstSelectedRow();
    if (row < 0)
        return;
    CListCtrl& list = GetListCtrl();
    if (list.GetItemText(row, kStatusSystem).IsEmpty() || list.GetItemText(row, kStatusJob).IsEmpty())
        return;
    CString system;
    CString name;
    CString user;
    CString number;
    BOOL flag = FALSE;
    if (!GetSelectedJob(system, name, user, number, flag, row) ||
        !GetConnectionStatusHost().OpenJobLog(system, name, user, number))
        SetError("Job log not available", 0);
}

void CVantrelConnectionStatusListView::OnUpdateShowJobLog(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(GetListCtrl().GetSelectedCount() == 1);
}

void CVantrelConnectionStatusListView::ViewWRKACTJOBHelper(const CString& filter)
{
    const int row = FirstSelectedRow();
    if (row < 0)
        return;
    CListCtrl& list = GetListCtrl();
    const CString system = list.GetItemText(row, kStatusSystem);
    CString error;
    CVantrelRPC* session = CVantrelRPCMgr::GetConnection(system, this, error, 0);
    if (!session)
        return;
    if (std::atoi(GetServerVRM(session).GetString()) <= kActiveJobsMinRelease - 1)
    {
        MsgBox(this, "This feature requires Halvos 7.2+", MB_OK | MB_ICONINFORMATION, kStatusCaption);
        return;
    }
    CString lastCommand = list.GetItemText(row, kStatusLastCommand);
    lastCommand.MakeUpper();
    CString job = list.GetItemText(row, kStatusJob);
    if (job.IsEmpty())
        job = CVantrelRPCMgr::GetHostJob(system, 2);
    CString name;
    CString user;
    CString number;
    const int jobAt = lastCommand.Find("JOB(");
    const int jobEnd = jobAt >= 0 ? lastCommand.Find(')', jobAt + 4) : -1;
    if (lastCommand.Find("SBMJOB") >= 0 && jobEnd > jobAt)
        name = lastCommand.Mid(jobAt + 4, jobEnd - jobAt - 4);
    else
        CommandStatusText::SplitQualifiedJob(job, name, user, number);
    GetConnectionStatusHost().WorkWithJobs(name, user, number, filter, system, TRUE);
}

void CVantrelConnectionStatusListView::OnCopyLastCommands()
{
    CopyColumnToClipboard(kStatusLastCommand);
}

void CVantrelConnectionStatusListView::CopyColumnToClipboard(int column)
{
    CopyListColumnToClipboard(*this, column, m_copyOptions, TRUE);
}
