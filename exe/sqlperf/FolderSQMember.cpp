#include "FolderSQMember.h"

#include "FoldersResourceIds.h"
#include "RemoteCommand.h"
#include "SQLServicesDataDefinition.h"
#include "TableMetricsFields.h"
#include "TableMetricsIds.h"
#include "TableMetricsResourceIds.h"
#include "TableMetricsStatements.h"

#include <memory>

IMPLEMENT_DYNAMIC(CFolderSQMember, CFolderVantrelReport)

CFolderSQMember::CFolderSQMember(CFolder* parent, const CReportCatalogEntry* entry, std::vector<CString> row)
    : CFolderVantrelReport(parent, entry), m_row(std::move(row))
{
    m_row.resize(TableMetricsFields::MemberRowColumns().size());
    SetFolderType(TableMetricsIds::kMemberType);
    SetValue(0, m_entry.m_strMember);
}

int CFolderSQMember::Delete()
{
    CRemoteCommand::AddCommand(m_strSystem, TableMetricsStatements::RemoveMember(m_row[0], m_row[2], m_row[3]),
                               "Member deleted");
    return TRUE;
}

CVantrelQueryDefinition* CFolderSQMember::CreateDefinition()
{
    auto definition = std::make_unique<CSQLServicesDataDefinition>(m_strSystem, m_entry.m_strFileLibrary,
                                                                   m_entry.m_strFile, m_entry.m_strMember);
    if (!PrepareDefinition(definition.get()))
        return nullptr;
    return definition.release();
}

void CFolderSQMember::BuildPopupMenu(IVantrelWindow* asker, BOOL fromTree, UINT)
{
    CFolder::BuildPopupMenu(asker, fromTree, ID_FOLDER_DISPLAY);
}

UINT CFolderSQMember::GetMenuId()
{
    return IDR_SQ_MEMBER_MENU;
}

void CFolderSQMember::SetStoragePreference(const CString& unit)
{
    CRemoteCommand::AddCommand(m_strSystem, TableMetricsStatements::ChangeMemberUnit(m_row[0], m_row[2], m_row[3], unit),
                               "Storage preference changed");
}
