#pragma once
// What a report definition asks of the report definitions' subsystem and of the
// attached graph definition. exe/reports registers the report link at start and
// exe/graphdata the graph link; until then each call answers as for a definition that
// has nothing of its own (empty lists and texts, null tables), and graph definitions
// are neither copied nor loaded.
#include "CString.h"

#include <memory>
#include <vector>

class CVantrelQueryDefinition;
class CVantrelGraphDefinition;
struct CWaitBucketTable;

class ReportDefinitionLink
{
public:
    virtual ~ReportDefinitionLink() = default;
    // The code descriptions of the ENUMS table, one "code - description" per line.
    virtual std::vector<CString> LoadEnums(CVantrelQueryDefinition& definition) = 0;
    virtual const CWaitBucketTable* GetWaitBucketTable(CVantrelQueryDefinition& definition) = 0;
    virtual CString GetCollectionLibrary(CVantrelQueryDefinition& definition, const CString& collection) = 0;
    virtual CString GetDefinitionSourceText(const CVantrelQueryDefinition& definition) = 0;
    virtual CString GetReportVersionFilter(const CVantrelQueryDefinition& definition) = 0;
};

// The numbers of an attached graph definition that the report side reads.
struct CGraphDefinitionIds
{
    int graphID = 0;
    int alternateGraphID = 0;
    int alternateReportID = 0;
    int referenceNumber = 0;
};

class GraphDefinitionLink
{
public:
    virtual ~GraphDefinitionLink() = default;
    virtual CGraphDefinitionIds GetIds(const CVantrelGraphDefinition* graph) = 0;
    virtual void Delete(CVantrelGraphDefinition* graph) = 0;
    // A new graph definition the caller owns.
    virtual CVantrelGraphDefinition* Copy(const CVantrelGraphDefinition* graph) = 0;
    // One text member of the graph definition by its name ("m_strGraphID" ...).
    virtual CString GetText(const CVantrelGraphDefinition* graph, const CString& member) = 0;
};

void SetReportDefinitionLink(std::shared_ptr<ReportDefinitionLink> link);
std::shared_ptr<ReportDefinitionLink> GetReportDefinitionLink();
void SetGraphDefinitionLink(std::shared_ptr<GraphDefinitionLink> link);
std::shared_ptr<GraphDefinitionLink> GetGraphDefinitionLink();
