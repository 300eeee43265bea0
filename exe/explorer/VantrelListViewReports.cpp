// The explorer list as the report openers' host, and its report, table and merged-table
// commands: each runs behind the list's busy check and guard.
#include "VantrelListView.h"

#include "AppWndLink.h"
#include "BusyGuard.h"
#include "ExplorerReportIds.h"
#include "ExplorerReportOpener.h"
#include "ExplorerRowOpener.h"
#include "ExplorerTableReports.h"
#include "Hook.h"
#include "MainFrameLink.h"
#include "VantrelComponentDoc.h"

#include <algorithm>
#include <iterator>

namespace
{
platform::Hook<void(CVantrelListView&, int, int)>& TableOpenerHook()
{
    static platform::Hook<void(CVantrelListView&, int, int)> hook;
    return hook;
}

constexpr UINT kOpenMergedTable = 33374;
constexpr UINT kCreateMergedTable = 33375;
constexpr UINT kOpenTablesRangeFirst = 36100;
constexpr UINT kOpenTablesRangeLast = 36599;

// A command that opens the selection's tables: the kind, and the data viewer -2 (a new one).
struct OpenTablesRow
{
    UINT id;
    int kind;
};

const OpenTablesRow kOpenTablesRows[] = {
    {33836, 0}, {33837, 1}, {33838, 2}, {33206, 3}, {33839, 3},
};

// The catalogue report ranges and the handler name a busy list reports.
struct ReportCommandRange
{
    int first;
    int last;
    const char* handler;
};

const ReportCommandRange kReportCommandRanges[] = {
    {ID_USER_REPORT_BASE, ID_USER_REPORT_LAST, "CVantrelListView::OnOpenUserReport"},
    {ID_USER_GRAPH_BASE, ID_USER_GRAPH_LAST, "CVantrelListView::OnOpenUserGraph"},
    {ID_SUMMARY_GRAPH_BASE, ID_SUMMARY_GRAPH_LAST, "CVantrelListView::OnOpenSummaryGraph"},
    {ID_SUMMARY_REPORT_BASE, ID_SUMMARY_REPORT_LAST, "CVantrelListView::OnOpenSummaryReport"},
};

const int kTableReportIds[] = {
    ID_TABLE_INDEXES_PANE,    ID_TABLE_INDEXES_ADVISED,    ID_TABLE_FAMILY_INDEXES_ADVISED, ID_TABLE_CURRENT_INDEXES,
    ID_TABLE_GENERATE_SQL,    ID_TABLE_MTI_INFO,           ID_TABLE_CONSTRAINT_COLUMNS,     ID_TABLE_CONSTRAINTS,
    ID_TABLE_COLUMNS,         ID_TABLE_DB_RELATIONS,
};
} // namespace

void CVantrelListView::SetTableOpener(TableOpener opener)
{
    TableOpenerHook().Set(std::move(opener));
}

bool CVantrelListView::HasTableOpener()
{
    return static_cast<bool>(TableOpenerHook().Get());
}

void CVantrelListView::OpenMergedTables(int kind, int index)
{
    if (!IsValid() || RefuseWhenBusy("CVantrelListView::OpenMergedTables"))
        return;
    CBusyGuard<CVantrelListView> guard(this, FALSE);
    if (const auto opener = TableOpenerHook().Get())
        opener(*this, kind, index);
    else
        CExplorerRowOpener(*this).OpenMergedTables(kind, index);
}

bool CVantrelListView::ReportCommand(UINT id, bool run)
{
    const int number = static_cast<int>(id);
    if (const auto row = std::find_if(std::begin(kOpenTablesRows), std::end(kOpenTablesRows),
                                      [id](const OpenTablesRow& r) { return r.id == id; });
        row != std::end(kOpenTablesRows))
    {
        if (run)
            OpenMergedTables(row->kind, -2);
        return true;
    }
    if (id >= kOpenTablesRangeFirst && id <= kOpenTablesRangeLast)
    {
        const int offset = number - static_cast<int>(kOpenTablesRangeFirst);
        if (run)
            OpenMergedTables(offset / 100, offset % 100);
        return true;
    }
    const auto range = std::find_if(std::begin(kReportCommandRanges), std::end(kReportCommandRanges),
                                    [number](const ReportCommandRange& r) { return number >= r.first && number <= r.last; });
    const bool tableReport = std::find(std::begin(kTableReportIds), std::end(kTableReportIds), number) !=
                             std::end(kTableReportIds);
    const char* handler = range != std::end(kReportCommandRanges) ? range->handler
                          : id == kOpenMergedTable         ? "CVantrelListView::OnOpenMergedTable"
                          : id == kCreateMergedTable       ? "CVantrelListView::OnCreateMergedTable"
                          : tableReport                    ? "CVantrelListView::TableReportHelper"
                                                           : nullptr;
    if (!handler)
        return false;
    if (!run || !IsValid() || RefuseWhenBusy(handler))
        return true;
    CBusyGuard<CVantrelListView> guard(this, FALSE);
    if (range != std::end(kReportCommandRanges))
    {
        CExplorerReportOpener opener(*this);
        opener.OpenMultiCollectionReport(number, CExplorerReportOpener::RangeBase(number), -1, false, nullptr);
        m_vecCollections = opener.m_vecCollections;
        m_vecAnalysisOutputs = opener.m_vecAnalysisOutputs;
        m_strCombinedStart = opener.m_strCombinedStart;
        m_strCombinedEnd = opener.m_strCombinedEnd;
    }
    else if (id == kOpenMergedTable)
        CExplorerRowOpener(*this).OnOpenMergedTable();
    else if (id == kCreateMergedTable)
        CExplorerRowOpener(*this).OnCreateMergedTable();
    else
        CExplorerTableReports(*this).TableReportHelper(number);
    return true;
}

std::vector<CFolder*> CVantrelListView::GetSelectedFolders()
{
    std::vector<CFolder*> folders;
    std::vector<int> rows;
    GetSelectedRows(rows);
    for (const int row : rows)
        folders.push_back(GetFolderAt(row));
    return folders;
}

bool CVantrelListView::IsListReady()
{
    return IsValid() && !IsListBusy();
}

CString CVantrelListView::GetDocumentSystemName()
{
    if (auto* document = dynamic_cast<CVantrelComponentDoc*>(GetDocument()))
        return document->m_strSystemName;
    return m_strSystemName;
}

void CVantrelListView::SetMainMessage(const CString& text)
{
    if (CVantrelAppWndLink* app = GetAppWnd())
        app->ShowMessageBarText(text, GetSafeHwnd(), 0);
}

CMainFrameLink* CVantrelListView::GetDataViewerForReport(const CString& system, int number, const CString& connection,
                                                         const CString& collectionSystem, const CString& library,
                                                         int componentType)
{
    CVantrelAppWndLink* app = GetAppWnd();
    return app ? app->GetDataViewerForReport(system, number, connection, collectionSystem, library, componentType)
               : nullptr;
}

CMainFrameLink* CVantrelListView::CreateNewDataViewer(const CString& system, const CString& connection,
                                                      const CString& collectionSystem, const CString& library,
                                                      int componentType)
{
    CVantrelAppWndLink* app = GetAppWnd();
    return app ? app->CreateNewDataViewer(system, connection, collectionSystem, library, componentType, 1) : nullptr;
}
