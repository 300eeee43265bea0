#include "FolderWRKSPLF.h"

#include "FolderBaseMember.h"
#include "FolderWRKOUTQ.h"
#include "HostObjectsResourceIds.h"
#include "LiveWorkList.h"
#include "NumberText.h"
#include "ODBCConnection.h"
#include "ODBCDataManager.h"
#include "TextHelpers.h"

#include <utility>

IMPLEMENT_DYNAMIC(CFolderWRKSPLF, CFolder)

namespace
{
const std::pair<const char*, const char*> kSpoolColumns[] = {
    {"SPOOLED_FILE_NAME", "Spool file"},
    {"USER_DATA", "User data"},
    {"USER_NAME", "User name"},
    {"STATUS", "Status"},
    {"JOBNAME", "Job name"},
    {"JOBUSER", "Job user"},
    {"JOBNBR", "Job number"},
    {"FILE_NUMBER", "File number"},
    {"CREATE_TIMESTAMP", "Created on"},
    {"SIZE", "Size (KBs)"},
    {"TOTAL_PAGES", "Pages"},
    {"DEVICE_TYPE", "Device type"},
    {"OUTPUT_PRIORITY", "Priority"},
    {"OUTPUT_QUEUE_LIBRARY_NAME", "Output queue library"},
    {"SYSTEM", "System"},
    {"ACCOUNTING_CODE", "Accounting code"},
    {"EXPIRATION_DATE", "Expiration date"},
};

bool IsNumericSpoolColumn(const CString& column)
{
    return column == "FILE_NUMBER" || column == "SIZE" || column == "TOTAL_PAGES" || column == "OUTPUT_PRIORITY";
}
} // namespace

CFolderWRKSPLF::CFolderWRKSPLF(CFolder* parent) : CFolder(parent, CString())
{
    m_iFolderType = kFolderType;
    SetValue(0, "Spool files");
    SetValue(1, "Work with the spool files on the system");
    m_bSortAscending = FALSE;
    SetSortColumn("CREATE_TIMESTAMP");
    InitFieldDefinitions();
}

CFolderWRKSPLF::Filter CFolderWRKSPLF::ReadFilter()
{
    return ReadSpoolFileFilter();
}

CString CFolderWRKSPLF::Statement(Filter filter, const CString& currentUser, const CString& orderBy)
{
    return SpoolFileStatement(std::move(filter), currentUser, orderBy);
}

void CFolderWRKSPLF::SetupListColumns(CVirtualList* list)
{
    SetupLiveWorkColumns(*this, list);
}

UINT CFolderWRKSPLF::GetMenuId()
{
    return IDR_LIVE_WORK_LIST_MENU;
}

CString CFolderWRKSPLF::GetColumnSetVersion() const
{
    return CFolderWRKOUTQ::ColumnSetVersion(*this);
}

FolderFieldList* CFolderWRKSPLF::GetFieldDefinitions()
{
    if (!m_pFieldDefs || m_pFieldDefs->empty())
    {
        auto fields = std::make_shared<FolderFieldList>();
        for (const auto& [column, caption] : kSpoolColumns)
            fields->emplace_back(column, caption, IsNumericSpoolColumn(column) ? TRUE : FALSE, CString(),
                                 CString(column) == "EXPIRATION_DATE" ? FALSE : TRUE);
        m_pFieldDefs = fields;
        RegisterFieldLists();
    }
    return m_pFieldDefs.get();
}

BOOL CFolderWRKSPLF::BuildList()
{
    GetFieldDefinitions();
    if (!LiveWorkListCanRun(*this))
        return FALSE;
    if (m_strSortColumn.IsEmpty())
    {
        m_bSortAscending = FALSE;
        SetSortColumn("CREATE_TIMESTAMP");
    }
    CODBCDataManager* manager = GetDataManager();
    const CString user = manager->GetConnection() ? manager->GetConnection()->m_strUser : CString();
    return RunLiveWorkList(*this, Statement(ReadFilter(), user, GetOrderBy()), kFirstBlock, "List WRKSPLF results",
                           "CFolderWRKSPLF::BuildList");
}

int CFolderWRKSPLF::LoadNewRows()
{
    return LoadPagedRows(
        [this](const PagedRow& row)
        {
            const CString queue = row.Value("OUTPUT_QUEUE_NAME");
            if (queue.IsEmpty())
                return RowStep::Next;
            const CString job =
                PadOrTruncate(row.Value("JOBNAME"), 10) + PadOrTruncate(row.Value("JOBUSER"), 10) + row.Value("JOBNBR");
            auto* file =
                new CFolderBaseSpoolFile(this, GetSystem(), row.Value("SPOOLED_FILE_NAME"), row.Value("FILE_NUMBER"),
                                         job, PadOrTruncate(queue, 10) + row.Value("OUTPUT_QUEUE_LIBRARY_NAME"));
            file->SetValue(0, CapitalizeFirst(queue));
            FillValuesFrom(row.manager, file);
            AddChild(file, row);
            return RowStep::Next;
        });
}
