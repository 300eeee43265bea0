#include "FolderVorskLib.h"

#include "AppWndLink.h"
#include "FolderCollectionFlags.h"
#include "FolderMakers.h"
#include "FolderVorsk.h"
#include "FolderVorsker.h"
#include "HostNames.h"
#include "FoldersResourceIds.h"
#include "JobWaitResourceIds.h"
#include "CachedRowReader.h"
#include "ODBCDataManager.h"
#include "Quoting.h"
#include "TextHelpers.h"
#include "VantrelPreferences.h"
#include "VKWizV6Data.h"
#include "VantrelQueryDefinition.h"
#include "VorskDataDefinition.h"


IMPLEMENT_DYNAMIC(CFolderVorskLib, CFolderLib)

namespace
{
const std::shared_ptr<FolderFieldList>& CollectionFields()
{
    static const std::shared_ptr<FolderFieldList> fields =
        CFolderLib::MakeCollectionFields({{"IDLESINCOL", "Summarized?", false},
                                          {"STATUS", "Status", false},
                                          {"ENDRSN", "Ending reason", false},
                                          {"DBVRM", "DB VRM", false},
                                          {"DAYOFWEEK", "Day", false},
                                          {"STARTTOD", "Start time", false},
                                          {"ENDTOD", "End time", false},
                                          {"SYSTNAME", "LPAR", false},
                                          {"COLLDESC", "Description", false},
                                          {"ANALYSES", "Data ready", false},
                                          {"COLLSIZE", "Collection size (MB)", true},
                                          {"OSVRM", "LPAR VRM", false},
                                          {"INTERVAL", "Last interval collected", true},
                                          {"TDERCDCNT", "Active threads", true},
                                          {"PTYPE", "Frestel type", false},
                                          {"CALLJOB", "Job creating collection", false},
                                          {"DATATYPE", "Collection type", false},
                                          {"LIBNAME", "Library name", false, false}});
    return fields;
}

const std::shared_ptr<FolderFieldIndex>& CollectionFieldIndex()
{
    static const std::shared_ptr<FolderFieldIndex> index =
        CFolderLib::MakeCollectionFieldIndex(*CollectionFields(), "SRLNBR");
    return index;
}
} // namespace

CFolderVorskLib::CFolderVorskLib(CFolder* parent, const LibraryListEntry& row) : CFolderLib(parent, row)
{
    // A folder of its own (a graph's job summary) has no parent to take the component from.
    if (!parent)
        SetComponentType(CVorskDataDefinition::kComponentType, CString());
    m_pLibraryFlags = CFolderMakers::MakeFlags("VK");
    if (m_pLibraryFlags)
        m_pLibraryFlags->SetFlags(row.m_strTexts[13], row.m_strTexts[8], CString());
    m_pFieldDefs = CollectionFields();
    m_pFieldIndex = CollectionFieldIndex();
}

CFolderVorskLib::~CFolderVorskLib() = default;

FolderFieldList* CFolderVorskLib::GetFieldDefinitions()
{
    return CollectionFields().get();
}

BOOL CFolderVorskLib::BuildList()
{
    CFolderLib::BuildList();
    AddChild(new CFolderVorskerSubRoot(this, CFolderSubRoot::kSQLTables, m_strLibName), -1);
    AddChild(new CFolderVorskerSubRoot(this, CFolderSubRoot::kJobSummary, m_strLibName), -1);
    m_iLeadingChildren = GetChildCount();
    return BuildCollections();
}

UINT CFolderVorskLib::GetMenuId()
{
    return IDR_MENU_VK_LIBRARY;
}

int CFolderVorskLib::GetImageIndex() const
{
    return IDI_FOLDER_VK_LIBRARY;
}

CString CFolderVorskLib::GetReportVersionFilter()
{
    m_strReportVersionFilter.Empty();
    for (int i = 0; i < GetChildCount(); ++i)
        if (auto* collection = dynamic_cast<CFolderVorsk*>(GetChild(i)))
        {
            m_strReportVersionFilter = collection->GetReportVersionFilter();
            break;
        }
    return m_strReportVersionFilter;
}

CString CFolderVorskLib::BuildCollectionsStatement(int limit) const
{
    CString library = m_strLibName;
    library.Replace("'", "''");
    CString filter = m_strCollectionFilter;
    filter.Replace("'", "''");
    CString order = const_cast<CFolderVorskLib*>(this)->GetOrderBy();
    order.Replace("'", "''");
    return "CALL QZKMGUI" + m_strQualifier + "QZKMVKGRIA('" + library + "', " + CString::Formatted("%d", limit) +
           ", '" + filter + "', " + (m_bNoCache ? "1" : "0") + ", '" + order + "')";
}

CString CFolderVorskLib::ReleaseText(const CString& osvrm, const CString& hostRelease)
{
    if (osvrm.GetLength() == 6)
        return osvrm.Mid(1, 1) + osvrm.Mid(3, 1) + osvrm.Mid(5, 1);
    return hostRelease;
}

CString CFolderVorskLib::IntervalSetting(const CString& startCommand, const CString& definitionCommand)
{
    if (startCommand.IsEmpty() || definitionCommand.IsEmpty())
        return CString();
    CString value = GetCommandKeywordValue(startCommand, "COLITV");
    if (value == "*DFN")
        value = GetCommandKeywordValue(definitionCommand, "COLITV");
    return value == "*NODELAY" ? CString("-1") : value;
}

CFolderVorsk* CFolderVorskLib::MakeListedCollection(CFolder* parent, const CCachedRowReader& field,
                                                   const CString& library, const CString& hostRelease)
{
    CString size = field("COLLSIZE");
    const CString interval = field("INTERVAL");
    if (TextToDouble(size) == 0 && TextToInt(interval) > 0)
        size = "< 1";
    const CString callJob = field("CALLJOB");
    auto* collection = new CFolderVorsk(parent, library, field("MBRNAME"), parent->GetSystem(), callJob);
    collection->SetReleaseLevels(ReleaseText(field("OSVRM"), hostRelease), field("DBVRM"));
    collection->GetStatusText(field("FLAGS"), CString(), 0, CString());
    collection->SetCollectionValues(field("STARTTOD"), field("ENDTOD"), callJob, interval, field("TDERCDCNT"), size,
                                    field("COLLSTAT"), field("CRITSTAT"), field("ENDRSN"), field("COLLDESC"),
                                    CString(), field("SYSTNAME"), field("SYSTSERIAL"),
                                    IntervalSetting(field("STRCMD"), field("DFNCMD")), field("PTYPE"),
                                    field("JOBSTATUS"), field("DAYOFWEEK"));
    collection->SetValueByName("OSVRM", field("OSVRM"));
    collection->SetValueByName("DBVRM", field("DBVRM"));
    collection->m_strDefinitionCommand = field("DFNCMD");
    collection->m_strStartCommand = field("STRCMD");
    return collection;
}

BOOL CFolderVorskLib::BuildCollections()
{
    m_strRangeStart.Empty();
    m_strRangeEnd.Empty();
    CVantrelQueryDefinition* definition = GetQueryDefinition();
    CODBCDataManager* manager = GetDataManager();
    if (!definition || !manager || IsSQLRunning() || !GetAppWnd() || m_vecValues.empty())
        return FALSE;
    const int limit = TextToInt(CVantrelPreferences::GetString("MaxCollectionsVK", "500"));
    const CString hostRelease = GetServerVRM();
    const CString filter = CVantrelPreferences::GetString("CVantrelLibFilterPane_m_strColn_VK_" + m_strSystem, "*ALL");
    manager->m_iExplicitRowSetSize = kBlockRows;
    // The start and definition commands are longer than the default field size.
    manager->m_strMaxFieldBytes = CVKWizV6Data::kCommandFieldBytes;
    definition->SetSQL(BuildCollectionsStatement(limit));
    definition->SetReportDesc(GetListTitle());
    const BOOL ran = manager->RetrieveAllRecordsIntoCache(FALSE, limit, FALSE, FALSE, FALSE, -1);
    if (!manager->HasConnection())
        return FALSE;
    if (TextToInt(hostRelease) >= kNoCacheRelease && (!ran || manager->GetRecordCount() <= 0))
        m_bNoCache = TRUE;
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
        const CString member = field("MBRNAME");
        if (!PassesMemberFilter(member, filter))
            continue;
        const CString library = field("LIBNAME");
        if (library.IsEmpty() || member.IsEmpty())
        {
            m_bNoCache = TRUE;
            manager->LogMsg("CFolderVorskLib::BuildCollections: " + m_strSystem + " " + GetListTitle() +
                                " unexpected no data returned, aborting: " + manager->GetLastErrorText(),
                            0, 2);
            break;
        }
        const CString start = field("STARTTOD");
        const CString end = field("ENDTOD");
        if (m_strRangeStart.IsEmpty() || m_strRangeStart > start)
            m_strRangeStart = start;
        if (m_strRangeEnd.IsEmpty() || m_strRangeEnd < end)
            m_strRangeEnd = end;
        ApplyAge(m_strRangeEnd);
        AddChild(MakeListedCollection(this, field, library, hostRelease), -1);
    }
    EndCollectionsList(manager, limit, m_iLeadingChildren);
    return TRUE;
}
