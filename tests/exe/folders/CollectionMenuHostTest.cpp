// A collection's context menu on the demo host with the seeded CS catalogue: the catalogue
// submenus built once and served from the menu cache until the main window clears its
// caches, the run sections of the host's analysis tables, the definitions prepared for a
// chosen entry, and an SQL table row's report menu from the real main window.
#include "AppHostSuite.h"
#include "AppWndTestSupport.h"
#include "CMenu.h"
#include "CatalogSections.h"
#include "CodeLookups.h"
#include "FolderLib.h"
#include "FolderLinks.h"
#include "FolderVantrelReport.h"
#include "FolderSection.h"
#include "FoldersResourceIds.h"
#include "ListHostWindow.h"
#include "MenuBarClick.h"
#include "ODBCDataManager.h"
#include "PopupChooser.h"
#include "PumpUntil.h"
#include "ReportCatalog.h"
#include "ReportCatalogLink.h"
#include "ReportDefinitionServices.h"
#include "ReportMenuIds.h"
#include "SqlDataManagerFactory.h"
#include "TestComponentCS.h"
#include "AppCommandIds.h"
#include "VantrelDataViewerFrm.h"
#include "VantrelQueryDefinition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace
{
class MenuSection : public CFolderSection
{
public:
    using CFolderSection::CFolderSection;
    BOOL BuildList() override { return TRUE; }
};

class MenuCollection : public TestCSCollection
{
public:
    MenuCollection(const CString& system, const CString& library, const CString& collection)
        : TestCSCollection(nullptr, library, collection)
    {
        SetComponentType(TestComponentCS::kComponentType, CString());
        SetSystemName(system, CString());
        SetReleaseLevels("750", "750");
    }
    UINT GetMenuId() override { return m_bSQLTable ? IDR_REPORT_MENU : IDR_FOLDER_COLLECTION_MENU; }
    CFolder* CreateSectionFolder(CFolder* parent) override { return new MenuSection(parent, CFolderLib::kSectionFolderType, 0); }
};

// A collection whose catalogue sections list their own children, as in the explorer tree.
class TreeCollection : public MenuCollection
{
public:
    using MenuCollection::MenuCollection;
    CFolder* CreateSectionFolder(CFolder* parent) override
    {
        return new CFolderSection(parent, CFolderLib::kSectionFolderType, 0);
    }
};

// The window a menu is shown for: the commands it receives, in order.
class CommandHost : public ListHostWindow
{
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_COMMAND)
            m_commands.push_back(static_cast<UINT>(wParam & 0xFFFF));
        return ListHostWindow::WindowProc(message, wParam, lParam);
    }
    std::vector<UINT> m_commands;
};

class MenuLib : public CFolderLib
{
public:
    explicit MenuLib(const CString& system) : CFolderLib(nullptr, "QPFRDATA", "Collection Services data")
    {
        SetComponentType(TestComponentCS::kComponentType, CString());
        SetSystemName(system, CString());
        m_strLibVRM = "750";
    }
    BOOL BuildList() override { return TRUE; }
    BOOL BuildCollections() override { return TRUE; }
    CString GetReportVersionFilter() override { return " AND (SQRYVER IS NULL OR SQRYVER = 0)"; }
    CFolder* CreateSectionFolder(CFolder* parent) override { return new MenuSection(parent, CFolderLib::kSectionFolderType, 0); }
};

struct Item
{
    UINT id = 0;
    CString text;
    CMenu* submenu = nullptr;
};

std::vector<Item> Items(CMenu* menu)
{
    std::vector<Item> items;
    for (int i = 0; menu && i < menu->GetMenuItemCount(); ++i)
    {
        Item item;
        item.id = menu->GetMenuItemID(i);
        menu->GetMenuString(static_cast<UINT>(i), item.text, MF_BYPOSITION);
        item.submenu = menu->GetSubMenu(i);
        items.push_back(item);
    }
    return items;
}

CMenu* Submenu(CMenu* menu, const CString& title)
{
    for (const Item& item : Items(menu))
        if (item.text == title)
            return item.submenu;
    return nullptr;
}

std::map<UINT, CString> Commands(CMenu* menu)
{
    std::map<UINT, CString> commands;
    for (const Item& item : Items(menu))
        if (item.id != 0 && item.id != static_cast<UINT>(-1))
            commands[item.id] = item.text;
    return commands;
}

class CollectionMenuHostTest : public AppHostSuite
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 7;
        StartHost(options);
        CSqlDataManagerFactory::Install();
    }
    void SetUp() override
    {
        AppHostSuite::SetUp();
        InstallReportDefinitions();
        CReportCatalog::Install();
        CFolderCollection::FreeMenuCache();
        SetCatalogListQueryRunner(
            [this](const CString& source, const CString& sql, const std::vector<CString>& parameters, int limit,
                   IVantrelWindow* owner, LookupRows& result)
            {
                if (source.Left(14) == "LOCAL_VANTREL_" && sql.Find("FROM  QAZKMCATS") >= 0)
                    ++m_iCatalogueStatements;
                return RunLookupQueryOnDataManager(source, sql, parameters, limit, owner, result);
            });
        ASSERT_TRUE(m_host.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0));
        m_strCollection = HostValue("SELECT MAX(COLNAME) AS V FROM QUSRSYS/QAZKMCOLS WHERE LIBNAME = 'QPFRDATA' AND "
                                    "COLNAME IN (SELECT SUBSTR(TABLE_NAME, 10, 10) FROM QSYS2/SYSTABLES WHERE "
                                    "TABLE_NAME LIKE 'QAZKMCSJ%')");
        ASSERT_FALSE(m_strCollection.IsEmpty()) << "the demo's collection with run tables";
    }
    void TearDown() override
    {
        CFolderCollection::FreeMenuCache();
        SetCatalogListQueryRunner(nullptr);
        for (const auto& [handle, frame] : std::map<HWND, CMainFrame*>(ProgramTestApp().GetDataViewers()))
        {
            ProgramTestApp().RemoveDataViewerEntry(handle);
            delete frame;
        }
        if (m_host.GetSafeHwnd())
            m_host.DestroyWindow();
        SetReportDefinitionLink(nullptr);
        AppHostSuite::TearDown();
    }

    CString HostValue(const CString& sql)
    {
        CVantrelQueryDefinition definition(kSystem, "", "", "");
        definition.SetSQL(sql);
        CODBCDataManager manager(&definition, m_window.get(), FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr,
                                 TRUE);
        CString value;
        if (manager.RetrieveAllRecordsIntoCache(FALSE, 100, FALSE, FALSE, FALSE, -1) && manager.GetRecordCount() > 0)
        {
            manager.MoveFirstRow();
            manager.GetFieldValue("V", value);
        }
        value.TrimRight();
        return value;
    }
    bool HostStatement(const CString& sql)
    {
        CVantrelQueryDefinition definition(kSystem, "", "", "");
        CODBCDataManager manager(&definition, m_window.get(), FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr,
                                 TRUE);
        return manager.ExecuteSQLStatement(sql, TRUE) != FALSE;
    }
    std::unique_ptr<MenuCollection> Collection(const CString& name)
    {
        auto collection = std::make_unique<MenuCollection>(kSystem, "QPFRDATA", name);
        collection->SetOwnerWindow(m_window.get());
        return collection;
    }
    // Catalogue statements run on the local connection.
    int CatalogueStatements() const { return m_iCatalogueStatements; }
    // A menu with one command, a separator and one more command.
    static void MakeMenu(CMenu& menu)
    {
        menu.CreatePopupMenu();
        menu.AppendMenu(MF_STRING, 32863, "Explore");
        menu.AppendMenu(MF_SEPARATOR);
        menu.AppendMenu(MF_STRING, 32778, "Properties...");
    }

    CommandHost m_host;
    CString m_strCollection;
    int m_iCatalogueStatements = 0;
};
} // namespace

TEST_F(CollectionMenuHostTest, CatalogueSubmenusAreBuiltOnceAndAgainAfterTheMainWindowClearsItsCaches)
{
    auto collection = Collection(m_strCollection);
    const int before = CatalogueStatements();
    CMenu first;
    MakeMenu(first);
    ASSERT_EQ(collection->LoadSummaryGraphMenu(&first, collection.get(), FALSE, nullptr, nullptr, FALSE, FALSE), 1);
    const int built = CatalogueStatements();
    EXPECT_GT(built, before);

    std::vector<CString> titles;
    for (const Item& item : Items(&first))
        titles.push_back(item.id == 0 ? CString("-") : item.text);
    const std::vector<CString> expected = {"Explore",
                                           "-",
                                           "-",
                                           "System reports",
                                           "Job reports",
                                           "Disk reports",
                                           "Job ranking",
                                           "Job summary (run #3)",
                                           "Job summary (run #1)",
                                           "Processor time of jobs",
                                           "Interval summaries",
                                           "Saved report lists",
                                           "Properties..."};
    EXPECT_EQ(titles, expected);
    // Graphs as 40000 + graph + alternate, reports as 49000 + number; nested sections follow the entries.
    EXPECT_EQ(Commands(Submenu(&first, "System reports")).count(40001), 1u);
    EXPECT_EQ(Commands(Submenu(&first, "Disk reports")).count(40002), 1u);
    CMenu* pools = Submenu(Submenu(&first, "Disk reports"), "Memory pools");
    ASSERT_NE(pools, nullptr);
    EXPECT_EQ(Commands(pools)[49008], "Pool faults");
    EXPECT_EQ(Commands(Submenu(&first, "Processor time of jobs"))[49022], "Jobs by Transferred CPU");
    EXPECT_NE(collection->FindCatalogEntry("49022"), nullptr);

    CMenu second;
    MakeMenu(second);
    ASSERT_EQ(collection->LoadSummaryGraphMenu(&second, collection.get(), FALSE, nullptr, nullptr, FALSE, FALSE), 1);
    EXPECT_EQ(CatalogueStatements(), built) << "served from the cache";
    titles.clear();
    for (const Item& item : Items(&second))
        titles.push_back(item.id == 0 ? CString("-") : item.text);
    EXPECT_EQ(titles, (std::vector<CString>{"Explore", "-", "System reports", "Job reports", "Disk reports",
                                            "Job ranking", "Processor time of jobs", "Interval summaries",
                                            "Saved report lists",
                                            "Properties..."}));
    EXPECT_EQ(Commands(Submenu(Submenu(&second, "Disk reports"), "Memory pools")).count(49008), 1u);

    // A real click on the main window's clear-caches command.
    ASSERT_TRUE(ClickMenuBarCommand(*m_window, "&Tools", ID_CLEAR_GUI_CACHE));
    ASSERT_TRUE(PumpUntil(
        [this]
        {
            for (const CString& text : m_window->GetMessageBarTexts())
                if (text.Find("GUI cache cleared") >= 0)
                    return true;
            return false;
        }));
    CMenu third;
    MakeMenu(third);
    ASSERT_EQ(collection->LoadSummaryGraphMenu(&third, collection.get(), FALSE, nullptr, nullptr, FALSE, FALSE), 1);
    EXPECT_GT(CatalogueStatements(), built);
    EXPECT_NE(Submenu(&third, "Job summary (run #3)"), nullptr);
}

TEST_F(CollectionMenuHostTest, RunSectionsComeNewestFirstAndOnlyFromTheCollectionsOwnTables)
{
    ASSERT_TRUE(HostStatement("CREATE TABLE QPFRDATA/QAZKMCSJ_C1_1 (JBNAME CHAR(10))"));
    ASSERT_TRUE(HostStatement("CREATE TABLE QPFRDATA/QAZKMCSJ_C12_1 (JBNAME CHAR(10))"));
    ASSERT_TRUE(HostStatement("CREATE TABLE QPFRDATA/QAZKMCSJ_C12_4 (JBNAME CHAR(10))"));
    struct Case
    {
        CString collection;
        std::vector<CString> runs;
        std::vector<CString> comments;
    } cases[] = {
        {m_strCollection,
         {"Job summary (run #3)", "Job summary (run #1)"},
         {"Job summary after the batch window", "Job summary of all jobs"}},
        {"C1", {"Job summary (run #1)"}, {""}},
        // Both made in the same second: their order is the host's.
        {"C12", {"Job summary (run #1)", "Job summary (run #4)"}, {"", ""}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.collection.ToStdString());
        auto collection = Collection(c.collection);
        std::vector<CFolder*> sections;
        ASSERT_TRUE(collection->BuildReportCatalogList(collection.get(), &sections, "SUM"));
        std::vector<CString> runs;
        std::vector<CString> comments;
        for (CFolder* folder : sections)
        {
            auto* section = dynamic_cast<CFolderSection*>(folder);
            ASSERT_NE(section, nullptr);
            if (section->GetValue(0).Find("run #") >= 0)
            {
                runs.push_back(section->GetValue(0));
                comments.push_back(section->m_strRunComment);
                EXPECT_EQ(section->m_strDeleteProgram, "QZKMDRPTBL");
                EXPECT_EQ(section->m_iSectionKind, 1);
            }
            delete folder;
        }
        if (c.collection == "C12")
            std::sort(runs.begin(), runs.end());
        EXPECT_EQ(runs, c.runs);
        EXPECT_EQ(comments, c.comments);
    }
    for (const char* table : {"QAZKMCSJ_C1_1", "QAZKMCSJ_C12_1", "QAZKMCSJ_C12_4"})
        HostStatement(CString("DROP TABLE QPFRDATA/") + table);
}

TEST_F(CollectionMenuHostTest, AChosenEntryPreparesADefinitionThatRunsOnTheHost)
{
    auto collection = Collection(m_strCollection);
    CMenu menu;
    MakeMenu(menu);
    ASSERT_EQ(collection->LoadSummaryGraphMenu(&menu, collection.get(), FALSE, nullptr, nullptr, FALSE, FALSE), 1);
    CReportCatalogEntry* entry = collection->FindCatalogEntry("49022");
    ASSERT_NE(entry, nullptr);
    std::unique_ptr<CVantrelQueryDefinition> definition(collection->CreateDefinition());
    ASSERT_EQ(collection->PrepareDefinitionForReportID(entry, definition.get(), nullptr), 1);
    EXPECT_EQ(definition->m_strDescription, "QPFRDATA/" + m_strCollection + "/Jobs by processor time");
    ASSERT_TRUE(definition->PrepareDefinition());
    CODBCDataManager manager(definition.get(), m_window.get(), FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr,
                             TRUE);
    ASSERT_TRUE(manager.RetrieveAllRecordsIntoCache(FALSE, 10000, FALSE, FALSE, FALSE, -1))
        << manager.GetMessageLog().ToStdString();
    EXPECT_GT(manager.GetRecordCount(), 0);

    // A graph entry whose graph definition is not in the catalogue.
    CReportCatalogEntry missing(*entry);
    missing.m_strGraphID = "12";
    std::unique_ptr<CVantrelQueryDefinition> graph(collection->CreateDefinition());
    EXPECT_EQ(collection->PrepareDefinitionForReportID(&missing, graph.get(), nullptr), 0);
    EXPECT_TRUE(Logged().contains(QStringLiteral("Unable to retrieve graph definition 12")));
}

TEST_F(CollectionMenuHostTest, AnSQLTableRowShowsTheMainWindowsReportMenuWithTheOpenDataViewers)
{
    ProgramTestApp();
    auto* viewer = dynamic_cast<CVantrelDataViewerFrm*>(m_window->CreateNewDataViewer(kSystem, "Ctx", "", "", 1, 1));
    ASSERT_NE(viewer, nullptr);
    viewer->SetNumber(2);
    CReportCatalogEntry entry;
    entry.m_strObjectName = "QAZKMCSJ_" + m_strCollection + "_1";
    entry.m_strTitle = "Job summary";
    auto row = Collection(m_strCollection);
    row->m_bSQLTable = true;
    row->SetCatalogEntry(&entry);
    row->m_iSelectedCount = 1;

    PopupItemStates states;
    // Into the open data viewer: the open submenu opens on the way, as the keys would open it.
    ChooseFromPopupWhenShown(ID_REPORT_OPEN_TABLES_VIEWER + 2, &states);
    row->BuildPopupMenu(&m_host, FALSE, 0);
    // The open entries for a new data viewer and for the open one, and the delete the row allows.
    for (UINT id : {ID_REPORT_OPEN_TABLES_NEW, ID_REPORT_OPEN_TABLES_VIEWER + 2, ID_REPORT_DELETE,
                    ID_COLLECTION_EDIT_SQL_TABLE, ID_COLLECTION_COPY_BOOKMARK})
        EXPECT_EQ(states.enabled.count(id), 1u) << id;
    EXPECT_TRUE(PumpUntil([this] { return !m_host.m_commands.empty(); }));
    EXPECT_EQ(m_host.m_commands, std::vector<UINT>{ID_REPORT_OPEN_TABLES_VIEWER + 2});
    EXPECT_EQ(row->m_strCategory, "TOP");
    EXPECT_TRUE(row->FindCatalogEntry("49001") == nullptr) << "the TOP category has no CS entries";
}

TEST_F(CollectionMenuHostTest, ALibraryPlacesOnlySectionsWithEntriesAndServesThemFromItsCache)
{
    MenuLib library(kSystem);
    library.SetOwnerWindow(m_window.get());
    const auto titles = [](CMenu& menu)
    {
        std::vector<CString> texts;
        for (const Item& item : Items(&menu))
            texts.push_back(item.id == 0 ? CString("-") : item.text);
        return texts;
    };
    // At the menu's first separator, behind a separator of their own; run sections and the
    // empty "Job ranking" are left out.
    const std::vector<CString> expected = {"Explore",      "-",
                                           "System reports", "Job reports",
                                           "Disk reports", "Processor time of jobs",
                                           "Interval summaries", "-",
                                           "Properties..."};
    CMenu first;
    MakeMenu(first);
    ASSERT_EQ(library.LoadSummaryGraphMenu(&first, &library, FALSE, nullptr, nullptr), 1);
    EXPECT_EQ(titles(first), expected);
    const int built = CatalogueStatements();
    CMenu second;
    MakeMenu(second);
    ASSERT_EQ(library.LoadSummaryGraphMenu(&second, &library, FALSE, nullptr, nullptr), 1);
    EXPECT_EQ(titles(second), expected);
    EXPECT_EQ(CatalogueStatements(), built);
    CFolderLib::FreeMenuCache();
}

TEST_F(CollectionMenuHostTest, TreeSectionsListTheCollectionsCatalogueAndNameTheirWaitBucket)
{
    InstallFolderReportLinks();
    TreeCollection collection(kSystem, "QPFRDATA", m_strCollection);
    collection.SetOwnerWindow(m_window.get());
    std::vector<CFolder*> sections;
    ASSERT_TRUE(collection.BuildReportCatalogList(&collection, &sections, "SUM"));
    const auto section = [&sections](const char* title) -> CFolderSection*
    {
        for (CFolder* folder : sections)
            if (folder->GetValue(0) == title)
                return dynamic_cast<CFolderSection*>(folder);
        return nullptr;
    };
    // The section's entries first, then the sub-sections the collection's catalogue gives it.
    CFolderSection* disk = section("Disk reports");
    ASSERT_NE(disk, nullptr);
    disk->Populate();
    ASSERT_GE(disk->GetChildCount(), 2);
    EXPECT_NE(dynamic_cast<CFolderVantrelReport*>(disk->GetChild(0)), nullptr);
    auto* pools = dynamic_cast<CFolderSection*>(disk->GetChild(disk->GetChildCount() - 1));
    ASSERT_NE(pools, nullptr);
    EXPECT_EQ(pools->GetValue(0), "Memory pools");
    pools->Populate();
    std::vector<CString> poolReports;
    for (int i = 0; i < pools->GetChildCount(); ++i)
        if (auto* report = dynamic_cast<CFolderVantrelReport*>(pools->GetChild(i)))
            poolReports.push_back(report->GetEntry().m_strReportID);
    EXPECT_EQ(poolReports, (std::vector<CString>{"8", "42"}));

    // The wait bucket of the section names its reports: a report named after it, in the
    // catalogue list the section reads.
    CFolderSection* processor = section("Processor time of jobs");
    ASSERT_NE(processor, nullptr);
    CReportCatalogFilter filter;
    collection.GetReportCatalogFilter(filter, FALSE);
    filter.m_bMultiCollection = 0;
    const CReportCatalogListPtr reports = GetCatalogEntries(false, filter);
    const auto jobs = std::find_if(reports->begin(), reports->end(),
                                   [](const auto& entry) { return entry->m_strReportID == "22"; });
    ASSERT_NE(jobs, reports->end());
    (*jobs)->m_strTitle = "Jobs by <<BUCKETDESC>>";
    processor->Populate();
    std::vector<CString> titles;
    for (int i = 0; i < processor->GetChildCount(); ++i)
        if (auto* report = dynamic_cast<CFolderVantrelReport*>(processor->GetChild(i)))
            titles.push_back(report->GetEntry().m_strTitle);
    EXPECT_EQ(titles, std::vector<CString>{"Jobs by Transferred CPU"});
    for (CFolder* folder : sections)
        delete folder;
    FolderReportLinks() = CFolderReportLinks();
    CReportCatalog::ClearCatalogCaches();
}

TEST_F(CollectionMenuHostTest, AGraphOfASectionOpensFromTheMainWindowsReportMenu)
{
    InstallFolderReportLinks();
    ProgramTestApp();
    auto* viewer = dynamic_cast<CVantrelDataViewerFrm*>(m_window->CreateNewDataViewer(kSystem, "Ctx", "", "", 1, 1));
    ASSERT_NE(viewer, nullptr);
    viewer->SetNumber(2);
    TreeCollection collection(kSystem, "QPFRDATA", m_strCollection);
    collection.SetOwnerWindow(m_window.get());
    std::vector<CFolder*> sections;
    ASSERT_TRUE(collection.BuildReportCatalogList(&collection, &sections, "SUM"));
    CFolderVantrelReport* graph = nullptr;
    for (CFolder* folder : sections)
        if (folder->GetValue(0) == "System reports")
        {
            folder->Populate();
            for (int i = 0; i < folder->GetChildCount() && !graph; ++i)
                if (auto* report = dynamic_cast<CFolderVantrelReport*>(folder->GetChild(i)); report && report->m_bIsGraph)
                    graph = report;
        }
    ASSERT_NE(graph, nullptr);
    PopupItemStates states;
    ChooseFromPopupWhenShown(ID_REPORT_OPEN_GRAPHS_VIEWER + 2, &states);
    graph->BuildPopupMenu(&m_host, TRUE, 0);
    // Graph entries for a new data viewer and the open one; a graph's menu has no table entries.
    EXPECT_EQ(states.enabled.count(ID_REPORT_OPEN_GRAPHS_NEW), 1u);
    EXPECT_EQ(states.enabled.count(ID_REPORT_OPEN_TABLES_NEW), 0u);
    EXPECT_TRUE(PumpUntil([this] { return !m_host.m_commands.empty(); }));
    EXPECT_EQ(m_host.m_commands, std::vector<UINT>{ID_REPORT_OPEN_GRAPHS_VIEWER + 2});
    for (CFolder* folder : sections)
        delete folder;
    FolderReportLinks() = CFolderReportLinks();
}
