#include "CSVGraphDoc.h"

#include "AppWndLink.h"
#include "GraphCatalogLoader.h"
#include "Hoskel.h"
#include "HostTimestamps.h"
#include "MessageRouting.h"
#include "MinorIds.h"
#include "ReportCatalog.h"
#include "ReportCatalogLink.h"
#include "TextHelpers.h"
#include "VantrelGraphDefinition.h"
#include "VantrelPreferences.h"

IMPLEMENT_DYNCREATE(CCSVGraphDoc, CGraphDoc)

namespace
{
struct GraphCommand
{
    UINT command;
    const char* graphId;
};
const GraphCommand kGraphCommands[] = {
    {MinorIds::kWatcherGraph1, "1"},   {MinorIds::kWatcherGraph2, "2"},   {MinorIds::kWatcherGraph10, "10"},
    {MinorIds::kWatcherGraph11, "11"}, {MinorIds::kWatcherGraph12, "12"},
};
// The snapshot grid's columns, named as the snapshot table's: MEMPCT holds the commit percent.
const char* const kSnapshotGridColumns[] = {"CURTIME", "INTERVAL", "CPUPCT", "MEMPCT", "COMMITPCT", "DISKPCT"};

// The applications graph's columns, named as the detail table's: the label, then the average.
const char* const kDetailGridColumns[] = {"APPNAME", "AVGCPUPCT"};

void Post(const CString& text)
{
    PostMessageBarText(text, GetAppWndHwnd(), 0);
}

CString ReadableTime(const CString& timestamp, bool year)
{
    return timestamp.IsEmpty() ? CString() : FormatTimestampForDisplay(timestamp, true, year, CString());
}
} // namespace

CCSVGraphDoc::CCSVGraphDoc(CHoskel* watcher) : m_pWatcher(watcher) {}

CCSVGraphDoc::~CCSVGraphDoc() = default;

CHoskel* CCSVGraphDoc::Watcher() const
{
    return m_pWatcher ? m_pWatcher : dynamic_cast<CHoskel*>(GetProcessWatcher());
}

void CCSVGraphDoc::AddColumn(const char* name, int typeCode, int width)
{
    ColumnDescriptor column;
    column.number = static_cast<int>(m_vecColumns.size());
    column.position = column.number;
    column.name = name;
    column.typeCode = typeCode;
    column.width = width;
    m_vecColumns.push_back(column);
}

BOOL CCSVGraphDoc::LoadGraph(UINT commandId)
{
    if (!GetAppWnd())
        return FALSE;
    m_nCommand = commandId;
    CString graphId;
    for (const GraphCommand& command : kGraphCommands)
        if (command.command == commandId)
            graphId = command.graphId;
    const char* name = hoskel::kComponentName;
    CReportCatalogFilter filter;
    filter.m_strComponentCode = MinorIds::kWatcherComponentCode;
    filter.m_strCategory = MinorIds::kWatcherCategory;
    filter.m_strRelease = MinorIds::kWatcherRelease;
    // The graph catalogue: its entries carry the graph ids that the lookup compares.
    const CReportCatalogListPtr list = GetGraphCatalog(filter);
    if (list->empty())
    {
        Post(CString::Formatted("%s reports DB (KelvCM.mdb) could not be loaded", name));
        return FALSE;
    }
    const CReportCatalogEntry* entry = CReportCatalog::FindReportCatalogEntryByGraph(graphId, list.get(), CString());
    if (!entry)
    {
        Post(CString::Formatted("%s graph ID #%s could not be found", name, graphId.GetString()));
        return FALSE;
    }
    if (!PrepareDefinition(*entry, graphId))
    {
        Post(CString::Formatted("%s PrepareDefinitionForReportID failed for graph ID #%s", name, graphId.GetString()));
        return FALSE;
    }
    ClearRows();
    m_vecColumns.clear();
    CHoskel* watcher = Watcher();
    if (graphId.GetLength() > 1)
    {
        const std::vector<HoskelDetailRow> details =
            watcher ? watcher->GetSavedDetailRows() : std::vector<HoskelDetailRow>();
        if (details.empty())
        {
            Post(CString::Formatted("%s details cache is empty", name));
            return FALSE;
        }
        if (graphId != "10")
        {
            Post(CString::Formatted("%s graph #%s is not yet available", name, graphId.GetString()));
            return FALSE;
        }
        AddColumn(kDetailGridColumns[0], 1, 10);
        AddColumn(kDetailGridColumns[1], 1, 8);
        FillDetailRows(details);
        m_strSystem = watcher->GetSystemName();
        return TRUE;
    }
    const std::vector<HoskelSnapshotRow> rows = watcher ? watcher->GetSnapshotRows() : std::vector<HoskelSnapshotRow>();
    if (rows.empty())
    {
        Post(CString::Formatted("%s snapshots cache is empty", name));
        return FALSE;
    }
    for (const char* column : kSnapshotGridColumns)
        AddColumn(column, 1, 8);
    FillSnapshotRows(rows);
    m_strSystem = watcher->GetSystemName();
    return TRUE;
}

BOOL CCSVGraphDoc::PrepareDefinition(const CReportCatalogEntry& entry, const CString&)
{
    m_GraphEntry = entry;
    m_strCategory = entry.m_strReportCategory;
    m_strSubType = entry.m_strReportSubType;
    m_strReportID = entry.m_strReportID;
    if (!entry.m_strGraphID.IsEmpty())
    {
        auto* owner = dynamic_cast<IVantrelWindow*>(GetAppWnd());
        const CString identity = entry.m_strReportCategory + " " + entry.m_strReportSubType + " " + entry.m_strGraphID;
        CVantrelGraphDefinition* graph =
            LoadGraphDefinition(owner, CString("LOCAL_VANTREL_") + MinorIds::kWatcherComponentCode, m_GraphEntry);
        if (!graph)
        {
            Post("Unable to retrieve graph definition for " + identity);
            Post("Graph definition is not set for " + identity);
            return FALSE;
        }
        SetGraphDefinition(graph);
        m_strTitleText = graph->m_strGraphDesc;
        SetTitle(graph->m_strGraphDesc.GetString());
        m_bGraphDefinitionLoaded = TRUE;
    }
    m_strReportName = entry.m_strTitle;
    return TRUE;
}

void CCSVGraphDoc::FillSnapshotRows(const std::vector<HoskelSnapshotRow>& rows)
{
    m_mapRows.clear();
    int number = 0;
    for (const HoskelSnapshotRow& row : rows)
    {
        std::vector<Cell> cells;
        cells.push_back({row.m_strTimestamp, -1.0});
        for (const double value : {static_cast<double>(row.m_nSnapshot), row.m_dCPUPercent, row.m_dCommitPercent,
                                   row.m_dMemoryLoadPercent, row.m_dDiskBusyPercent})
            cells.push_back({CString(), value});
        m_mapRows[number++] = std::move(cells);
    }
    if (!rows.empty())
    {
        m_strMinTime = rows.front().m_strTimestamp;
        m_strMaxTime = rows.back().m_strTimestamp;
    }
}

void CCSVGraphDoc::FillDetailRows(const std::vector<HoskelDetailRow>& rows)
{
    m_mapRows.clear();
    int number = 0;
    for (const hoskel::DetailGraphRow& row : hoskel::AggregateDetailsByApp(rows))
    {
        m_mapRows[number++] = {{row.label, -1.0}, {CString(), row.average}};
    }
    if (!rows.empty())
    {
        m_strMinTime = rows.front().m_strTimestamp;
        m_strMaxTime = rows.back().m_strTimestamp;
    }
}

BOOL CCSVGraphDoc::ClearRows()
{
    m_mapRows.clear();
    return TRUE;
}

BOOL CCSVGraphDoc::LoadFirstPage1()
{
    CHoskel* watcher = Watcher();
    if (!watcher || m_vecColumns.empty())
        return FALSE;
    if (m_vecColumns.front().name != kSnapshotGridColumns[0])
    {
        const std::vector<HoskelDetailRow> details = watcher->GetSavedDetailRows();
        if (!details.empty())
            FillDetailRows(details);
        return TRUE;
    }
    const std::vector<HoskelSnapshotRow> rows = watcher->GetSnapshotRows();
    if (!rows.empty())
        FillSnapshotRows(rows);
    return TRUE;
}

int CCSVGraphDoc::FindColumn(const CString& name) const
{
    for (const ColumnDescriptor& column : m_vecColumns)
        if (column.name == name)
            return column.number;
    return -1;
}

CString CCSVGraphDoc::GetCellText(int row, int column) const
{
    if (row == -1 || column == -1)
        return CString();
    const auto found = m_mapRows.find(row);
    if (found == m_mapRows.end() || column < 0 || column >= static_cast<int>(found->second.size()))
        return CString();
    return found->second[static_cast<size_t>(column)].text;
}

double CCSVGraphDoc::GetCellValue(int row, int column) const
{
    if (row == -1 || column == -1)
        return -1.0;
    const auto found = m_mapRows.find(row);
    if (found == m_mapRows.end() || column < 0 || column >= static_cast<int>(found->second.size()))
        return -1.0;
    return found->second[static_cast<size_t>(column)].value;
}

BOOL CCSVGraphDoc::GetCellTextByName(const CString& name, int row, CString& text) const
{
    const int column = FindColumn(name);
    if (column < 0)
        return FALSE;
    if (column < static_cast<int>(m_vecColumns.size()))
        text = GetCellText(row == -1 ? m_iCurrentRow : row, column);
    return TRUE;
}

CString CCSVGraphDoc::GetReportVersionFilter() const
{
    return m_strReportVersionFilter.IsEmpty() ? CString(" AND (SQRYVER IS NULL OR SQRYVER = 0)")
                                              : m_strReportVersionFilter;
}

CString CCSVGraphDoc::FormatTitle(const CString& format)
{
    if (format.Find('<') < 0 && format.Find('>') < 0)
        return format;
    CString title = format;
    const bool year = CVantrelPreferences::GetInt("TitleFormatYY", 1) == 1;
    title.Replace("<<MINDTETIM>>", ReadableTime(m_strMinTime, true));
    title.Replace("<<MAXDTETIM>>", ReadableTime(m_strMaxTime, true));
    CString start = ReadableTime(m_strCollectionStart, year);
    CString end = ReadableTime(m_strCollectionEnd, year);
    const bool ownSystem =
        m_strCollectionSystem.IsEmpty() || CapitalizeFirst(m_strCollectionSystem) == CapitalizeFirst(m_strSystem);
    if (ownSystem)
    {
        title.Replace("[<collection system>]", "");
        if (start.IsEmpty() && end.IsEmpty())
            title.Replace("[<collection system>: <collection start> to <collection end>]", "");
    }
    if (year && start.GetLength() >= 9 && end.GetLength() >= 9 && start.Left(8) == end.Left(8))
        end = end.Mid(9);
    else if (year && start.GetLength() >= 6 && end.GetLength() >= 6 && start.Left(5) == end.Left(5))
        end = end.Mid(6);
    if (ownSystem)
    {
        title.Replace("[<collection system>: ", "[");
        title.Replace("<collection system>", "");
    }
    else
        title.Replace("<collection system>", m_strCollectionSystem);
    title.Replace("<collection start>", start);
    title.Replace("<collection end>", end);
    title.Replace("<report name>", m_strReportName);
    title.Replace("<file>", m_strFile);
    if (CVantrelPreferences::GetInt("ExcludeSystemNames", 0) == 1)
        title.Replace("<system>/", "");
    CString alias = CVantrelPreferences::GetConnectionString(m_strSystem, "Server Alias", FALSE);
    title.Replace("<system>", alias.IsEmpty() ? m_strSystem : alias);
    title.Replace("<<INTSELECTED>>", m_strSelectedInterval);
    title.Replace("\n\n", "\n");
    title.Replace("<<OBJDESC>>", "");
    title.Replace("<<OBJTYPE>>", "");
    title.Replace(": From <<MINDTETIM>> to <<MAXDTETIM>>", "");
    title.Replace(": From  to", "");
    title.TrimRight();
    if (m_pGraphDefinition)
    {
        title.Replace("<<STACKEDFILTER>>", m_pGraphDefinition->m_strStackedFilter);
        title.Replace("<<STACKEDNAME>>", "");
    }
    if (title.Right(1) == "/")
        title = title.Left(title.GetLength() - 1);
    while (title.Find("//") >= 0)
        title.Replace("//", "/");
    return title;
}
