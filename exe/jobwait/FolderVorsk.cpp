#include "FolderVorsk.h"

#include "FolderMakers.h"
#include "FolderSection.h"
#include "FolderSubRoot.h"
#include "FolderVorskFlags.h"
#include "FolderVorskJobLookup.h"
#include "FoldersResourceIds.h"
#include "CodeLookups.h"
#include "HostApiWrappers.h"
#include "JobWaitResourceIds.h"
#include "ModuleTexts.h"
#include "NumberText.h"
#include "Quoting.h"
#include "RemoteDBCommand.h"
#include "TextHelpers.h"
#include "WindowRouting.h"

#include <array>
#include <utility>

IMPLEMENT_DYNAMIC(CFolderVorsk, CFolderCollection)

namespace
{
constexpr int kFlagsRelease = 720;
constexpr int kQualifiedJobLength = 26;
constexpr int kProgressFlagsLength = 100;

CString Capitalised(CString text)
{
    text.TrimRight();
    if (text.IsEmpty())
        return text;
    return text.Left(1).MakeUpper() + text.Mid(1).MakeLower();
}

// "*" and two numbers of equal width: the range of intervals a split kept.
bool ReadIntervalRange(const CString& text, double& from, double& to)
{
    int width = 0;
    if (text.GetLength() == 11)
        width = 5;
    else if (text.GetLength() == 41)
        width = 20;
    if (width == 0 || text[0] != QLatin1Char('*'))
        return false;
    from = TextToDouble(text.Mid(1, width));
    to = TextToDouble(text.Mid(1 + width, width));
    return from >= 1 && to >= 1;
}
} // namespace

CFolderVorsk::CFolderVorsk(CFolder* parent, const CString& library, const CString& collection, const CString& system,
                           const CString& callJob)
    : CFolderCollection(parent, library, collection), m_strCallJob(callJob)
{
    if (!system.IsEmpty())
        m_strSystem = system;
    SetFolderType(kFolderType);
    SetValue(0, collection);
    m_strMainFile = "QAPYVKRUNI";
}

UINT CFolderVorsk::GetMenuId()
{
    // An analysis table or index row has no menu of its own here.
    return m_bSQLTable || m_bSQLIndex ? 0 : IDR_MENU_VK_COLLECTION;
}

int CFolderVorsk::GetImageIndex() const
{
    if (m_bSQLTable)
        return IDI_FOLDER_VK_SQL_TABLE;
    return m_bSQLIndex ? IDI_FOLDER_VK_SQL_INDEX : IDI_FOLDER_VK_COLLECTION;
}

bool CFolderVorsk::CanSummarize()
{
    if (!IsActive())
        return true;
    MsgBox(GetOwnerWindow(),
           "Summarizing an active Vorsker collection is not allowed.  End the collection first then try again.",
           MB_OK | MB_ICONINFORMATION, g_strProductTitle);
    return false;
}

BOOL CFolderVorsk::BuildList()
{
    auto* tables = new CFolderSubRoot(this, CFolderSubRoot::kSQLTables, TRUE, m_strCollectionLib);
    tables->m_strCollection = m_strCollectionName;
    AddChild(tables, -1);
    std::vector<CFolder*> sections;
    BuildReportCatalogList(this, &sections, "SUM");
    for (CFolder* section : sections)
        AddChild(section, -1);
    AddPlanCacheLink();
    AddOutputFilesSection();
    AddUserDefinedReports();
    return TRUE;
}

BOOL CFolderVorsk::AddPlanCacheLink()
{
    auto* flags = dynamic_cast<CFolderVorskFlags*>(GetFlags());
    if (!flags || !flags->IsFlagSet(kPlanCacheLinkFlag))
        return FALSE;
    LookupRows rows;
    if (!RunLookupQueryOnDataManager(m_strSystem,
                                     "SELECT * FROM " + m_strCollectionLib + "/QAZKMVKPC_" + m_strCollectionName, {}, 1,
                                     GetOwnerWindow(), rows) ||
        rows.rows.empty())
        return FALSE;
    const CString table = CString(rows.Value(0, "TBL")).Trim();
    const int slash = table.Find('/');
    if (slash < 0)
        return FALSE;
    const CString library = table.Left(slash);
    const CString file = table.Mid(slash + 1);
    // Without a host session nothing is known of the table, and the link stays.
    CVantrelRPC* session = GetRPCConnection();
    if (!session)
        return FALSE;
    if (FileExists(session, library, file))
    {
        FolderMakeArgs args;
        args.parent = this;
        args.system = m_strSystem;
        args.componentType = kPlanCacheComponent;
        args.library = library;
        args.collection = file;
        args.snapshot = CString(rows.Value(0, "SNAPSHOT")).Trim();
        CFolder* snapshot = CFolderMakers::Make(FolderRole::CollectionFolder, "PC", args);
        if (!snapshot)
            return FALSE;
        snapshot->SetComponentType(kPlanCacheComponent, CString());
        if (auto* collection = dynamic_cast<CFolderCollection*>(snapshot))
            collection->SetReleaseLevels(GetServerVRM(), CString());
        AddChild(snapshot, -1);
        return TRUE;
    }
    // The snapshot is gone: the link and the library's cached collection rows go too.
    CRemoteDBCommand::AddCommand(m_strSystem, "DROP TABLE " + m_strCollectionLib + "/QAZKMVKPC_" + m_strCollectionName,
                                 "Plan cache link no longer valid; table deleted", CRemoteDBCommand::kQueueConnection,
                                 FALSE);
    for (const char* cache : {"QAZKMCOLS", "QAZKMLIBS"})
        CRemoteDBCommand::AddCommand(m_strSystem,
                                     "DELETE FROM QUSRSYS/" + CString(cache) + " WHERE LIBNAME = '" +
                                         m_strCollectionLib + "' AND COLTYPE = 'VK'",
                                     "Collections cache cleared for current library",
                                     CRemoteDBCommand::kQueueConnection, FALSE);
    CRemoteDBCommand::StartThread();
    return FALSE;
}

CFolder* CFolderVorsk::CreateSectionFolder(CFolder* parent)
{
    return new CFolderVorskSection(parent, CFolderSection::kReportSection, CFolderSection::kReportKind);
}

void CFolderVorsk::AddSection(int folderType, int sectionKind)
{
    // The output files and user reports take their names and types from their kind.
    auto* section = new CFolderVorskSection(this, folderType, sectionKind);
    section->SetSectionKind(sectionKind);
    AddChild(section, -1);
}

CString CFolderVorsk::DisplayJob(const CString& qualified)
{
    if (qualified.GetLength() != kQualifiedJobLength)
        return qualified;
    return Capitalised(qualified.Left(10)) + " / " + Capitalised(qualified.Mid(10, 10)) + " / " + qualified.Right(6);
}

CString CFolderVorsk::EndReasonText(const CString& code)
{
    static const std::pair<const char*, const char*> reasons[] = {
        {"C", "Rule condition met"},          {"1", "Size limit"},
        {"S", "Size limit"},                  {"2", "Rule interval limit"},
        {"3", "Transition to none"},          {"7", "Rule time limit"},
        {"12", "Rule trigger program call successful"},
        {"N", "Transition to none"},          {"Z", "Transition to none"},
        {"4", "Interval limit"},              {"I", "Interval limit"},
        {"5", "Time limit"},                  {"T", "Time limit"},
        {"L", "Rule lurk mode interval limit"}, {"W", "Rule lurk mode time limit"},
        {"X", "Rule user exit program failure"}, {"11", "Rule user exit program failure"},
        {"8", "System ASP limit"},            {"A", "System ASP limit"},
        {"D", "DB (collection) ASP limit"},   {"10", "Ended by user"},
        {"", "Ended by user"},                {"v", "Ended by user"},
        {"E", "Ended by user"},
    };
    for (const auto& [reason, text] : reasons)
        if (reason && code == reason)
            return text;
    return "Unknown reason code - " + code;
}

CString CFolderVorsk::CollectorStatusPrefix(const CString& code)
{
    if (code == "E" || code == "R" || code.IsEmpty())
        return CString();
    if (code == "S")
        return "Initializing - ";
    if (code == "D")
        return "Delete request failed - ";
    return "APIStatus " + code + " - ";
}

CString CFolderVorsk::DataTypeText(const CString& code)
{
    if (code == "C")
        return "Call stack";
    if (code == "S")
        return "Job signature";
    if (code == "P")
        return "Split";
    return CString();
}

void CFolderVorsk::SetCollectionValues(const CString& start, const CString& end, const CString& callJob,
                                       const CString& interval, const CString& records, const CString& size,
                                       const CString& collectorStatus, const CString& dataType,
                                       const CString& endReason, const CString& description, const CString&,
                                       const CString& systemName, const CString& serial,
                                       const CString& intervalSetting, const CString& processorType,
                                       const CString& jobStatus, const CString& dayOfWeek)
{
    SetValueByName("LIBNAME", m_strCollectionLib);
    const bool active = !jobStatus.IsEmpty();
    SetActive(active);
    CString status;
    if (active)
    {
        SetFolderType(kActiveFolderType);
        status = "Active (" + jobStatus + ")";
    }
    if (!status.IsEmpty())
        status += " - ";
    if (auto* flags = dynamic_cast<CFolderVorskFlags*>(GetFlags()))
        status += flags->GetStatusText();
    if (m_bConverted)
        SetFolderType(kConvertedFolderType);
    SetCollectionStart(start);
    SetCollectionEnd(end);
    if (m_bOld && status.Find("Old") < 0)
        status = "Old - " + status;
    SetCollectionSystem(systemName);
    SetValueByName("SYSTNAME", systemName);
    SetValueByName("SRLNBR", serial);
    m_strIntervalSetting = intervalSetting;
    CString reason;
    CString threads = records;
    if (collectorStatus == "E")
    {
        reason = EndReasonText(endReason);
        threads.Empty();
    }
    status = CollectorStatusPrefix(collectorStatus) + status;
    CString shownSize = FormatDouble(TextToDouble(size) / 1024, 2);
    CString intervals = interval;
    SetValueByName("STATUS", status);
    m_strStatus = status;
    SetValueByName("CALLJOB", DisplayJob(callJob));
    SetValueByName("ENDRSN", reason);
    SetValueByName("TDERCDCNT", threads);
    SetValueByName("STARTTOD", start);
    SetValueByName("ENDTOD", end);
    SetValueByName("DAYOFWEEK", dayOfWeek);
    CString shownDescription = description == "*BLANK" ? CString() : description;
    double from = 0;
    double to = 0;
    // A collection split off an interval range; with no intervals size and count stay.
    if (ReadIntervalRange(shownDescription, from, to) && to > from && TextToDouble(interval) > 0)
    {
        shownSize = FormatDouble((to - from) / TextToDouble(interval) * TextToDouble(shownSize), 2);
        intervals = CString::Formatted("%d", static_cast<int>(to));
    }
    SetValueByName("COLLDESC", shownDescription);
    SetValueByName("COLLSIZE", shownSize);
    SetValueByName("INTERVAL", intervals);
    SetValueByName("PTYPE", processorType);
    const CString type = DataTypeText(dataType);
    m_bDataTypeKnown = !type.IsEmpty();
    SetValueByName("DATATYPE", type);
}

CString CFolderVorsk::GetStatusText(const CString& flags, const CString&, int, const CString& versions)
{
    if (!GetFlags())
        SetFlagsObject(CFolderMakers::MakeFlags("VK").release());
    auto* record = dynamic_cast<CFolderVorskFlags*>(GetFlags());
    if (!record)
        return CString();
    record->m_strVRM = versions;
    if (!flags.IsEmpty())
        m_strFlagsText = flags;
    const CString text = m_strFlagsText;
    RefreshFlags(text);
    m_strReportVersionFilter.Empty();
    CString progress;
    CString trimmed = text;
    trimmed.TrimRight();
    if (text.GetLength() == kProgressFlagsLength)
    {
        progress = text.Mid(kProgressFlagsLength - 30, 4);
        progress.TrimRight();
    }
    const CString summarized = !progress.IsEmpty() ? "In progress (" + progress + ")"
                               : IsSummarized()    ? CString("Yes")
                                                   : CString("No");
    CString out = record->GetStatusText();
    if (GetValueByName("STATUS").IsEmpty())
        SetValueByName("STATUS", out);
    SetValueByName("IDLESINCOL", summarized);
    SetValueByName("ANALYSES", record->GetAnalysesRun());
    return out;
}

CString CFolderVorsk::GetReportVersionFilter()
{
    if (!m_strReportVersionFilter.IsEmpty())
        return m_strReportVersionFilter;
    CFolderCollectionFlags* flags = CFolderCollectionFlags::IsValidFlags(GetFlags()) ? GetFlags() : nullptr;
    if (!flags)
        return CFolderCollection::GetReportVersionFilter();
    if (!m_strReportVersions.IsEmpty() && flags->m_strExtraReportVersions.IsEmpty())
        flags->m_strExtraReportVersions = m_strReportVersions;
    m_strReportVersionFilter = flags->GetReportVersions();
    return m_strReportVersionFilter;
}

bool CFolderVorsk::UpdateFlags(const CString&)
{
    if (GetServerVRMNumber() < kFlagsRelease)
        return true;
    CString statement = "UPDATE QUSRSYS/QAZKMCOLS SET FLAGS = QZKMCNVKF4(" + SqlLiteral(m_strCollectionLib) + ", " +
                        SqlLiteral(m_strCollectionName) + ") WHERE LIBNAME = " + SqlLiteral(m_strCollectionLib) +
                        " AND COLNAME = " + SqlLiteral(m_strCollectionName) + " AND COLTYPE = 'VK'";
    statement.MakeUpper();
    CRemoteDBCommand::AddCommand(m_strSystem, statement, "Updated status flags successfully",
                                 CRemoteDBCommand::kQueueConnection, FALSE);
    CRemoteDBCommand::StartThread();
    return true;
}
