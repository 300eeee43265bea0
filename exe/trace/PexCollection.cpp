#include "PexCollection.h"

#include "AppLog.h"
#include "CMenu.h"
#include "FolderPexAnalysisSection.h"
#include "FolderPexSubRoot.h"
#include "FolderSection.h"
#include "HostReceivers.h"
#include "HostTimestamps.h"
#include "NumberText.h"
#include "PexDataDefinition.h"
#include "RemoteDBCommand.h"
#include "TextHelpers.h"
#include "TraceHelpers.h"
#include "TraceIds.h"
#include "TraceResourceIds.h"
#include "TraceSheetMakers.h"
#include "VirtualDataManager.h"
#include "VirtualList.h"

#include <cmath>
#include <cstdlib>

IMPLEMENT_DYNAMIC(CPexCollection, CFolderCollection)

namespace
{
CString ResourceText(UINT id)
{
    CString text;
    text.LoadString(id);
    return text;
}

CString Int64Text(LONGLONG value)
{
    return CString::Formatted("%lld", static_cast<long long>(value));
}

// "V7R5M0" as "750"; other texts unchanged.
CString ReleaseDigits(const CString& release)
{
    if (release.GetLength() == 6)
        return release.Mid(1, 1) + release.Mid(3, 1) + release.Mid(5, 1);
    return release;
}

int AtoI(const CString& text)
{
    return std::atoi(text.GetString());
}
} // namespace

CPexCollection::CPexCollection(CFolder* parent, const CString& collection, const CString& library,
                               const CString& system)
    : CFolderCollection(parent, library, collection), m_strLib(library)
{
    // An analysis table's comment names its collection with the library ("LIB/NAME").
    const int slash = collection.Find('/');
    m_strName = slash >= 0 ? collection.Mid(slash + 1) : collection;
    m_strMainFile = "QAYPERUNI";
    m_strSystem = system;
    SetComponentType(kComponentType, CString());
    SetFolderType(kDatabaseFiles);
    SetValue(0, CapitalizeFirst(m_strName));
    InitFieldDefinitions();
}

CPexCollection::~CPexCollection() = default;

void CPexCollection::SetupListColumns(CVirtualList* list)
{
    if (!IsValid() || !list)
        return;
    list->AddColumn("Report folder", LVCFMT_LEFT);
    list->AddColumn("Description", LVCFMT_LEFT);
}

int CPexCollection::DisplayProperties(IVantrelWindow* owner)
{
    if (!owner || !IsWindow(owner->GetWindowHandle()))
        return 0;
    if (m_bSQLTable || m_bSQLIndex)
        return CFolderCollection::DisplayProperties(owner);
    const TraceSheetMakers::CollectionSheetMaker& maker = TraceSheetMakers::CollectionSheet();
    if (!maker)
    {
        CVantrelLog::AddToLog("The trace collection properties sheet is not available", LOG_ERROR, "pexcol", __LINE__,
                              "CPexCollection::DisplayProperties");
        return 0;
    }
    const CPexColData record = GetColData();
    maker({&record, owner, static_cast<CPexDataDefinition*>(CreateDefinition()), GetDataManager(), this,
           GetOpenSheets(), 0});
    return 0;
}

bool CPexCollection::CanDelete()
{
    return !(IsActive() && !IsNoDataFound() && !IsInError() && m_bMessageWait);
}

BOOL CPexCollection::CanOpen() const
{
    if (m_bIsActive || IsServiceFile() || m_bSQLTable || IsInError() || GetFolderType() == kDumpedTwice)
        return FALSE;
    return TRUE;
}

UINT CPexCollection::GetMenuId()
{
    if (m_bSQLTable)
        return IDR_MENU_PEX_SQL_TABLE;
    if (m_bSQLIndex)
        return IDR_MENU_PEX_SQL_INDEX;
    const int type = GetFolderType();
    if (type == kActive)
    {
        if (IsEndPexRunning() || m_bMessageWait)
            return IDR_MENU_PEX_ENDING;
        return IsSuspended() ? IDR_MENU_PEX_SUSPENDED : IDR_MENU_PEX_ACTIVE;
    }
    if (type == kServiceFile)
        return IDR_MENU_PEX_MGTCOL;
    if (!IsInError() && type != kDumpedTwice && m_llEvents != 0)
        return IDR_MENU_PEX_COLLECTION;
    return IDR_MENU_PEX_NO_DATA;
}

BOOL CPexCollection::BuildList()
{
    const int type = GetFolderType();
    if (type == kActive || type == kDumpedTwice)
        return TRUE;
    // The library's analyses of this collection alone.
    auto* analyses = new CFolderPexSubRoot(this, TraceIds::kAnalysesKind, m_strLib);
    analyses->m_strCollection = m_strName;
    AddChild(analyses, -1);
    // Statements still queued may be making analyses: their report versions are read again.
    if (CRemoteDBCommand::m_bRunning)
        m_strReportVersions.Empty();
    std::vector<CFolder*> sections;
    BuildReportCatalogList(this, &sections, "SUM");
    for (CFolder* section : sections)
        AddChild(section, -1);
    AddOutputFilesSection();
    AddUserDefinedReports();
    return TRUE;
}

CFolder* CPexCollection::CreateSectionFolder(CFolder* parent)
{
    return new CFolderPexAnalysisSection(parent, CFolderSection::kReportSection);
}

void CPexCollection::AddSection(int folderType, int sectionKind)
{
    // The user reports and output files take their names and types from their kind.
    auto* section = new CFolderPexAnalysisSection(this, folderType, sectionKind);
    section->SetSectionKind(sectionKind);
    section->SetKindTexts();
    AddChild(section, -1);
}

int CPexCollection::EnableMenuItems(CMenu* menu, BOOL fromTree)
{
    if (!menu)
        return 0;
    if (IsActive())
    {
        menu->EnableMenuItem(ID_PEX_RESUME, MF_BYCOMMAND | (IsSuspended() ? MF_ENABLED : MF_GRAYED));
        return 1;
    }
    if (CRemoteDBCommand::m_bRunning)
        m_strReportVersions.Empty();
    const int result = CFolderCollection::EnableMenuItems(menu, fromTree);
    if (TextToInt(m_strRelease) > 0 && !m_bSQLTable && !m_bSQLIndex)
        BuildAnalysesMenu(menu, 2);
    return result;
}

CVantrelQueryDefinition* CPexCollection::CreateDefinition()
{
    auto* definition = new CPexDataDefinition(static_cast<IVantrelWindow*>(nullptr));
    definition->m_strCategoryVersionSQL = m_strReportVersions;
    definition->SetCollectionAndLibrary(m_strName, m_strLib);
    PrepareDefinition(definition);
    return definition;
}

void CPexCollection::PrepareDefinition(CVantrelQueryDefinition* definition)
{
    SetDefinitionParameters(definition);
}

void CPexCollection::SetDefinitionParameters(CVantrelQueryDefinition* definition)
{
    if (!definition)
        return;
    CFolderCollection::SetDefinitionParameters(definition);
    definition->m_strDuration = m_strDuration;
    if (auto* trace = dynamic_cast<CPexDataDefinition*>(definition))
        trace->SetCollectionData(GetColData());
}

CString CPexCollection::GetReportVersionFilter()
{
    if (!m_strReportVersions.IsEmpty())
        return m_strReportVersions;
    if (IsInError() || IsServiceFile())
        return " AND SQRYVER = -1 ";
    if (m_bSQLTable || m_bSQLIndex)
        return CFolderCollection::GetReportVersionFilter();
    if (m_strFlagsText.IsEmpty())
        RefreshStatusFlags(CString());
    CString list = m_flags.GetReportVersionList();
    if (list.Right(2) == ", ")
        list = list.Left(list.GetLength() - 2);
    if (list.Left(2) == ", ")
        list = list.Mid(2);
    m_strReportVersions = " AND (SQRYVER IS NULL OR SQRYVER IN(" + list + "))";
    return m_strReportVersions;
}

int CPexCollection::LoadRunInfo(CVirtualDataManager* rows, long row)
{
    if (!rows)
        return 0;
    return LoadRunInfo(
        [rows, row](const char* column)
        {
            CString value;
            if (rows->FindColumn(column) < 0 || !rows->GetFieldValue(column, value, row))
                return CString();
            return value;
        });
}

int CPexCollection::LoadRunInfo(const RowValue& value)
{
    auto text = [&value](const char* column) { return CString(value(column)).TrimRight(); };
    m_strTypeCode = text("QCFTYP");
    m_strOrganisation = text("QCFORG");
    m_strDescription = text("COLLDESC");
    m_strStart = text("STARTTOD");
    m_strEnd = text("ENDTOD");
    m_strResume = text("QRNTRZ");
    m_strJob = text("CALLJOB");
    m_strDefinition = text("DFN");
    m_strFilter = text("FILTER");
    m_llEvents = TextToInt64(text("EVENTS"));
    m_llEventsMissed = TextToInt64(text("EVENTSMISSED"));
    m_llEventsFiltered = TextToInt64(text("QRNFTR2"));
    m_strCollectedOn = text("SYSTNAME");
    m_llMemoryKB = TextToInt64(text("QRNPGS")) * 4;
    const CString osRelease = text("OSVRM");
    CString release = text("DBVRM");
    if (release.IsEmpty())
        release = osRelease;
    if (release.GetLength() == 6)
        release = release.Mid(1, 1) + release.Mid(3, 1) + "0";
    m_strVRM = release;
    SetRelease(release, osRelease);
    m_strOSRelease = osRelease;
    m_strMachineType = text("QRNTYP");
    m_strModel = text("QRNMDL");
    m_strSerial = text("QRNSER");
    m_llJobs = AtoI(text("JOBS"));
    m_llTasks = TextToInt64(text("TASKS"));
    m_llThreads = TextToInt64(text("THREADS"));
    m_llDAR = TextToInt64(text("QRNDAR"));
    m_iFlatVariant = 1;
    SetTypeInfo(CString(), CString(), CString());
    m_llSuspendTotal = TextToInt64(text("QRNTTS"));
    m_strSuspendStart = text("QRNTSS");
    m_strSuspendEnd = text("QRNTRZ");
    m_llWrapCount = TextToInt64(text("WRAPCOUNT"));
    m_dPMCO = std::atof(text("PMCO").GetString()) / 1000.0;
    m_iSampleMode = AtoI(text("QCFRND"));
    m_iListAllJobs = AtoI(text("QCFLAJ"));
    m_iAddThreadTask = AtoI(text("QCFADD"));
    m_strProfile = text("QCFPRF");
    ComputeElapsedTime();
    m_llActive = m_llElapsed - m_llSuspendTotal;
    m_bSanitized = IsSanitised();
    m_dSizeMB = std::atof(text("COLLSIZE").GetString());
    if (m_dSizeMB == 0)
        m_dSizeMB = static_cast<double>(TextToInt64(text("QRNDSZ"))) / 1048576.0;
    m_strPMULevel = text("QRNPMULVL");
    m_strFlagsText = text("FLAGS");
    return 1;
}

void CPexCollection::ComputeElapsedTime()
{
    if (m_strStart.GetLength() < 26 || m_strEnd.GetLength() < 26)
    {
        m_llElapsed = 0;
        return;
    }
    LONGLONG seconds =
        static_cast<LONGLONG>(ParseTimestampText(m_strEnd)) - static_cast<LONGLONG>(ParseTimestampText(m_strStart));
    const LONGLONG startMicro = TextToInt64(m_strStart.Right(6));
    LONGLONG endMicro = TextToInt64(m_strEnd.Right(6));
    if (endMicro < startMicro)
    {
        endMicro += 1000000;
        seconds -= 1;
    }
    m_llElapsed = seconds * 1000000 + (endMicro - startMicro);
}

void CPexCollection::SetActive(BOOL active)
{
    m_bIsActive = active;
    m_bActive = active != FALSE;
    if (active)
        SetFolderType(kActive);
}

void CPexCollection::SetManagementCollectionObject(const CString& description)
{
    m_bMgtColObject = true;
    SetRelease(CString(), CString());
    SetActive(FALSE);
    SetCollectionInfo(CString(), CString(), CString(), CString(), CString(), CString(), CString(), CString(),
                      CString(), CString(), CString(), CString(), CString(), "1", CString(), description, CString());
}

void CPexCollection::SetRelease(const CString& release, const CString& osRelease)
{
    m_strRelease = ReleaseDigits(release);
    SetValueByName("OSVRM", m_strRelease);
    if (m_strRelease.GetLength() == 3 && m_strEndFormat != "1")
    {
        SetFolderType(kDatabaseFiles);
        SetReleaseLevels(m_strRelease, osRelease);
        if (m_bConverted)
            SetFolderType(kConvertedData);
    }
}

void CPexCollection::SetTypeInfo(const CString& collectionType, const CString& organisation, const CString& flags)
{
    if (!collectionType.IsEmpty())
    {
        m_strTypeCode = collectionType;
        m_strOrganisation = organisation;
        m_strFlagsText = flags;
    }
    m_strTypeText.Empty();
    m_strSubTypeText.Empty();
    if (m_strTypeCode == "*TRACE")
    {
        m_strTypeText = m_strSubTypeText = ResourceText(IDS_PEX_TRACE);
        m_iKind = 0;
        static const char* const kOptions[] = {"TPROF, ",      "Call Stacks, ", "Data area, ", "Data queue, ",
                                               "LDIO, ",       "DB opens, ",    "IFS, ",       "Save/Restore, ",
                                               "Taskswitch, ", "Heap, ",        "Netsize, ",   "PDIO, "};
        CString options;
        const bool optionsKnown = !m_strTraceOptionFlags.IsEmpty();
        for (int i = 0; i < 12 && i < m_strTraceOptionFlags.GetLength(); ++i)
            if (m_strTraceOptionFlags.Mid(i, 1) == "1")
                options += kOptions[i];
        if (options.Right(2) == ", ")
            options = options.Left(options.GetLength() - 2);
        // The option list replaces the definition type only when the options are known.
        if (optionsKnown)
            m_strDefinitionType = options;
    }
    else if (m_strTypeCode == "*STATS")
    {
        m_strTypeText = ResourceText(IDS_PEX_STATS);
        if (m_strOrganisation == "*FLAT")
        {
            if (TextToInt(m_strRelease) >= 530)
            {
                m_strTypeText.Empty();
                m_strSubTypeText = ResourceText(IDS_PEX_STATS_FLAT);
                m_iKind = 3;
            }
            else if (m_iFlatVariant == 1)
            {
                m_strSubTypeText = ResourceText(IDS_PEX_STATS_FLAT_VARIANT);
                m_iKind = 2;
            }
            else
            {
                m_strSubTypeText = ResourceText(IDS_PEX_STATS_FLAT_NO_VARIANT);
                m_iKind = 3;
            }
        }
        else if (m_strOrganisation == "*HIER")
        {
            m_strSubTypeText = ResourceText(IDS_PEX_STATS_HIER);
            m_iKind = 4;
        }
        else
            m_strTypeText.Empty();
    }
    else if (m_strTypeCode == "*PROFILE")
    {
        m_strTypeText = m_strSubTypeText = ResourceText(IDS_PEX_PROFILE);
        m_iKind = 1;
    }
    SetValueByName("ENDRSN", m_strDefinitionType);
}

void CPexCollection::SetCollectionInfo(const CString& probeType, const CString& definition, const CString& filter,
                                       const CString& job, const CString& additionalEvents, const CString& duration,
                                       const CString& size, const CString& cpuInterval, const CString& standby,
                                       const CString& breakMessage, const CString& overwrite,
                                       const CString& endPriority, const CString& endThreads, const CString& endFormat,
                                       const CString& system, const CString& description, const CString& reserved)
{
    m_strTypeCode = "*TRACE";
    static const char* const kProbeCodes[][2] = {
        {"*DBO", "*DB_OPEN"},    {"*DBL", "*DB_LDIO"},    {"*DOMTRC", "*LISVANTRC"}, {"*DAL", "*DTAARA"},
        {"*DQL", "*DTAQ"},       {"*HPSTG", "*HEAPALL"},  {"*IFS", "*IFSEVTS"},      {"*ILEG", "*ILEACTGRP"},
        {"*PDT", "*DISK"},       {"*JBW", "*TSKSWT"},     {"*OBN", "*ASM"},          {"*TP", "*PROFILE"},
        {"*SFY", "*STATSFLATY"}, {"*SFN", "*STATSFLATN"}, {"*SH", "*STATSHIER"},     {"*TPR", "*CPU"},
        {"*TAPE", "*TAPE"},      {"*WBSP", "*TESKVAR"},   {"*USRTN", "*USR_TRNSACT"}};
    CString code = probeType;
    const CString given = CString(probeType).Trim();
    for (const auto& entry : kProbeCodes)
        if (given == entry[0])
        {
            code = entry[1];
            if (given == "*TP")
                m_strTypeCode = "*PROFILE";
            else if (given == "*SFY" || given == "*SFN")
            {
                m_strTypeCode = "*STATS";
                m_strOrganisation = "*FLAT";
                m_iFlatVariant = given == "*SFY" ? 1 : 0;
            }
            else if (given == "*SH")
            {
                m_strTypeCode = "*STATS";
                m_strOrganisation = "*HIER";
            }
            break;
        }
    if (TextToInt(m_strRelease) >= 530 && code.Find("*STATSFLAT") >= 0)
        code = "*STATSFLAT";
    if (code.Find("*") >= 0)
    {
        m_strProbeType = code;
        m_strDefinitionType = "Gavrex-supplied " + code;
        if (additionalEvents.Find("1") >= 0)
            m_strDefinitionType += " with additional events";
        SetTypeInfo(CString(), CString(), CString());
    }
    else
        m_strDefinitionType = "User-defined";
    if (m_strDefinition.IsEmpty())
        m_strDefinition = definition;
    m_strFilter = filter;
    m_strJob = job;
    m_strAdditionalEvents = additionalEvents;
    m_strEndPriority = endPriority;
    m_strEndThreads = endThreads;
    if (m_strEndFormat.IsEmpty())
        m_strEndFormat = endFormat;
    m_strDescription = description;
    m_strDuration = duration.IsEmpty() ? CString("N/A") : CString::Formatted("%d minute(s)", TextToInt(duration));
    m_strMaxData = size.IsEmpty() ? CString() : CString::Formatted("%d KB", TextToInt(size));
    m_strCPUInterval = cpuInterval;
    m_strStandby = FormatYesNoValue(standby);
    m_strBreakMessage = FormatYesNoValue(breakMessage);
    m_strOverwrite = FormatYesNoValue(overwrite);
    m_strCollectedOn = system;
    m_strCollectSystemInfo = reserved;
    SetValueByName("SYSTNAME", system);
    if (m_bIsActive)
        SetFolderType(kActive);
    else if (m_strEndFormat != "0")
        SetFolderType(kServiceFile);
    if (m_strEndFormat == "0")
        m_strEndFormatDesc = "PEX DB files (QAYPE*)";
    else if (m_strEndFormat == "1")
    {
        m_strEndFormatDesc = "Management collection object";
        m_strStatus = "Ready for transport";
        m_strSubTypeText = m_strEndFormatDesc;
        if (m_bOld && m_strStatus.Find("Old") < 0)
            m_strStatus = "Old - " + m_strStatus;
        SetValueByName("STATUS", m_strStatus);
        SetValueByName("TYPE", m_strSubTypeText);
    }
}

void CPexCollection::SetCollectionTimes(const CString& statusCode, const CString& start, const CString& restart,
                                        const CString& resume, const CString& /*end*/, const CString& endPexStart,
                                        const CString& endPexComplete, BOOL checkJob)
{
    if (statusCode == "C")
        return;
    m_strRecordedStart = start;
    m_strRestart = restart;
    m_strResume = resume;
    m_strEndPexStart = endPexStart;
    m_strEndPexComplete = endPexComplete;
    m_strStatusCode = statusCode;
    if (!checkJob)
    {
        m_strStatus = statusCode;
        return;
    }
    CheckCollectionJob();
    if (IsInError())
    {
        m_strStatus = "Job that created collection ended in error";
        SetFolderType(kJobError);
    }
    if (m_bOld && m_strStatus.Find("Old") < 0)
        m_strStatus = "Old - " + m_strStatus;
    SetValueByName("STATUS", m_strStatus);
    if (!m_strProbeType.IsEmpty())
        SetValueByName("TYPE", "Gavrex-supplied " + m_strProbeType);
    else if (!m_strDefinition.IsEmpty())
        SetValueByName("TYPE", "User-defined " + m_strDefinition);
    SetValueByName("DAYOFWEEK", GetDayOfWeekText(m_strRecordedStart));
    SetValueByName("STARTTOD", m_strRecordedStart);
    SetValueByName("COLLDESC", m_strDescription);
    SetValueByName("CALLJOB", m_strJob);
    SetValueByName("SYSTNAME", CapitalizeFirst(m_strSystem));
}

CString CPexCollection::GetCollectionName(BOOL capitalise) const
{
    CString name = m_strName;
    name.TrimRight();
    return capitalise ? CapitalizeFirst(name) : name;
}

CString CPexCollection::GetDefinitionName(BOOL capitalise) const
{
    CString name = m_strDefinition;
    name.TrimRight();
    return capitalise ? CapitalizeFirst(name) : name;
}

CString CPexCollection::GetLibraryName(BOOL capitalise) const
{
    return capitalise ? CapitalizeFirst(m_strLib) : m_strLib;
}

CString CPexCollection::GetCollectedOnSystem(BOOL capitalise) const
{
    return capitalise ? CapitalizeFirst(m_strCollectedOn) : m_strCollectedOn;
}

CString CPexCollection::GetEventsText() const
{
    return Int64Text(m_llEvents);
}

CString CPexCollection::GetPMCOText() const
{
    return CString::Formatted("%.1f", m_dPMCO);
}

CString CPexCollection::GetDefinitionTypeText() const
{
    if (m_strDefinitionType.IsEmpty() && m_strDefinition.Left(1) == "Q")
        return "KVD-supplied";
    if (!m_strDefinitionType.IsEmpty())
        return m_strDefinitionType;
    return "User-defined";
}

CString CPexCollection::GetProcessorTypeText() const
{
    if (m_strPMULevel.IsEmpty())
        return CString();
    CString text = CString::Formatted("F%d", TextToInt(m_strPMULevel) + 1);
    if (text == "F7" && GetProcessorPlusSuffix(m_strMachineType + "-" + m_strModel))
        text += "+";
    return text;
}

BOOL CPexCollection::IsNoDataFound() const
{
    CString status = m_strStatus;
    status.MakeUpper();
    return status == "NO DATA FOUND" || status == "COLLECTION COMPLETED ABNORMALLY";
}

BOOL CPexCollection::IsSuspended() const
{
    CString status = m_strStatus;
    status.MakeUpper();
    return status.GetLength() >= 8 && status.Left(7) == "SUSPEND";
}

BOOL CPexCollection::IsSanitised() const
{
    CString system = m_strCollectedOn;
    system.MakeUpper();
    return system.GetLength() >= 3 && system.Left(3) == "SY#";
}

CString CPexCollection::GetManagementEntry()
{
    return PadOrTruncate(GetLibraryName(), 10) + PadOrTruncate(GetCollectionName(), 10);
}
