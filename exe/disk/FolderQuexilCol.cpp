#include "FolderQuexilCol.h"

#include "CachedRowReader.h"
#include "DiskIds.h"
#include "DiskResourceIds.h"
#include "FolderQuexilSection.h"
#include "FolderSubRoot.h"
#include "HostNames.h"
#include "NumberReleaseText.h"
#include "NumberText.h"
#include "QXStrWizData.h"
#include "QuexilDataDefinition.h"
#include "RemoteDBCommand.h"
#include "TextHelpers.h"

#include <utility>

IMPLEMENT_DYNAMIC(CFolderQuexilCol, CFolderCollection)

namespace
{
constexpr int kQualifiedJobLength = 26;
// A missing file's warning line, and whether the collection type decides it.
struct FileWarning
{
    CFolderQuexilCol::FileFlag file;
    const char* name;
    const char* line;
};
const FileWarning kWarnings[] = {
    {CFolderQuexilCol::kIntervals, "INTI", "QAPYQXINTI - Most graphs and reports - CRITICAL FILE"},
    {CFolderQuexilCol::kStat, "STAT", "QAPYQXSTAT - Most graphs and reports - CRITICAL FILE"},
    {CFolderQuexilCol::kTrace, "TRC", "QAPYQXTRC - Most graphs and reports - CRITICAL FILE"},
    {CFolderQuexilCol::kHardware, "HDWR", "QAPYQXHDWR - Hardware resource info"},
    {CFolderQuexilCol::kObjects, "OBJR", "QAPYQXOBJR - Object resolution data"},
    {CFolderQuexilCol::kPrograms, "PGMR", "QAPYQXPGMR - Program resolution data"},
    {CFolderQuexilCol::kTasks, "TDER", "QAPYQXTDER - Job resolution data"},
};

const std::pair<const char*, const char*> kEndReasons[] = {
    {"I", "Interval limit"},
    {"T", "Time limit"},
    {"S", "Disk space limit"},
    {"E", "Ended by user"},
    {"A", "System ASP threshold reached"},
    {"D", "Database file ASP threshold reached"},
    {"C", "Condition met"},
    {"U", "Exception occurred"},
};
} // namespace

CFolderQuexilCol::CFolderQuexilCol(CFolder* parent, const CString& library, const CString& collection,
                                   const CString& system)
    : CFolderCollection(parent, library, collection)
{
    if (!system.IsEmpty())
        m_strSystem = system;
    SetComponentTypeAndCode(DiskIds::kComponentType, DiskIds::kComponentCode);
    SetFolderType(DiskIds::kCollectionFolderType);
    m_strMainFile = m_strRunInfoFile;
    SetValue(0, collection);
}

CFolderQuexilCol::~CFolderQuexilCol() = default;

int CFolderQuexilCol::GetActiveFolderType(bool active) const
{
    return active ? DiskIds::kActiveCollectionFolderType : DiskIds::kCollectionFolderType;
}

CString CFolderQuexilCol::EndReasonText(const CString& code)
{
    for (const auto& [reason, text] : kEndReasons)
        if (code == reason)
            return text;
    return code;
}

bool CFolderQuexilCol::SplitCallJob(const CString& callJob, CString& name, CString& user, CString& number)
{
    if (callJob.GetLength() != kQualifiedJobLength)
        return false;
    name = callJob.Left(10);
    name.TrimRight();
    user = callJob.Mid(10, 10);
    user.TrimRight();
    number = callJob.Mid(20, 6);
    return true;
}

void CFolderQuexilCol::LoadRunInfo(CODBCDataManager* manager)
{
    const CCachedRowReader field(manager);
    LoadRunInfo([&field](const char* column) { return field(column); });
}

void CFolderQuexilCol::LoadRunInfo(const RowValue& value)
{
    // Made without the system, which it gets below: a folder's record reads nothing of the host.
    m_pWizData = std::make_unique<CQXStrWizData>(dynamic_cast<CWnd*>(GetOwnerWindow()), CString(),
                                                 CQXStrWizData::kDefaultLibrary, FALSE);
    CQXStrWizData& wiz = *m_pWizData;
    wiz.m_strCollectionName = m_strCollectionName;

    CString summarised = value("IDLESINCOL");
    const CString description = value("COLLDESC");
    const CString collectorStatus = value("COLLSTAT");
    const CString endReason = value("ENDRSN");
    const CString flags = value("FLAGS");
    m_strFlagsText = flags;
    const CString interval = value("INTERVAL");
    const CString start = value("STARTTOD");
    const CString end = value("ENDTOD");
    const CString system = value("SYSTNAME");
    const CString jobStatus = value("JOBSTATUS");
    if (summarised.IsEmpty() && !flags.IsEmpty())
        summarised = flags.Left(2) == "11" ? "Yes" : "No";
    GetStatusText(flags, CString(), 0, CString());
    SetCollectionStart(start);
    SetCollectionEnd(end);
    SetCollectionSystem(system);

    const CString size = value("COLLSIZE");
    CString release = value("OSVRM");
    const CString callJob = value("CALLJOB");
    wiz.m_strJobText = callJob;
    wiz.m_strJobUser = value("RICURRUSER");
    m_strStartCommand = value("STRCMD");
    m_strDefinitionCommand = value("DFNCMD");
    const CString dayOfWeek = value("DAYOFWEEK");
    CString definition = value("DEFINITION");
    m_strCollectionType = value("TYPE");

    if (release.IsEmpty())
        release = GetServerVRMText();
    if (release.GetLength() == 6)
        SetReleaseLevels(release.Mid(1, 1) + release.Mid(3, 1) + release.Mid(5, 1), CString());
    if (m_strCollectionType.IsEmpty())
        m_strCollectionType = GetCommandKeywordValue(m_strDefinitionCommand, "TYPE");
    if (m_strCollectionType.IsEmpty())
        m_strCollectionType = "*STATS";
    if (definition.IsEmpty())
        definition = GetCommandKeywordValue(m_strStartCommand, "DFN");

    m_strCollectionName.MakeUpper();
    wiz.m_strSystem = m_strSystem;
    wiz.m_strLibrary = m_strCollectionLib;
    wiz.m_strCollectionName = m_strCollectionName;
    wiz.m_nCollectionType = m_strCollectionType == "*ALL" ? 2 : m_strCollectionType == "*TRACE" ? 1 : 0;
    m_bActive = false;
    m_strEndReason = EndReasonText(endReason);

    const CString missing = MissingFiles();
    if (m_bCriticalFilesPresent)
        m_strStatus = missing.IsEmpty() ? CString("Ready") : "Ready - Missing: " + missing;
    else
        m_strStatus = "ERROR - CRITICAL FILES MISSING: " + missing;
    if (collectorStatus != "E" && !jobStatus.IsEmpty())
    {
        SetActive(true);
        m_strStatus = "Active (" + jobStatus + ") - " + m_strStatus;
    }
    else
        SetActive(false);
    if (m_bOld && m_strStatus.Find("Old") < 0)
        m_strStatus = "Old - " + m_strStatus;

    CString name;
    CString user;
    CString number;
    if (SplitCallJob(callJob, name, user, number))
    {
        wiz.m_strJobText = CapitalizeFirst(name) + "/" + CapitalizeFirst(user) + "/" + number;
        wiz.m_strJobName = name;
        wiz.m_strJobUser = user;
        wiz.m_strJobNumber = number;
    }
    if (IsActive() && m_strStatus.Find("CRITICAL FILES") >= 0)
    {
        UpdateFlags(CString());
        CRemoteDBCommand::StartThread();
    }
    m_bSummarized = summarised == "Yes";

    SetValueByName("IDLESINCOL", summarised);
    SetValueByName("STATUS", m_strStatus);
    SetValueByName("ENDRSN", m_strEndReason);
    SetValueByName("TYPE", wiz.GetTypeText());
    SetValueByName("INTERVAL", interval);
    SetValueByName("COLLSIZE", CString::Formatted("%.2f", TextToDouble(size) / 1024.0));
    SetValueByName("DEFINITION", CapitalizeFirst(definition));
    SetValueByName("OSVRM", FormatReleaseText(release));
    if (release.GetLength() == 6)
        release = release.Mid(1, 1) + release.Mid(3, 1) + release.Mid(5, 1);
    wiz.m_nHostRelease = TextToInt(release) > 0 ? TextToInt(release) : wiz.m_nHostRelease;
    SetValueByName("COLLDESC", description);
    SetValueByName("CALLJOB", wiz.m_strJobText);
    SetValueByName("DAYOFWEEK", dayOfWeek);
    SetValueByName("STARTTOD", start);
    SetValueByName("ENDTOD", end);
    // The versions depend on the collection type, known only now.
    m_strReportVersions.Empty();
}

void CFolderQuexilCol::DecodeFlags(const CString& flags)
{
    auto at = [&flags](int position)
    { return flags.GetLength() >= position && flags[position - 1] == QLatin1Char('1'); };
    m_bFirstFlag = at(1);
    m_bSummarized = at(2);
    for (int i = 0; i < kFileFlagCount; ++i)
        m_bFiles[i] = at(3 + i);
    m_bCriticalFilesPresent = m_bFiles[kIntervals] && (m_bFiles[kStat] || m_bFiles[kTrace]);
}

CString CFolderQuexilCol::MissingFiles() const
{
    CString list;
    for (const FileWarning& warning : kWarnings)
    {
        if (m_bFiles[warning.file])
            continue;
        if (warning.file == kStat && m_strCollectionType == "*TRACE")
            continue;
        if (warning.file != kIntervals && warning.file != kStat && m_strCollectionType == "*STATS")
            continue;
        list += (list.IsEmpty() ? "" : ", ") + CString(warning.name);
    }
    return list;
}

CString CFolderQuexilCol::GetStatusWarnings()
{
    CString text = CFolderCollection::GetStatusWarnings();
    CString lines;
    for (const FileWarning& warning : kWarnings)
    {
        if (m_bFiles[warning.file])
            continue;
        if (warning.file == kStat && m_strCollectionType == "*TRACE")
            continue;
        if (warning.file != kIntervals && warning.file != kStat && m_strCollectionType == "*STATS")
            continue;
        lines += CString(warning.line) + "\n";
    }
    if (text.IsEmpty() && !lines.IsEmpty())
        text = "The optional files listed below are missing or empty and related graphs/reports will not appear.\n";
    return text + lines;
}

CString CFolderQuexilCol::GetStatusText(const CString& flags, const CString& /*release*/, int /*updateTable*/,
                                        const CString& /*versions*/)
{
    CString text = flags;
    if (text.IsEmpty() && !m_bSQLTable && !m_bSQLIndex)
        text = ComputedFlags();
    m_strFlagsText = text;
    DecodeFlags(text);
    m_strReportVersions.Empty();
    GetReportVersionFilter();
    RefreshFlags(text);
    return CString();
}

CString CFolderQuexilCol::GetReportVersionFilter()
{
    if (m_bSQLTable || m_bSQLIndex)
        return CFolderCollection::GetReportVersionFilter();
    if (!m_strReportVersions.IsEmpty())
        return m_strReportVersions;
    std::vector<int> versions;
    CString flags = m_strFlagsText;
    flags.Trim();
    const bool allZero = flags.SpanIncluding("0") == flags;
    if (m_pWizData && allZero)
    {
        versions.push_back(m_pWizData->m_nCollectionType == 1 ? 1 : 0);
        if (m_bSummarized)
            versions.push_back(2);
    }
    else if (flags.GetLength() < 3)
        versions.push_back(0);
    else
    {
        auto at = [&flags](int position)
        { return flags.GetLength() >= position && flags[position - 1] == QLatin1Char('1'); };
        const std::pair<int, int> positions[] = {{3, 0}, {4, 1}, {2, 2}, {5, 3}, {6, 4}, {7, 5}, {8, 6}};
        for (const auto& [position, version] : positions)
            if (at(position))
                versions.push_back(version);
        if (at(6) && at(7) && at(8))
            versions.push_back(7);
    }
    CString list;
    for (int version : versions)
        list += (list.IsEmpty() ? "" : ", ") + IntToString(version);
    m_strReportVersions = " AND (SQRYVER IS NULL OR SQRYVER IN(" + list + "))";
    return m_strReportVersions;
}

UINT CFolderQuexilCol::GetMenuId()
{
    if (m_bSQLTable)
        return IDR_MENU_QX_SQL_TABLE;
    if (m_bSQLIndex)
        return IDR_MENU_QX_SQL_INDEX;
    return IDR_MENU_QX_COLLECTION;
}

BOOL CFolderQuexilCol::BuildList()
{
    return BuildCollectionContents();
}

CFolder* CFolderQuexilCol::CreateSectionFolder(CFolder* parent)
{
    return new CFolderQuexilSection(parent, DiskIds::kSectionType, CFolderSection::kReportKind);
}

void CFolderQuexilCol::AddSection(int folderType, int sectionKind)
{
    // The output files and user reports take their names and types from their kind.
    auto* section = new CFolderQuexilSection(this, folderType, sectionKind);
    section->SetSectionKind(sectionKind);
    AddChild(section, -1);
}

CVantrelQueryDefinition* CFolderQuexilCol::CreateDefinition()
{
    auto* definition = new CQuexilDataDefinition(GetOwnerWindow());
    if (!m_bSQLTable && !m_bSQLIndex)
    {
        definition->m_bSummarized = m_bSummarized;
        if (m_pWizData)
        {
            definition->m_iReportType = m_pWizData->m_nCollectionType;
            definition->SetWizData(*m_pWizData);
        }
    }
    SetDefinitionParameters(definition);
    return definition;
}

void CFolderQuexilCol::SetDefinitionParameters(CVantrelQueryDefinition* definition)
{
    if (definition)
        CFolderCollection::SetDefinitionParameters(definition);
}
