#include "FolderPexLib.h"

#include "AppWndLink.h"
#include "CachedRowReader.h"
#include "CoreMessages.h"
#include "FolderPexAnalysisSection.h"
#include "FolderPexSubRoot.h"
#include "HostApiWrappers.h"
#include "HostInfoQueries.h"
#include "HostNames.h"
#include "NumberReleaseText.h"
#include "ODBCDataManager.h"
#include "PexCollection.h"
#include "TextHelpers.h"
#include "TraceFields.h"
#include "TraceHelpers.h"
#include "TraceIds.h"
#include "TraceLinks.h"
#include "TraceResourceIds.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "VantrelRPC.h"
#include "WindowRouting.h"

#include <memory>

IMPLEMENT_DYNAMIC(CFolderPexLib, CFolderLib)

namespace
{
constexpr int kBlockRows = 200;
constexpr int kNoCacheRelease = 720;

const std::shared_ptr<FolderFieldList>& CollectionFields()
{
    static const std::shared_ptr<FolderFieldList> fields =
        MakeTraceFields({{"STATUS", "Status"},
                         {"TYPE", "Type"},
                         {"DBVRM", "DB VRM"},
                         {"DAYOFWEEK", "Day"},
                         {"STARTTOD", "Effective start time"},
                         {"ENDTOD", "Effective end time"},
                         {"SYSTNAME", "LPAR"},
                         {"COLLDESC", "Description"},
                         {"ANALYSES", "Data ready"},
                         {"OSVRM", "LPAR VRM"},
                         {"PTYPE", "Frestel type"},
                         {"EVENTS", "Events", true},
                         {"EVENTSMISSED", "Missed events", true},
                         {"JOBS", "Jobs", true},
                         {"TASKS", "Tasks", true},
                         {"THREADS", "Threads", true},
                         {"CALLJOB", "Job creating collection"},
                         {"WRAPCOUNT", "Wrap count"},
                         {"PMCO", "PMCO interval size (ms)", true},
                         {"COLLSIZE", "Collection size (MB)", true},
                         {"DFN", "Definition"},
                         {"SUSPENDSTART", "Suspend start time", false, false},
                         {"SUSPENDEND", "Suspend end time", false, false}});
    return fields;
}

const std::shared_ptr<FolderFieldIndex>& CollectionFieldIndex()
{
    static const std::shared_ptr<FolderFieldIndex> index = MakeTraceFieldIndex(*CollectionFields());
    return index;
}

bool IsUnset(const CString& timestamp)
{
    return timestamp.IsEmpty() || timestamp == "1-01-01-00.00.00.000000" || timestamp == "0001-01-01-00.00.00.000000";
}
} // namespace

CFolderPexLib::CFolderPexLib(CFolder* parent, const LibraryListEntry& row) : CFolderLib(parent, row)
{
    m_flags.ParseFlags(row.m_strTexts[13], row.m_strTexts[8], CString(), -1);
    if (!parent)
        SetComponentType(TraceIds::kComponentType, CString());
    m_pFieldDefs = CollectionFields();
    m_pFieldIndex = CollectionFieldIndex();
}

UINT CFolderPexLib::GetMenuId()
{
    return IDR_MENU_PEX_LIBRARY;
}

FolderFieldList* CFolderPexLib::GetFieldDefinitions()
{
    return CollectionFields().get();
}

BOOL CFolderPexLib::BuildList()
{
    CFolderLib::BuildList();
    AddChild(new CFolderPexSubRoot(this, TraceIds::kAnalysesKind, m_strLibName), -1);
    m_iLeadingChildren = GetChildCount();
    m_strDataRelease = GetServerVRM();
    return BuildCollections();
}

CString CFolderPexLib::GetReportVersionFilter()
{
    m_strReportVersionFilter.Empty();
    for (int i = 0; i < GetChildCount(); ++i)
        if (auto* collection = dynamic_cast<CPexCollection*>(GetChild(i)))
        {
            m_strReportVersionFilter = collection->GetReportVersionFilter();
            break;
        }
    return m_strReportVersionFilter;
}

CFolder* CFolderPexLib::CreateSectionFolder(CFolder* parent)
{
    return new CFolderPexAnalysisSection(parent, TraceIds::kReportSectionKind);
}

bool CFolderPexLib::PassesMemberFilter(const CString& member, const CString& filter)
{
    if (filter.IsEmpty() || filter == "*ALL" || filter.Left(1) == "*")
        return true;
    const int star = filter.Find('*');
    if (star > 0)
        return member.Left(star) == filter.Left(star);
    return member == filter;
}

void CFolderPexLib::AdjustForSuspension(CString& start, CString& end, const CString& suspendStart,
                                        const CString& suspendEnd)
{
    if (IsUnset(suspendStart))
        return;
    if (!IsUnset(suspendEnd))
    {
        if (suspendStart < suspendEnd)
            start = suspendEnd;
        else
        {
            start = suspendEnd;
            end = suspendStart;
        }
        return;
    }
    if (start.Left(19) == suspendStart.Left(19))
    {
        start.Empty();
        end.Empty();
    }
    else
        end = suspendStart;
}

BOOL CFolderPexLib::BuildCollections()
{
    m_mapCollections.clear();
    CVantrelRPC* session = GetRPCConnection();
    if (session && MemberExists(session, m_strLibName, "QAYPERUNI", "*FIRST"))
    {
        m_strDataRelease = GetCollectionVRM(session, m_strLibName, GetOwnerWindow());
        return BuildList710(m_strDataRelease);
    }
    return BuildActiveList(m_strDataRelease);
}

CString CFolderPexLib::BuildCollectionsStatement(int limit)
{
    CString library = m_strLibName;
    library.Replace("'", "''");
    CString order = GetOrderBy();
    order.Replace("'", "''");
    return "CALL QZKMGUI" + m_strQualifier + "QZKMGVGRI9('" + library + "', " + CString::Formatted("%d", limit) + ", " +
           (m_bNoCache ? "1" : "0") + ", '" + order + "')";
}

CPexCollection* CFolderPexLib::MakeListedCollection(CFolder* parent, const CCachedRowReader& field,
                                                   const CString& name, const CString& library,
                                                   const CString& releaseText)
{
    auto* collection = new CPexCollection(parent, name, library, parent->GetSystem());
    collection->LoadRunInfo([&field](const char* column) { return field(column); });
    collection->SetValueByName("DBVRM", releaseText);
    collection->SetValueByName("OSVRM", FormatReleaseText(collection->m_strOSRelease));
    collection->SetValueByName("TYPE", collection->m_strTypeText);
    collection->SetValueByName("DFN", collection->m_strDefinition);
    if (collection->GetFolderType() != CPexCollection::kDumpedTwice)
    {
        CString start = collection->m_strStart;
        CString end = collection->m_strEnd;
        collection->SetValueByName("SUSPENDSTART", collection->m_strSuspendStart);
        collection->SetValueByName("SUSPENDEND", collection->m_strSuspendEnd);
        AdjustForSuspension(start, end, collection->m_strSuspendStart, collection->m_strSuspendEnd);
        collection->SetCollectionStart(start);
        collection->SetCollectionEnd(end);
        collection->SetValueByName("STARTTOD", start);
        collection->SetValueByName("ENDTOD", end);
        collection->SetValueByName("COLLDESC", collection->m_strDescription);
        collection->SetValueByName("COLLSIZE", CString::Formatted("%.2f", collection->m_dSizeMB));
        collection->SetValueByName("EVENTS", Int64ToString(collection->m_llEvents));
        collection->SetValueByName("EVENTSMISSED", Int64ToString(collection->m_llEventsMissed));
        collection->SetValueByName("JOBS", Int64ToString(collection->m_llJobs));
        collection->SetValueByName("TASKS", Int64ToString(collection->m_llTasks));
        collection->SetValueByName("THREADS", Int64ToString(collection->m_llThreads));
        collection->SetValueByName("CALLJOB", collection->m_strJob);
        collection->SetValueByName("SYSTNAME", CapitalizeFirst(collection->m_strCollectedOn));
        collection->SetValueByName("WRAPCOUNT", Int64ToString(collection->m_llWrapCount));
        collection->SetValueByName("PMCO", collection->GetPMCOText());
        collection->SetValueByName("PTYPE", field("PTYPE"));
        const CString day = field("DAYOFWEEK");
        collection->SetValueByName("DAYOFWEEK", day.IsEmpty() ? GetDayOfWeekText(start) : day);
        collection->RefreshStatusFromFlags();
    }
    if (collection->m_strStatus.Find("ENDPEX") >= 0)
        collection->SetActive(TRUE);
    return collection;
}

BOOL CFolderPexLib::BuildList710(const CString& release)
{
    CVantrelQueryDefinition* definition = GetQueryDefinition();
    CODBCDataManager* manager = GetDataManager();
    if (!definition || !manager || IsSQLRunning() || !GetAppWnd())
        return FALSE;
    const int limit = TextToInt(CVantrelPreferences::GetString("MaxCollectionsGV", "500"));
    const CString filter = CVantrelPreferences::GetString("CVantrelLibFilterPane_m_strColn_GV_" + m_strSystem, "*ALL");
    definition->SetSQL(BuildCollectionsStatement(limit));
    definition->SetReportDesc(GetListTitle());
    manager->m_iExplicitRowSetSize = kBlockRows;
    const BOOL ran = manager->RetrieveAllRecordsIntoCache(FALSE, limit, FALSE, FALSE, FALSE, -1);
    if (!manager->HasConnection())
        return FALSE;
    if (GetServerVRMNumber() >= kNoCacheRelease && (!ran || manager->GetRecordCount() <= 0))
        m_bNoCache = TRUE;
    if (!ran || manager->m_bStop)
    {
        LogFolderListEnd(manager, GetValue(0), "failed");
        manager->CloseCursor();
        return FALSE;
    }
    const CCachedRowReader field(manager);
    const CString releaseText = FormatReleaseText(release);
    int listed = 0;
    for (manager->m_lCurrentRow = 0; !manager->IsEOF(); manager->MoveNextRow())
    {
        const CString member = field("MBRNAME");
        if (!PassesMemberFilter(member, filter))
            continue;
        if (member.IsEmpty())
        {
            m_bNoCache = TRUE;
            manager->LogMsg(" - List PEX collections in library " + m_strLibName +
                                " unexpected no data returned, aborting: " + manager->GetLastErrorText(),
                            0, 2);
            break;
        }
        ++listed;
        CPexCollection* collection = MakeListedCollection(this, field, member, m_strLibName, releaseText);
        m_mapCollections[collection->GetCollectionName()] = collection;
        AddChild(collection, -1);
    }
    manager->CloseCursor();
    const BOOL active = BuildActiveList(release);
    ShowLimitInName(limit);
    if (m_bOld)
        SetMessage("Library " + m_strLibName + " contains old data", 0);
    return active;
}

BOOL CFolderPexLib::BuildActiveList(const CString& release)
{
    CVantrelQueryDefinition* definition = GetQueryDefinition();
    CODBCDataManager* manager = GetDataManager();
    CVantrelRPC* session = GetRPCConnection();
    if (!definition || !manager || IsSQLRunning() || !GetAppWnd() || GetValueCount() < 1 || !session)
        return FALSE;
    const int limit = TextToInt(CVantrelPreferences::GetString("MaxCollectionsGV", "500"));
    CString digits;
    CString vForm;
    if (release.GetLength() == 6)
    {
        digits = release.Mid(1, 1) + release.Mid(3, 1) + release.Mid(5, 1);
        vForm = release;
    }
    else if (release.GetLength() == 3)
    {
        digits = release;
        vForm = "V" + release.Mid(0, 1) + "R" + release.Mid(1, 1) + "M" + release.Mid(2, 1);
    }
    else
        return FALSE;
    if (!IsValidObjectName(m_strLibName, false) || !FileExists(session, m_strLibName, "QAZKMGVCI"))
    {
        manager->LogMsg(
            " - List active PEX collections in library " + m_strLibName + " failed: QAZKMGVCI *FILE not found", 0, 2);
        return FALSE;
    }
    definition->SetSQL("SELECT *  FROM " + m_strLibName + "/QAZKMGVCI ORDER BY PACNAM, PACSTRT DESC");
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
    CString hostRelease = GetServerVRM();
    if (hostRelease.GetLength() == 3)
        hostRelease = "V" + hostRelease.Mid(0, 1) + "R" + hostRelease.Mid(1, 1) + "M" + hostRelease.Mid(2, 1);
    const CCachedRowReader field(manager);
    for (manager->m_lCurrentRow = 0; !manager->IsEOF(); manager->MoveNextRow())
    {
        if (manager->m_bStop)
        {
            LogFolderListEnd(manager, GetValue(0), "canceled");
            break;
        }
        const CString name = field("PACNAM");
        if (name.IsEmpty())
            break;
        CString started = field("PACSTRT");
        started.Replace(" ", "-");
        const CString status = field("PACSTS");
        const auto giveInfo = [&](CPexCollection* collection, const CString& statusCode)
        {
            collection->SetCollectionInfo(field("PRBTYP"), field("DFNNAM"), field("FLTNAM"), field("PACJOB"),
                                          field("APRBTYPF"), field("PACDUR"), field("PACSZ"), field("PACCPUINT"),
                                          field("PACSTANDBY"), field("PACBRKMSG"), field("PACOVRW"), field("EPPTY"),
                                          field("EPNTHRD"), field("EPOUTFMT"), field("PACSYSNAM"), field("PACDESC"),
                                          field("RSRV2"));
            collection->SetCollectionTimes(statusCode, started, field("PACRSTRT"), field("PACRSMT"), field("PACENDT"),
                                           field("PACENDSTRT"), field("PACENDCPLT"), TRUE);
        };
        const auto listed = m_mapCollections.find(name);
        if (listed != m_mapCollections.end() && field("EPOUTFMT") == "0")
        {
            CString code = status;
            if (code == "E")
                code = "C";
            giveInfo(listed->second, code);
            continue;
        }
        if (status == "0" || status == "C" || vForm != hostRelease)
            continue;
        auto collection = std::make_unique<CPexCollection>(this, name, m_strLibName, m_strSystem);
        collection->SetRelease(digits, digits);
        collection->SetValueByName("DBVRM", FormatReleaseText(digits));
        collection->SetFolderType(CPexCollection::kActive);
        const bool active = status != "0" && status != "E" && status != "C";
        if (active)
            collection->SetActive(TRUE);
        giveInfo(collection.get(), status);
        if (active || field("EPOUTFMT") != "0" || status == "E")
            AddChild(collection.release(), -1);
    }
    ShowLimitInName(limit);
    manager->CloseCursor();
    return TRUE;
}

namespace
{
bool AnsweredYes(CFolder& folder, const CString& question)
{
    const int answer = MsgBox(folder.GetOwnerWindow(), question, MB_YESNO, "KVD Vantrel for Halvos");
    return answer == IDYES || answer == ID_MESSAGE_BAR_YES;
}

constexpr const char* kNotAvailable = "This option is not available";
} // namespace

BOOL CFolderPexLib::DeleteAllAnalyses()
{
    if (!AnsweredYes(*this, "This option will delete all PEX Analyses (i.e. SQL tables) from library " + m_strLibName +
                                ".  Continue?"))
        return FALSE;
    const TraceLinks& links = GetTraceLinks();
    if (!links.deleteAnalyses)
    {
        SetMessage(kNotAvailable, 0);
        return FALSE;
    }
    const CString system = m_strSystem;
    const CString library = m_strLibName;
    return links.deleteAnalyses(system, GetOwnerWindow(), library);
}

BOOL CFolderPexLib::DeleteAllCollections()
{
    if (!AnsweredYes(*this, "This option will delete all PEX collections and analyses from library " + m_strLibName +
                                ".  Continue?"))
        return FALSE;
    const TraceLinks& links = GetTraceLinks();
    if (!links.deleteAnalyses || !links.deleteCollectionFiles)
    {
        SetMessage(kNotAvailable, 0);
        return FALSE;
    }
    // Both steps run; a failed file delete is not hidden by the analyses' success. The list
    // may rebuild its folders, this one too, while the steps wait for the host: they take
    // copies of its names.
    const CString system = m_strSystem;
    const CString library = m_strLibName;
    IVantrelWindow* owner = GetOwnerWindow();
    const BOOL files = links.deleteCollectionFiles(system, owner, library);
    const BOOL analyses = links.deleteAnalyses(system, owner, library);
    return files && analyses ? TRUE : FALSE;
}
