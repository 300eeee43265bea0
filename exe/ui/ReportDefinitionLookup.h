#pragma once
// The look-up of a definition's catalogue row from its location text: a local database
// file opens in its own program, a host table in a data viewer filtered to the row.
#include "CString.h"

class CAppPropertyPage;
class CVantrelQueryDefinition;

// The statement that shows the catalogue row of a definition in library/file: by GRAPHID
// with a graph, else by SREFNO. The category, sub-category and report id enter as literals.
CString ReportDefinitionLookupSQL(const CString& library, const CString& file, const CString& componentCode,
                                  const CString& category, const CString& subType, long graphId, bool hasGraph,
                                  const CString& reportId);

// Opens what the location names for the definition's row, the page as owner; a location
// it cannot read does nothing, a missing data viewer goes to the page's message line.
void OpenReportDefinitionLookup(CAppPropertyPage& page, CString location, const CVantrelQueryDefinition& definition,
                                long graphId, bool hasGraph);
