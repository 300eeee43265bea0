#pragma once
// The report definitions' answers to what a report definition asks through its link:
// code descriptions, wait buckets, collection libraries, source texts and the catalogue's
// release condition.
#include "ReportDefinitionLink.h"
#include "VantrelQueryDefinition.h"

class CReportDefinitionServices : public ReportDefinitionLink
{
public:
    std::vector<CString> LoadEnums(CVantrelQueryDefinition& definition) override;
    const CWaitBucketTable* GetWaitBucketTable(CVantrelQueryDefinition& definition) override;
    CString GetCollectionLibrary(CVantrelQueryDefinition& definition, const CString& collection) override;
    CString GetDefinitionSourceText(const CVantrelQueryDefinition& definition) override;
    CString GetReportVersionFilter(const CVantrelQueryDefinition& definition) override;

    // "Kelv" + code + ".mdb QAZKMSQL table " + category, subtype and report id.
    static CString GetShortSourceText(const CVantrelQueryDefinition& definition);
    // Component, system, subtype, release, rankings and report id joined by "_".
    static CString GetReportKey(const CVantrelQueryDefinition& definition);
    // The entry of the drill-down menu a command id falls in (its index becomes the
    // definition's choice); null when none.
    static const CDrillDownMenuEntry* FindDrillDownEntry(CVantrelQueryDefinition& definition, UINT command);
};

// Registers the report definitions' link at start.
void InstallReportDefinitions();
