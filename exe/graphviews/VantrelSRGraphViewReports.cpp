// Reports from a graph: the drill-down reports of the context menu, the report again in
// another data viewer, the report over the library's previous or next collection, and over the
// collection its statement names.
#include "VantrelSRGraphView.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "BusyGuard.h"
#include "ComponentTypes.h"
#include "GraphCommandIds.h"
#include "MainFrm.h"
#include "NumberText.h"
#include "ODBCDataManager.h"
#include "VantrelGraphNewDataManager.h"
#include "VantrelQueryDefinition.h"

namespace
{
// A value quoted for the statement, its quotes doubled.
CString Quoted(CString value)
{
    value.Replace("'", "''");
    return "'" + value + "'";
}
} // namespace

void CVantrelSRGraphView::OnOpenDetailReport(UINT id)
{
    if (!IsValid() || IsConnectionBusy())
    {
        ReportConnectionInUse("drill-down");
        return;
    }
    CBusyGuard<CVantrelSRGraphView> guard(this, FALSE);
    VANTREL_LOG("CVantrelSRGraphView::OnOpenDetailReport " + m_strMenuComponent + " - " + IntToString(static_cast<int>(id)),
                LOG_DEBUG, "CVantrelSRGraphView::OnOpenDetailReport");
    // A report of a related collection's submenu belongs to that collection's definition.
    CVantrelQueryDefinition* definition = GetMenuDefinition();
    CVantrelGraphNewDataManager* manager = GetDataManager();
    if (!definition || !manager)
        return;
    // The clicked row's collection, when it names one; an empty member is the one the
    // report's "library/collection" member name gives.
    CString member;
    manager->GetFieldValue("MBRNAME", member, GetSelectedRowOffset());
    member.Trim();
    CString library;
    manager->GetFieldValue("LIBNAME", library, GetSelectedRowOffset());
    library.Trim();
    const CString named = definition->GetMemberName();
    const bool namesCollection = !member.IsEmpty() || named.Find('/') >= 0;
    if (member.IsEmpty() && namesCollection)
        member = named.Mid(named.Find('/') + 1);
    if (namesCollection && library.IsEmpty())
        library = definition->GetCollectionLibrary(member);
    if (IsGraphHistoryDefinition(*definition))
    {
        // A graph-history report moves to the row's collection for its summary drill-downs.
        const CDrillDownMenuEntry* range = definition->FindMenuRange(static_cast<int>(id));
        if (range && (range->m_strCategory == "SUM" || range->m_strCategory == "ODG") && namesCollection)
        {
            m_strSelMember = member;
            definition->ChangeCollection(definition->GetLibraryName(), definition->GetCollectionName(), member,
                                         library);
        }
    }
    else
    {
        definition->m_strCurMember = member;
        if (namesCollection)
            definition->SetCollectionAndLibrary(member, library);
    }
    // The clicked series' bucket goes into the drill-down's statement; the definition then
    // takes its own bucket back and keeps the rows' objects and rows.
    const CString bucket = definition->GetBucketID();
    if (!m_strSelBucketID.IsEmpty())
        definition->SetBucketID(m_strSelBucketID);
    definition->SetGroupValue(m_strSelObjectValues);
    definition->SetGroupName(m_strSelObjectNames);
    std::vector<int> rows;
    manager->GetSelectedRows(rows);
    definition->SetSelectedRows(&rows);
    if (definition->GetBucketID() != bucket)
    {
        if (bucket.IsEmpty())
            definition->m_strBucketID = bucket;
        else
            definition->SetBucketID(bucket);
    }
    definition->InstantiateReport(static_cast<int>(id), rows, manager);
}

void CVantrelSRGraphView::OnOpenInDataViewer(UINT id)
{
    if (id == ID_GRAPH_OPEN_TABLE_NEW_VIEWER || id == ID_GRAPH_OPEN_GRAPH_NEW_VIEWER)
        OpenReportsInDataViewer(id == ID_GRAPH_OPEN_GRAPH_NEW_VIEWER, -2);
    else if (id >= ID_GRAPH_OPEN_TABLE_VIEWER && id < ID_GRAPH_OPEN_TABLE_VIEWER + 100)
        OpenReportsInDataViewer(FALSE, static_cast<int>(id - ID_GRAPH_OPEN_TABLE_VIEWER));
    else if (id >= ID_GRAPH_OPEN_GRAPH_VIEWER && id < ID_GRAPH_OPEN_GRAPH_VIEWER + 100)
        OpenReportsInDataViewer(TRUE, static_cast<int>(id - ID_GRAPH_OPEN_GRAPH_VIEWER));
}

void CVantrelSRGraphView::OpenReportsInDataViewer(BOOL asGraph, int index)
{
    if (RefuseWhenBusy("CVantrelSRGraphView::OpenReportsInDataViewer"))
        return;
    CBusyGuard<CVantrelSRGraphView> guard(this, FALSE);
    CVantrelQueryDefinition* definition = GetReportDefinition();
    CVantrelAppWndLink* app = GetAppWnd();
    if (!definition || !app)
        return;
    CMainFrameLink* target =
        index == -2 ? app->CreateNewDataViewer(definition->m_strSystemName, definition->m_strDataViewerKey,
                                               definition->m_strSystemName, definition->GetLibraryName(),
                                               definition->m_iComponentType, 1)
                    : app->GetDataViewerForReport(definition->m_strSystemName, index, definition->m_strDataViewerKey,
                                                  definition->m_strSystemName, definition->GetLibraryName(),
                                                  definition->m_iComponentType);
    auto* frame = dynamic_cast<CMainFrame*>(target);
    if (!frame)
        return;
    if (asGraph)
        frame->OpenGraphCopy(definition);
    else
        frame->OpenTableCopy(definition, FALSE);
}

void CVantrelSRGraphView::OnAdjacentCollection(UINT id)
{
    ShowAdjacentCollection(id == ID_GRAPH_NEXT_COLLECTION);
}

void CVantrelSRGraphView::OnChangeCollection()
{
    if (RefuseWhenBusy("CVantrelSRGraphView::OnChangeCollection"))
        return;
    CBusyGuard<CVantrelSRGraphView> guard(this, FALSE);
    CVantrelQueryDefinition* definition = GetReportDefinition();
    if (!definition)
        return;
    ResetFind(TRUE);
    // A statement edited in the SQL editor is the one whose collection the report takes.
    TakeEditedSQL();
    definition->ParameterizeSQL();
    if (definition->CheckSQLLibrary(TRUE, 0))
        definition->PrepareFieldCriteria();
    ReloadGraph();
    RefreshLastRunDefinition();
}

void CVantrelSRGraphView::ShowAdjacentCollection(BOOL next)
{
    CVantrelQueryDefinition* definition = GetReportDefinition();
    CMainFrameLink* frame = GetMainFrame();
    if (IsConnectionBusy() || !frame || !definition)
        return;
    const CString library = definition->GetLibraryName();
    const CString collection = definition->GetCollectionName();
    const CString type = Quoted(::GetComponentCode(definition->m_iComponentType));
    const CString sql = CString("SELECT COLNAME FROM QUSRSYS/QAZKMCOLS WHERE LIBNAME = ") + Quoted(library) +
                        " AND COLTYPE = " + type + " AND STARTTOD " + (next ? ">" : "<") +
                        " (SELECT STARTTOD FROM QUSRSYS/QAZKMCOLS WHERE LIBNAME = " + Quoted(library) +
                        " AND COLNAME = " + Quoted(collection) + " AND COLTYPE = " + type + ") ORDER BY STARTTOD " +
                        (next ? "ASC" : "DESC");
    CString adjacent;
    {
        CVantrelQueryDefinition lookup(definition->m_strSystemName, "", "", "");
        lookup.SetSQL(sql);
        CODBCDataManager manager(&lookup, this, FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, TRUE);
        if (manager.RetrieveAllRecordsIntoCache(FALSE, 1, FALSE, FALSE, FALSE, -1) && !manager.IsEOF())
            manager.GetFieldValue("COLNAME", adjacent, 0);
    }
    adjacent.Trim();
    if (adjacent.IsEmpty())
        return;
    definition->ChangeCollection(library, collection, adjacent, library);
    ReloadGraph();
    RefreshLastRunDefinition();
    if (auto* main = dynamic_cast<CMainFrame*>(frame))
    {
        CString title;
        main->GetWindowText(title);
        title.Replace(collection, adjacent);
        main->SetWindowText(title);
    }
}
