// The one statement behind every list of collection libraries: candidate libraries
// from the host catalogue or the server library's table function, joined with the
// collections cache QUSRSYS/QAZKMCOLS.
#include "CollectionLibsSQL.h"

#include "ComponentTypes.h"
#include "Hook.h"
#include "LibraryFilters.h"
#include "Quoting.h"
#include "SystemCache.h"
#include "TextHelpers.h"
#include "Util.h"
#include "VantrelPreferences.h"

namespace
{
const char* const LF = "\n";

platform::HookOf<LibraryDescriptionCheck>::type g_check;

bool IsOneOf(const CString& code, std::initializer_list<const char*> codes)
{
    for (const char* candidate : codes)
    {
        if (code == candidate)
            return true;
    }
    return false;
}

// The server library's description function over a library column.
CString LibraryDescriptionOf(const CString& column)
{
    return "GETLIBDESC(" + column + " CONCAT REPEAT(' ', 10 - LENGTH(TRIM(" + column + "))) CONCAT 'QSYS')";
}

CString WithColumns(CString condition, const CString& library, const CString& owner)
{
    condition.Replace("<<LIBDESC>>", LibraryDescriptionOf(library));
    condition.Replace("<<LIBNAME>>", library);
    condition.Replace("<<OWNER>>", owner);
    return condition;
}

// The libraries of the caller's list: names and generic names joined by OR.
CString ListCondition(const CString& libraryList)
{
    CString items;
    for (const CString& item : SplitFilterItems(libraryList))
    {
        if (!items.IsEmpty())
            items += " OR ";
        items += GenericNameCondition("SYSTEM_TABLE_SCHEMA", item) + LF;
    }
    return items.IsEmpty() ? CString() : " AND (" + items + " ) ";
}

// The collections cache's summary per library for component code c.
CString CachePart(const CString& c, const CString& collectionFilter)
{
    const CString when = "MAX(CASE WHEN COLTYPE = '" + c + "' THEN ";
    CString text = CString("WITH CACHEDLIBS AS (") + LF + "SELECT LIBNAME, " + LF;
    text += "SUM(CASE WHEN COLTYPE = '" + c + "' THEN 1 ELSE 0 END) AS COLCOUNT, " + LF;
    for (const char* type : {"VK", "CS", "QX"})
        text += CString("MAX(CASE WHEN COLTYPE  = '") + type + "' THEN COLTYPE CONCAT ', ' ELSE '' END) CONCAT " + LF;
    text += CString("MAX(CASE WHEN COLTYPE  = 'GV' THEN COLTYPE CONCAT ', ' ELSE '' END) AS TYPES, ") + LF;
    text += when + "SYSNAME END) AS SYSNAME, " + LF;
    text += when + "SUBSTR(SYSOSVRM, 2, 1) CONCAT SUBSTR(SYSOSVRM, 4, 1) END) CONCAT '0' AS SYSOSVRM, " + LF;
    text += "MIN(CASE WHEN COLTYPE = '" + c + "' THEN STARTTOD END) AS STARTTIME, " + LF;
    text += when + "ENDTOD END) AS ENDTIME, " + LF;
    text += when + "case when TRIM(COLDESC) = '*BLANK' THEN '' ELSE TRIM(COLDESC) END END) AS COLDESC, " + LF;
    text += when + "FLAGS END) AS FLAGS FROM QUSRSYS/QAZKMCOLS " + LF;
    const bool filtered = collectionFilter != "*ALL";
    if (filtered)
        text += " where COLTYPE = '" + c + "' AND " + GenericNameCondition("COLNAME", collectionFilter) + " ";
    text += "GROUP BY LIBNAME ";
    if (filtered)
        text += " HAVING COUNT(*) > 0 ";
    text += CString(")") + LF;
    if (c == "CS")
        text +=
            CString(", CSINFO AS (SELECT CURCOL_LIB AS CSLIB, CURCOL AS CSCOL FROM qsys2/collection_services_info)") +
            LF;
    text += CString("--ENDWITH") + LF;
    return text;
}
} // namespace

void SetLibraryDescriptionCheck(LibraryDescriptionCheck check)
{
    g_check.Set(std::move(check));
}

BOOL HasLibraryDescriptionFunction(const CString& system)
{
    const LibraryDescriptionCheck check = g_check.Get();
    return check ? check(system) : CSystemCache::HasLibraryDescriptions(system);
}

CString GetCollectionAgeText()
{
    const int months = TextToInt(CVantrelPreferences::GetString("MonthsOld", "12"));
    return months > 1 ? CString::Formatted("%d MONTHS", months) : CString("1 MONTH");
}

CString CUtil::BuildCollectionLibsSQL(const CString& tableName, const CString& libraryList)
{
    if (!IsValid() || IsSQLRunning())
        return CString();
    const CString c = GetComponentCode(m_iComponentType);
    const CString age = GetCollectionAgeText();
    const int oldData = CVantrelPreferences::GetInt("CVantrelLibFilterPane_m_iOldData", 1);
    CString collectionFilter =
        CVantrelPreferences::GetString("CVantrelLibFilterPane_m_strColn_" + c + "_" + m_strSystemName, "*ALL");
    if (!IsOneOf(c, {"VK", "CS", "QX", "GV"}))
        collectionFilter = "*ALL";

    CString condition;
    const bool fromPane = libraryList.IsEmpty();
    if (fromPane)
        condition =
            BuildLibraryFilterSQL(TRUE) +
            " AND <<LIBNAME>> NOT IN ('QSYS', 'QTEMP', 'ROVADEZ', 'QZKMGUI', 'QZKMGV', 'QPLANCACHE', 'QZGTOOLS') ";
    else if (libraryList != "*ALL")
        condition = ListCondition(libraryList);
    const bool functions = HasLibraryDescriptionFunction(m_strSystemName) != FALSE;

    if (tableName.IsEmpty() && m_strTableCondition.IsEmpty())
    {
        CString list = libraryList;
        if (list.Right(1) == "*")
            list = list.Left(list.GetLength() - 1);
        CString text = CString("SELECT X.* ") + LF + " FROM TABLE(QZKMWRKLBF(" + SqlLiteral(list) + ")) X ";
        if (fromPane)
            text += "WHERE 1=1 " + WithColumns(condition, "LIB", "OWNER");
        return "SELECT X.* FROM (" + text + ") X";
    }

    CString inner = "SELECT LIB, ";
    if (functions)
        inner += LibraryDescriptionOf("LIB") + " AS DESC, OWNER, CREATEDBY, GETLIBASP(LIB CONCAT REPEAT(' ', 10 - " +
                 "LENGTH(TRIM(LIB))) CONCAT 'QSYS') AS ASP " + LF;
    else
        inner += CString("OBJTEXT AS DESC, OWNER, OBJDEFINER AS CREATEDBY, OBJCREATED AS CREATETIME, CASE WHEN "
                         "IASP_NUMBER = 0 THEN 1 ELSE IASP_NUMBER END AS ASP ") +
                 LF;
    inner += CString("FROM (") + LF;
    inner += CString("SELECT SYSTEM_TABLE_SCHEMA AS LIB, MAX(TABLE_OWNER) as OWNER, MAX(TABLE_DEFINER) AS CREATEDBY "
                     "FROM QSYS2/SYSTABLES ") +
             (tableName.IsEmpty() ? "" : "A ") + LF;
    if (!m_strTableCondition.IsEmpty())
    {
        inner += " WHERE " + m_strTableCondition + LF;
    }
    else
    {
        CString name = tableName;
        if (name.Find('*') >= 0)
        {
            name.Remove('*');
            name += "*";
        }
        inner += " WHERE" + GenericNameCondition("TABLE_NAME", name) + LF;
    }
    inner += fromPane ? WithColumns(condition, "SYSTEM_TABLE_SCHEMA", "TABLE_OWNER") : condition;
    inner += CString("GROUP BY SYSTEM_TABLE_SCHEMA) MYLIBS ") + LF;
    if (!functions)
        inner += CString(" INNER JOIN TABLE (QSYS2/OBJECT_STATISTICS('QSYS','*LIB', LIB) ) AS LIBINFO ON 1=1 ") + LF;

    CString text = CachePart(c, collectionFilter) + "SELECT X.*, ";
    if (c == "CS")
        text += "CSLIB, CSCOL, ";
    text += "CASE WHEN(ENDTIME < CURRENT TIMESTAMP - " + age +
            ") THEN 'Old' WHEN ENDTIME IS NULL THEN 'N/A' ELSE '' END AS LIBSTATUS, ";
    text += "case when ENDTIME is null then NULL else INT(MONTHS_BETWEEN(CURRENT TIMESTAMP, ENDTIME)) end AS AGE, ";
    text += "COLCOUNT, TYPES, SYSNAME, SYSOSVRM, STARTTIME, ENDTIME, COLDESC, '' AS STATUS, '' AS ANALYSES, FLAGS "
            "FROM(" +
            inner + ") X ";
    text += collectionFilter != "*ALL" ? "INNER " : "LEFT OUTER ";
    text += CString("JOIN CACHEDLIBS Y ON Y.LIBNAME = LIB ") + LF;
    if (c == "CS")
        text += CString(" LEFT OUTER JOIN CSINFO ON 1=1 ") + LF;
    text += " WHERE 1=1 ";
    const CString partition = BuildPartitionFilterSQL();
    if (IsOneOf(c, {"CS", "QX", "GV", "VK"}) && !partition.IsEmpty())
        text += " AND " + partition;
    if (oldData == 0)
        text += " AND ((ENDTIME >= CURRENT TIMESTAMP - " + age + ") OR ENDTIME IS NULL) ";
    return text;
}

void CUtil::ListCollectionObjects(std::vector<LibraryListEntry>* list, const CString& pattern, BOOL /*flag*/)
{
    if (!IsValid() || !list || IsSQLRunning())
        return;
    CString name = pattern.IsEmpty() ? CSystemCache::GetComponentFileInfo(m_iComponentType).m_strFilePattern : pattern;
    if (name.IsEmpty())
        return;
    if (name.Find('*') >= 0)
    {
        name.Remove('*');
        name += "*";
    }
    const CString sql = CString("SELECT SYSTEM_TABLE_NAME AS OBJNAME, SYSTEM_TABLE_SCHEMA AS OBJLIB, ") +
                        "CASE WHEN TABLE_TYPE = 'L' THEN 'LF' ELSE 'PF' END AS OBJATTR, TABLE_TEXT AS OBJTEXT, " +
                        "TABLE_OWNER AS OBJOWNER, TABLE_DEFINER AS OBJDEFINER FROM QSYS2/SYSTABLES WHERE" +
                        GenericNameCondition("SYSTEM_TABLE_NAME", name) +
                        WithColumns(BuildLibraryFilterSQL(TRUE), "SYSTEM_TABLE_SCHEMA", "TABLE_OWNER") +
                        " AND SYSTEM_TABLE_SCHEMA NOT IN ('QSYS', 'QTEMP') ORDER BY OBJLIB, OBJNAME";
    IDataManagerLink* manager = GetODBCDataManager();
    if (!manager || !m_pAdHocQuery)
        return;
    m_pAdHocQuery->SetSQL(sql);
    if (!m_pAdHocQuery->RetrieveAllRecordsIntoCache(10000, FALSE))
        return;
    static const char* const kColumns[] = {"OBJNAME", "OBJLIB", nullptr, "OBJATTR", "OBJTEXT", "OBJOWNER", "OBJDEFINER"};
    for (; !m_pAdHocQuery->IsEOF() && !manager->IsCanceling(); m_pAdHocQuery->MoveNextRow())
    {
        LibraryListEntry entry;
        for (size_t i = 0; i < std::size(kColumns); ++i)
            if (kColumns[i])
            {
                m_pAdHocQuery->GetFieldValue(kColumns[i], entry.m_strTexts[i]);
                entry.m_strTexts[i].TrimRight();
            }
        entry.m_strTexts[2] = "*FILE";
        if (!entry.m_strTexts[0].IsEmpty())
            list->push_back(entry);
    }
}
