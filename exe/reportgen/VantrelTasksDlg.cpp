#include "VantrelTasksDlg.h"

#include "BusyGuard.h"
#include "CDataExchange.h"
#include "GridPlacement.h"
#include "RedrawLock.h"
#include "ReportGeneratorIds.h"
#include "VantrelWindowsScheduler.h"
#include "WindowRouting.h"

IMPLEMENT_DYNAMIC(CVantrelTasksDlg, CVantrelDlg)

using namespace ReportGeneratorIds;

namespace
{
enum TaskColumn
{
    kName,
    kProgram,
    kArguments,
    kNextRun,
    kLastRun,
    kEnabled
};
const char* const kHeadings[] = {"Task name", "EXE Path", "Parameters", "Next run", "Last run", "Enabled"};
constexpr const char* kPrefix = "ReportGenerator";
} // namespace

BEGIN_MESSAGE_MAP(CVantrelTasksDlg, CVantrelDlg)
ON_BN_CLICKED(kRemove, OnRemove)
ON_BN_CLICKED(kRemoveAll, OnRemoveAll)
ON_NOTIFY(LVN_ITEMCHANGED, kTasksList, OnTasksChanged)
END_MESSAGE_MAP()

CVantrelTasksDlg::CVantrelTasksDlg(CWnd* owner, CVantrelWindowsScheduler* scheduler)
    : CVantrelDlg(kTasksTemplate, CString(), owner, FALSE), m_pScheduler(scheduler)
{
}

void CVantrelTasksDlg::DoDataExchange(CDataExchange* pDX)
{
    CVantrelDlg::DoDataExchange(pDX);
    DDX_Control(pDX, kTasksList, m_wndTasks);
}

BOOL CVantrelTasksDlg::OnInitDialog()
{
    CVantrelDlg::OnInitDialog();
    for (int column = kName; column <= kEnabled; ++column)
        m_wndTasks.InsertColumn(column, kHeadings[column], LVCFMT_LEFT, column == kArguments ? 260 : 110);
    UpdateData(FALSE);
    ClearLoadingMessage();
    return TRUE;
}

void CVantrelTasksDlg::InitResizeLayout(BOOL bFirstPass)
{
    m_grid.m_dRows = 12;
    m_grid.m_dColumns = 6;
    CVantrelDlg::InitResizeLayout(bFirstPass);
    const double r = m_dCurrentRow;
    const auto place = [&](int id, double first, double last, double row, double height = 1)
    { PlaceInColumns(*this, id, first, last, r + row, bFirstPass, height); };
    place(kTasksNote, 0, 5, 0);
    place(IDOK, 5, 6, 0);
    place(kRemoveAll, 4, 5, 1);
    place(kRemove, 5, 6, 1);
    place(kTasksList, 0, 6, 2, 10);
}

BOOL CVantrelTasksDlg::DoInit()
{
    if (!CVantrelDlg::DoInit())
        return FALSE;
    {
        CRedrawLock redraw(&m_wndTasks);
        std::vector<CReportTaskInfo> tasks;
        CString error;
        // A listing that fails leaves the list empty; its text is not shown.
        if (m_pScheduler && m_pScheduler->GetTasks(CVantrelWindowsScheduler::kFolder, kPrefix, tasks, error))
            for (const CReportTaskInfo& task : tasks)
            {
                const int row = m_wndTasks.InsertItem(m_wndTasks.GetItemCount(), task.m_strName.GetString());
                m_wndTasks.SetItemText(row, kProgram, task.m_strProgram.GetString());
                m_wndTasks.SetItemText(row, kArguments, task.m_strArguments.GetString());
                m_wndTasks.SetItemText(row, kNextRun, task.m_strNextRun.GetString());
                m_wndTasks.SetItemText(row, kLastRun, task.m_strLastRun.GetString());
                m_wndTasks.SetItemText(row, kEnabled, task.m_bEnabled ? "1" : "0");
            }
    }
    UpdateButtons();
    return TRUE;
}

bool CVantrelTasksDlg::Begin(const char* handler)
{
    if (!GetSafeHwnd())
        return false;
    if (IsBusy())
    {
        ReportInterfaceInUse(this, __FILE__, __LINE__, handler);
        return false;
    }
    return true;
}

void CVantrelTasksDlg::RemoveRows(bool selectedOnly)
{
    {
        CRedrawLock redraw(&m_wndTasks);
        for (int row = m_wndTasks.GetItemCount() - 1; row >= 0; --row)
        {
            if (selectedOnly && !(m_wndTasks.GetItemState(row, LVIS_SELECTED) & LVIS_SELECTED))
                continue;
            CString error;
            if (m_pScheduler && m_pScheduler->DeleteTask(m_wndTasks.GetItemText(row, kName), error))
                m_wndTasks.DeleteItem(row);
        }
    }
    UpdateButtons();
}

void CVantrelTasksDlg::OnRemove()
{
    if (!Begin("CVantrelTasksDlg::OnRemove"))
        return;
    CBusyGuard<CVantrelTasksDlg> guard(this, FALSE);
    RemoveRows(true);
}

void CVantrelTasksDlg::OnRemoveAll()
{
    if (!Begin("CVantrelTasksDlg::OnRemoveAll"))
        return;
    CBusyGuard<CVantrelTasksDlg> guard(this, FALSE);
    RemoveRows(false);
}

void CVantrelTasksDlg::UpdateButtons()
{
    if (CWnd* remove = GetDlgItem(kRemove))
        remove->EnableWindow(m_wndTasks.GetSelectedCount() > 0);
    if (CWnd* removeAll = GetDlgItem(kRemoveAll))
        removeAll->EnableWindow(m_wndTasks.GetItemCount() > 0);
}

void CVantrelTasksDlg::OnTasksChanged(NMHDR* header, LRESULT* result)
{
    (void)header;
    if (result)
        *result = 0;
    UpdateButtons();
}
