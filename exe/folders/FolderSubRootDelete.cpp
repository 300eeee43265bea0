// Deleting the SQL objects of the analysis kinds: every analysis routine's table filter,
// narrowed to the folder's collection, goes to the server routine that drops them.
#include "FolderSubRoot.h"

#include "CodeLookups.h"
#include "StoredProcedureMgrLink.h"
#include "VantrelDBConnectionMap.h"

#include <cstdlib>

namespace
{
constexpr int kFilterRows = 100;
constexpr char kDropRoutine[] = "QZKMDRPTBL";

// The collection with "+", "_" and "%" escaped for LIKE ... ESCAPE '+'.
CString EscapeLikeText(const CString& text)
{
    CString escaped;
    for (int i = 0; i < text.GetLength(); ++i)
    {
        const CString c = text.Mid(i, 1);
        if (c == "+" || c == "_" || c == "%")
            escaped += "+";
        escaped += c;
    }
    return escaped;
}
} // namespace

CString CFolderSubRoot::CollectionTablesClause(const CString& collection)
{
    // "_" and "%" of the collection and of the separators match only themselves, so
    // collection C1 never picks C12's tables.
    const CString name = EscapeLikeText(collection);
    return " AND (TABLE_NAME LIKE '%+_" + name + "+_%' ESCAPE '+' OR TABLE_NAME LIKE '%+_" + name + "' ESCAPE '+') ";
}

CString CFolderSubRoot::AnalysisObjectFilter(const CString& routineFilter, const CString& collection)
{
    CString filter = routineFilter;
    if (!collection.IsEmpty() && !filter.IsEmpty())
        filter += CollectionTablesClause(collection);
    if (filter.Find("INDEX_NAME") >= 0)
        filter.Replace("TABLE_NAME", "INDEX_NAME");
    filter.Replace("'", "''");
    return filter;
}

CString CFolderSubRoot::BuildAnalysisFilterQuery(const CString& release, const CString& componentCode) const
{
    CString sql = CString::Formatted("SELECT FILTER FROM PROCEDURES WHERE TYPE IN(1,11) AND FILTER <> '' AND FILTER "
                                     "IS NOT NULL AND DBTYPE = %d ",
                                     m_iConnectionType);
    const int vrm = std::atoi(release.GetString());
    if (vrm > 0)
        sql += CString::Formatted(" AND MINVRM <= %d AND (MAXVRM = 0 OR MAXVRM >= %d) ", vrm, vrm);
    if (m_iFolderType == kJobSummary && componentCode == "VK")
        sql += " AND PROGRAM IN('QZKMVKJSA', 'QZKMVKJSB', 'QZKMVKJSC', 'QZKMVKJSD', 'QZKMVKJSE', 'QZKMVKJSF')";
    else if (m_iFolderType == kJobSummary && componentCode == "CS")
        sql += " AND PROGRAM IN('QZKMCSJSA1', 'QZKMCSJSB1', 'QZKMCSJSC1', 'QZKMCSJSD1', 'QZKMCSJSE1', 'QZKMCSJSF1')";
    return sql + "\tORDER BY ANALNAME";
}

void CFolderSubRoot::DropAnalysisObjects(CFolder& folder, const CString& release, const CString& filterQuery)
{
    const CString code = folder.m_doc->m_strComponentCode;
    IVantrelWindow* owner = folder.GetOwnerWindow();
    StoredProcedureMgrRequest request;
    request.owner = owner;
    request.ownerHandle = owner ? owner->GetWindowHandle() : nullptr;
    request.system = folder.m_strSystem;
    request.release = release;
    request.componentType = static_cast<int>(folder.m_doc->m_iComponentType);
    request.namingSeparator = folder.m_strQualifier;
    std::unique_ptr<IStoredProcedureMgr> manager = CreateStoredProcedureMgr(request);
    manager->SetBatchMode(FALSE, FALSE);
    LookupRows rows;
    if (!RunLookupQueryOnDataManager("LOCAL_VANTREL_" + code, filterQuery, {}, kFilterRows, owner, rows))
        return;
    CString library = folder.m_strLibrary;
    library.Replace("'", "''");
    for (size_t row = 0; row < rows.rows.size(); ++row)
    {
        const CString filter = AnalysisObjectFilter(rows.Value(row, "FILTER"), folder.m_strCollection);
        manager->RunAnalysis(kDropRoutine, "'" + library + "', '" + filter + "'", folder.m_strLibrary,
                             "SQL objects deleted successfully");
    }
    if (code == "CS")
        CVantrelDBConnectionMap::ResetConnectionAliases();
}

int CFolderSubRoot::Delete()
{
    if (!IsKind({kSQLTables, kJobSummary}))
        return TRUE;
    const CString release = GetServerVRM();
    DropAnalysisObjects(*this, release, BuildAnalysisFilterQuery(release, m_doc->m_strComponentCode));
    return TRUE;
}
