#include "FolderDQMappings.h"

#include "CachedRowReader.h"
#include "FolderPellorMapping.h"
#include "HostApi.h"
#include "HostApiWrappers.h"
#include "HostReceivers.h"
#include "JobHelpers.h"
#include "NumberText.h"
#include "ODBCDataManager.h"
#include "PartitionDataIds.h"
#include "PartitionDataText.h"
#include "PathTemplates.h"
#include "VantrelQueryDefinition.h"
#include "ZebrunHelper.h"

IMPLEMENT_DYNAMIC(CFolderDQMappings, CFolderDQSubRoot)

namespace
{

const std::shared_ptr<FolderFieldList>& MappingFields()
{
    static const std::shared_ptr<FolderFieldList> fields = []
    {
        auto list = std::make_shared<FolderFieldList>();
        const std::pair<const char*, const char*> columns[] = {
            {"DEFAULT", "Is default?"}, {"LIBRARY", "Library"},           {"STATUS", "Job status"},
            {"DESC", "Description"},    {"CREATEDBY", "Created by"},      {"CREATETIME", "Creation time"},
            {"FILE", "File"},           {"COLJOB", "Job creating disk mapping"}};
        for (const auto& [column, caption] : columns)
            list->emplace_back(column, caption, FALSE, CString(), TRUE);
        return list;
    }();
    return fields;
}

int BigEndian(const BYTE* raw)
{
    return static_cast<int>((static_cast<unsigned>(raw[0]) << 24) | (static_cast<unsigned>(raw[1]) << 16) |
                            (static_cast<unsigned>(raw[2]) << 8) | static_cast<unsigned>(raw[3]));
}

} // namespace

CString MappingJobProgress(CVantrelRPC* session, const CString& job, const CString& space, bool& active)
{
    active = false;
    if (job.IsEmpty() || !session)
        return CString();
    CString status = GetJobStatus(session, job.Left(10).TrimRight(), job.Mid(10, 10).TrimRight(), job.Mid(20, 6));
    if (status.IsEmpty() || status == "*OUTQ")
        return status;
    active = true;
    BYTE* raw = nullptr;
    if (!RetrieveUserSpace_QUSRTVUS(session, space, 1, 24, nullptr, &raw) || !raw)
        return status;
    const CString phase = CString::Formatted("%02X", static_cast<unsigned>(raw[10]));
    return PartitionDataText::MappingProgress(phase, BigEndian(raw + 12), BigEndian(raw + 16));
}

CFolderDQMappings::CFolderDQMappings(CFolder* parent)
    : CFolderDQSubRoot(parent, PartitionDataIds::kMappingsType, CString(), CString(), false, -1, false)
{
    CString suffix;
    if (!IsOnHost())
        if (CZebrunHelper* helper = Helper())
        {
            const CString system = helper->GetDefaultAnalysisSystem(m_strSystem, m_doc->m_strSystemType);
            SetSystemName(system, "Halvos");
            suffix = " (" + system + ")";
        }
    SetValue(0, "Pellor disk mappings " + suffix);
    SetValue(1, "Available Pellor to Halvos disk mappings found on this system.");
    m_pFieldDefs = MappingFields();
}

FolderFieldList* CFolderDQMappings::GetFieldDefinitions()
{
    return MappingFields().get();
}

UINT CFolderDQMappings::GetMenuId()
{
    return PartitionDataIds::kMappingsMenu;
}

BOOL CFolderDQMappings::BuildList()
{
    CVantrelRPC* session = GetRPCConnection();
    CString defaultLibrary;
    CString defaultTable;
    BYTE* text = nullptr;
    if (session && CheckObject_CHKOBJ(session, "QUSRSYS", "QZKMDEFMAP", "*DTAARA", CString(), FALSE) &&
        RetrieveDataArea_QWCRDTAA(session, PadOrTruncate("QZKMDEFMAP", 10) + "QUSRSYS", 1, 130, "*CHAR", &text,
                                  nullptr) &&
        text)
    {
        defaultLibrary = ReadFixedText(text, PartitionDataIds::kDataAreaValueOffset, 10).TrimRight();
        defaultTable = ReadFixedText(text, PartitionDataIds::kDataAreaValueOffset + 10, 10).TrimRight();
    }
    CVantrelQueryDefinition* definition = GetQueryDefinition();
    CODBCDataManager* manager = GetDataManager();
    if (!definition || !manager || IsSQLRunning())
        return FALSE;
    definition->SetSQL("SELECT TABLE_NAME, SYSTEM_TABLE_NAME, SYSTEM_TABLE_SCHEMA, TABLE_OWNER, LAST_ALTERED_TIMESTAMP, "
                       "TABLE_TEXT, LONG_COMMENT FROM qsys2/systables WHERE TABLE_NAME LIKE 'QAZKMCORR+_%' ESCAPE '+' "
                       "ORDER BY LAST_ALTERED_TIMESTAMP DESC");
    definition->SetReportDesc(GetListTitle());
    if (!manager->RetrieveAllRecordsIntoCache(FALSE, PartitionDataIds::kMaximumListRows, FALSE, FALSE, FALSE, -1))
    {
        LogFolderListEnd(manager, GetValue(0), "failed");
        manager->CloseCursor();
        return FALSE;
    }
    const CCachedRowReader field(manager);
    for (manager->m_lCurrentRow = 0; !manager->IsEOF() && !manager->m_bStop; manager->MoveNextRow())
    {
        const CString table = field("TABLE_NAME");
        const CString library = field("SYSTEM_TABLE_SCHEMA");
        const CString shortName = field("SYSTEM_TABLE_NAME");
        const CString comment = field("LONG_COMMENT");
        if (IsProductLibrary(library))
            continue;
        CString job;
        CString space;
        if (comment.GetLength() > 26)
        {
            job = comment.Left(26);
            space = PadOrTruncate(comment.Mid(26), 20);
        }
        auto* mapping = new CFolderPellorMapping(this, library, table, shortName);
        mapping->m_strQualifiedJob = job;
        const CString status = MappingJobProgress(session, job, space, mapping->m_bJobActive);
        mapping->SetValue(0, table);
        const bool isDefault = shortName == defaultTable && library == defaultLibrary;
        const std::pair<const char*, CString> shown[] = {{"DEFAULT", isDefault ? CString("Yes") : CString()},
                                                         {"LIBRARY", library},
                                                         {"STATUS", status},
                                                         {"CREATEDBY", field("TABLE_OWNER")},
                                                         {"CREATETIME", field("LAST_ALTERED_TIMESTAMP")},
                                                         {"DESC", field("TABLE_TEXT")},
                                                         {"FILE", shortName},
                                                         {"COLJOB", job}};
        AddChild(mapping, -1);
        for (const auto& [column, value] : shown)
            mapping->SetValueByName(column, value);
    }
    manager->CloseCursor();
    return TRUE;
}
