#include "FolderSQMember.h"

#include "RemoteCommand.h"
#include "TableMetricsFields.h"
#include "TableMetricsIds.h"
#include "TableMetricsResourceIds.h"
#include "TableMetricsStatements.h"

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

UINT CFolderSQMember::GetMenuId()
{
    return IDR_SQ_MEMBER_MENU;
}

void CFolderSQMember::SetStoragePreference(const CString& unit)
{
    CRemoteCommand::AddCommand(m_strSystem, TableMetricsStatements::ChangeMemberUnit(m_row[0], m_row[2], m_row[3], unit),
                               "Storage preference changed");
}
