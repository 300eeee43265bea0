#include "FolderAnalysisOutput.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "Clock.h"
#include "CodeLookups.h"
#include "FolderSubRoot.h"
#include "HostApiWrappers.h"
#include "ODBCDataManager.h"
#include "Quoting.h"
#include "TextHelpers.h"
#include "Util.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "WindowRouting.h"

IMPLEMENT_DYNAMIC(CFolderAnalysisOutput, CFolder)

namespace
{
constexpr int kAnalysisRows = 100;
} // namespace

CFolderAnalysisOutput::CFolderAnalysisOutput(CFolder* parent, const CString& name, const CString& description,
                                             const CString& filter, bool showParameters, bool indexes)
    : CFolder(parent, CString()), m_strFilter(filter), m_bShowParameters(showParameters), m_bIndexes(indexes)
{
    SetFolderType(kFolderType);
    SetValue(0, name);
    SetValue(1, description);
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
    const CString code = folder.m_doc.m_strComponentCode;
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
    CUtil util(folder.m_strSystem, static_cast<int>(folder.m_doc.m_iComponentType), owner);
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
