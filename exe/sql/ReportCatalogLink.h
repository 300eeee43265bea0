#pragma once
// What the lower layers ask of the report catalogue and of the SQL-services reports: the
// catalogue entries of a lookup, and a new report definition of the SQL-services kind.
// The report definitions' subsystem registers both at start; until then a lookup finds
// nothing and the definition is a plain host query of component SQ.
#include "CString.h"
#include "GraphField.h"
#include "ReportCatalogEntry.h"

#include <functional>
#include <vector>

class CVantrelQueryDefinition;

// The catalogue's getters as the report definitions' subsystem registers them; until
// then every lookup gives an empty list.
struct ReportCatalogGetters
{
    std::function<CReportCatalogListPtr(CReportCatalogFilter filter)> graphs;
    std::function<CReportCatalogListPtr(CReportCatalogFilter filter)> reports;
    // "DeveloperMode" as the catalogue loader last read it.
    std::function<int()> developerMode;
    // Reads "DeveloperMode", then one of the two lists.
    std::function<CReportCatalogListPtr(bool graphs, CReportCatalogFilter filter)> entries;
};
void SetReportCatalogGetters(ReportCatalogGetters getters);
// Never null.
CReportCatalogListPtr GetGraphCatalog(const CReportCatalogFilter& filter);
CReportCatalogListPtr GetReportCatalog(const CReportCatalogFilter& filter);
// The graph list with graphs set, else the report list, after the catalogue has read
// "DeveloperMode". Never null.
CReportCatalogListPtr GetCatalogEntries(bool graphs, const CReportCatalogFilter& filter);
// The catalogue's developer mode; the preference "DeveloperMode" until a catalogue is registered.
int GetCatalogDeveloperMode();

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

// The user's column overrides, kept in the user-defined reports database: the record an
// edit starts from (the user's override, else the component's description, else one
// named after the column) and the save of an edited one. The column descriptions
// register them at start; until then there is no record and a save fails.
struct ColumnOverrideLink
{
    // False when the user-defined database has no description map.
    std::function<bool(const CString& column, const CString& componentCode, CGraphField& record)> lookup;
    std::function<BOOL(const CGraphField& record)> save;
};
void SetColumnOverrideLink(ColumnOverrideLink link);
bool LookupColumnOverride(const CString& column, const CString& componentCode, CGraphField& record);
BOOL SaveColumnOverride(const CGraphField& record);

// The caption of a grouped report's "OBJNAME" column: the disk grouping name of the type
// for disk-grouped reports, else the component's job grouping description (at that
// release). The report definitions' subsystem registers it; until then it is "".
using GroupingCaptionMaker =
    std::function<CString(const CString& componentCode, int release, int groupType, bool diskGrouped)>;
void SetGroupingCaptionMaker(GroupingCaptionMaker maker);
CString MakeGroupingCaption(const CString& componentCode, int release, int groupType, bool diskGrouped);
