// The members of a physical file or SQL table, as the host's table statistics list them:
// one member folder per partition, with the member's source type.
#include "FolderBaseObject.h"

#include "AppWndLink.h"
#include "CachedRowReader.h"
#include "FolderBaseMember.h"
#include "HostApi.h"
#include "HostApiWrappers.h"
#include "HostNames.h"
#include "HostReceivers.h"
#include "ODBCDataManager.h"
#include "Quoting.h"
#include "TextHelpers.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "VantrelRPC.h"

#include <vector>

CString CFolderBaseObject::MemberStatement(const CString& library, const CString& file)
{
    return "SELECT * FROM QSYS2/SYSPSTAT WHERE SYSTEM_TABLE_SCHEMA = " + SqlLiteral(library) +
           " AND SYSTEM_TABLE_NAME = " + SqlLiteral(file) + " ORDER BY TABLE_PARTITION";
}

namespace
{
// MBRL0200: member name and text description.
constexpr int kNameOffset = 0;
constexpr int kTextOffset = 46;
constexpr int kTextLength = 50;
} // namespace

BOOL CFolderBaseObject::BuildList()
{
    // Queues and other objects have no member rows.
    if ((m_iFolderType != kPhysicalFileType && m_iFolderType != kLogicalFileType) || !IsHostObjectName(m_strLibrary) ||
        !IsHostObjectName(m_strObjectName))
        return TRUE;
    CVantrelQueryDefinition* definition = GetQueryDefinition();
    CODBCDataManager* manager = GetDataManager();
    if (!definition || !manager || manager->IsRunning() || !GetAppWnd() || GetValueCount() < 1)
        return FALSE;
    // Logical files and views list theirs through the host's member list.
    if (m_strAttribute == "LF" || m_strAttribute == "VIEW")
        return BuildMemberListFromApi();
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

BOOL CFolderBaseObject::BuildMemberListFromApi()
{
    CVantrelRPC* session = GetRPCConnection();
    if (!session)
        return FALSE;
    UserSpaceList list;
    if (!ListMembers_QUSLMBR(session, list, PadOrTruncate(m_strObjectName, 10) + PadOrTruncate(m_strLibrary, 10),
                             "MBRL0200", "*ALL") ||
        list.m_iCount <= 0 || list.m_iSize <= 0)
    {
        if (!list.m_strSpace.IsEmpty())
            DeleteUserSpace_DLTUSRSPC(session, list.m_strSpace);
        return FALSE;
    }
    std::vector<CFolderBaseMember*> members;
    const BOOL read = ReadUserSpaceList(session, list.m_strSpace, list.m_iStart, list.m_iCount, list.m_iSize,
                                        [&](const BYTE* text, const BYTE*)
                                        {
                                            const CString name = ReadFixedText(text, kNameOffset, 10);
                                            if (name.IsEmpty())
                                                return true;
                                            auto* member = new CFolderBaseMember(this, m_strSystem, m_strLibrary,
                                                                                 m_strObjectName, name, CString());
                                            member->SetValue(1, ReadFixedText(text, kTextOffset, kTextLength));
                                            AddChild(member, -1);
                                            members.push_back(member);
                                            return true;
                                        });
    // A file's only member reads the file; each of several makes its own alias first.
    for (CFolderBaseMember* member : members)
    {
        const CString alias = "QTEMP/" + m_strObjectName + "_" + m_strLibrary + "_" + member->m_strMemberName;
        member->m_strMemberSQL = members.size() == 1 ? "SELECT * FROM " + m_strLibrary + "/" + m_strObjectName
                                                     : "CREATE OR REPLACE ALIAS " + alias + " FOR " + m_strLibrary +
                                                           "/" + m_strObjectName + "(" + member->m_strMemberName +
                                                           "); \r\nSELECT * FROM  " + alias;
    }
    DeleteUserSpace_DLTUSRSPC(session, list.m_strSpace);
    return read;
}
