#include "FolderDQLib.h"

#include "AppWndLink.h"
#include "CachedRowReader.h"
#include "Clock.h"
#include "FolderNMONCol.h"
#include "ODBCDataManager.h"
#include "PartitionDataIds.h"
#include "PartitionDataText.h"
#include "TextHelpers.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"

IMPLEMENT_DYNAMIC(CFolderDQLib, CFolderLib)

namespace
{
const std::shared_ptr<FolderFieldList>& NmonCollectionFields()
{
    static const std::shared_ptr<FolderFieldList> fields =
        CFolderLib::MakeCollectionFields({{"STATUS", "Status", false},
                                          {"STARTTIME", "Start time", false},
                                          {"ENDTIME", "End time", false},
                                          {"COLDESC", "Description", false},
                                          {"MAPPING", "Mapping?", false},
                                          {"IMPORTFILE", "Import file", false},
                                          {"INTERVAL", "Interval duration (seconds)", true},
                                          {"SNAPSHOTS", "Total intervals", true},
                                          {"VERSION", "Collector version", false},
                                          {"IMPORTTIME", "Import time", false},
                                          {"HOST", "Host name", false},
                                          {"NODENAME", "Node name", false},
                                          {"USER", "User name", false},
                                          {"BUILD", "Build", false},
                                          {"COMMAND", "Command", false},
                                          {"ZEBRUN", "Zebrun", false},
                                          {"SRLNBR", "System serial number", false},
                                          {"MODE", "Mode", false}});
    return fields;
}
} // namespace

CFolderDQLib::CFolderDQLib(CFolder* parent, const LibraryListEntry& row, int kind) : CFolderLib(parent, row), m_iKind(kind)
{
    if (kind == 0)
    {
        SetFolderType(PartitionDataIds::kNmonCollectionLibraryType);
        m_pFieldDefs = NmonCollectionFields();
    }
    else if (kind == 7)
        SetFolderType(509);
    else if (kind == 8)
        SetFolderType(510);
}

CString CFolderDQLib::GetColumnSetVersion() const
{
    return CFolder::GetColumnSetVersion() + CString::Formatted("%d", m_iKind) + m_strServerVRM + "_07282022";
}

FolderFieldList* CFolderDQLib::GetFieldDefinitions()
{
    return m_iKind == 0 ? NmonCollectionFields().get() : nullptr;
}

int CFolderDQLib::GetImageIndex() const
{
    return m_iKind == 7 || m_iKind == 8 ? PartitionDataIds::kTovkLibraryIcon : PartitionDataIds::kNmonLibraryIcon;
}

BOOL CFolderDQLib::BuildList()
{
    if (m_iKind != 0)
        return FALSE;
    if (m_strSortColumn.IsEmpty())
    {
        m_bSortAscending = FALSE;
        SetSortColumn("IMPORTTIME");
    }
    CVantrelQueryDefinition* definition = GetQueryDefinition();
    CODBCDataManager* manager = GetDataManager();
    if (!definition || !manager || IsSQLRunning() || !GetAppWnd())
        return FALSE;
    const CString statement = PartitionDataText::NmonCollectionsStatement(m_strLibName, GetOrderBy());
    if (statement.IsEmpty())
    {
        manager->LogMsg("List " + GetValue(0) + ", failed: " + m_strLibName + " is not a library name", 0, 2);
        return FALSE;
    }
    const int limit = TextToInt(CVantrelPreferences::GetString("LimitCollections2", "5000"));
    const ULONGLONG started = GetTickCount64();
    definition->SetSQL(statement);
    definition->SetReportDesc(GetListTitle());
    if (!manager->RetrieveAllRecordsIntoCache(FALSE, limit, FALSE, FALSE, FALSE, -1) || manager->m_bStop)
    {
        LogFolderListEnd(manager, GetValue(0), "failed");
        manager->CloseCursor();
        return FALSE;
    }
    const CCachedRowReader field(manager);
    for (manager->m_lCurrentRow = 0; !manager->IsEOF(); manager->MoveNextRow())
    {
        if (manager->m_bStop)
        {
            LogFolderListEnd(manager, GetValue(0), "canceled");
            break;
        }
        const CString member = field("MBRNAME");
        if (member.IsEmpty() || member.Left(1) == "_")
            continue;
        auto* collection = new CFolderNMONCol(this, m_strLibName, CString());
        collection->SetReleaseLevels("710", CString());
        collection->LoadFromRow(field);
        AddChild(collection, -1);
    }
    manager->CloseCursor();
    manager->LogMsg(CString::Formatted("List NMON collections in library %s took %llu ms", m_strLibName.GetString(),
                                       static_cast<unsigned long long>(GetTickCount64() - started)),
                    1);
    return TRUE;
}

UINT CFolderDQLib::GetMenuId()
{
    return m_iKind == 0 ? PartitionDataIds::kNmonLibraryMenu : CFolderLib::GetMenuId();
}
