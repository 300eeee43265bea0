#include "FolderDQSubRoot.h"

#include "FolderData.h"
#include "FolderDQDir.h"
#include "FolderDQLib.h"
#include "VirtualList.h"
#include "PartitionDataIds.h"
#include "PartitionDataText.h"
#include "SystemCache.h"
#include "ZebrunHelper.h"

IMPLEMENT_DYNAMIC(CFolderDQSubRoot, CFolderSubRoot)

namespace
{
constexpr int kCaptionValueType = 472;

struct NamedType
{
    int folderType;
    int subKind; // -2: any
    int shownType;
    const char* name;
    const char* description; // a trailing "+" takes the parent's system name
};

// The sub-roots named by their folder type (and sub-kind for 467 and 605).
const NamedType kNamedTypes[] = {
    {467, -1, 467, "Configuration summary", "Provides details about the system's configuration"},
    {467, 0, 515, "LPAR configuration", "Additional details about shared processor pools, memory, etc."},
    {467, 1, 514, "Physical volumes", "Details about physical volumes"},
    {467, 2, 513, "NPIV", "Displays the server's physical and virtual fiber channel configuration."},
    {467, 3, 517, "Ethernet", "Displays the server's ethernet adapters."},
    {516, -2, 516, "SEA", "Displays the server's shared ethernet adapters."},
    {607, -2, 607, "Data Collection", "Contains the options for collecting data to store on the desired system(s)"},
    {608, -2, 608, "Ovelk", "Symbolic links to Ovelk data on system +"},
    {609, -2, 609, "nmon", "Symbolic links to nmon data stored on system +"},
    {610, -2, 610, "NPIV", "Symbolic links to NPIV/Fiber Channel data stored on system +"},
    {613, -2, 613, "Pellor Advisor", "Symbolic links to Pellor Advisor data on system +"},
    {617, -2, 617, "Tovk configuration", "Work with Tovk configuration data"},
    {1, -2, 1, "Analysis database", "Work with performance data ready for analysis."},
    {8, -2, 8, "General functions", "General purpose functions for Frestel (non Halvos) systems"},
};

// 605 is named as 467; 513 to 517 by the sub-kind their type stands for.
int NamingType(int folderType, int& subKind)
{
    switch (folderType)
    {
    case 605:
        return 467;
    case 513:
        subKind = 2;
        return 467;
    case 514:
        subKind = 1;
        return 467;
    case 515:
        subKind = 0;
        return 467;
    case 517:
        subKind = 3;
        return 467;
    default:
        return folderType;
    }
}
} // namespace

CFolderDQSubRoot::CFolderDQSubRoot(CFolder* parent, int folderType, const CString& library, const CString& partition,
                                   bool passOn, int subKind, bool buildFields)
    : CFolderSubRoot(parent, folderType, FALSE, CString()), m_bPassOn(passOn), m_iSubKind(subKind)
{
    m_strLibrary = library;
    m_strPartition = partition.IsEmpty() && parent ? parent->GetSystem() : partition;
    if (buildFields && folderType != PartitionDataIds::kMappingsType && folderType != PartitionDataIds::kMonitorsType)
        InitFieldDefinitions();
    int namingKind = m_iSubKind;
    const int naming = NamingType(folderType, namingKind);
    if (folderType >= 513 && folderType <= 517 && folderType != 516)
        m_iSubKind = namingKind;
    for (const NamedType& named : kNamedTypes)
    {
        if (named.folderType != naming || (named.subKind != -2 && named.subKind != namingKind))
            continue;
        m_iFolderType = named.shownType;
        CString description = named.description;
        if (description.Right(1) == "+")
            description = description.Left(description.GetLength() - 1) + (parent ? parent->GetSystem() : CString());
        SetValue(0, named.name);
        SetValue(1, description);
        return;
    }
    // The creator names the other types.
}

CFolderDQSubRoot::~CFolderDQSubRoot() = default;

CZebrunHelper* CFolderDQSubRoot::Helper()
{
    if (!m_pHelper)
        m_pHelper = CreateZebrunHelper(nullptr, m_strPartition.IsEmpty() ? m_strSystem : m_strPartition,
                                       static_cast<int>(m_doc->m_iComponentType), FALSE);
    return m_pHelper.get();
}

void CFolderDQSubRoot::RebuildConfigSummary(bool refresh)
{
    const std::unique_ptr<CZebrunHelper> helper =
        CreateZebrunHelper(nullptr, m_strSystem.IsEmpty() ? m_strPartition : m_strSystem,
                           static_cast<int>(m_doc->m_iComponentType), FALSE);
    m_strCaptured = helper ? helper->GetConfigurationSummary(refresh ? TRUE : FALSE) : CString();
}

void CFolderDQSubRoot::RebuildNPIVConfig(bool refresh)
{
    const std::unique_ptr<CZebrunHelper> helper =
        CreateZebrunHelper(nullptr, m_strSystem.IsEmpty() ? m_strPartition : m_strSystem,
                           static_cast<int>(m_doc->m_iComponentType), FALSE);
    m_strCaptured = helper ? helper->GetFibreChannelConfig(refresh ? TRUE : FALSE) : CString();
}

CString CFolderDQSubRoot::GetDataKindName() const
{
    return PartitionDataText::DataKindName(m_iDataKind);
}

bool CFolderDQSubRoot::IsOnHost() const
{
    // The window's document names the system's type; without one the system's record does.
    if (!m_doc->m_strSystemType.IsEmpty())
        return m_doc->IsHalvosSystem() != FALSE;
    return CSystemCache::IsHalvosSystem(m_strSystem) != FALSE;
}

UINT CFolderDQSubRoot::DataKindMenuId(int kind) const
{
    using namespace PartitionDataIds;
    switch (kind)
    {
    case 0:
        return IsOnHost() ? kHostNmonAnalysisMenu : kNmonAnalysisMenu;
    case 4:
        return kOvelkMenu;
    case 5:
        return IsOnHost() ? kHostAdvisorMenu : kAdvisorMenu;
    default:
        return 0;
    }
}

void CFolderDQSubRoot::AddMarkerValue(const CString& start, const CString& end, const CString& caption)
{
    const auto marker = PartitionDataText::FindMarkerValue(m_strCaptured, start, end, caption);
    if (!marker)
        return;
    auto* row = new CFolderData(this, kCaptionValueType);
    row->SetValue(0, marker->caption);
    row->SetValue(1, marker->value);
    AddChild(row, -1);
}

CString CFolderDQSubRoot::GetListTitle()
{
    CString text = GetValue(0);
    if (!GetTitleSuffix().IsEmpty())
        text += " " + GetTitleSuffix();
    if (CFolder* parent = GetParent())
        return parent->GetListTitle() + ": " + text;
    return text;
}

int CFolderDQSubRoot::GetImageIndex() const
{
    switch (m_iFolderType)
    {
    case 0:
        return 5070;
    case 467:
    case 513:
    case 514:
    case 515:
    case 516:
    case 517:
    case 605:
        return 4983;
    case 607:
        return 5067;
    case 608:
        return 5100;
    case 609:
        return IsOnHost() ? 5211 : 5098;
    case 610:
        return 5099;
    case 613:
        return IsOnHost() ? 5212 : 5101;
    default:
        return CFolderSubRoot::GetImageIndex();
    }
}

bool CFolderDQSubRoot::IsConfigurationList() const
{
    switch (m_iFolderType)
    {
    case 467:
    case 513:
    case 514:
    case 515:
    case 517:
    case 605:
        return true;
    default:
        return false;
    }
}

UINT CFolderDQSubRoot::GetMenuId()
{
    return IsConfigurationList() ? PartitionDataIds::kConfigurationMenu : CFolderSubRoot::GetMenuId();
}

BOOL CFolderDQSubRoot::BuildList()
{
    // The configuration views parse the partition's summary, fetched (or read from its
    // local copy) before each build.
    if (IsConfigurationList())
    {
        RebuildConfigSummary(false);
        if (m_iSubKind == -1)
            return BuildConfigSummary();
        if (m_iSubKind == 0)
            return BuildLparConfiguration();
        if (m_iSubKind == 1)
            return BuildPhysicalVolumes();
        if (m_iSubKind == 2)
        {
            RebuildNPIVConfig(false);
            return BuildFibreChannels();
        }
        return RunCommandAndList();
    }
    switch (m_iFolderType)
    {
    // The generic listing pages its rows in; the build itself has done its part.
    case PartitionDataIds::kNmonLibrariesType:
        SetTablePattern("NMINTI_*");
        BuildCollectionLibs();
        return TRUE;
    case 504:
        SetTablePattern("TOVKCFGINFO_*");
        BuildCollectionLibs();
        return TRUE;
    case 506:
        SetTablePattern("TOVKUDSYS_*");
        BuildCollectionLibs();
        return TRUE;
    case PartitionDataIds::kDiskFreeSpaceType:
        return RunCommandAndList();
    case 516:
        return BuildSharedEthernetAdapters();
    default:
        return CFolderSubRoot::BuildList();
    }
}

namespace
{
struct Marker
{
    const char* start;
    const char* end;
    const char* caption;
};
constexpr const char* kLine = "\n";

// The summary of a Pellor investigator or Halvos explorer, then that of other components.
const Marker kPellorSummary[] = {{"version:", kLine, "nmon Version:"},
                                 {"Host Name:", "\"", "Host Name"},
                                 {"LPAR Info:", "\"", "Logical Partition"},
                                 {"System Model:", "\"", "Machine Type"},
                                 {"AAA,PELLOR,", kLine, "Pellor"},
                                 {"AAA,ZEBRUN,", kLine, "Zebrun"},
                                 {"AAA,TL,", kLine, "TL"},
                                 {"Processor Type:", "\"", "Processor"},
                                 {"Processor Clock Speed:", "\"", "MHz CPU clock rate"},
                                 {"Entitled Capacity,", kLine, "Entitled Capacity"},
                                 {"Logical CPU,", kLine, "Logical CPUs"},
                                 {"smt threads,", kLine, "SMT threads"},
                                 {"AAA,hardware,", kLine, "Hardware"},
                                 {"AAA,kernel, ", kLine, "Kernel"},
                                 {"Memory Size:", "\"", "Memory"},
                                 {"AAA,SerialNumber,", kLine, "Serial Number"},
                                 {"AAA,NodeName,", kLine, "Node Name"},
                                 {"Firmware Version: ", "\"", "Firmware Version"}};
const Marker kOtherSummary[] = {{"AAA,version,", kLine, "nmon Version"},
                                {"AAA,host,", kLine, "Host Name"},
                                {"AAA,OS,", kLine, "OS Information"},
                                {"AAA,cpus,", kLine, "CPUs"},
                                {"AAA,disks,", kLine, "Disks"}};
const Marker kLparLines[] = {{"lparno,", kLine, "LPAR number"},
                             {"lparname,", kLine, "LPAR name"},
                             {"CPU in sys,", kLine, ""},
                             {"Virtual CPU,", kLine, ""},
                             {"Logical CPU,", kLine, ""},
                             {"Pool CPU,", kLine, ""},
                             {"smt threads,", kLine, ""},
                             {"capped,", kLine, ""},
                             {"min Virtual,", kLine, ""},
                             {"max Virtual,", kLine, ""},
                             {"min Logical,", kLine, ""},
                             {"max Logical,", kLine, ""},
                             {"min Capacity,", kLine, ""},
                             {"max Capacity,", kLine, ""},
                             {"Entitled Capacity,", kLine, ""},
                             {"Weight,", kLine, ""},
                             {"min Memory MB,", kLine, ""},
                             {"max Memory MB,", kLine, ""},
                             {"online Memory,", kLine, ""},
                             {"pool id,", kLine, ""},
                             {"BBBL,21,Flags,", kLine, "LPAR Flags"}};

bool IsPartitionConfigComponent(int component)
{
    return component == 4 || component == 10 || component == 11;
}
} // namespace

int CFolderDQSubRoot::BuildConfigSummary()
{
    if (m_strCaptured.IsEmpty())
        return 1;
    const int component = static_cast<int>(m_doc->m_iComponentType);
    const bool pellor = component == 10 || component == 11;
    const Marker* first = pellor ? std::begin(kPellorSummary) : std::begin(kOtherSummary);
    const Marker* last = pellor ? std::end(kPellorSummary) : std::end(kOtherSummary);
    for (const Marker* marker = first; marker != last; ++marker)
        AddMarkerValue(marker->start, marker->end, marker->caption);
    const auto child = [&](int folderType, int subKind, bool withText)
    {
        auto* folder = new CFolderDQSubRoot(this, folderType, m_strLibrary, m_strPartition, m_bPassOn, subKind, false);
        if (withText)
            folder->m_strCaptured = m_strCaptured;
        AddChild(folder, -1);
    };
    child(605, 0, true);
    if (IsPartitionConfigComponent(component))
    {
        child(513, 2, false);
        child(514, 1, true);
        child(516, 4, false);
    }
    return 1;
}

int CFolderDQSubRoot::BuildLparConfiguration()
{
    if (IsPartitionConfigComponent(static_cast<int>(m_doc->m_iComponentType)))
    {
        for (const Marker& marker : kLparLines)
            AddMarkerValue(marker.start, marker.end, marker.caption);
        return 1;
    }
    const int begin = m_strCaptured.Find("BBBP,000");
    const int end = begin < 0 ? -1 : m_strCaptured.Find("ZZZZ,", begin);
    if (begin < 0 || end < 0)
        return 1;
    CString block = m_strCaptured.Mid(begin, end - begin);
    while (!block.IsEmpty())
    {
        const int feed = block.Find('\n');
        CString line = feed < 0 ? block : block.Left(feed);
        line.TrimRight("\r");
        auto* row = new CFolderData(this, kCaptionValueType);
        row->SetValue(0, line.Left(9));
        row->SetValue(1, line.Mid(9));
        AddChild(row, -1);
        block = feed < 0 ? CString() : block.Mid(feed + 1);
    }
    return 1;
}

int CFolderDQSubRoot::RunCommandAndList()
{
    std::unique_ptr<CZebrunHelper> helper =
        CreateZebrunHelper(nullptr, m_strSystem, static_cast<int>(m_doc->m_iComponentType), FALSE);
    CString output;
    if (!helper || !helper->RunSSHCommand(m_strCommand, &output, true, false, false))
        return 1;
    AddCommandOutput(PartitionDataText::ParseCommandOutput(m_strCommand, m_iSubKind, output));
    return 1;
}

void CFolderDQSubRoot::AddCommandOutput(const PartitionDataText::CommandOutput& output)
{
    if (!output.captions.empty())
        m_vecCaptions = output.captions;
    for (const PartitionDataText::CommandOutputRow& row : output.rows)
    {
        CFolder* child = nullptr;
        if (output.disks)
        {
            auto* disk = new CFolderDQDir(this, 463, CString(), nullptr);
            if (!row.directory.IsEmpty())
                disk->SetPath(row.directory, false);
            child = disk;
        }
        else
            child = new CFolderData(this, 413);
        for (size_t i = 0; i < row.fields.size(); ++i)
            child->SetValue(static_cast<int>(i), row.fields[i]);
        AddChild(child, -1);
    }
    if (output.cores)
    {
        auto* cores = new CFolderDQSubRoot(this, PartitionDataIds::kDiskFreeSpaceType, CString(), CString(), false, -1,
                                           false);
        cores->SetSystemName(m_strSystem, CString());
        cores->m_strCommand = "lscpu -e";
        cores->SetValue(0, "Cores");
        cores->SetValue(1, "Displays information about the CPU cores");
        AddChild(cores, -1);
    }
}

std::vector<CString> CFolderDQSubRoot::DefaultColumns() const
{
    // The configuration lists and 606 share the kinds' columns.
    if (IsConfigurationList() || m_iFolderType == 606)
    {
        if (m_iSubKind == 1)
            return {"Name", "Description", "Physical volume ID", "Size (GB)", "Device status", "Device location",
                    "Physical location"};
        if (m_iSubKind == 2)
            return {"Physical fiber channel", "Virtual fiber channels"};
        if (m_iSubKind == 99)
            return {"Results"};
        return {"Description", "Value"};
    }
    switch (m_iFolderType)
    {
    case 516:
        return {"Name", "Description", "Status", "Location"};
    case 607:
        return {"Name", "Description"};
    default:
        return {};
    }
}

void CFolderDQSubRoot::SetupListColumns(CVirtualList* list)
{
    if (!list)
        return;
    const std::vector<CString> columns = m_vecCaptions.empty() ? DefaultColumns() : m_vecCaptions;
    if (columns.empty())
    {
        CFolderSubRoot::SetupListColumns(list);
        return;
    }
    for (const CString& caption : columns)
        list->AddColumn(caption, LVCFMT_LEFT);
}

CFolder* CFolderDQSubRoot::CreateLibraryFolder(const LibraryListEntry& row)
{
    return new CFolderDQLib(this, row, m_iDataKind < 0 ? 0 : m_iDataKind);
}
