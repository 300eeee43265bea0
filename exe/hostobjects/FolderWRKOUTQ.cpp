#include "FolderWRKOUTQ.h"

#include "FolderBaseObject.h"
#include "HostObjectsResourceIds.h"
#include "LiveWorkList.h"
#include "VirtualList.h"

IMPLEMENT_DYNAMIC(CFolderWRKOUTQ, CFolder)

namespace
{
struct QueueColumn
{
    const char* column;
    const char* caption;
    bool shown;
    bool numeric;
};

const QueueColumn kQueueColumns[] = {
    {"OUTPUT_QUEUE_LIBRARY_NAME", "Output queue library", true, false},
    {"NUMBER_OF_FILES", "Files", true, true},
    {"PRINTER_DEVICE_NAME", "Printer device", true, false},
    {"TEXT_DESCRIPTION", "Description", true, false},
    {"OUTPUT_QUEUE_STATUS", "Status", true, false},
    {"WRITERS", "Writers", false, true},
    {"WRITERS_TO_AUTOSTART", "Writers to autostart", false, true},
    {"ORDER_OF_FILES", "File order", false, false},
    {"DISPLAY_ANY_FILE", "Display any file", false, false},
    {"OPERATOR_CONTROLLED", "Operator controlled", false, false},
    {"AUTHORITY_TO_CHECK", "Authority to check", false, false},
    {"DATA_QUEUE_LIBRARY", "Data queue library", false, false},
    {"DATA_QUEUE_NAME", "Data queue", false, false},
    {"WRITER_JOB_NAME", "Writer job info", false, false},
    {"WRITER_JOB_STATUS", "Writer job status", false, false},
    {"WRITER_TYPE", "Writer type", false, false},
    {"SPOOLED_FILE_ASP_ATTRIBUTE", "ASP attribute", false, false},
    {"SPOOLED_FILE_ASP_NUMBER", "ASP number", false, true},
    {"SPOOLED_FILE_ASPGRP", "ASP group", false, false},
    {"MESSAGE_QUEUE_LIBRARY", "Message queue library", false, false},
    {"MESSAGE_QUEUE_NAME", "Message queue name", false, false},
    {"HOST_PRINT_TRANSFORM", "Host print transform", false, false},
    {"IMAGE_CONFIGURATION_NAME", "Image configuration name", false, false},
    {"MANUFACTURER_TYPE_AND_MODEL", "Type-model", false, false},
    {"WORKSTATION_CUSTOMIZING_OBJECT_LIBRARY", "Workstation custom library name", false, false},
    {"WORKSTATION_CUSTOMIZING_OBJECT_NAME", "Workstation custom object name", false, false},
    {"NETWORK_CONNECTION_TYPE", "Network connection type", false, false},
    {"DESTINATION_TYPE", "Destinationt ype", false, false},
    {"REMOTE_SYSTEM_NAME", "Remote system", false, false},
    {"REMOTE_PRINTER_QUEUE", "Remote printer queue", false, false},
    {"DESTINATION_OPTIONS", "Destination options", false, false},
    {"USER_DRIVER_PROGRAM_LIBRARY", "User-defined pgm library", false, false},
    {"USER_DRIVER_PROGRAM_NAME", "User-defined pgm name", false, false},
    {"USER_DEFINED_OBJECT_LIBRARY", "User-defined object library", false, false},
    {"USER_DEFINED_OBJECT_NAME", "User-defined object name", false, false},
    {"USER_DEFINED_OBJECT_TYPE", "User-defined object type", false, false},
    {"LDAP_PUBLISHING_STATUS", "LDAP publishing status", false, false},
    {"FORMS_CONTROL_BUFFER", "Forms control buffer", false, false},
    {"VM_MVS_CLASS", "VM MVS class", false, false},
};
} // namespace

void SetupLiveWorkColumns(CFolder& folder, CVirtualList* list)
{
    if (!list)
        return;
    const CString caption = folder.GetNameColumnCaption();
    if (!caption.IsEmpty())
        list->AddColumn(caption, LVCFMT_LEFT);
    folder.InsertFieldColumns(list);
}

CFolderWRKOUTQ::CFolderWRKOUTQ(CFolder* parent) : CFolder(parent, CString())
{
    m_iFolderType = kFolderType;
    m_bSortAscending = FALSE;
    SetSortColumn("NUMBER_OF_FILES");
    SetValue(0, "Output queues");
    SetValue(1, "Work with the output queues defined on the system");
    InitFieldDefinitions();
}

CFolderWRKOUTQ::Filter CFolderWRKOUTQ::ReadFilter()
{
    return ReadOutputQueueFilter();
}

CString CFolderWRKOUTQ::Statement(const Filter& filter, const CString& orderBy)
{
    return OutputQueueStatement(filter, orderBy);
}

CString CFolderWRKOUTQ::ColumnSetVersion(const CFolder& folder)
{
    return folder.CFolder::GetColumnSetVersion() + "_01_12_2023";
}

void CFolderWRKOUTQ::SetupListColumns(CVirtualList* list)
{
    SetupLiveWorkColumns(*this, list);
}

UINT CFolderWRKOUTQ::GetMenuId()
{
    return IDR_LIVE_WORK_LIST_MENU;
}

FolderFieldList* CFolderWRKOUTQ::GetFieldDefinitions()
{
    if (!m_pFieldDefs || m_pFieldDefs->empty())
    {
        auto fields = std::make_shared<FolderFieldList>();
        for (const QueueColumn& c : kQueueColumns)
            fields->emplace_back(c.column, c.caption, c.numeric ? TRUE : FALSE, CString(), c.shown ? TRUE : FALSE);
        m_pFieldDefs = fields;
        RegisterFieldLists();
    }
    return m_pFieldDefs.get();
}

BOOL CFolderWRKOUTQ::BuildList()
{
    GetFieldDefinitions();
    if (m_strSortColumn.IsEmpty())
    {
        m_bSortAscending = FALSE;
        SetSortColumn("NUMBER_OF_FILES");
    }
    return RunLiveWorkList(*this, Statement(ReadFilter(), GetOrderBy()), kFirstBlock, "List WRKOUTQ results",
                           "CFolderWRKOUTQ::BuildList");
}

int CFolderWRKOUTQ::LoadNewRows()
{
    return LoadPagedRows(
        [this](const PagedRow& row)
        {
            const CString name = row.Value("OUTPUT_QUEUE_NAME");
            if (name.IsEmpty())
                return RowStep::Next;
            auto* queue = new CFolderBaseObject(this, row.Value("OUTPUT_QUEUE_LIBRARY_NAME"), name, "*OUTQ", CString(),
                                                CString(), CString(), CString(), CString());
            queue->SetValue(0, name);
            FillValuesFrom(row.manager, queue);
            AddChild(queue, row);
            return RowStep::Next;
        });
}
