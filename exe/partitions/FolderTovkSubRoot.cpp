#include "FolderTovkSubRoot.h"

#include "FolderCollection.h"
#include "FolderData.h"
#include "FolderTovkCol.h"
#include "FolderTovkConfigLib.h"
#include "FolderTovkMSystem.h"
#include "HostNames.h"
#include "NumberText.h"
#include "ODBCDataManager.h"
#include "PartitionHelper.h"
#include "TextHelpers.h"
#include "TovkConfigLoader.h"
#include "TovkTables.h"
#include "VirtualList.h"

using namespace TovkTables;
using TovkFolders::Field;

IMPLEMENT_DYNAMIC(CFolderTovkSubRoot, CFolder)

namespace
{
constexpr int kConsoleComponent = 3;
constexpr UINT kUnlistedMenu = 4958;
} // namespace

CFolderTovkSubRoot::CFolderTovkSubRoot(CFolder* parent, int kind, const CString& schema, const CString& suffix,
                                       bool live)
    : CFolder(parent, CString())
{
    m_iFolderType = kind;
    m_dataSet.schema = schema;
    m_dataSet.suffix = suffix.IsEmpty() && parent ? parent->GetSystem() : suffix;
    m_dataSet.live = live;
    SetComponentType(kConsoleComponent, GetDocument().m_strSystemType);
    SetCaption();
}

CFolderTovkSubRoot* CFolderTovkSubRoot::MakeAnalysisList(CFolder* parent, int kind, const CString& analysisSystem,
                                                         int analysisKind)
{
    auto* folder = new CFolderTovkSubRoot(parent, kind, CString(), CString(), false);
    folder->SetConnection(analysisSystem, analysisKind, CString());
    folder->SetCaption();
    return folder;
}

void CFolderTovkSubRoot::SetCaption()
{
    if (const Section* section = FindSection(m_iFolderType))
    {
        SetValue(0, SectionCaption(m_iFolderType, GetConnection(), GetSystem()));
        SetValue(1, section->description);
    }
}

CString CFolderTovkSubRoot::GetColumnList() const
{
    return ColumnList(m_iFolderType);
}

void CFolderTovkSubRoot::SetupListColumns(CVirtualList* list)
{
    if (!IsValid() || !list)
        return;
    if (m_iFolderType == kOverview || m_iFolderType == kRemoteAccess || m_iFolderType == kNetwork)
    {
        list->AddColumn("Description", LVCFMT_LEFT);
        list->AddColumn("Value", LVCFMT_LEFT);
        return;
    }
    for (const CString& column : SplitColumns(GetColumnList()))
        list->AddColumn(TovkFolders::ColumnHeading(column), LVCFMT_LEFT);
}

UINT CFolderTovkSubRoot::GetMenuId()
{
    const Section* section = FindSection(m_iFolderType);
    return section ? section->menuId : kUnlistedMenu;
}

BOOL CFolderTovkSubRoot::BuildList()
{
    switch (m_iFolderType)
    {
    case kOverview:
    case kRemoteAccess:
    case kNetwork:
        return BuildTableList(true);
    case kVirtualSwitches:
        return BuildTableList(false);
    case kSystemSummary:
        return BuildManagedSystems(0);
    case kCPU:
        return BuildManagedSystems(1);
    case kMemory:
        return BuildManagedSystems(2);
    case kCPUPools:
        return BuildManagedSystems(3);
    case kPhysicalSlots:
        return BuildManagedSystems(4);
    case kVirtualEthernet:
        return BuildManagedSystems(5);
    case kVirtualSCSI:
        return BuildManagedSystems(6);
    case kVirtualFibre:
        return BuildManagedSystems(7);
    case kUtilisation:
        return BuildUtilisationCollections();
    case kConfigurations:
        return BuildConfigurationLibraries();
    case kSampleRates:
        return BuildSampleRates();
    default:
        return TRUE;
    }
}

BOOL CFolderTovkSubRoot::BuildTableList(bool transposed)
{
    const std::vector<CString> columns = SplitColumns(GetColumnList());
    TovkFolders::RunList(*this, TableStatement(m_iFolderType, m_dataSet.suffix), m_dataSet.schema,
                         [&](CODBCDataManager& rows)
                         {
                             if (transposed)
                             {
                                 for (const CString& column : columns)
                                 {
                                     auto* row = new CFolderData(this, kDataFolderType);
                                     row->SetValue(0, TovkFolders::ColumnHeading(column));
                                     row->SetValue(1, ShownValue(Field(rows, column)));
                                     AddChild(row, -1);
                                 }
                                 return;
                             }
                             auto* row = new CFolderData(this, kDataFolderType);
                             for (size_t i = 0; i < columns.size(); ++i)
                                 row->SetValue(static_cast<int>(i), Field(rows, columns[i]));
                             AddChild(row, -1);
                         });
    return TRUE;
}

BOOL CFolderTovkSubRoot::BuildManagedSystems(int managedKind)
{
    const std::vector<CString> columns = SplitColumns(GetColumnList());
    const CString sql = ManagedSystemStatement(managedKind, m_iFolderType,
                                               Qualifier(GetConnectionType(), m_dataSet.schema), m_dataSet.suffix);
    TovkFolders::RunList(*this, sql, m_dataSet.schema,
                         [&](CODBCDataManager& rows)
                         {
                             auto* system = new CFolderTovkMSystem(this, managedKind, m_dataSet.suffix, m_dataSet.live);
                             for (size_t i = 0; i < columns.size(); ++i)
                             {
                                 CString value = Field(rows, columns[i]);
                                 if (columns[i] == "MNAME" || columns[i] == "NAME")
                                     system->SetManagedSystem(value);
                                 if (columns[i] == "CFG_SYS_MEM" || columns[i] == "CURR_AVAIL_SYS_MEM")
                                     value = Gigabytes(value);
                                 system->SetValue(static_cast<int>(i), value);
                             }
                             AddChild(system, -1);
                         });
    auto* all = new CFolderTovkMSystem(this, managedKind, m_dataSet.suffix, m_dataSet.live);
    all->SetValue(0, "All LPARs");
    all->SetValue(1, "View data for all LPARs");
    all->SetAllSystems(true);
    AddChild(all, -1);
    return TRUE;
}

BOOL CFolderTovkSubRoot::BuildUtilisationCollections()
{
    const CCollectionListRelease release(*this, TovkTables::kCollectionRelease);
    TovkFolders::RunList(*this, UtilisationStatement(GetConnectionType()), CString(),
                         [&](CODBCDataManager& rows)
                         {
                             const CString library = Field(rows, "LIBNAME");
                             const CString collection = Field(rows, "COLNAME");
                             CString filter = Field(rows, "MFILTER");
                             if (filter.IsEmpty())
                                 filter = "All";
                             auto* folder = new CFolderTovkCol(this, library, collection);
                             folder->SetValue(0, collection);
                             folder->SetValue(1, library);
                             folder->SetValue(2, Field(rows, "TOVK"));
                             folder->SetValue(3, filter);
                             folder->SetValue(4, Field(rows, "GENDATE"));
                             AddChild(folder, -1);
                         });
    return TRUE;
}

BOOL CFolderTovkSubRoot::BuildConfigurationLibraries()
{
    TovkFolders::RunList(*this, ConfigurationLibrariesStatement(), CString(),
                         [&](CODBCDataManager& rows)
                         {
                             const CString name = Field(rows, "LIBNAME");
                             // The library becomes the schema and the qualifier of the lists below.
                             if (!IsValidObjectName(name, false))
                                 return;
                             auto* library = new CFolderTovkConfigLib(this, name);
                             library->SetValue(1, Field(rows, "TOTAL"));
                             AddChild(library, -1);
                         });
    return TRUE;
}

BOOL CFolderTovkSubRoot::BuildSampleRates()
{
    CPartitionHelper helper(nullptr, GetSystem(), -1, FALSE);
    CString output;
    if (!helper.RunSSHCommand("lslparutil -r config", &output, true, true, false))
        return TRUE;
    for (CTovkConfigLoader::Record& record : CTovkConfigLoader::ParseLines(output))
    {
        const CString name = record["NAME"];
        if (name.IsEmpty())
            continue;
        const int seconds = TextToInt(record["SAMPLE_RATE"]);
        auto* system = new CFolderTovkMSystem(this, kLiveLPARsKind, m_dataSet.suffix, true);
        system->SetManagedSystem(name);
        system->SetValue(0, name);
        system->SetValue(1, seconds > 0 ? FormatDouble(seconds / 60.0, 1) : CString("Not enabled"));
        AddChild(system, -1);
    }
    return TRUE;
}

void CFolderTovkSubRoot::SetSampleRate(int rate)
{
    TovkFolders::RunConsoleCommand(GetSystem(), -1, TovkFolders::SampleRateCommand(rate, CString()),
                                   "SetSampleRate.txt");
}
