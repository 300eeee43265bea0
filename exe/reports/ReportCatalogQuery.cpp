// The report catalogue's lookups over QAZKMSQL joined with its categories.
#include "HostNames.h"
#include "Quoting.h"
#include "ReportCatalog.h"
#include "ReportText.h"
#include "TextHelpers.h"
#include "VantrelPreferences.h"

#include <set>
#include <string>

using namespace reporttext;

CString CReportCatalog::QueryCatalogKey(const CReportCatalogFilter& f, int reportMode)
{
    // The reserved flag and the file filter reach the statement, so they are in the key too.
    CString key = KeyStart(f, reportMode, "QRYS") + f.m_strSubType + "_" + f.m_strCreator + "_" + f.m_strFileName +
                  "_" + f.m_strNumericCategory + "_" + f.m_strRelease + "_" + f.m_strReportID + "_" +
                  f.m_strVersionCondition + "_" + f.m_strGraphNumber + "_" + f.m_strHiddenOnly + "_" +
                  f.m_strBrowseText + "_" + (f.m_bMultiCollection ? "1" : "0") + "_" + f.m_strReserved2 + "_" +
                  f.m_strFileFilter + "_";
    key.MakeUpper();
    return key;
}

CReportCatalogListPtr CReportCatalog::LoadQueryCatalog(CReportCatalogCache* cache, CReportCatalogFilter f)
{
    // 1. to 4.
    const LookupPlace place = SettleLookup(f);
    const int reportMode = place.reportMode;
    const CString& prefix = place.libraryPrefix;
    const bool user = place.user;
    const CString& component = place.component;

    // 5.
    const CString key = QueryCatalogKey(f, reportMode);
    if (CReportCatalogListPtr cached = CachedList(cache, key, user))
        return cached;

    // 6.
    const bool browse = f.m_strBrowse == "1";
    // QAZKMCATS has an SGRAPH of its own: the report's is named with its table.
    CString sql = "SELECT A.*, A.SGRAPH ";
    if (browse)
        sql += ", B.SQRYVER AS CATVER, SQRYNAME, (SELECT MAX(SQRYNAME) FROM " + prefix +
               "QAZKMCATS WHERE SQRYCAT = B.SQRYCAT AND SID = B.SPARENTID) AS SQRYNAME2";
    sql += " FROM " + prefix + "QAZKMSQL A LEFT OUTER JOIN " + prefix +
           "QAZKMCATS B ON A.SQRYCAT = B.SQRYCAT AND A.SQRYCATSUB = B.SQRYCATSUB ";
    if (user)
        sql += " AND A.SIDCOMP = B.SIDCOMP ";
    sql += " WHERE 1=1 ";
    if (!component.IsEmpty())
        sql += " AND TRIM(A.SIDCOMP) = " + SqlLiteral(component);
    if (!f.m_strRelease.IsEmpty())
        sql += ReleaseCondition("A.", f.m_strRelease);
    if (f.m_strCategory.IsEmpty() && TextToInt(f.m_strNumericCategory) > 0 && IsNumericText(f.m_strNumericCategory))
        f.m_strCategory = f.m_strNumericCategory;
    if (!f.m_strCategory.IsEmpty())
        sql += " AND TRIM(A.SQRYCAT) = " + SqlLiteral(f.m_strCategory);
    if (!f.m_strSubType.IsEmpty())
        sql +=
            CString(f.m_strSubType.Find('%') >= 0 ? " AND (TRIM(A.SQRYCATSUB) LIKE " : " AND (TRIM(A.SQRYCATSUB) = ") +
            SqlLiteral(f.m_strSubType) + ")";
    if (!f.m_strVersionCondition.IsEmpty())
        sql += QualifiedVersionCondition(f.m_strVersionCondition);
    if (!f.m_strReportID.IsEmpty())
        sql += " AND A.SREFNO = " + NumberText(f.m_strReportID) + " ";
    CString file = f.m_strFileFilter.IsEmpty() ? f.m_strFileName : f.m_strFileFilter;
    if (!file.IsEmpty())
    {
        file.MakeUpper();
        ReplaceText(file, "*", "%");
        sql += CString(file.Find('%') >= 0 ? " AND A.SFILE LIKE " : " AND A.SFILE = ") + SqlLiteral(file) + " ";
    }
    if (!f.m_strCreator.IsEmpty())
        sql += " AND A.SCRTUSR = " + SqlLiteral(f.m_strCreator);
    if (!f.m_strReserved2.IsEmpty())
        sql += " AND A.RESERVED2 = " + SqlLiteral(f.m_strReserved2);
    if (f.m_strComponentCode == "ZR" && !user)
        sql += CString::Formatted(" AND A.DBTYPE = %d ", f.m_iDatabaseType);
    if (!f.m_strGraphNumber.IsEmpty())
        sql += " AND (A.SGRAPH = " + NumberText(f.m_strGraphNumber) + " OR A.SGRAPH IS NULL)";
    if (!user && !browse)
    {
        sql += CString::Formatted(" AND (A.MODE IS NULL OR A.MODE <= %d) ", reportMode);
        if (f.m_bMultiCollection)
            sql += " AND (SQLSTMT LIKE '%UNIONSTART%' OR SQLSTMT LIKE '%SQLTABLEARRAY%')  ";
    }
    if (!user && browse && f.m_strBrowseText.IsEmpty() && f.m_strHiddenOnly == "1")
        sql += " AND (A.SQRYVER = 9999 OR SQRYNAME IS NULL OR SQRYNAME = '') ";
    sql += user ? " ORDER BY MODIFIEDON DESC" : " ORDER BY SREFNO";

    // 7. and 8.
    auto list = std::make_shared<CReportCatalogList>();
    LookupRows rows;
    if (!RunCatalogQuery(f.m_strDataSource, sql, 10000, rows))
        return list;

    // 9. Outside browse mode the categories add no columns: a report that two categories of
    // one subcategory (a graph section and a report section) both match is listed once.
    std::set<std::string> listed;
    for (size_t row = 0; row < rows.rows.size(); ++row)
    {
        auto value = [&rows, row](const char* column) { return rows.Value(row, column); };
        if (!browse)
        {
            const CString identity = value("SIDCOMP").Trim() + "|" + value("SQRYCAT").Trim() + "|" +
                                     value("SQRYCATSUB").Trim() + "|" + value("SREFNO").Trim() + "|" +
                                     value("SQRYVER").Trim() + "|" + value("MINVRM").Trim() + "|" +
                                     value("MAXVRM").Trim();
            if (!listed.insert(identity.ToStdString()).second)
                continue;
        }
        CString title = RightTrimmed(value("SDESC"));
        CString menu = value("MNUDESC");
        const CString reportID = value("SREFNO").Trim();
        const CString version = value("SQRYVER").Trim();
        if (GetDeveloperMode() == 1)
        {
            const CString suffix = " (" + reportID + ") " + version;
            if (!menu.IsEmpty())
                menu += suffix;
            title += suffix;
        }
        if (reportID.IsEmpty())
            continue;
        auto entry = std::make_unique<CReportCatalogEntry>();
        entry->m_strDataSource = f.m_strDataSource;
        entry->m_strUserLibrary = f.m_strUserLibrary;
        entry->m_strParentCategoryName = value("SQRYNAME2");
        entry->m_strCategoryName = value("SQRYNAME");
        entry->m_strCategoryVersion = value("CATVER");
        entry->m_strReportCategory = value("SQRYCAT").Trim();
        entry->m_strReportSubType = value("SQRYCATSUB").Trim();
        entry->m_strReportVersion = version;
        entry->m_strGroupID = value("GROUPID");
        entry->m_strSQL = value("SQLSTMT");
        entry->m_strTitle = entry->m_strStoredTitle = title;
        entry->m_strMenuText = menu;
        entry->m_strDescription = value("DESC");
        CString reserved = value("RESERVED1");
        entry->m_strReserved1 = TrimUpper(reserved);
        entry->m_strModifiedOn = value("MODIFIEDON");
        entry->m_strModifiedBy = RightTrimmed(value("SCRTUSR"));
        entry->m_strGraphRef = value("SGRAPH").Trim();
        entry->m_strCollectionColumn = RightTrimmed(value("SCOLLN"));
        entry->m_bHierarchical = TextToInt(value("HIERMODE")) != 0 ? 1 : 0;
        entry->m_strMinVRM = value("MINVRM").Trim();
        entry->m_strMaxVRM = value("MAXVRM").Trim();
        entry->m_strAltFields = value("ALTFIELDS").Trim();
        entry->m_strReportID = reportID;
        entry->m_strVersionCondition = f.m_strVersionCondition;
        entry->m_strReportOSVRM = f.m_strRelease;
        entry->m_strComponent = f.m_strComponentCode;
        if (browse)
            entry->m_mapSQLByRelease[entry->m_strMinVRM + "_" + entry->m_strMaxVRM + "_" + version] = entry->m_strSQL;
        if (!entry->m_strAltFields.IsEmpty())
        {
            const CAltSQLMap* alternates = FindAlternateSQL(f.m_strDataSource, f.m_strRelease);
            if (!alternates && LoadAlternateSQL(f.m_strDataSource, f.m_strRelease))
                alternates = FindAlternateSQL(f.m_strDataSource, f.m_strRelease);
            if (alternates)
            {
                for (const CString& number : SplitDelimitedString(entry->m_strAltFields, ','))
                {
                    auto found = alternates->find(number);
                    if (found != alternates->end() && !found->second.m_strAltSQLID.IsEmpty())
                        entry->m_vecAltSQL.push_back(found->second);
                }
            }
        }
        list->push_back(std::move(entry));
    }

    // 10.
    if (cache)
        (*cache)[key] = list;
    return list;
}
