#pragma once
// What the host layer asks of the report catalogue and of the SQL-services reports: the
// catalogue entries of a report, and a new report definition of the SQL-services kind.
// The report definitions' subsystem registers both at start; until then the lookup
// finds nothing and the definition is a plain host query of component SQ.
#include "CString.h"

#include <functional>
#include <vector>

class CVantrelQueryDefinition;

// One alternate field list of a report (catalogue table QAZKMALTSQL).
struct CAltSQLRecord
{
    CString m_strAltSQLID;
    CString m_strAltName;
    CString m_strFields;
};

struct CReportCatalogEntry
{
    CString m_strSQL;
    CString m_strParameterizedSQL;
    CString m_strDescription;
    CString m_strTitle;
    CString m_strMenuText;
    CString m_strReportCategory;
    CString m_strReportSubType;
    CString m_strGraphID;
    CString m_strReportID;
    // Releases as three-digit texts.
    CString m_strReportOSVRM;
    CString m_strReportCreatedOnVRM;
    CString m_strReportRankings;
    CString m_strMinVRM;
    CString m_strMaxVRM;
    CString m_strComponent;
    CString m_strDataSource;
    CString m_strStoredTitle;
    CString m_strRunNumber;
    // Comma-separated alternate ids, the chosen alternate and the alternates themselves.
    CString m_strAltFields;
    CString m_strAltFieldChoice;
    std::vector<CAltSQLRecord> m_vecAltSQL;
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

// The column descriptions shared by every definition of a component's data source
// ("LOCAL_VANTREL_" and the component code). The catalogue registers its cache at
// start; until then they live in a process-wide map of this link.
using ColumnDescriptionStore = std::function<void(const CString& dataSource, const CString& column,
                                                  const CString& caption, const CString& library)>;
using ColumnDescriptionLookup =
    std::function<CString(const CString& dataSource, const CString& column, const CString& library)>;
void SetColumnDescriptionLink(ColumnDescriptionStore store, ColumnDescriptionLookup lookup);
void SetCachedColumnDescription(const CString& dataSource, const CString& column, const CString& caption,
                                const CString& library);
// "" when the data source has no description for the column.
CString LookupCachedColumnDescription(const CString& dataSource, const CString& column, const CString& library);
