#pragma once
// What the host layer asks of the report catalogue and of the SQL-services reports: the
// catalogue entries of a report, and a new report definition of the SQL-services kind.
// The report definitions' subsystem registers both at start; until then the lookup
// finds nothing and the definition is a plain host query of component SQ.
#include "CString.h"

#include <functional>
#include <vector>

class CVantrelQueryDefinition;

struct CReportCatalogEntry
{
    CString m_strSQL;
    CString m_strParameterizedSQL;
    CString m_strDescription;
};

using ReportCatalogLookup = std::function<std::vector<CReportCatalogEntry>(
    const CString& componentCode, const CString& reportId, const CString& condition, const CString& filterValue)>;
void SetReportCatalogLookup(ReportCatalogLookup lookup);
std::vector<CReportCatalogEntry> GetGraphCatalog(const CString& componentCode, const CString& reportId,
                                                 const CString& condition, const CString& filterValue);

using SQLServicesDefinitionMaker = std::function<CVantrelQueryDefinition*(const CString& system)>;
void SetSQLServicesDefinitionMaker(SQLServicesDefinitionMaker maker);
// A new definition for the system; the caller owns it.
CVantrelQueryDefinition* MakeSQLServicesDefinition(const CString& system);
