// The members of a physical file or SQL table, as the host's table statistics list them:
// one member folder per partition, with the member's source type, then the file's
// user-defined reports.
#include "FolderBaseObject.h"

#include "AppWndLink.h"
#include "CachedRowReader.h"
#include "FolderBaseMember.h"
#include "FolderUserDefinedReport.h"
#include "HostApi.h"
#include "HostApiWrappers.h"
#include "HostNames.h"
#include "HostReceivers.h"
#include "NumberText.h"
#include "ODBCDataManager.h"
#include "Quoting.h"
#include "TextHelpers.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "VantrelRPC.h"

#include <cstdlib>
#include <functional>
#include <vector>

CString CFolderBaseObject::MemberStatement(const CString& library, const CString& file)
{
    return "SELECT * FROM QSYS2/SYSPSTAT WHERE SYSTEM_TABLE_SCHEMA = " + SqlLiteral(library) +
           " AND SYSTEM_TABLE_NAME = " + SqlLiteral(file) + " ORDER BY TABLE_PARTITION";
}

namespace
{
// MBRL0200: member name, creation time (CYYMMDDHHMMSS) and text description.
constexpr int kNameOffset = 0;
constexpr int kCreatedOffset = 20;
constexpr int kTextOffset = 46;
constexpr int kTextLength = 50;
constexpr double kBytesPerMegabyte = 1048576.0;

struct MemberColumn
{
    const char* caption;
    const char* column;
    bool number;
    bool shown;
};

// "ogical reads" is the caption as the product spells it.
const MemberColumn kStatisticsColumns[] = {
    {"Partition type", "PARTITION_TYPE", false, false},
    {"Partition number", "PARTITION_NUMBER", true, true},
    {"Distributed partitions", "NUMBER_DISTRIBUTED_PARTITIONS", true, false},
    {"Source type", "SOURCE_TYPE", false, true},
    {"Description", "PARTITION_TEXT", false, true},
    {"Rows", "NUMBER_ROWS", true, true},
    {"Data space size (MBs)", "DATA_SIZE", true, true},
    {"Creation date", "CREATE_TIMESTAMP", false, true},
    {"Change date", "LAST_CHANGE_TIMESTAMP", false, true},
    {"Rows overflowed", "OVERFLOW", true, false},
    {"Average row size (bytes)", "AVGROWSIZE", true, false},
    {"Variable length size (MBs)", "VARIABLE_LENGTH_SIZE", true, false},
    {"Column stats size (MBs)", "COLUMN_STATS_SIZE", true, false},
    {"Maintained temporary index size (MBs)", "MAINTAINED_TEMPORARY_INDEX_SIZE", true, false},
    {"Distinct indexes", "NUMBER_DISTINCT_INDEXES", true, false},
    {"Full OPEN_OPERATIONS since last IPL", "OPEN_OPERATIONS", true, false},
    {"Full CLOSE_OPERATIONS since last IPL", "CLOSE_OPERATIONS", true, false},
    {"INSERT_OPERATIONS since last IPL", "INSERT_OPERATIONS", true, false},
    {"UPDATE_OPERATIONS since last IPL", "UPDATE_OPERATIONS", true, false},
    {"DELETE_OPERATIONS since last IPL", "DELETE_OPERATIONS", true, false},
    {"Clears since last IPL", "CLEAR_OPERATIONS", true, false},
    {"Copies since last IPL", "COPY_OPERATIONS", true, false},
    {"Data space reorganizations since last IPL", "REORGANIZE_OPERATIONS", true, false},
    {"Index builds since last IPL", "INDEX_BUILDS", true, false},
    {"ogical reads since last IPL", "LOGICAL_READS", true, false},
    {"Physical reads since last IPL", "PHYSICAL_READS", true, false},
    {"Sequential reads since last IPL", "SEQUENTIAL_READS", true, false},
    {"Random reads since last IPL", "RANDOM_READS", true, false},
    {"Source change date", "LAST_SOURCE_UPDATE_TIMESTAMP", false, false},
    {"Save date", "LAST_SAVE_TIMESTAMP", false, false},
    {"Restore date", "LAST_RESTORE_TIMESTAMP", false, false},
    {"Last used date", "LAST_USED_TIMESTAMP", false, false},
    {"Days used", "DAYS_USED_COUNT", true, false},
    {"Keep in memory", "KEEPINMEM", true, false},
    {"Media preference", "MEDIA_PREFERENCE", true, false},
};
const MemberColumn kJobQueueColumns[] = {
    {"Job user", "JOBUSER", false, true},
    {"Job number", "JOBNBR", false, true},
};
const MemberColumn kLogicalColumns[] = {
    {"Description", "PARTITION_TEXT", false, true},
    {"Creation date", "CREATE_TIMESTAMP", false, true},
};

// The statistics a member row takes as the host gives them.
const char* const kStatisticsAsRead[] = {
    "SOURCE_TYPE",
    "PARTITION_TYPE",
    "PARTITION_NUMBER",
    "NUMBER_DISTRIBUTED_PARTITIONS",
    "NUMBER_ROWS",
    "NUMBER_ROW_PAGES",
    "OVERFLOW",
    "AVGROWSIZE",
    "PARTITION_TEXT",
    "NUMBER_DISTINCT_INDEXES",
    "OPEN_OPERATIONS",
    "CLOSE_OPERATIONS",
    "INSERT_OPERATIONS",
    "UPDATE_OPERATIONS",
    "DELETE_OPERATIONS",
    "CLEAR_OPERATIONS",
    "COPY_OPERATIONS",
    "REORGANIZE_OPERATIONS",
    "INDEX_BUILDS",
    "LOGICAL_READS",
    "PHYSICAL_READS",
    "SEQUENTIAL_READS",
    "RANDOM_READS",
    "CREATE_TIMESTAMP",
    "LAST_SOURCE_UPDATE_TIMESTAMP",
    "LAST_SAVE_TIMESTAMP",
    "LAST_RESTORE_TIMESTAMP",
    "LAST_USED_TIMESTAMP",
    "DAYS_USED_COUNT",
    "MEDIA_PREFERENCE",
};
// Sizes the host counts in bytes, shown in megabytes.
const char* const kStatisticsInMegabytes[] = {"DATA_SIZE", "VARIABLE_LENGTH_SIZE", "COLUMN_STATS_SIZE",
                                              "MAINTAINED_TEMPORARY_INDEX_SIZE"};

template <size_t N> FolderFieldList MakeFields(const MemberColumn (&columns)[N])
{
    FolderFieldList fields;
    for (const MemberColumn& c : columns)
        fields.emplace_back(c.column, c.caption, c.number ? TRUE : FALSE, CString(), c.shown ? TRUE : FALSE);
    return fields;
}
} // namespace

FolderFieldList* CFolderBaseObject::GetFieldDefinitions()
{
    static FolderFieldList statistics = MakeFields(kStatisticsColumns);
    static FolderFieldList logical = MakeFields(kLogicalColumns);
    static FolderFieldList jobQueue = MakeFields(kJobQueueColumns);
    if (m_strObjectType == "*JOBQ")
        return &jobQueue;
    if (m_strAttribute == "PF" || m_strAttribute == "TABLE")
        return &statistics;
    if (m_strAttribute == "LF" || m_strAttribute == "VIEW")
        return &logical;
    if (m_iFolderType == kOutputQueueType)
        return SpooledFileFields();
    return nullptr;
}

CString CFolderBaseObject::GetNameColumnCaption() const
{
    if (m_strObjectType == "*JOBQ")
        return "Job name";
    if (m_strObjectType == "*OUTQ")
        return "Spool file";
    return "Member";
}

void CFolderBaseObject::SetMemberStatistics(CFolderBaseMember& member, const std::function<CString(const char*)>& field)
{
    for (const char* column : kStatisticsAsRead)
        member.SetValueByName(column, field(column));
    for (const char* column : kStatisticsInMegabytes)
        if (const CString bytes = field(column); !bytes.IsEmpty())
            member.SetValueByName(column, FormatDouble(std::atof(bytes.GetString()) / kBytesPerMegabyte, 2));
    const CString sourceChange = field("LAST_SOURCE_UPDATE_TIMESTAMP");
    member.SetValueByName("LAST_CHANGE_TIMESTAMP",
                          sourceChange.IsEmpty() ? field("LAST_CHANGE_TIMESTAMP") : sourceChange);
}

BOOL CFolderBaseObject::BuildList()
{
    if (m_iFolderType == kOutputQueueType)
        return ListSpooledFiles();
    // Job queues and other objects have no member rows.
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
        SetMemberStatistics(*child, [&field](const char* column) { return field(column); });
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
    // The user-defined reports over this file follow its members.
    auto* reports = new CFolderUserDefinedReports(this, FALSE);
    reports->m_strTableFilter = m_strObjectName;
    AddChild(reports, -1);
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
    const BOOL read = ReadUserSpaceList(
        session, list.m_strSpace, list.m_iStart, list.m_iCount, list.m_iSize,
        [&](const BYTE* text, const BYTE*)
        {
            const CString name = ReadFixedText(text, kNameOffset, 10);
            if (name.IsEmpty())
                return true;
            auto* member = new CFolderBaseMember(this, m_strSystem, m_strLibrary, m_strObjectName, name, CString());
            member->m_bIsLogicalFile = true;
            member->SetValueByName("CREATE_TIMESTAMP", ReadDateTimeAsTimestamp(text, kCreatedOffset));
            member->SetValueByName("PARTITION_TEXT", ReadFixedText(text, kTextOffset, kTextLength));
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
