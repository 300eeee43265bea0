// The members of a physical file or SQL table, as the host's table statistics list them:
// one member folder per partition, with the member's source type.
#include "FolderBaseObject.h"

#include "AppWndLink.h"
#include "CachedRowReader.h"
#include "FolderBaseMember.h"
#include "HostNames.h"
#include "ODBCDataManager.h"
#include "Quoting.h"
#include "TextHelpers.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"

#include <vector>

CString CFolderBaseObject::MemberStatement(const CString& library, const CString& file)
{
    return "SELECT * FROM QSYS2/SYSPSTAT WHERE SYSTEM_TABLE_SCHEMA = " + SqlLiteral(library) +
           " AND SYSTEM_TABLE_NAME = " + SqlLiteral(file) + " ORDER BY TABLE_PARTITION";
}

BOOL CFolderBaseObject::BuildList()
{
    // Logical files and views list theirs through the host's member-list API, not built yet;
    // queues and other objects have no member rows.
    if (m_iFolderType != kPhysicalFileType || !IsHostObjectName(m_strLibrary) || !IsHostObjectName(m_strObjectName))
        return TRUE;
    CVantrelQueryDefinition* definition = GetQueryDefinition();
    CODBCDataManager* manager = GetDataManager();
    if (!definition || !manager || manager->IsRunning() || !GetAppWnd() || GetValueCount() < 1)
        return FALSE;
    const int limit = TextToInt(CVantrelPreferences::GetString("LimitCollections2", "5000"));
    definition->SetSQL(MemberStatement(m_strLibrary, m_strObjectName));
    definition->SetReportDesc(GetListTitle());
    const BOOL ran = manager->RetrieveAllRecordsIntoCache(FALSE, limit, FALSE, FALSE, FALSE, -1);
    if (!manager->HasConnection())
        return FALSE;
    if (!ran || manager->m_bStop)
    {
        LogFolderListEnd(manager, GetValue(0), "failed");
        manager->CloseCursor();
        return FALSE;
    }
    const CCachedRowReader field(manager);
    std::vector<CFolderBaseMember*> members;
    for (manager->m_lCurrentRow = 0; !manager->IsEOF(); manager->MoveNextRow())
    {
        if (manager->m_bStop)
        {
            LogFolderListEnd(manager, GetValue(0), "canceled");
            break;
        }
        const CString member = field("TABLE_PARTITION");
        if (member.IsEmpty())
        {
            manager->LogMsg(GetValue(0) + " unexpected no data returned, aborting: " + manager->GetLastErrorText(), 0,
                            2);
            break;
        }
        auto* child =
            new CFolderBaseMember(this, m_strSystem, m_strLibrary, field("TABLE_NAME"), member, field("SOURCE_TYPE"));
        child->SetValue(1, field("PARTITION_TEXT"));
        AddChild(child, -1);
        members.push_back(child);
    }
    // A file's only member reads the file itself; each of several reads its own alias.
    for (CFolderBaseMember* member : members)
        member->m_strMemberSQL = members.size() == 1 ? "SELECT * FROM " + m_strLibrary + "/" + m_strObjectName
                                                     : "SELECT * FROM QTEMP/" + m_strObjectName + "_" + m_strLibrary +
                                                           "_" + member->m_strMemberName;
    ShowLimitInName(limit);
    manager->CloseCursor();
    return TRUE;
}
