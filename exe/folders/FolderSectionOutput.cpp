// The two lists of what a collection's library holds: the analyses' output tables (SQL
// tables, Job Summary) and the server-side output files, one owner-data row per table member.
#include "FolderAnalysisOutput.h"
#include "FolderCollection.h"
#include "FolderListView.h"
#include "FolderMakers.h"
#include "FolderSection.h"
#include "FolderSubRoot.h"
#include "FolderVantrelReport.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "Clock.h"
#include "CodeLookups.h"
#include "ComponentTypes.h"
#include "ODBCDataManager.h"
#include "Quoting.h"
#include "SharedConstants.h"
#include "TextHelpers.h"
#include "VantrelQueryDefinition.h"
#include "WindowRouting.h"

namespace
{
constexpr int kFirstOutputBlock = 100;
constexpr char kNewLine[] = "\r\n";
constexpr char kReferenceTables[] = "'QAZKMPCRM', 'QAZKMVKENM', 'QAZKMOT', 'QAZKMST', 'QAPGMDESCS'";
constexpr int kTraceComponent = 0;
constexpr int kJobWaitComponent = 1;
constexpr int kSystemComponent = 5;
constexpr int kMemoryComponent = 6;
constexpr int kDiskComponent = 7;

// The select of one row per table of a CTE.
CString TableRows(const char* cte)
{
    return CString("select TABLE_SCHEMA, TABLE_NAME, SYSTEM_TABLE_NAME AS TABLE_PARTITION, TABLE_TEXT") + kNewLine +
           ", GETRECCNT(SYSTEM_TABLE_SCHEMA, SYSTEM_TABLE_NAME,  SYSTEM_TABLE_NAME) AS NUMBER_ROWS, TABLE_TYPE, "
           "SYSTEM_TABLE_NAME" +
           kNewLine +
           ", GETCHGDATE(SYSTEM_TABLE_NAME CONCAT SYSTEM_TABLE_SCHEMA CONCAT '          ') AS LAST_ALTERED_TIMESTAMP" +
           kNewLine + " FROM " + cte;
}

bool IsCollectorFile(const CString& table)
{
    if (table.Left(6) == "QAPYVK" || table.Left(6) == "QAPYQX" || table.Left(5) == "QAYPE" || table.Left(4) == "SMTR")
        return true;
    return table.Left(4) == "QAPM" && table.Find("QAPMHM") < 0 && table.Find("QAPMHD") < 0 && table != "QAPMHBKTD" &&
           table != "QAPMHCONF";
}
} // namespace

// ---- Analysis output ----

BOOL CFolderSection::BuildAnalysisOutput()
{
    if (m_strOwnerLibrary.IsEmpty())
    {
        SetMessage("Unable to build list.  Collection information not set", 2);
        return FALSE;
    }
    AnalysisOutputRequest request;
    request.library = m_strOwnerLibrary;
    request.collection = m_strOwnerCollection;
    request.jobSummaryOnly = m_iFolderType == kJobSummary;
    request.function = "CFolderSection::BuildAnalysisOutput";
    return AnalysisOutputList::Build(*this, request);
}

BOOL CFolderSubRoot::BuildAnalysisOutput()
{
    AnalysisOutputRequest request;
    request.library = m_strLibrary;
    request.collection = m_strCollection;
    request.jobSummaryOnly = m_iFolderType == kJobSummary;
    request.function = "CFolderSubRoot::BuildAnalysisOutput";
    return AnalysisOutputList::Build(*this, request);
}

// ---- Output files ----

BOOL CFolderSection::GetTableFilter()
{
    return BuildOutputFilesListHelper("DTL", CString(), "TABLE_NAME LIKE '" + m_strTablePrefix + "' ");
}

bool CFolderSection::ComponentOutputFilters(int componentType, const CString& member, CString& collector,
                                            CString& product)
{
    const CString key = "+_" + member;
    switch (componentType)
    {
    case kSystemComponent:
        if (collector.IsEmpty())
        {
            collector = "TABLE_NAME LIKE 'QAPM%'";
            product = "TABLE_NAME LIKE 'QAZKMCS%" + key + "' ESCAPE '+'";
        }
        break;
    case kDiskComponent:
        collector = "TABLE_NAME LIKE 'QAPYQX%'";
        product = "TABLE_NAME LIKE 'QAZKMQX%" + key + "' ESCAPE '+'";
        break;
    case kTraceComponent:
        collector = "(TABLE_NAME LIKE 'QAYPE%' OR TABLE_NAME LIKE 'SMTR%')";
        product = "(TABLE_NAME LIKE 'QAZKMGV%" + key + "' ESCAPE '+')";
        break;
    case kJobWaitComponent:
        collector = "TABLE_NAME LIKE 'QAPYVK%' AND TABLE_NAME NOT IN('QAPYVKJVM', 'QAPYVKJVTH')";
        product = "TABLE_NAME LIKE 'QAZKMVK%" + key + "' ESCAPE '+'";
        break;
    case kMemoryComponent:
        collector = "TABLE_NAME LIKE 'QAZKMFZ%'";
        product = "TABLE_NAME LIKE 'QAZKMFZ%" + key + "' ESCAPE '+'";
        break;
    default:
        break;
    }
    return !collector.IsEmpty() || !product.IsEmpty();
}

bool CFolderSection::UsesCurrentOutputForm(const CString& buildStamp)
{
    const CString date = buildStamp.Left(10);
    return date.GetLength() == 10 && date >= CString("2022-06-08");
}

CString CFolderSection::BuildOutputFilesSQL(bool current, const CString& library, const CString& member,
                                            CString collector, CString product, bool single)
{
    const CString lib = SqlLiteral(library);
    const CString mbr = SqlLiteral(member);
    if (!current)
    {
        collector.Replace("TABLE_NAME", "TABLES.TABLE_NAME");
        product.Replace("TABLE_NAME", "TABLES.TABLE_NAME");
        CString sql = "select TABLES.TABLE_SCHEMA, TABLES.TABLE_NAME, MBRS.TABLE_PARTITION, TABLE_TEXT, NUMBER_ROWS, "
                      "TABLE_TYPE, MBRS.SYSTEM_TABLE_NAME, LAST_ALTERED_TIMESTAMP from (select *  from qsys2/syspstat "
                      "where table_schema IN(" +
                      lib +
                      ", 'QZKMGUI', 'ROVADEZ')) mbrs  left outer join qsys2/systables TABLES on mbrs.table_schema = "
                      "TABLES.SYSTEM_TABLE_SCHEMA AND MBRS.TABLE_NAME = TABLES.TABLE_NAME where ";
        if (!collector.IsEmpty())
            sql += "       (TABLES.TABLE_SCHEMA = " + lib + " AND MBRS.TABLE_PARTITION = " + mbr + " AND (" +
                   collector + ")) OR ";
        if (!product.IsEmpty())
            sql += "\t\t (TABLES.TABLE_SCHEMA = " + lib + " AND (" + product + ")) OR ";
        return sql + "\t\t (TABLES.TABLE_SCHEMA = 'QZKMGUI' AND TABLES.TABLE_NAME IN(" + kReferenceTables + ")) ";
    }
    CString sql = "WITH ";
    if (!collector.IsEmpty())
        sql += CString("T1 AS (") + kNewLine + "SELECT * FROM qsys2/systables " + kNewLine +
               "where table_schema = " + lib + " AND TABLE_TYPE <> 'A' AND (" + collector + ")), " + kNewLine;
    if (product.IsEmpty())
        product = "1=1";
    sql += CString("T2 AS (") + kNewLine + "SELECT * FROM qsys2/systables " + kNewLine +
           "\twhere  (TABLE_SCHEMA = 'QZKMGUI' AND TABLE_NAME IN (" + kReferenceTables + ")) ";
    if (!single)
        sql += " OR (table_schema = " + lib + " AND TABLE_TYPE <> 'A' AND " + product + "))" + kNewLine;
    else
        sql += CString(" )") + kNewLine;
    sql += CString("--ENDWITH") + kNewLine;
    if (!collector.IsEmpty() && !single)
        sql +=
            CString("select TABLE_SCHEMA, TABLE_NAME, VAL AS TABLE_PARTITION, TABLE_TEXT ") + kNewLine +
            ", GETRECCNT(SYSTEM_TABLE_SCHEMA, SYSTEM_TABLE_NAME, VAL) AS NUMBER_ROWS, TABLE_TYPE, SYSTEM_TABLE_NAME" +
            kNewLine +
            ", GETCHGDATE(SYSTEM_TABLE_NAME CONCAT SYSTEM_TABLE_SCHEMA CONCAT '          ') AS "
            "LAST_ALTERED_TIMESTAMP" +
            kNewLine + "FROM T1 INNER JOIN TABLE(QZKMSPLIT(REPLACE(TRIM(GETMBRL2(SYSTEM_TABLE_NAME, TABLE_SCHEMA, " +
            mbr + ")), ' ', ''), ','))   X ON 1=1" + kNewLine + "where TRIM(VAL) <> ''" + kNewLine + "UNION ALL " +
            kNewLine;
    if (single)
        sql += TableRows("T1 UNION ALL ") + kNewLine;
    return sql + TableRows("T2 ") + kNewLine;
}

BOOL CFolderSection::BuildOutputFilesListHelper(const CString& category, CString collector, CString product)
{
    const CString& library = m_strOwnerLibrary;
    const CString& member = m_strOwnerCollection;
    if (member.IsEmpty())
        return FALSE;
    m_strCategory = category;
    const bool single = m_bSingleTable;
    CODBCDataManager* manager = GetDataManager();
    CVantrelQueryDefinition* definition = GetQueryDefinition();
    if (!manager || !definition || manager->IsRunning() || !GetAppWnd())
        return FALSE;
    const ULONGLONG start = GetTickCount64();
    if (!ComponentOutputFilters(ComponentType(), member, collector, product))
        return FALSE;
    const ServerLevelRecord* level = EditDocument().GetServerVRM(FALSE);
    const bool current = level && UsesCurrentOutputForm(level->m_strBuildStamp);
    CString sql = BuildOutputFilesSQL(current, library, member, collector, product, single);
    if (CString(sql).MakeUpper().Find("ORDER BY") < 0)
    {
        if (GetSortColumn().IsEmpty())
        {
            m_bSortAscending = TRUE;
            SetSortColumn("TABLE_NAME");
        }
        CString order = GetOrderBy();
        // The old form joins two tables that both name TABLE_NAME: its sort names the table's.
        if (!current)
            order.Replace("TABLE_NAME", "TABLES.TABLE_NAME");
        sql += "ORDER BY " + order;
    }
    const CString title = "List server-side output files for " + library + "/" + member;
    if (!RetrievePagedList(sql, kFirstOutputBlock))
        return FALSE;
    VANTREL_LOG(manager->m_strSystemName + " " + manager->m_strJobName + " - " + title + " took " +
                    CString::Formatted("%llu", static_cast<unsigned long long>(GetTickCount64() - start)) + " ms",
                LOG_SQLIF, "CFolderSection::BuildOutputFilesListHelper");
    return TRUE;
}

int CFolderSection::LoadNewRows()
{
    if (m_iFolderType != kOutputFiles)
        return 0;
    return LoadPagedRows(
        [this](const PagedRow& row)
        {
            const CString schema = row.Value("TABLE_SCHEMA");
            const CString table = row.Value("TABLE_NAME");
            if (schema.IsEmpty() || table.IsEmpty())
                return RowStep::Next;
            return AddOutputFileFolder(schema, table, row.Value("TABLE_PARTITION"), row.Value("TABLE_TEXT"),
                                       m_strCategory, row.Value("TABLE_TYPE"), row.Value("NUMBER_ROWS"),
                                       row.Value("SYSTEM_TABLE_NAME"), row.Value("LAST_ALTERED_TIMESTAMP"), row.row,
                                       nullptr)
                       ? RowStep::Next
                       : RowStep::Refused;
        });
}

CString CFolderSection::OutputFileSQL(const CString& code, const CString& schema, const CString& table,
                                      const CString& member, const CString& separator, int release)
{
    if (schema.IsEmpty())
        return "SELECT * FROM " + table;
    if (!IsCollectorFile(table))
        return "SELECT * FROM " + schema + separator + table;
    // The member stands as a placeholder only in the alias name and the member argument,
    // never in the schema or table names that may hold the same text.
    const CString name = table == member ? member : CString("<<MBRNAME>>");
    const CString alias = "QTEMP/" + table + "_" + schema + "_" + name;
    if (code == "VK" && table == "QAPYVKTDE" && release > 710)
        return "SELECT CHAR(HEX(TRESERVE13)) AS QRO_HASH, TRESERVE14 AS PLANID, X.* FROM " + alias + " X";
    const bool needsAlias =
        (code == "CS" && table.Left(4) == "QAPM" && !IsListedFileName(g_strCollectionServicesFiles, table)) ||
        ((table.Left(5) == "QAYPE" || table.Left(4) == "SMTR") && code == "GV" &&
         !IsListedFileName(g_strPexFiles, table));
    if (needsAlias)
        return "CREATE OR REPLACE ALIAS " + alias + " FOR " + schema + "/" + table + "(" + name + ");\r\n" +
               "SELECT * FROM " + alias + ";";
    return "SELECT * FROM " + alias;
}

bool CFolderSection::AddOutputFileFolder(const CString& schema, const CString& table, const CString& member,
                                         const CString& text, const CString& category, const CString& type,
                                         const CString& rows, const CString& systemTable, const CString& changed,
                                         int index, const std::vector<CReportCatalogEntry*>* entries)
{
    if (m_strOwnerCollection.IsEmpty())
        return true;
    const CString code = ComponentCode();
    auto owned = std::make_unique<CReportCatalogEntry>();
    CReportCatalogEntry* entry = owned.get();
    m_vecCatalogEntries.push_back(std::move(owned));
    entry->m_strFile = table;
    entry->m_strObjectName = systemTable;
    entry->m_strFileLibrary = schema;
    entry->m_strMember = member;
    entry->m_vecObjectList = {member};
    entry->m_strTitle = entry->m_strStoredTitle = text;
    entry->m_strReportCategory = category;
    entry->m_strComponent = code;
    CString release = GetServerVRM();
    if (m_pCollection && TextToInt(m_pCollection->m_strVRM) > 710)
        release = m_pCollection->m_strVRM;
    entry->m_strReportOSVRM = release;
    CString sql = OutputFileSQL(code, schema, table, member, m_strQualifier, TextToInt(release));
    sql.MakeUpper();
    if (entries)
        for (CReportCatalogEntry* candidate : *entries)
            if (candidate && candidate->m_strReportSubType == table)
            {
                sql = candidate->m_strSQL;
                entry->m_vecParmNames = candidate->m_vecParmNames;
                entry->m_vecParmValues = candidate->m_vecParmValues;
                break;
            }
    entry->m_strSQL = sql;
    FolderMakeArgs args;
    args.parent = this;
    args.system = m_strSystem;
    args.componentType = ComponentType();
    args.entry = entry;
    CFolder* made = CFolderMakers::Make(FolderRole::ProductReport, code, args);
    auto* folder = dynamic_cast<CFolderVantrelReport*>(made);
    if (!folder)
    {
        delete made;
        folder = new CFolderVantrelReport(this, entry);
    }
    folder->m_bOutputFile = TRUE;
    folder->SetValue(0, CapitalizeFirst(table));
    folder->SetValueByName("TABLE_TEXT", text);
    folder->SetValueByName("TABLE_PARTITION", member);
    folder->SetValueByName("TABLE_TYPE", type);
    folder->SetValueByName("NUMBER_ROWS", rows);
    folder->SetValueByName("LAST_ALTERED_TIMESTAMP", changed);
    return AddChild(folder, index);
}
