#include "FolderAnalysisOutput.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "Clock.h"
#include "CodeLookups.h"
#include "FolderCollection.h"
#include "FolderMakers.h"
#include "FolderSubRoot.h"
#include "FoldersResourceIds.h"
#include "HostApiWrappers.h"
#include "ODBCDataManager.h"
#include "Quoting.h"
#include "ReportCatalogEntry.h"
#include "StoredProcedureMgrLink.h"
#include "TextHelpers.h"
#include "Util.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "WindowRouting.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CFolderAnalysisOutput, CFolder)

namespace
{
constexpr int kAnalysisRows = 100;
constexpr int kFirstTableBlock = 100;
constexpr int kListFieldBytes = 1000;
constexpr char kHierarchyPrefix[] = "PEXSTATSHIER_";

bool IsShortNumber(const CString& text)
{
    if (text.IsEmpty() || text.GetLength() >= 10)
        return false;
    for (int i = 0; i < text.GetLength(); ++i)
        if (text[i] < '0' || text[i] > '9')
            return false;
    return TextToInt(text) > 0;
}

CString LastPart(const CString& text, CString* before = nullptr)
{
    const int underscore = text.ReverseFind('_');
    if (before)
        *before = underscore < 0 ? CString() : text.Left(underscore);
    return underscore < 0 ? text : text.Mid(underscore + 1);
}

// The list's columns after the name column, each with the modes it shows in.
enum class ColumnMode
{
    Always,
    Summarized,
    Indexes,
    Parameters
};
struct AnalysisColumn
{
    const char* caption;
    const char* column;
    ColumnMode mode;
};
const AnalysisColumn kAnalysisColumns[] = {
    {"Collection library", "COLLIB", ColumnMode::Always},  {"Collection", "COL", ColumnMode::Always},
    {"Summarized?", "IDLESINCOL", ColumnMode::Summarized}, {"Collection status", "STATUS", ColumnMode::Always},
    {"Data ready", "ANALYSES", ColumnMode::Always},        {"VRM", "VRM", ColumnMode::Always},
    {"Library", "SQLTBLLIB", ColumnMode::Always},          {"Table Name", "SQLTBL", ColumnMode::Always},
    {"Unique", "UNIQUE", ColumnMode::Indexes},             {"Access Path", "ACCESSPATH", ColumnMode::Indexes},
    {"Table", "TABLE", ColumnMode::Indexes},               {"Table Library", "TABLELIB", ColumnMode::Indexes},
    {"Is Valid?", "ISVALID", ColumnMode::Indexes},         {"Index Key columns", "IDXKEY", ColumnMode::Indexes},
    {"Job", "JOB", ColumnMode::Parameters},                {"Current user", "CURUSER", ColumnMode::Parameters},
    {"Subsystem", "SUBSYSTEM", ColumnMode::Parameters},    {"Start", "STARTTIME", ColumnMode::Parameters},
    {"End", "ENDTIME", ColumnMode::Parameters},            {"Min run time (hours)", "MINRUN", ColumnMode::Parameters},
    {"Min CPU (seconds)", "MINCPU", ColumnMode::Parameters}, {"Change Date", "CHGDATE", ColumnMode::Always},
    {"Physical file", "PHYSFILE", ColumnMode::Always},
};

CString CommentField(const CString& text, int start, int count)
{
    CString field = text.Mid(start, count);
    field.TrimRight();
    return field;
}

CString UpperField(const CString& text, int start, int count)
{
    CString field = text.Mid(start, count);
    field.Trim();
    field.MakeUpper();
    return field;
}

CString StarWhenEmpty(const CString& text)
{
    return text.IsEmpty() ? CString("*") : text;
}

CString EmptyForAll(const CString& text)
{
    return text == "*ALL" ? CString() : text;
}
} // namespace

AnalysisTableComment AnalysisTableComment::Parse(const CString& comment)
{
    AnalysisTableComment parsed;
    CString rest;
    if (comment.Left(12) == "Collections:")
    {
        const CString text = comment.Mid(13);
        const int colon = text.Find(':');
        parsed.collections = colon < 0 ? text : text.Left(colon);
        parsed.collections.Trim();
        parsed.collections.MakeUpper();
        rest = colon < 0 ? CString() : text.Mid(colon + 1);
        rest.TrimLeft();
        const int blank = parsed.collections.Find(' ');
        parsed.name = blank < 0 ? parsed.collections : parsed.collections.Left(blank);
        if (const int open = parsed.name.Find('('); open >= 0)
        {
            parsed.code = parsed.name.Mid(open + 1, 3);
            parsed.name = parsed.name.Left(open);
        }
        if (rest.GetLength() >= 500)
        {
            parsed.job = CommentField(rest, 0, 300);
            parsed.currentUser = CommentField(rest, 300, 100);
            parsed.subsystem = CommentField(rest, 400, 100);
            parsed.start = rest.Mid(500, 26);
            parsed.end = rest.Mid(526, 26);
            parsed.minRun = rest.Mid(552, 10);
            parsed.minCpu = rest.Mid(562, 10);
        }
    }
    else if (const int at = comment.Find("Collection:"); at >= 0)
    {
        rest = comment.Mid(comment.Find(':', at) + 1);
        const CString qualified = rest.Left(30);
        parsed.job = StarWhenEmpty(CommentField(qualified, 0, 12));
        parsed.jobUser = StarWhenEmpty(CommentField(qualified, 12, 12));
        parsed.jobNumber = StarWhenEmpty(CommentField(qualified.Right(6), 0, 6));
        parsed.currentUser = CommentField(rest, 30, 10);
        parsed.subsystem = CommentField(rest, 40, 10);
        parsed.start = rest.Mid(50, 26);
        parsed.end = rest.Mid(76, 26);
    }
    parsed.remaining = rest.GetLength() > 900 ? rest.Mid(900) : CString();
    return parsed;
}

void AnalysisTableComment::ReadParameters(const CString& table)
{
    CString parameters = remaining.Left(1000);
    parameters.TrimRight();
    remaining = remaining.Mid(1000);
    if (table.Left(static_cast<int>(sizeof kHierarchyPrefix) - 1) == kHierarchyPrefix && parameters.GetLength() == 58)
    {
        job = UpperField(parameters, 0, 10);
        jobUser = UpperField(parameters, 10, 10);
        jobNumber = parameters.Mid(20, 6);
        hierarchyName = parameters.Mid(26, 16);
        hierarchyName.Trim();
    }
    else if (table.Left(9) == "QAZKMCSAJ")
    {
        job = UpperField(parameters, 0, 300);
        currentUser = UpperField(parameters, 300, 100);
        subsystem = UpperField(parameters, 400, 100);
        if (parameters.GetLength() >= 552)
        {
            start = parameters.Mid(500, 26);
            end = parameters.Mid(526, 26);
        }
        if (parameters.GetLength() >= 562)
        {
            minRun = parameters.Mid(552, 10);
            minCpu = parameters.Mid(562, 10);
        }
    }
}

CString AnalysisTableComment::JobText() const
{
    if (job.Find('%') >= 0)
        return job;
    if (job == "*ALL")
        return CString();
    const CString qualified = StarWhenEmpty(job) + "/" + StarWhenEmpty(jobUser) + "/" + StarWhenEmpty(jobNumber);
    if (qualified == "*/*/*")
        return CString();
    return hierarchyName.IsEmpty() ? qualified : qualified + ": " + hierarchyName;
}

CFolderAnalysisOutput::CFolderAnalysisOutput(CFolder* parent, const CString& name, const CString& description,
                                             const CString& filter, bool showParameters, bool indexes)
    : CFolder(parent, CString()), m_strFilter(filter), m_bShowParameters(showParameters), m_bIndexes(indexes)
{
    SetFolderType(kFolderType);
    SetValue(0, name);
    SetValue(1, description);
}

CFolderAnalysisOutput::~CFolderAnalysisOutput() = default;

FolderFieldList* CFolderAnalysisOutput::GetFieldDefinitions()
{
    if (m_bFieldsBuilt)
        return m_pFieldDefs.get();
    m_bFieldsBuilt = true;
    const CString code = m_doc->m_strComponentCode;
    const bool summarized = code == "VK" || code == "CS" || code == "QX";
    auto fields = std::make_shared<FolderFieldList>();
    for (const AnalysisColumn& column : kAnalysisColumns)
    {
        const bool shown = column.mode == ColumnMode::Always || (column.mode == ColumnMode::Summarized && summarized) ||
                           (column.mode == ColumnMode::Indexes && m_bIndexes) ||
                           (column.mode == ColumnMode::Parameters && !m_bIndexes && m_bShowParameters);
        if (shown)
            fields->emplace_back(column.column, column.caption, FALSE, CString(), TRUE);
    }
    m_pFieldDefs = fields;
    RegisterFieldLists();
    return m_pFieldDefs.get();
}

CString CFolderAnalysisOutput::GetColumnSetVersion() const
{
    return CFolder::GetColumnSetVersion() + "_10272023b_" + m_doc->m_strComponentCode + "_" +
           (m_bIndexes ? "1" : "0") + (m_bShowParameters ? "1" : "0");
}

UINT CFolderAnalysisOutput::GetMenuId()
{
    return IDR_FOLDER_SQL_TABLES_MENU;
}

CString CFolderAnalysisOutput::GetListTitle()
{
    CString title = GetParent() ? GetParent()->GetListTitle() : CString();
    return title + "\\" + GetValue(0);
}

CString CFolderAnalysisOutput::ListStatement(const CString& libraryFilter) const
{
    const CString code = m_doc->m_strComponentCode;
    CString filter = libraryFilter;
    filter.Replace("<<LIBNAME>>", "SYSTEM_TABLE_SCHEMA");
    CString library = m_strLibrary.IsEmpty() ? filter : " AND SYSTEM_TABLE_SCHEMA = " + SqlLiteral(m_strLibrary);
    // A collection's folder reads only that collection's tables: rows of other collections
    // would leave gaps among the rows' places, and a list whose first place is empty shows none.
    if (!m_strCollection.IsEmpty())
    {
        CString tables = CFolderSubRoot::CollectionTablesClause(m_strCollection);
        if (m_bIndexes)
            tables.Replace("TABLE_NAME", "INDEX_NAME");
        library += tables;
    }
    if (m_bShowParameters && !m_bIndexes)
        return "SELECT DBXLIB, DBXLFI, DBXFIL, DBXTXT, DBXREM, LAST_ALTERED_TIMESTAMP, ID, LIB, COL, COLDESC, "
               "SYSOSVRM, FLAGS FROM (\tSELECT A.*, LEFT(VAL, POSITION(VAL, '/') - 1) AS LIB, SUBSTR(VAL, "
               "POSITION(VAL, '/') + 1) AS COL FROM (\tSELECT Y.*, ID, TRIM(SUBSTR(VAL, 1, LENGTH(VAL) - 5)) AS VAL "
               "FROM ( select X.*, TRIM(SUBSTR(DBXREM, 15, COLLISTEND - 16)) as COLS from (\tSELECT "
               "SYSTEM_TABLE_SCHEMA AS DBXLIB, TABLE_NAME AS DBXLFI, SYSTEM_TABLE_NAME AS DBXFIL, TABLE_TEXT AS "
               "DBXTXT,    LAST_ALTERED_TIMESTAMP, LONG_COMMENT AS DBXREM, \t  POSITION(SUBSTR(LONG_COMMENT, 15), "
               "':') + 15 as collistend FROM QSYS2/SYSTABLES  WHERE (" +
               m_strFilter + ")" + library +
               " and LONG_COMMENT LIKE 'Collections%' ) X) Y INNER JOIN TABLE(QZKMSPLIT(COLS, ' ')) Z ON 1 = 1) A) B "
               "LEFT OUTER JOIN QUSRSYS/QAZKMCOLS ON LIBNAME = LIB AND COLNAME = COL AND COLTYPE = " +
               SqlLiteral(code) + " ORDER BY LAST_ALTERED_TIMESTAMP Desc";
    CString owned = library;
    owned.Replace("<<OWNER>>", m_bIndexes ? "INDEX_OWNER" : "TABLE_OWNER");
    CString sql = "SELECT X.*, DBXLIB AS LIB, FLAGS, COLDESC, SYSOSVRM FROM (";
    sql += m_bIndexes ? "SELECT SYSTEM_INDEX_SCHEMA AS DBXLIB, INDEX_NAME AS DBXLFI, SYSTEM_INDEX_NAME AS DBXFIL, "
                        "INDEX_TEXT AS DBXTXT, CREATE_TIMESTAMP AS LAST_ALTERED_TIMESTAMP, '' AS DBXREM, UNIQUE, "
                        "ACCPTH_TYPE , TABLE_NAME, TABLE_SCHEMA, INDEX_VALID, COLUMN_NAMES, "
                      : "SELECT SYSTEM_TABLE_SCHEMA AS DBXLIB, TABLE_NAME AS DBXLFI, SYSTEM_TABLE_NAME AS DBXFIL, "
                        "TABLE_TEXT AS DBXTXT, LAST_ALTERED_TIMESTAMP, LONG_COMMENT AS DBXREM, ";
    sql += "case when TABLE_NAME LIKE 'QAZKMVKANL%' THEN SUBSTR(TABLE_NAME, POSITION(TABLE_NAME, '_DTL_') + 5) ELSE "
           "SUBSTR(TABLE_NAME, POSITION(TABLE_NAME, '_') + 1) END AS COL ";
    sql += CString(" FROM QSYS2/") + (m_bIndexes ? "SYSINDEXSTAT" : "SYSTABLES");
    sql += " WHERE (" + m_strFilter + ")" + owned;
    return sql + ") X LEFT OUTER JOIN QUSRSYS/QAZKMCOLS ON LIBNAME = DBXLIB AND COLNAME = COL AND COLTYPE = " +
           SqlLiteral(code) + "  ORDER BY LAST_ALTERED_TIMESTAMP Desc";
}

BOOL CFolderAnalysisOutput::BuildList()
{
    if (m_strFilter.IsEmpty())
        return TRUE;
    CODBCDataManager* manager = GetDataManager();
    CVantrelQueryDefinition* definition = GetQueryDefinition();
    if (!manager || !definition || manager->IsRunning() || !GetAppWnd())
        return FALSE;
    CUtil util(m_strSystem, static_cast<int>(m_doc->m_iComponentType), GetOwnerWindow());
    // Long comments carry the collection list; the list reads them whole.
    const CString fieldBytes = manager->m_strMaxFieldBytes;
    if (TextToInt(fieldBytes) < kListFieldBytes)
        manager->m_strMaxFieldBytes = CString::Formatted("%d", kListFieldBytes);
    const BOOL listed = RetrievePagedList(ListStatement(util.BuildLibraryFilterSQL(FALSE)), kFirstTableBlock);
    manager->m_strMaxFieldBytes = fieldBytes;
    return listed;
}

CString CFolderAnalysisOutput::MemberOfTable(const CString& table, CString& hierarchy) const
{
    CString member;
    if (!m_strCollection.IsEmpty())
    {
        const CString prefix = kHierarchyPrefix + m_strCollection + "_";
        const CString suffix = "_" + m_strCollection;
        if (table.Left(prefix.GetLength()) == prefix)
        {
            member = m_strCollection;
            hierarchy = table.Mid(prefix.GetLength());
        }
        else if (table.Right(suffix.GetLength()) == suffix)
            member = m_strCollection;
    }
    else if (const int placeholder = m_strTableName.Find('<'); placeholder >= 0)
    {
        const CString head = m_strTableName.Left(placeholder);
        if (table.Left(head.GetLength()) == head)
            member = table.Mid(head.GetLength());
    }
    else
    {
        CString before;
        member = LastPart(table, &before);
        if (IsShortNumber(member) && !before.IsEmpty())
            member = LastPart(before);
    }
    if (member.GetLength() > 10)
    {
        const int end = table.Right(member.GetLength()) == member ? table.GetLength() - member.GetLength() - 1 : 0;
        member = end > 0 ? LastPart(table.Left(end)) : CString();
        if (member.GetLength() > 10)
            member.Empty();
    }
    return member;
}

int CFolderAnalysisOutput::LoadNewRows()
{
    const CString code = m_doc->m_strComponentCode;
    const int type = static_cast<int>(m_doc->m_iComponentType);
    return LoadPagedRows(
        [&](const PagedRow& row)
        {
            const CString library = row.Value("DBXLIB");
            if (library.IsEmpty())
                return RowStep::EndOfWindow;
            const CString table = row.Value("DBXLFI");
            CString release = row.Value("SYSOSVRM");
            release.Remove('V');
            release.Remove('R');
            release.Remove('M');
            if (release.IsEmpty())
                release = GetServerVRM();
            const CString comment = row.Text("DBXREM");
            AnalysisTableComment parsed = AnalysisTableComment::Parse(comment);
            CString hierarchy;
            const CString member = MemberOfTable(table, hierarchy);
            parsed.ReadParameters(table);
            if (!m_strCollection.IsEmpty() && member != m_strCollection)
                return RowStep::Next;
            const CString collection = parsed.name.IsEmpty() ? member : parsed.name;
            CString flags = row.Value("FLAGS");
            if (flags.IsEmpty())
                flags = "-1";

            FolderMakeArgs args;
            args.parent = this;
            args.system = m_strSystem;
            args.componentType = type;
            args.library = library;
            args.collection = collection;
            auto* child =
                dynamic_cast<CFolderCollection*>(CFolderMakers::Make(FolderRole::CollectionFolder, code, args));
            if (!child)
                return RowStep::Fail;
            child->m_strSQLObjectName = table;
            child->m_bSQLTable = !m_bIndexes;
            child->m_bSQLIndex = m_bIndexes;
            child->SetReleaseLevels(release, release);
            child->SetFolderType(54);
            if (type == 0 || type == 1 || type == 7)
                child->RefreshFlags(flags);
            child->m_strSQLTableComment = comment;
            child->m_strSQLTableCollections = parsed.collections;
            if (type == 0)
                child->m_strStatsHierarchy = hierarchy;
            child->m_strReportVersions = m_strReportVersion;

            auto record = std::make_unique<CReportCatalogEntry>();
            record->m_strReportCategory = "SUM";
            record->m_strComponent = code;
            record->m_strFile = table;
            record->m_strObjectName = row.Value("DBXFIL");
            record->m_strObjectRemarks = parsed.remaining;
            record->m_strFileLibrary = library;
            record->m_strMember = collection;
            record->m_strTitle = record->m_strStoredTitle = row.Value("DBXTXT");
            record->m_strReportOSVRM = release;
            CString statement = "SELECT * FROM " + library + "/" + table;
            statement.MakeUpper();
            record->m_strSQL = statement;
            record->m_vecObjectList = parsed.collections.IsEmpty() ? std::vector<CString>{collection}
                                                                   : SplitDelimitedString(parsed.collections, ' ');
            child->SetCatalogEntry(record.get());
            m_vecRecords.push_back(std::move(record));

            CString text = row.Text("DBXTXT");
            text.TrimLeft();
            child->SetValue(0, text.IsEmpty() ? table : text);
            child->SetValueByName("SQLTBLLIB", library);
            child->SetValueByName("COLLIB", row.Value("LIB"));
            child->SetValueByName("COL", row.Value("COL"));
            child->SetValueByName("VRM", release);
            child->GetStatusText(row.Value("FLAGS"), release, 0, m_strReportVersion);
            if (m_bIndexes)
            {
                child->SetValueByName("UNIQUE", row.Value("UNIQUE"));
                child->SetValueByName("ACCESSPATH", row.Value("ACCPTH_TYPE"));
                child->SetValueByName("TABLE", row.Value("TABLE_NAME"));
                child->SetValueByName("TABLELIB", row.Value("TABLE_SCHEMA"));
                child->SetValueByName("ISVALID", row.Value("INDEX_VALID"));
                child->SetValueByName("IDXKEY", row.Value("COLUMN_NAMES"));
            }
            else if (m_bShowParameters)
            {
                child->SetValueByName("JOB", parsed.JobText());
                child->SetValueByName("CURUSER", EmptyForAll(parsed.currentUser));
                child->SetValueByName("SUBSYSTEM", EmptyForAll(parsed.subsystem));
                child->SetValueByName("STARTTIME", parsed.start);
                child->SetValueByName("ENDTIME", parsed.end);
                child->SetValueByName("MINRUN", parsed.minRun);
                child->SetValueByName("MINCPU", parsed.minCpu);
            }
            child->SetValueByName("SQLTBL", table);
            child->SetValueByName("CHGDATE", row.Value("LAST_ALTERED_TIMESTAMP"));
            child->SetValueByName("PHYSFILE", row.Value("DBXFIL"));
            AddChild(child, row);
            return RowStep::Next;
        });
}

int CFolderAnalysisOutput::Delete()
{
    IVantrelWindow* owner = GetOwnerWindow();
    StoredProcedureMgrRequest request;
    request.owner = owner;
    request.ownerHandle = owner ? owner->GetWindowHandle() : nullptr;
    request.system = m_strSystem;
    request.release = GetServerVRM();
    request.componentType = static_cast<int>(m_doc->m_iComponentType);
    request.namingSeparator = m_strQualifier;
    std::unique_ptr<IStoredProcedureMgr> manager = CreateStoredProcedureMgr(request);
    if (!manager)
        return 1;
    manager->SetBatchMode(FALSE, FALSE);
    const CString condition = CFolderSubRoot::AnalysisObjectFilter(m_strFilter, m_strCollection);
    manager->RunAnalysis("QZKMDRPTBL", SqlLiteral(m_strLibrary) + ", '" + condition + "'", m_strLibrary,
                         "SQL objects deleted successfully");
    return 1;
}

namespace AnalysisOutputList
{
CString CatalogStatement(int connectionType, const CString& release, bool jobSummaryOnly, int sortByName)
{
    CString sql = CString::Formatted("SELECT * FROM PROCEDURES WHERE FILTER <> '' AND DBTYPE = %d AND TYPE IN(1, 11) ",
                                     connectionType);
    if (!release.IsEmpty())
        sql += " AND MINVRM <= " + release + " AND (MAXVRM = 0 OR MAXVRM >= " + release + ") ";
    if (jobSummaryOnly)
        sql += " AND DESCRIPTION LIKE 'Job Summary reports%' ";
    return sql + (sortByName == 1 ? "ORDER BY ANALNAME" : "ORDER BY POS, PROGRAM");
}

CString CountColumn(const CString& filter, const CString& library, const CString& collection, const CString& program)
{
    CString condition = filter;
    condition.Replace("INDEX_NAME", "TABLE_NAME");
    CString column = "SUM(CASE WHEN (" + condition + ") ";
    if (!library.IsEmpty())
        column += " AND SYSTEM_TABLE_SCHEMA = " + SqlLiteral(library) + " ";
    // Escaped, so that collection C1 does not count the tables of C12.
    if (!collection.IsEmpty())
        column += CFolderSubRoot::CollectionTablesClause(collection);
    return column + " THEN 1 else 0 END) AS " + program + ", ";
}

CString CountStatement(const CString& columns, bool withIndexes, const CString& libraryFilter)
{
    CString sql = "SELECT " + columns + " FROM ";
    sql += withIndexes
               ? CString("(SELECT TABLE_NAME, SYSTEM_TABLE_SCHEMA, TABLE_TYPE, TABLE_OWNER FROM QSYS2/SYSTABLES "
                         "UNION ALL SELECT INDEX_NAME AS TABLE_NAME, SYSTEM_TABLE_SCHEMA, 'T' AS TABLE_TYPE, "
                         "INDEX_OWNER AS TABLE_OWNER FROM QSYS2/SYSINDEXES ) X")
               : CString("QSYS2/SYSTABLES");
    if (!libraryFilter.IsEmpty())
    {
        CString filter = libraryFilter;
        filter.Replace("<<LIBNAME>>", "SYSTEM_TABLE_SCHEMA");
        filter.Replace("<<OWNER>>", "TABLE_OWNER");
        sql += " WHERE 1=1 " + filter;
    }
    return sql;
}

BOOL Build(CFolder& folder, const AnalysisOutputRequest& request)
{
    const CString release = folder.GetServerVRM();
    const CString code = folder.m_doc->m_strComponentCode;
    IVantrelWindow* owner = folder.GetOwnerWindow();
    LookupRows analyses;
    RunLookupQueryOnDataManager("LOCAL_VANTREL_" + code,
                                CatalogStatement(folder.m_iConnectionType, release, request.jobSummaryOnly,
                                                 CVantrelPreferences::GetInt("AnalSort", 0)),
                                {}, kAnalysisRows, owner, analyses);
    CString columns;
    for (size_t row = 0; row < analyses.rows.size(); ++row)
    {
        const CString filter = analyses.Value(row, "FILTER");
        CString name = analyses.Value(row, "ANALNAME");
        if (filter.IsEmpty() || name.IsEmpty())
            continue;
        if (name.Find('(') >= 0)
            name = name.Left(name.Find('('));
        name.TrimRight();
        const CString folderName = analyses.Value(row, "SQLTABLEFLDR");
        if (!folderName.IsEmpty())
            name = folderName;
        const CString program = analyses.Value(row, "PROGRAM").Trim();
        auto* child =
            new CFolderAnalysisOutput(&folder, name, analyses.Value(row, "DESCRIPTION"), filter,
                                      analyses.Value(row, "SHOWPARMS").Trim() == "1", filter.Find("INDEX_NAME") >= 0);
        child->m_strTableName = analyses.Value(row, "TABLENAME");
        child->m_strLibrary = request.library;
        child->m_strCollection = request.collection;
        child->m_strProgram = program;
        child->m_strReportVersion = analyses.Value(row, "SQRYVER2");
        folder.AddChild(child, -1);
        columns += CountColumn(filter, request.library, request.collection, program);
    }
    if (columns.Right(2) == ", ")
        columns = columns.Left(columns.GetLength() - 2);
    if (columns.IsEmpty())
        return TRUE;

    CVantrelRPC* session = folder.GetRPCConnection();
    const bool withIndexes = session && FileExists(session, "QSYS2", "SYSINDEXES");
    CUtil util(folder.m_strSystem, static_cast<int>(folder.m_doc->m_iComponentType), owner);
    const CString sql = CountStatement(columns, withIndexes, util.BuildLibraryFilterSQL(FALSE));

    CODBCDataManager* manager = folder.GetDataManager();
    CVantrelQueryDefinition* definition = folder.GetQueryDefinition();
    if (!manager || !definition || manager->IsRunning() || !GetAppWnd())
        return FALSE;
    const ULONGLONG start = GetTickCount64();
    definition->SetSQL(sql);
    definition->SetReportDesc(folder.GetListTitle());
    const BOOL ran = manager->RetrieveAllRecordsIntoCache(TRUE, 0, FALSE, FALSE, TRUE, 0);
    if (!manager->HasConnection())
        return FALSE;
    const CString source = manager->m_strSystemName + " " + manager->m_strJobName;
    if (ran && !manager->m_bStop && manager->GetRecordCount() == 1)
    {
        bool allZero = true;
        const std::vector<CFolder*> children = folder.m_pChildren ? *folder.m_pChildren : std::vector<CFolder*>();
        for (auto it = children.rbegin(); it != children.rend() && allZero; ++it)
        {
            auto* child = dynamic_cast<CFolderAnalysisOutput*>(*it);
            CString count;
            manager->GetFieldValue(child ? child->m_strProgram : CString(), count, 0);
            // A zero may come formatted as an empty text.
            allZero = TextToInt(count) == 0;
        }
        if (allZero)
        {
            folder.DeleteChildren(0);
            folder.m_pChildren = new std::vector<CFolder*>();
            manager->FreeCacheRows(0, manager->GetRecordCount());
            VANTREL_LOG(source + " - No data found", LOG_SQLER, request.function);
            manager->CloseCursor();
            return FALSE;
        }
    }
    if (!ran || manager->m_bStop)
    {
        manager->LogMsg(CString::Formatted("List %s, failed: %s", folder.GetValue(0).GetString(),
                                           manager->GetLastErrorText().GetString()),
                        0, 2);
        manager->CloseCursor();
        return FALSE;
    }
    if (manager->GetRecordCount() > 0 && folder.m_pChildren)
    {
        std::vector<CFolder*>& children = *folder.m_pChildren;
        for (int i = static_cast<int>(children.size()) - 1; i >= 0; --i)
        {
            auto* child = dynamic_cast<CFolderAnalysisOutput*>(children[static_cast<size_t>(i)]);
            CString count;
            manager->GetFieldValue(child ? child->m_strProgram : CString(), count, 0);
            if (child && TextToInt(count) != 0)
            {
                child->SetValue(2, count.Trim());
                continue;
            }
            delete children[static_cast<size_t>(i)];
            children.erase(children.begin() + i);
        }
    }
    manager->CloseCursor();
    VANTREL_LOG(source + " - List SQL tables folders took " +
                    CString::Formatted("%llu", static_cast<unsigned long long>(GetTickCount64() - start)) + " ms",
                LOG_SQLIF, request.function);
    return TRUE;
}
} // namespace AnalysisOutputList
