#include "GraphDefinitions.h"

#include "BucketGraphFields.h"

#include "GraphCatalogLoader.h"
#include "NewGraphOverReport.h"
#include "AppLog.h"
#include "ReportDefinitionLink.h"
#include "UserGraphRow.h"
#include "VantrelGraphDefinition.h"

#include <map>

namespace
{
using TextMember = CString CVantrelGraphDefinition::*;

const std::map<CString, TextMember>& TextMembers()
{
    static const std::map<CString, TextMember> members = {
        {"m_strFile", &CVantrelGraphDefinition::m_strFile},
        {"m_strLibrary", &CVantrelGraphDefinition::m_strLibrary},
        {"m_strMember", &CVantrelGraphDefinition::m_strMember},
        {"m_strSelectStmt", &CVantrelGraphDefinition::m_strSelectStmt},
        {"m_strY2ThresholdColor", &CVantrelGraphDefinition::m_strY2ThresholdColor},
        {"m_strModifiedBy", &CVantrelGraphDefinition::m_strModifiedBy},
        {"m_strXFieldName", &CVantrelGraphDefinition::m_strXFieldName},
        {"m_strXWidthFieldName", &CVantrelGraphDefinition::m_strXWidthFieldName},
        {"m_strY1FieldName", &CVantrelGraphDefinition::m_strY1FieldName},
        {"m_strY1FieldNameSetTwo", &CVantrelGraphDefinition::m_strY1FieldNameSetTwo},
        {"m_strY2FieldName1", &CVantrelGraphDefinition::m_strY2FieldName1},
        {"m_strY2FieldName2", &CVantrelGraphDefinition::m_strY2FieldName2},
        {"m_strY2FieldDesc1", &CVantrelGraphDefinition::m_strY2FieldDesc1},
        {"m_strY2FieldDesc2", &CVantrelGraphDefinition::m_strY2FieldDesc2},
        {"m_strGraphType", &CVantrelGraphDefinition::m_strGraphType},
        {"m_strDefinedGraphType", &CVantrelGraphDefinition::m_strDefinedGraphType},
        {"m_strY1Scaling", &CVantrelGraphDefinition::m_strY1Scaling},
        {"m_strY2Scaling", &CVantrelGraphDefinition::m_strY2Scaling},
        {"m_strY1ScaleMin", &CVantrelGraphDefinition::m_strY1ScaleMin},
        {"m_strY1ScaleMax", &CVantrelGraphDefinition::m_strY1ScaleMax},
        {"m_strY2ScaleMin", &CVantrelGraphDefinition::m_strY2ScaleMin},
        {"m_strY2ScaleMax", &CVantrelGraphDefinition::m_strY2ScaleMax},
        {"m_strY1CurrentPageMax", &CVantrelGraphDefinition::m_strY1CurrentPageMax},
        {"m_strY2CurrentPageMax", &CVantrelGraphDefinition::m_strY2CurrentPageMax},
        {"m_strOptions", &CVantrelGraphDefinition::m_strOptions},
        {"m_strCollection", &CVantrelGraphDefinition::m_strCollection},
        {"m_strAnalysisType", &CVantrelGraphDefinition::m_strAnalysisType},
        {"m_strXLabelSuffix", &CVantrelGraphDefinition::m_strXLabelSuffix},
        {"m_strXFieldSeparator", &CVantrelGraphDefinition::m_strXFieldSeparator},
        {"m_strDeltaOrder", &CVantrelGraphDefinition::m_strDeltaOrder},
        {"m_strGraphDesc", &CVantrelGraphDefinition::m_strGraphDesc},
        {"m_strGraphDesc2", &CVantrelGraphDefinition::m_strGraphDesc2},
        {"m_strY1Title", &CVantrelGraphDefinition::m_strY1Title},
        {"m_strTitle", &CVantrelGraphDefinition::m_strTitle},
        {"m_strY2Title", &CVantrelGraphDefinition::m_strY2Title},
        {"m_strXTitle", &CVantrelGraphDefinition::m_strXTitle},
        {"m_strMemberText", &CVantrelGraphDefinition::m_strMemberText},
        {"m_strStackedField", &CVantrelGraphDefinition::m_strStackedField},
        {"m_strStackedFilter", &CVantrelGraphDefinition::m_strStackedFilter},
    };
    return members;
}

TextMember FindMember(const CString& name, const char* caller)
{
    auto found = TextMembers().find(name);
    if (found != TextMembers().end())
        return found->second;
    VANTREL_LOG("Unknown graph definition member " + name, LOG_ERROR, caller);
    return nullptr;
}

class CGraphDefinitionLink : public GraphDefinitionLink
{
public:
    CString BuildUserGraphRow(const CVantrelGraphDefinition* graph, const CUserGraphRowValues& values) override
    {
        return graph ? BuildUserGraphRowValues(*graph, values) : CString();
    }
    void SetUserGraphID(CVantrelGraphDefinition* graph, int id) override
    {
        if (graph)
            graph->m_lGraphID = id;
    }
    CVantrelGraphDefinition* DefineNewGraph(CWnd* parent, CVantrelQueryDefinition& report,
                                            CVirtualDataManager* manager) override
    {
        return DefineNewGraphOverReport(parent, report, manager);
    }
    CGraphDefinitionIds GetIds(const CVantrelGraphDefinition* graph) override
    {
        if (!graph)
            return {};
        return {static_cast<int>(graph->m_lGraphID), static_cast<int>(graph->m_lAltGphID),
                static_cast<int>(graph->m_lAltID), static_cast<int>(graph->m_lSQLRefNbr)};
    }
    void Delete(CVantrelGraphDefinition* graph) override { delete graph; }
    CVantrelGraphDefinition* Copy(const CVantrelGraphDefinition* graph) override
    {
        return graph ? new CVantrelGraphDefinition(*graph) : nullptr;
    }
    CString GetText(const CVantrelGraphDefinition* graph, const CString& member) override
    {
        const TextMember text = FindMember(member, "GraphDefinitionLink::GetText");
        return graph && text ? graph->*text : CString();
    }
    CVantrelGraphDefinition* Load(IVantrelWindow* owner, CReportCatalogEntry& entry,
                                  const CString& dataSource) override
    {
        return LoadGraphDefinition(owner, dataSource, entry);
    }
    void SetText(CVantrelGraphDefinition* graph, const CString& member, const CString& value) override
    {
        if (const TextMember text = FindMember(member, "GraphDefinitionLink::SetText"); graph && text)
            graph->*text = value;
    }
    void SetGraphDesc(CVantrelGraphDefinition* graph, const CString& description) override
    {
        if (graph)
            graph->m_strGraphDesc = description;
    }
    void SetXAxisTitle(CVantrelGraphDefinition* graph, const CString& title) override
    {
        if (graph)
            graph->SetXAxisTitle(title);
    }
    std::vector<CGraphField>* GetFields(CVantrelGraphDefinition* graph, GraphFieldList list) override
    {
        if (!graph)
            return nullptr;
        switch (list)
        {
        case GraphFieldList::X:
            return &graph->m_vecXFields;
        case GraphFieldList::Y1:
            return &graph->m_vecY1Fields;
        case GraphFieldList::Y2:
            return &graph->m_vecY2Fields;
        case GraphFieldList::Flyover:
            return &graph->m_vecFlyoverFields;
        }
        return nullptr;
    }
    void ExpandWaitBucketFields(CVantrelGraphDefinition* graph, CVantrelQueryDefinition* definition,
                                const CString& bucketID, bool rebuild, const CString& mapVersion) override
    {
        ExpandBucketGraphFields(definition, graph, rebuild, bucketID, mapVersion);
    }
};
} // namespace

void InstallGraphDefinitions()
{
    SetGraphDefinitionLink(std::make_shared<CGraphDefinitionLink>());
}
