// Where the user-defined reports database is, which lookups read it, and the deletes of
// its reports and graphs.
#include "HostNames.h"
#include "Quoting.h"
#include "ReportCatalog.h"
#include "TextHelpers.h"
#include "VantrelPreferences.h"

namespace
{
CString UserTable(const CReportCatalogEntry& entry, const char* table)
{
    if (!entry.m_strUserLibrary.IsEmpty())
        return entry.m_strUserLibrary + "/" + table;
    CString qualified = table;
    QualifyUserDBTable(qualified);
    return qualified;
}

CString DeleteCondition(const CReportCatalogEntry& entry)
{
    return " WHERE TRIM(SIDCOMP) = " + SqlLiteral(entry.m_strComponent) +
           " AND TRIM(SQRYCAT) = " + SqlLiteral(entry.m_strReportCategory) + "  AND ";
}
} // namespace

CReportCatalog::LookupPlace CReportCatalog::SettleLookup(CReportCatalogFilter& filter)
{
    TrimUpper(filter.m_strDataSource);
    LookupPlace place;
    place.reportMode = CVantrelPreferences::GetInt("ReportMode", 2);
    if (IsUserDatabaseOnHost(filter))
        place.libraryPrefix = UserLibrary(filter) + "/";
    place.user = IsUserCatalogue(filter);
    place.component = filter.m_strComponentCode;
    if (filter.m_strDataSource == "LOCAL_VANTREL_" + place.component)
        place.component.Empty();
    return place;
}

CString CReportCatalog::KeyStart(const CReportCatalogFilter& f, int reportMode, const char* kind)
{
    return CString::Formatted("%d", reportMode) + "_" + f.m_strBrowse + "_" + f.m_strDataSource + "_" +
           CString::Formatted("%d", f.m_iDatabaseType) + "_" + kind + "_" + f.m_strComponentCode + "_" +
           f.m_strCategory + "_";
}

bool CReportCatalog::IsUserDatabaseOnHost(const CReportCatalogFilter& filter)
{
    return !filter.m_strUserLibrary.IsEmpty() ||
           (CVantrelPreferences::GetInt("CVantrelChangeUserDBDlg_m_iLocalDB", 1) == 0 &&
            filter.m_strDataSource.Find("LOCAL_") < 0);
}

CString CReportCatalog::UserLibrary(const CReportCatalogFilter& filter)
{
    return filter.m_strUserLibrary.IsEmpty()
               ? CVantrelPreferences::GetString("CVantrelChangeUserDBDlg_m_strLibraryName", "ZKMREPORTS")
               : filter.m_strUserLibrary;
}

bool CReportCatalog::IsUserCatalogue(const CReportCatalogFilter& filter)
{
    return IsUserDatabaseOnHost(filter) || filter.m_strDataSource == GetUserDBSystemName();
}

BOOL CReportCatalog::DeleteUserReportDefinition(const CReportCatalogEntry& entry, bool quiet)
{
    const CString sql = "DELETE FROM " + UserTable(entry, "QAZKMSQL") + DeleteCondition(entry) +
                        CString::Formatted("SREFNO = %d", TextToInt(entry.m_strReportID));
    return ExecuteCatalogStatement(entry.m_strDataSource, sql, quiet);
}

BOOL CReportCatalog::DeleteUserGraphDefinition(const CReportCatalogEntry& entry, bool quiet)
{
    DeleteUserReportDefinition(entry, quiet);
    const CString sql = "DELETE FROM " + UserTable(entry, "QAZKMGPH") + DeleteCondition(entry) +
                        CString::Formatted("GRAPHID = %d", TextToInt(entry.m_strGraphID));
    return ExecuteCatalogStatement(entry.m_strDataSource, sql, quiet);
}
