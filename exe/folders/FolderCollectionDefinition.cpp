// The report definitions a collection prepares: filled with its library, member, release,
// time range and grouping, and for a catalogue entry with the entry's statement and titles.
#include "FolderCollection.h"

#include "AppLog.h"
#include "ComponentDefinitions.h"
#include "ReportDefinitionLink.h"
#include "VantrelQueryDefinition.h"

namespace
{
CString TitleOf(CVantrelQueryDefinition& definition)
{
    return definition.GetLibraryName() + "/" + definition.GetMemberName() + "/" + definition.m_strReportDesc;
}
} // namespace

CVantrelQueryDefinition* CFolderCollection::CreateDefinition()
{
    auto* definition = CreateComponentDefinition(static_cast<int>(m_doc->m_iComponentType));
    SetDefinitionParameters(definition);
    return definition;
}

void CFolderCollection::SetDefinitionParameters(CVantrelQueryDefinition* definition)
{
    if (!definition)
        return;
    definition->m_strSystemName = m_strSystem;
    definition->m_strLibraryName = m_strCollectionLib;
    definition->SetCollectionAndLibrary(m_strCollectionName, m_strCollectionLib);
    definition->SetReportOSVRM(m_strVRM);
    definition->SetReportCreatedOnVRM(m_strCreatedOnVRM);
    definition->m_strMonitor = m_strMonitor;
    definition->m_iPartitionCount = m_iPartitionCount;
    definition->m_strCollectionStart = m_strCollectionStart;
    definition->m_strCollectionEnd = m_strCollectionEnd;
    definition->m_strCollectionSystem = m_strCollectionSystem;
    definition->m_strCategoryVersionSQL = GetReportVersionFilter();
    definition->m_bSummarized = IsSummarized();
    definition->m_iComponentType = static_cast<int>(m_doc->m_iComponentType);
    const Extras& extras = GetExtras();
    if (!extras.m_strReportText.IsEmpty())
        definition->m_ReportRecord.m_strReportExtra = extras.m_strReportText;
    if (!extras.m_strMinTimestamp.IsEmpty())
        definition->SetParameter("<<MINDTETIM>>", extras.m_strMinTimestamp, TRUE);
    if (!extras.m_strMaxTimestamp.IsEmpty())
        definition->SetParameter("<<MAXDTETIM>>", extras.m_strMaxTimestamp, TRUE);
    definition->m_strCollectionText = m_strFlagsText;
    if (m_bSQLTable && m_pCatalogEntry)
    {
        CReportCatalogEntry& entry = *m_pCatalogEntry;
        if (entry.m_strMember.IsEmpty())
            entry.m_strMember = entry.m_strCollectionColumn;
        definition->m_strFileName = entry.m_strObjectName;
        definition->SetCollectionAndLibrary(entry.m_strMember, CString());
        definition->SetCollectionList(&entry.m_vecObjectList);
        if (!entry.m_strSQL.IsEmpty())
            definition->SetSQL(entry.m_strSQL);
        CString upper = definition->m_strSQL;
        upper.MakeUpper();
        if (upper.Find("ORDER BY") < 0)
            definition->AddKeyOrderBy();
        if (!entry.m_strTitle.IsEmpty())
        {
            definition->SetReportDesc(entry.m_strTitle);
            definition->m_strDescription = entry.m_strTitle;
        }
        else
            definition->SetReportDesc(GetListTitle());
        definition->m_strReportID = entry.m_strReportID;
        definition->SetReportOSVRM(entry.m_strReportOSVRM);
        definition->SetReportCreatedOnVRM(entry.m_strReportCreatedOnVRM);
        definition->m_strReportCategory = entry.m_strReportCategory;
        definition->m_strReportSubType = entry.m_strReportSubType;
        definition->m_strReportRankings = entry.m_strReportRankings;
        definition->SetReportRecord(&entry);
        if (definition->m_strDescription.IsEmpty() || definition->m_strDescription == definition->m_strReportDesc)
            definition->m_strDescription = TitleOf(*definition);
    }
    definition->m_bIsSQLTable = m_bSQLTable;
    if (m_bSQLTable)
    {
        definition->SetSQLObjectName(m_strSQLObjectName);
        definition->m_strSQLTableComment = m_strSQLTableComment;
        definition->m_strSQLTableCollections = m_strSQLTableCollections;
    }
}

int CFolderCollection::PrepareDefinitionForReportID(CReportCatalogEntry* entry, CVantrelQueryDefinition* definition,
                                                    IVantrelWindow* owner)
{
    if (!entry || !definition)
        return 0;
    if (!owner)
        owner = GetOwnerWindow();
    definition->SetOwnerWnd(owner);
    definition->m_bLocalData = m_iConnectionType != 0;
    definition->SetReportRecord(entry);
    if (!entry->m_strGraphID.IsEmpty())
    {
        definition->LoadGraphDefinition(owner, entry);
        CVantrelGraphDefinition* graph = definition->m_pGraphDefinition;
        if (!graph)
        {
            VANTREL_LOG("Unable to retrieve graph definition " + entry->m_strGraphID, LOG_ERROR,
                        "CFolderCollection::PrepareDefinitionForReportID");
            return 0;
        }
        if (auto link = GetGraphDefinitionLink())
        {
            link->SetText(graph, "m_strLibrary", definition->GetLibraryName());
            link->SetText(graph, "m_strMember", definition->GetMemberName());
            link->SetGraphDesc(graph, entry->m_strTitle);
            link->SetText(graph, "m_strGraphDesc2", entry->m_strTitle);
        }
        definition->m_bGraphMode = true;
        PrepareIntervalDefinition(definition);
    }
    else
        definition->m_bGraphMode = false;
    if (!entry->m_strMember.IsEmpty())
        definition->SetCollectionAndLibrary(entry->m_strMember, CString());
    if (!m_strCollectionName.IsEmpty())
    {
        definition->m_strMemberName = m_strCollectionName;
        definition->SetCollectionAndLibrary(m_strCollectionName, CString());
    }
    definition->m_strDescription = entry->m_strTitle;
    definition->SetReportDesc(entry->m_strTitle);
    if (!entry->m_strFile.IsEmpty())
        definition->m_strFileName = entry->m_strFile;
    definition->SetParameterizedSQL(entry->m_strSQL);
    definition->SetSQL(entry->m_strSQL);
    definition->m_strCollectionStart = m_strCollectionStart;
    definition->m_strCollectionEnd = m_strCollectionEnd;
    definition->m_strCollectionSystem = m_strCollectionSystem;
    definition->m_bIsSQLTable = m_bSQLTable;
    if (m_bSQLTable)
    {
        definition->m_strSQLTableComment = m_strSQLTableComment;
        definition->m_strSQLTableCollections = m_strSQLTableCollections;
    }
    definition->m_strDescription = TitleOf(*definition);
    return 1;
}
