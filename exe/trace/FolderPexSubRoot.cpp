#include "FolderPexSubRoot.h"

#include "ApiFormats.h"
#include "AppLog.h"
#include "AppWndLink.h"
#include "CachedRowReader.h"
#include "FolderPexFtr.h"
#include "FolderPexLib.h"
#include "FolderPexMembers.h"
#include "HostApiWrappers.h"
#include "HostFileHelpers.h"
#include "HostReceivers.h"
#include "NumberReleaseText.h"
#include "NumberText.h"
#include "ODBCDataManager.h"
#include "PathTemplates.h"
#include "PexCollection.h"
#include "PexSessionInfo.h"
#include "TextHelpers.h"
#include "TraceFields.h"
#include "TraceIds.h"
#include "TraceResourceIds.h"
#include "Util.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "VirtualList.h"

#include <memory>
#include <utility>
#include <vector>

IMPLEMENT_DYNAMIC(CFolderPexSubRoot, CFolderSubRoot)

namespace
{
constexpr int kFirstBlock = 100;
// Writes the descriptions of every management collection object into the job's QTEMP.
constexpr const char* kListMgtColCommand =
    "DSPOBJD OBJ(*ALL/*ALL) OBJTYPE(*MGTCOL) OUTPUT(*OUTFILE) OUTFILE(QTEMP/MGTCOL)";

// The fields after the name column, by kind.
const std::shared_ptr<FolderFieldList>& KindFields(int kind)
{
    static const std::shared_ptr<FolderFieldList> objects = MakeTraceFields({{"LIB", "Collection library", false},
                                                                             {"SIZE", "Size (MB)", true},
                                                                             {"CREATEDBY", "Created by", false},
                                                                             {"SYSTEMVRM", "LPAR VRM", false},
                                                                             {"SYSTEM", "LPAR", false},
                                                                             {"DESC", "Description", false},
                                                                             {"OWNER", "Owner", false},
                                                                             {"CHGTIME", "Change time", false}});
    static const std::shared_ptr<FolderFieldList> sessions =
        MakeTraceFields({{"TYPE", "Type", false},
                         {"STATUS", "Status", false},
                         {"SIZE", "Size (MB)", true},
                         {"EVENTS", "Events", true},
                         {"FILTERED", "Filtered events", true},
                         {"STARTTIME", "Start time", false},
                         {"JOB", "Submitter job", false},
                         {"DFN", "Definition", false},
                         {"FILTER", "Filter", false},
                         {"INTERVAL", "Sampling interval (ms)", false},
                         {"RESUMETIME", "Resume time", false}});
    static const std::shared_ptr<FolderFieldList> filters =
        MakeTraceFields({{"DESC", "Description", false}, {"CREATEDON", "Created on", false}});
    static const std::shared_ptr<FolderFieldList> none;
    switch (kind)
    {
    case TraceIds::kPexObjectsKind:
        return objects;
    case TraceIds::kActiveSessionsKind:
        return sessions;
    case TraceIds::kFiltersKind:
        return filters;
    default:
        return none;
    }
}

CString SizeInMB(LONGLONG bytes)
{
    CString text = FormatByteSize(bytes, false, true, true);
    text.Replace(" MB", "");
    return text;
}
} // namespace

CFolderPexSubRoot::CFolderPexSubRoot(CFolder* parent, int folderType, const CString& name)
    : CFolderSubRoot(parent, folderType, FALSE, folderType == TraceIds::kAnalysesKind ? name : CString())
{
    switch (folderType)
    {
    case TraceIds::kLibrariesKind:
        if (!name.IsEmpty())
            SetValue(0, name);
        break;
    case TraceIds::kPexObjectsKind:
        SetValue(0, "PEX objects" + BuildLibraryFilter());
        SetValue(1, "A list of all PEX management collection objects on the system");
        break;
    case TraceIds::kActiveSessionsKind:
        SetValue(0, "Active collections");
        SetValue(1, "Work with the active PEX sessions on the current system");
        break;
    case TraceIds::kFiltersKind:
        SetValue(0, "Filters");
        SetValue(1, "Available filters found on the current system");
        break;
    case TraceIds::kAnalysesKind:
        SetValue(0, name);
        break;
    default:
        break;
    }
    if (OwnsFields())
    {
        m_pFieldDefs = KindFields(folderType);
        m_pFieldIndex = MakeTraceFieldIndex(*m_pFieldDefs);
    }
    else
        InitFieldDefinitions();
}

bool CFolderPexSubRoot::OwnsFields() const
{
    return m_iFolderType == TraceIds::kPexObjectsKind || m_iFolderType == TraceIds::kActiveSessionsKind ||
           m_iFolderType == TraceIds::kFiltersKind;
}

void CFolderPexSubRoot::SetupListColumns(CVirtualList* list)
{
    if (!OwnsFields())
    {
        CFolderSubRoot::SetupListColumns(list);
        return;
    }
    if (!IsValid() || !list)
        return;
    list->AddColumn(GetNameColumnCaption(), LVCFMT_LEFT);
    for (const CFolderField& field : *m_pFieldDefs)
        list->AddColumn(field.m_strCaption, field.m_bRightAligned ? LVCFMT_RIGHT : LVCFMT_LEFT);
}

bool CFolderPexSubRoot::IsLeafInTree()
{
    return OwnsFields() || m_iFolderType == TraceIds::kScheduledKind;
}

bool CFolderPexSubRoot::IsVirtualList() const
{
    return OwnsFields() ? false : CFolderSubRoot::IsVirtualList();
}

UINT CFolderPexSubRoot::GetMenuId()
{
    switch (m_iFolderType)
    {
    case TraceIds::kLibrariesKind:
    case TraceIds::kPexObjectsKind:
    case TraceIds::kLibrariesAltKind:
        return IDR_MENU_PEX_LIBRARIES;
    case TraceIds::kActiveSessionsKind:
        return IDR_MENU_PEX_ACTIVE_SESSIONS;
    case TraceIds::kFiltersKind:
        return IDR_MENU_PEX_FILTERS;
    default:
        return CFolderSubRoot::GetMenuId();
    }
}

CString CFolderPexSubRoot::GetNameColumnCaption() const
{
    if (m_iFolderType == TraceIds::kFiltersKind)
        return "Filter";
    if (OwnsFields())
        return "Collection name";
    return CFolderSubRoot::GetNameColumnCaption();
}

CString CFolderPexSubRoot::GetKeyColumn() const
{
    if (m_iFolderType == TraceIds::kFiltersKind)
        return "FTRNAME";
    if (OwnsFields())
        return "OBJNAME";
    return CFolderSubRoot::GetKeyColumn();
}

FolderFieldList* CFolderPexSubRoot::GetFieldDefinitions()
{
    return OwnsFields() ? m_pFieldDefs.get() : CFolderSubRoot::GetFieldDefinitions();
}

BOOL CFolderPexSubRoot::BuildList()
{
    switch (m_iFolderType)
    {
    case TraceIds::kPexObjectsKind:
        return BuildMgtColObjectList();
    case TraceIds::kActiveSessionsKind:
        return BuildActiveSessionList();
    case TraceIds::kFiltersKind:
        return BuildFilterList();
    default:
        return CFolderSubRoot::BuildList();
    }
}

CString CFolderPexSubRoot::CollectionLibrariesSQL()
{
    CUtil util(m_strSystem, TraceIds::kComponentType, GetOwnerWindow());
    util.m_strTableCondition = kLibraryTables;
    const CString sql = util.BuildCollectionLibsSQL(CString(), CString());
    if (!sql.IsEmpty())
        GetQueryDefinition()->SetReportDesc("List collection libraries");
    return sql;
}

CFolder* CFolderPexSubRoot::CreateLibraryFolder(const LibraryListEntry& row)
{
    return new CFolderPexLib(this, row);
}

CString CFolderPexSubRoot::MgtColObjectStatement(const CString& libraryFilter)
{
    CString sql =
        "SELECT * FROM ( SELECT ODLBNM AS LIB, ODOBNM AS OBJNAME, ODOBAT AS OBJTYPE, ODOBSZ AS SIZE, ODOBTX AS "
        "DESC, ODOBOW AS OWNER, ODCRTU AS CREATEDBY, ODCRTS AS SYSTEM, ODCPVR AS SYSTEMVRM, ";
    sql +=
        "'20' CONCAT RIGHT(ODLDAT, 2) CONCAT '-' CONCAT LEFT(ODLDAT, 2) CONCAT '-' CONCAT SUBSTR(ODLDAT, 3, 2) CONCAT "
        "'-' CONCAT LEFT(ODLTIM, 2) CONCAT '.' CONCAT SUBSTR(ODLTIM, 3, 2) CONCAT '.' CONCAT RIGHT(ODLTIM, 2) "
        "CONCAT '.000000' AS CHGTIME ";
    sql += "from QTEMP/MGTCOL) X ";
    sql += "where OBJTYPE = '*PEX' ";
    sql += "AND LIB NOT IN ('QSYS', 'QTEMP') ";
    if (!libraryFilter.IsEmpty())
    {
        CString condition = libraryFilter;
        condition.Replace("<<LIBNAME>>", "LIB");
        condition.Replace("<<OWNER>>", "OWNER");
        sql += condition + " ";
    }
    sql += "order by CHGTIME desc ";
    return sql;
}

BOOL CFolderPexSubRoot::BuildMgtColObjectList()
{
    CODBCDataManager* manager = GetDataManager();
    CVantrelQueryDefinition* definition = GetQueryDefinition();
    if (!manager || !definition || manager->IsRunning() || !GetAppWnd() || GetValueCount() < 1)
        return FALSE;
    CUtil util(m_strSystem, TraceIds::kComponentType, GetOwnerWindow());
    const CString libraryFilter = util.BuildLibraryFilterSQL(FALSE);
    const int limit = TextToInt(CVantrelPreferences::GetString("MaxCollectionsGV", "500"));
    definition->SetSQL(MgtColObjectStatement(libraryFilter));
    definition->SetReportDesc(GetListTitle());
    // The object list is written into the database job's QTEMP just before the statement.
    manager->m_vecPreSQLCommands = {kListMgtColCommand};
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
    for (manager->m_lCurrentRow = 0; !manager->IsEOF(); manager->MoveNextRow())
    {
        if (manager->m_bStop)
        {
            LogFolderListEnd(manager, GetValue(0), "canceled");
            break;
        }
        const CString name = field("OBJNAME");
        if (name.IsEmpty())
            break;
        const CString library = field("LIB");
        if (IsProductLibrary(library))
            continue;
        const CString size = SizeInMB(TextToInt64(field("SIZE")));
        const CString system = field("SYSTEM");
        auto* collection = new CPexCollection(this, name, library, m_strSystem);
        collection->SetManagementCollectionObject(field("DESC"));
        const CString values[] = {name,   library,       size,           field("CREATEDBY"), field("SYSTEMVRM"),
                                  system, field("DESC"), field("OWNER"), field("CHGTIME")};
        for (int i = 0; i < 9; ++i)
            collection->SetValue(i, values[i]);
        AddChild(collection, -1);
    }
    // The statement hands the rows newest first.
    m_strSortColumn = "CHGTIME";
    m_bSortAscending = FALSE;
    ShowLimitInName(limit);
    manager->CloseCursor();
    return TRUE;
}

CString CFolderPexSubRoot::SessionTypeText(int type)
{
    switch (type)
    {
    case 1:
        return "Trace";
    case 2:
    case 3:
        return "Stats";
    case 6:
        return "Profile";
    default:
        return "Unknown";
    }
}

BOOL CFolderPexSubRoot::BuildActiveSessionList()
{
    if (!GetRPCConnection())
        return FALSE;
    IVantrelWindow* owner = GetOwnerWindow();
    const std::vector<CPexSessionInfo> sessions =
        RetrievePexInformation_QYPERPEX(m_strSystem, owner ? owner->GetWindowHandle() : nullptr, "PEXI0200", "*ALL");
    const CString release = GetServerVRM();
    std::vector<std::pair<CPexCollection*, const CPexSessionInfo*>> listed;
    for (const CPexSessionInfo& info : sessions)
    {
        if (info.m_strSessionId.IsEmpty())
            continue;
        auto* collection = new CPexCollection(this, info.m_strSessionId, CString(), m_strSystem);
        collection->SetRelease(release, release);
        collection->SetFolderType(CPexCollection::kActive);
        collection->SetActive(TRUE);
        const CString type = SessionTypeText(info.m_iCollectionType);
        const CString status = PexSessionStatusText(info.m_iStatus, info.m_iReason);
        const CString filter = info.m_strSecondName == "*NONE" ? CString() : info.m_strSecondName;
        const CString job = info.m_strJobNumber + "/" + info.m_strJobUser + "/" + info.m_strJobName;
        const CString size = SizeInMB(static_cast<LONGLONG>(info.m_iStorage));
        collection->SetCollectionInfo(type, info.m_strDefinitionName, filter, job, CString(), CString(), size,
                                      IntToString(info.m_iPMCOInterval), CString(), CString(), CString(), CString(),
                                      CString(), CString(), m_strSystem, CString(), CString());
        collection->m_strStatus = status;
        collection->SetValue(0, info.m_strSessionId);
        collection->SetValueByName("TYPE", type);
        collection->SetValueByName("STATUS", status);
        collection->SetValueByName("SIZE", size);
        collection->SetValueByName("EVENTS", FormatNumberText(IntToString(info.m_iValue24), TRUE));
        collection->SetValueByName("FILTERED", FormatNumberText(IntToString(info.m_iValue28), TRUE));
        collection->SetValueByName("STARTTIME", CString());
        collection->SetValueByName("JOB", job);
        collection->SetValueByName("DFN", info.m_strDefinitionName);
        collection->SetValueByName("FILTER", filter);
        collection->SetValueByName("INTERVAL", IntToString(info.m_iPMCOInterval));
        collection->SetValueByName("RESUMETIME", CString());
        AddChild(collection, -1);
        listed.emplace_back(collection, &info);
    }
    // The host turns the sessions' system timestamps into its local times.
    CVantrelRPC* session = GetRPCConnection();
    for (const auto& [collection, info] : listed)
    {
        const CString start = ConvertDTSToTimestamp(session, info->m_startStamp.data());
        collection->SetValueByName("STARTTIME", start);
        collection->SetValueByName("RESUMETIME", ConvertDTSToTimestamp(session, info->m_resumeStamp.data()));
        collection->m_strRecordedStart = start;
        // A session the product's collector started keeps its description in the text of
        // the user space named after it, after "- ".
        if (info->m_strJobName.Left(9) != "QZKMGVCOL" || !session)
            continue;
        BYTE* text = nullptr;
        if (!RetrieveObjectDescription_QUSROBJD(session, PadOrTruncate(collection->GetCollectionName(), 10) + "QUSRSYS",
                                                "*USRSPC", "OBJD0200", &text, nullptr, TRUE) ||
            !text)
            continue;
        const CString spaceText = ReadText(text, hostfmt::OBJD0200::Text);
        if (const int dash = spaceText.Find("- "); dash >= 0)
            collection->m_strDescription = spaceText.Mid(dash + 2).TrimRight();
    }
    return TRUE;
}

BOOL CFolderPexSubRoot::BuildFilterList()
{
    return ListTraceMembers(*this, "QAPEXFTR",
                            [this](const CString& name) -> CFolder* { return new CFolderPexFtr(this, name); });
}
