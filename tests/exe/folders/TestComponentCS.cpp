#include "TestComponentCS.h"

#include "CodeLookups.h"
#include "FolderMakers.h"
#include "FolderSubRoot.h"
#include "SqlDataManagerFactory.h"
#include "Util.h"
#include "VantrelPreferences.h"

#include <memory>

namespace
{
// Positions of the collector's files in the flags text; the first two are critical.
const struct
{
    int position;
    const char* file;
    bool critical;
} kFiles[] = {{2, "QAPMSYSTEM", true}, {18, "QAPMCONF", true},  {0, "QAPMJOBWT", false},
              {3, "QAPMJOBMI", false}, {4, "QAPMJOBOS", false}, {19, "QAPMPOOLB", false}};
constexpr int kSummaryPosition = 7;

const char* const kCollectionColumns[] = {"STARTTOD", "ENDTOD", "COLLDESC", "STATUS", "SYSTNAME", "OSVRM", "DBVRM"};
} // namespace

void TestCSFlags::SetFlags(const CString& flags, const CString& release, const CString& collection)
{
    CFolderCollectionFlags::SetFlags(flags, release, collection);
    m_bSummarized = m_strFlags.Mid(kSummaryPosition, 1) == "3" ? TRUE : FALSE;
    m_bReady = TRUE;
    for (const auto& file : kFiles)
        if (file.critical && !IsFlagSet(file.position))
            m_bReady = FALSE;
}

CString TestCSFlags::GetStatusText()
{
    m_strMissingFiles.Empty();
    for (const auto& file : kFiles)
        if (!IsFlagSet(file.position) && (file.critical || m_bReady))
            m_strMissingFiles += CString(file.file) + ", ";
    return CFolderCollectionFlags::GetStatusText();
}

CString TestCSFlags::GetAnalysesRun()
{
    return m_bSummarized ? CString("SUM, ") : CString();
}

TestCSRoot::TestCSRoot(const CString& system) : CFolderRoot(nullptr, system, TestComponentCS::kComponentType) {}

BOOL TestCSRoot::BuildList()
{
    AddChild(new CFolderSubRoot(this, CFolderSubRoot::kLibraries, TRUE, CString()), -1);
    return AddStandardChildren();
}

TestCSCollection::TestCSCollection(CFolder* parent, const CString& library, const CString& collection)
    : CFolderCollection(parent, library, collection)
{
    SetFlagsObject(new TestCSFlags());
}

TestCSLib::TestCSLib(CFolder* parent, const LibraryListEntry& row) : CFolderLib(parent, row)
{
    // One column set for every library folder, as a registry's shared set would be.
    static const std::shared_ptr<FolderFieldList> fields = []
    {
        auto list = std::make_shared<FolderFieldList>();
        for (const char* column : kCollectionColumns)
            list->emplace_back(column, column, FALSE, CString(), TRUE);
        return list;
    }();
    m_pFieldDefs = fields;
}

BOOL TestCSLib::BuildList()
{
    CFolderLib::BuildList();
    return BuildCollections();
}

BOOL TestCSLib::BuildCollections()
{
    ++m_iListings;
    LookupRows rows;
    const CString sql = "SELECT COLNAME, COLDESC, FLAGS, SYSNAME, SYSOSVRM, STARTTOD, ENDTOD FROM QUSRSYS/QAZKMCOLS "
                        "WHERE COLTYPE = 'CS' AND LIBNAME = ? ORDER BY " +
                        GetOrderBy();
    if (!RunLookupQueryOnDataManager(m_strSystem, sql, {m_strLibName}, 10000, GetOwnerWindow(), rows))
        return FALSE;
    for (size_t row = 0; row < rows.rows.size(); ++row)
    {
        auto value = [&](const char* column)
        {
            CString text = rows.Value(row, column);
            return text.TrimRight();
        };
        auto* collection = new TestCSCollection(this, m_strLibName, value("COLNAME"));
        collection->m_strSystem = m_strSystem;
        collection->SetRunValues(CString(), value("STARTTOD"), value("ENDTOD"), CString(), "0", value("COLDESC"),
                                 CString(), value("SYSNAME"), CString());
        collection->SetReleaseLevels(value("SYSOSVRM"), CString());
        collection->SetActive(value("ENDTOD").IsEmpty());
        collection->RefreshFlags(value("FLAGS"));
        AddChild(collection, -1);
    }
    return TRUE;
}

namespace TestComponentCS
{
void Install()
{
    CFolderMakers::Register(FolderRole::ComponentRoot, "CS",
                            [](const FolderMakeArgs& args) -> CFolder* { return new TestCSRoot(args.system); });
    CFolderMakers::Register(FolderRole::LibraryFolder, "CS",
                            [](const FolderMakeArgs& args) -> CFolder*
                            { return args.row ? new TestCSLib(args.parent, *args.row) : nullptr; });
    CFolderMakers::RegisterFlags("CS", [] { return std::make_unique<TestCSFlags>(); });
}

void Uninstall()
{
    CFolderMakers::Register(FolderRole::ComponentRoot, "CS", nullptr);
    CFolderMakers::Register(FolderRole::LibraryFolder, "CS", nullptr);
    CFolderMakers::RegisterFlags("CS", nullptr);
}

std::vector<RootChild> RootChildren(const CString& system)
{
    CFolderMakers::Register(FolderRole::FTPDefinitions, CString(),
                            [](const FolderMakeArgs& args) -> CFolder*
                            { return new TestFolder(args.parent, args.system, 900, "FTP definitions"); });
    std::vector<RootChild> children;
    {
        TestCSRoot root(system);
        root.Populate();
        for (int i = 0; i < root.GetChildCount(); ++i)
            if (CFolder* child = root.GetChild(i))
                children.push_back({child->GetValue(0), child->GetValue(1)});
    }
    CFolderMakers::Register(FolderRole::FTPDefinitions, CString(), nullptr);
    return children;
}
} // namespace TestComponentCS

TestCSLibrariesList::TestCSLibrariesList(const CString& system)
{
    CSqlDataManagerFactory::Install();
    TestComponentCS::Install();
    // Every library, old ones too, whatever the filter pane last held.
    CVantrelPreferences::SetInt("CVantrelLibFilterPane_m_iOldData", 1, TRUE);
    for (const char* name :
         {"CVantrelLibFilterPane_m_strDesc", "CVantrelLibFilterPane_m_strOwner", "CVantrelLibFilterPane_m_strLPAR"})
        CVantrelPreferences::SetString(name, "*ALL", TRUE);
    m_util = std::make_unique<CUtil>(system, TestComponentCS::kComponentType, &m_view);
    m_view.m_pUtil = m_util.get();
}

TestCSLibrariesList::~TestCSLibrariesList()
{
    TestComponentCS::Uninstall();
    m_view.m_pUtil = nullptr;
}

CFolderSubRoot* PopulatedLibraries(CFolderRoot& root, TestListView& view)
{
    root.Populate();
    for (int i = 0; i < root.GetChildCount(); ++i)
        if (auto* sub = dynamic_cast<CFolderSubRoot*>(root.GetChild(i));
            sub && sub->GetFolderType() == CFolderSubRoot::kLibraries)
        {
            sub->SetListView(&view);
            return sub;
        }
    return nullptr;
}

CFolderSubRoot* TestCSLibrariesList::Libraries(TestCSRoot& root)
{
    return PopulatedLibraries(root, m_view);
}
