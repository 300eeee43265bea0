#include "FolderRAZOVCol.h"

#include "DBMONDataDefinition.h"
#include "FolderPlanCacheCol.h"
#include "FolderRAZOVSection.h"
#include "RemoteDBCommand.h"
#include "SqlPerfIds.h"
#include "SqlPerfResourceIds.h"
#include "WindowRouting.h"

IMPLEMENT_DYNAMIC(CFolderRAZOVCol, CFolderCollection)

CFolderRAZOVCol::CFolderRAZOVCol(CFolder* parent, const CString& library, const CString& monitor,
                                 const CString& table, const CString& createdSystem, const CString& creator,
                                 const CString& created, const CString& start, const CString& end,
                                 const CString& link)
    : CFolderCollection(parent, library, table), m_strMonitorName(monitor), m_strMonitorTable(table),
      m_strCreatedSystem(createdSystem)
{
    SetFolderType(SqlPerfIds::kMonitorFolderType);
    SetComponentTypeAndCode(SqlPerfIds::kMonitorComponentType, SqlPerfIds::kMonitorCode);
    m_strMainFile = table;
    m_strDescriptionColumn = "TABLE_TEXT";
    const CString values[] = {monitor, library, table, createdSystem, creator, created, start, end};
    for (int i = 0; i < 8; ++i)
        SetValue(i, values[i]);
    SetCollectionStart(start);
    SetCollectionEnd(end);
    // The link is the table's comment after "VK: " (the list passes what follows "VK:").
    CString rest = link;
    if (rest.Left(4) == "VK: ")
        rest = rest.Mid(4);
    rest.Trim();
    if (!rest.IsEmpty())
    {
        SetValue(8, rest);
        const int slash = rest.Find('/');
        if (slash >= 0)
        {
            m_strLinkLibrary = rest.Left(slash);
            m_strLinkCollection = rest.Mid(slash + 1);
        }
    }
}

UINT CFolderRAZOVCol::GetMenuId()
{
    return IDR_PC_MONITOR_MENU;
}

BOOL CFolderRAZOVCol::BuildList()
{
    std::vector<CFolder*> sections;
    BuildReportCatalogList(this, &sections, "SUM");
    for (CFolder* section : sections)
        AddChild(section, -1);
    AddLinkedCollectionFolder();
    AddOutputFilesSection();
    AddUserDefinedReports();
    return TRUE;
}

BOOL CFolderRAZOVCol::AddLinkedCollectionFolder()
{
    return AddLinkedJobWaitFolder(this, m_strLinkLibrary, m_strLinkCollection);
}

void CFolderRAZOVCol::FillDefinition(CDBMONDataDefinition& definition) const
{
    definition.m_strFileName = m_strMonitorTable;
    definition.SetSnapshotName(m_strMonitorName);
}

CVantrelQueryDefinition* CFolderRAZOVCol::CreateDefinition()
{
    auto* definition = new CDBMONDataDefinition();
    SetDefinitionParameters(definition);
    return definition;
}

void CFolderRAZOVCol::SetDefinitionParameters(CVantrelQueryDefinition* definition)
{
    if (!definition)
        return;
    CFolderCollection::SetDefinitionParameters(definition);
    if (auto* monitor = dynamic_cast<CDBMONDataDefinition*>(definition))
        FillDefinition(*monitor);
}

CFolder* CFolderRAZOVCol::CreateSectionFolder(CFolder* parent)
{
    return new CFolderRAZOVSection(parent ? parent : this, CFolderSection::kReportSection);
}

void CFolderRAZOVCol::AddSection(int folderType, int sectionKind)
{
    auto* section = new CFolderRAZOVSection(this, folderType);
    section->SetSectionKind(sectionKind);
    AddChild(section, -1);
}

int CFolderRAZOVCol::Delete()
{
    if (m_bSQLTable || m_bSQLIndex)
        return CFolderCollection::Delete();
    CString name = m_strMonitorName;
    name.Replace("'", "''");
    CRemoteDBCommand::AddCommand(m_strSystem, "DROP TABLE " + m_strCollectionLib + "/" + m_strMonitorTable,
                                 "Removed table successfully", CRemoteDBCommand::kQueueConnection, FALSE);
    CRemoteDBCommand::AddCommand(m_strSystem,
                                 "DELETE FROM QUSRSYS/QAUGDBPMD2 WHERE \"Name\" = '" + name +
                                     "' AND \"Free Storage Method\" <> 'PLAN'",
                                 "Removed data record successfully", CRemoteDBCommand::kQueueConnection, FALSE);
    return TRUE;
}

BOOL CFolderRAZOVCol::EndCollection()
{
    if (!IsActive() || !GetRPCConnection())
        return FALSE;
    if (!EndMonitorJob(this, m_strJob1, true))
        return FALSE;
    if (m_strJob2.GetLength() != 26)
        return FALSE;
    EndMonitorJob(this, m_strJob2, false);
    return TRUE;
}
