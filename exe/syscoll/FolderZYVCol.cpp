#include "FolderZYVCol.h"

#include "AppLog.h"
#include "AppPropertySheet.h"
#include "CMenu.h"
#include "FolderSection.h"
#include "FolderSubRoot.h"
#include "FolderZYVColFlags.h"
#include "FolderZYVSection.h"
#include "MainFrameLink.h"
#include "NumberText.h"
#include "ODBCDataManager.h"
#include "ReportDefinitionLink.h"
#include "SheetFactories.h"
#include "SysCollResourceIds.h"
#include "TextHelpers.h"
#include "WaitBuckets.h"
#include "ZYVDataDefinition.h"

IMPLEMENT_DYNAMIC(CFolderZYVCol, CFolderCollection)

CFolderZYVCol::CFolderZYVCol(CFolder* parent, const CString& library, const CString& collection,
                             const CString& system, bool active)
    : CFolderCollection(parent, library, collection), m_colInfo(nullptr, system, library, collection)
{
    // "LIB/NAME" names the collection's own library.
    if (const int slash = collection.Find('/'); slash > 0)
    {
        m_strCollectionLib = collection.Left(slash).Trim();
        m_strCollectionLib.MakeUpper();
        m_strLibrary = m_strCollectionLib;
    }
    m_colInfo = CZYVColInfo(GetOwnerWindow(), system, m_strCollectionLib, m_strCollectionName);
    m_strMainFile = "QAPMCONF";
    SetFolderType(kMgtCol);
    SetComponentType(kComponentType, CString());
    m_strSystem = system;
    SetActive(active);
}

CFolderZYVCol::CFolderZYVCol(const CFolderZYVCol& other)
    : CFolderCollection(other), m_colInfo(other.GetOwnerWindow(), other.m_strSystem, other.m_strCollectionLib,
                                          other.m_strCollectionName),
      m_strProcessorType(other.m_strProcessorType)
{
    m_strReportVersions = const_cast<CFolderZYVCol&>(other).GetReportVersionFilter();
    if (CFolderZYVColFlags* flags = other.GetZYVFlags())
        SetFlagsObject(new CFolderZYVColFlags(*flags));
    const CZYVColInfo& info = other.m_colInfo;
    const bool known = !info.m_strRelease.IsEmpty() && !info.m_strSystemName.IsEmpty();
    m_colInfo.Load(info.m_strRelease, IntToString(info.m_iFileLevel), info.m_strIntervalMinutes, info.m_strStart,
                   info.m_strEnd, info.m_strSystemName, !known);
}

CFolderZYVCol::~CFolderZYVCol() = default;

CFolderZYVColFlags* CFolderZYVCol::GetZYVFlags() const
{
    return CFolderCollectionFlags::IsValidFlags(m_pFlags) ? dynamic_cast<CFolderZYVColFlags*>(m_pFlags) : nullptr;
}

bool CFolderZYVCol::IsDatabaseCollection() const
{
    const int type = GetFolderType();
    return type == kAnalysisOutputRow || type == kListed || type == kConverted || type == kActiveListed;
}

bool CFolderZYVCol::IsExplorable()
{
    const int type = GetFolderType();
    return type != kActiveMgtCol && type != kMgtCol && !m_bSQLTable && !m_bSQLIndex;
}

UINT CFolderZYVCol::GetMenuId()
{
    if (m_bSQLTable)
        return IDR_MENU_ZYV_SQL_TABLE;
    if (m_bSQLIndex)
        return IDR_MENU_ZYV_SQL_INDEX;
    return IsDatabaseCollection() ? IDR_MENU_ZYV_COLLECTION : IDR_MENU_ZYV_MGTCOL;
}

BOOL CFolderZYVCol::BuildList()
{
    return BuildCollectionContents();
}

int CFolderZYVCol::EnableMenuItems(CMenu* menu, BOOL fromTree)
{
    const int result = CFolder::EnableMenuItems(menu, fromTree);
    if (!menu)
        return result;
    if (IsDatabaseCollection())
    {
        if (TextToInt(m_strVRM) < 540)
            menu->EnableMenuItem(ID_ZYV_LAUNCH_SIZING, MF_BYCOMMAND | MF_GRAYED);
        CFolderCollection::EnableMenuItems(menu, fromTree);
        if (TextToInt(m_strVRM) <= 0)
            return result;
        if (m_bSQLTable || m_bSQLIndex)
            SetMenuFilterType(menu);
        else
            BuildAnalysesMenu(menu, 2);
    }
    else if (IsActive())
        menu->EnableMenuItem(ID_ZYV_DELETE_MGTCOL, MF_BYCOMMAND | MF_GRAYED);
    return result;
}

CFolder* CFolderZYVCol::CreateSectionFolder(CFolder* parent)
{
    return new CFolderZYVSection(parent, CFolderSection::kReportSection, m_strCategory == "CPS");
}

void CFolderZYVCol::AddSection(int folderType, int sectionKind)
{
    auto* section = new CFolderZYVSection(this, folderType, m_strCategory == "CPS");
    section->SetSectionKind(sectionKind);
    AddChild(section, -1);
}

CVantrelQueryDefinition* CFolderZYVCol::CreateDefinition()
{
    auto* definition = new CZYVDataDefinition();
    definition->m_strCPC = m_colInfo.m_strAssignedCores;
    definition->m_iReportType = GetSummaryLevel();
    SetDefinitionParameters(definition);
    return definition;
}

void CFolderZYVCol::SetDefinitionParameters(CVantrelQueryDefinition* definition)
{
    if (!definition)
        return;
    CFolderCollection::SetDefinitionParameters(definition);
    auto* own = dynamic_cast<CZYVDataDefinition*>(definition);
    if (!own)
        return;
    own->m_bMgtCol = GetFolderType() != kListed && GetFolderType() != kConverted ? TRUE : FALSE;
    own->SetRealTime(IsActive() ? 1 : 0);
    own->m_strIntervalTimeSlice = GetValueByName("INTERVALSIZE");
    own->m_bHistoryCategory = m_strCategory == "CPS" ? TRUE : FALSE;
    const CString member = own->m_strMemberName;
    own->m_bRMember = member.Left(1) == "R" && TextToInt(member.Mid(1)) > 0 ? TRUE : FALSE;
}

const CWaitBucketList* CFolderZYVCol::GetWaitBuckets()
{
    if (m_pWaitBuckets)
        return m_pWaitBuckets;
    CString release = "720";
    for (const CString& known : {m_colInfo.m_strLibRelease, m_colInfo.m_strRelease, m_strCreatedOnVRM, m_strVRM})
        if (!known.IsEmpty())
        {
            release = known;
            break;
        }
    m_pWaitBuckets = ::GetWaitBuckets(release, GetOwnerWindow());
    return m_pWaitBuckets;
}

int CFolderZYVCol::GetSummaryLevel() const
{
    if (!GetZYVFlags())
        return 0;
    return IsZYVSummarized() ? 4 : 2;
}

bool CFolderZYVCol::IsZYVSummarized() const
{
    const CFolderZYVColFlags* flags = GetZYVFlags();
    return flags && flags->m_bSummarized;
}

CString CFolderZYVCol::GetReportVersionFilter()
{
    CFolderZYVColFlags* flags = GetZYVFlags();
    if (!flags)
        return CString();
    if (!m_strReportVersions.IsEmpty())
        return m_strReportVersions;
    CString list = "-1";
    if (flags->m_bSummarized)
    {
        list += ", 0, 4, 17";
        if (m_strVRMText.GetLength() == 6 && TextToInt(m_strVRMText.Mid(1, 1) + m_strVRMText.Mid(3, 1) + "0") >= 710)
            list += ", 37";
    }
    else
    {
        list += ", 0, 32";
        if (flags->Has(CFolderZYVColFlags::kISum))
            list += ", 2";
    }
    CString filter = " AND (SQRYVER IS NULL OR SQRYVER IN(" + list;
    const bool power = m_strProcessorType == "P8" || m_strProcessorType == "P9" || m_strProcessorType == "P10";
    filter += power ? ", 89" : ", 92";
    if (flags->m_strVRM.IsEmpty() && !m_strCreatedOnVRM.IsEmpty())
        flags->m_strVRM = m_strCreatedOnVRM;
    filter += flags->GetReportVersions() + "))";
    m_strReportVersions = filter;
    return filter;
}

CString CFolderZYVCol::GetStatusWarnings()
{
    const CString base = CFolderCollection::GetStatusWarnings();
    if (CFolderZYVColFlags* flags = GetZYVFlags())
        return base + flags->GetStatusExplanation();
    return base + GetValueByName("STATUS");
}

CString CFolderZYVCol::GetAnalysesText()
{
    if (CFolderZYVColFlags* flags = GetZYVFlags())
        return flags->GetAnalysesDescription();
    return GetValueByName("ANALYSES");
}

void CFolderZYVCol::SetCollectionRow(int folderType, const CString& description, const CString& flags,
                                     const CString& release, const CString& fileLevel,
                                     const CString& intervalMinutes, const CString& start, const CString& end,
                                     const CString& collectedOn, const CString& processorType, bool readHost,
                                     const CString& dayOfWeek)
{
    SetFolderType(folderType);
    m_strDuration = FormatDouble(TextToDouble(intervalMinutes) * 60.0, 2);
    if (folderType != kListed && folderType != kConverted && folderType != kActiveListed)
        return;
    m_strProcessorType = processorType;
    const CString status = GetStatusText(flags, release, FALSE, CString());
    m_colInfo.Load(release, fileLevel, intervalMinutes, start, end, collectedOn, readHost);
    m_strVRM = m_colInfo.m_strLibRelease;
    SetReleaseLevels(m_strVRM, m_colInfo.m_strRelease);
    if (m_bConverted)
        SetFolderType(kConverted);
    else if (IsActive())
        SetFolderType(kActiveListed);
    CFolderZYVColFlags* record = GetZYVFlags();
    const bool summarised = record && record->m_bSummarized && TextToInt(release) >= 720;
    if (record && TextToInt(release) < 720)
        record->m_bSummarized = FALSE;
    const CString summary = summarised ? "Yes" : "No";
    SetValueByName("COLLDESC", description);
    SetValueByName("TYPE", summary);
    SetValueByName("IDLESINCOL", summary);
    SetValueByName("INTERVALSIZE", m_colInfo.m_strIntervalMinutes);
    SetCollectionStart(m_colInfo.m_strStart);
    SetCollectionEnd(m_colInfo.m_strEnd);
    SetCollectionSystem(m_colInfo.m_strSystemName);
    CString shown = status;
    if (m_bOld && shown.Find("Old") < 0)
        shown = "Old - " + shown;
    SetValueByName("STATUS", GetValueByName("STATUS") + shown);
    SetValueByName("STARTTOD", m_strCollectionStart);
    SetValueByName("ENDTOD", m_strCollectionEnd);
    SetValueByName("SYSTNAME", m_strCollectionSystem);
    SetValueByName("TOTALTIME", m_colInfo.m_strDuration);
    SetValueByName("DAYOFWEEK", dayOfWeek);
    SetValueByName("PTYPE", m_strProcessorType);
}

CString CFolderZYVCol::PropertiesRowHTML(const std::vector<CString>& rows, int mode, const CString& name)
{
    constexpr int kHeaderMode = 3;
    CString html = "<TR>";
    bool first = true;
    for (const CString& configured : rows)
    {
        const CString row = configured + " ";
        const int comma = row.Find(',');
        if (comma < 0)
        {
            first = false;
            continue;
        }
        CString label = row.Left(comma);
        label.TrimRight();
        const CString value = row.Mid(comma + 1);
        if (first)
            html += mode == kHeaderMode ? CString("<TH>Collection</TH>") : "<TD>" + name + "</TD>";
        first = false;
        html += mode == kHeaderMode ? "<TH>" + label + "</TH>" : "<TD>" + value + "</TD>";
    }
    return html + "</TR>";
}

CString CFolderZYVCol::GetPropertiesHTML(const CString& what)
{
    std::vector<CString> rows;
    m_colInfo.BuildConfigurationRows(&rows);
    return PropertiesRowHTML(rows, TextToInt(what), GetValue(0));
}

void CFolderZYVCol::PrepareIntervalDefinition(CVantrelQueryDefinition* definition)
{
    if (!definition || !definition->m_bGraphMode || IsActive() || !definition->m_pGraphDefinition)
        return;
    const std::shared_ptr<GraphDefinitionLink> graphs = GetGraphDefinitionLink();
    if (!graphs || !graphs->GetText(definition->m_pGraphDefinition, "m_strStackedField").IsEmpty())
        return;
    if (TextToInt(definition->m_strReportRankings) != 0 || definition->m_vecOfCollections.size() > 1)
        return;
    if (definition->m_strReportSubType == "WAITIDLTOTALS" || definition->m_strReportSubType == "IOIDLTOTALS")
        definition->SetNumberOfRows(1);
    else if (const int intervals = TextToInt(GetValueByName("INTERVALS")); intervals > 0)
        ApplyTimeRangeGrouping(intervals, definition);
}

int CFolderZYVCol::DisplayProperties(IVantrelWindow* window)
{
    std::unique_ptr<CVantrelQueryDefinition> definition(CreateDefinition());
    VANTREL_LOG("OpenPropertySheet", LOG_DEBUG, "CFolderZYVCol::DisplayProperties");
    const TypedSheetFactory factory = GetTypedSheetFactory("CZYVPropertiesSheet");
    if (!factory)
        return 0;
    SheetRequest request;
    request.m_strSystem = m_strSystem;
    request.m_pDefinition = definition.get();
    request.m_pDataManager = GetDataManager();
    IVantrelWindow* parent = window ? window : GetOwnerWindow();
    std::unique_ptr<CAppPropertySheet> sheet(
        factory(parent ? CWnd::FromHandle(parent->GetWindowHandle()) : nullptr, request));
    if (!sheet)
        return 0;
    sheet->m_pOwnerFolder = this;
    sheet->m_bOwnerManaged = TRUE;
    CMainFrameLink* frame = GetMainFrame();
    if (sheet->OpenPropertySheet(frame ? CWnd::FromHandle(frame->GetWindowHandle()) : nullptr, GetOpenSheets()))
        sheet.release();
    return 0;
}

bool CFolderZYVCol::IsManagementCollection() const
{
    const int type = GetFolderType();
    return type == kMgtCol || type == kActiveMgtCol;
}

CString CFolderZYVCol::GetManagementEntry()
{
    return PadOrTruncate(m_strCollectionLib, 10) + PadOrTruncate(m_strCollectionName, 10);
}
