#pragma once
// Report window and graph titles: the formats with "<system>", "<library>",
// "<collection start>" and the like beside report parameters, expanded for a definition.
#include "CString.h"

class CVantrelQueryDefinition;
class CVirtualDataManager;
class GraphDefinitionLink;
class IVantrelWindow;
struct CReportCatalogEntry;

class CReportTitles
{
public:
    static CString FormatTitle(CVantrelQueryDefinition& definition, CString title, CVirtualDataManager* manager);
    // Attaches the entry's graph definition from the graph catalogue; without one the
    // analyst is told (the log is, while reports are generated) and FALSE is returned.
    static BOOL LoadGraphDefinition(CVantrelQueryDefinition& definition, IVantrelWindow* owner,
                                    const CReportCatalogEntry* entry);
    // The catalogue record's releases into the definition; an alternate graph or one of a
    // grouping type takes its titles, description and Y1 fields from the record.
    static void SetGraphTitles(CVantrelQueryDefinition& definition, const CReportCatalogEntry* entry,
                               bool waitSignature);
    // The statement, titles and series built again for the definition's waits flag: with
    // waits one series per wait bucket of the report's release, the catalogue's otherwise
    // (which the caller has put back); the release is taken from the entry.
    static void ApplyCatalogEntry(CVantrelQueryDefinition& definition, const CReportCatalogEntry& entry);
    // For catalogue texts shown without a definition.
    static CString StripTitlePlaceholders(CString title);

private:
    static void SetAlternateGraphTitles(CVantrelQueryDefinition& definition, const CReportCatalogEntry& entry,
                                        GraphDefinitionLink& link);
};

// The wait bucket's name (GetWaitBucketName); the system is not needed.
CString GetWaitBucketDescription(IVantrelWindow* owner, const CString& system, const CString& bucket,
                                 const CString& release);
