// A collection's context menu without a host: its commands for one or several selected
// and for active collections as the shown menu has them, the release test before the
// catalogue submenus, the analyses submenu from the stored-procedure manager, the filter
// marker, the version filters, and one section's entries.
#include "CMenu.h"
#include "CoreTestSupport.h"
#include "FolderCollection.h"
#include "FolderSection.h"
#include "FoldersResourceIds.h"
#include "VantrelQueryDefinition.h"
#include "ListHostWindow.h"
#include "PopupChooser.h"
#include "ReportCatalogLink.h"
#include "StoredProcedureMgrLink.h"
#include "SummaryMenuParts.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
constexpr UINT kNoCollectionCommand = 1;

class MenuTestCollection : public CFolderCollection
{
public:
    MenuTestCollection() : CFolderCollection(nullptr, "QPFRDATA", "Q123000001")
    {
        SetComponentType(5, CString());
        SetSystemName("SYS1", CString());
    }
    BOOL BuildList() override { return TRUE; }
    UINT GetMenuId() override { return IDR_FOLDER_COLLECTION_MENU; }
    int SetMessage(const CString& text, int kind, int, int, BOOL, BOOL) override
    {
        m_messages.push_back(text);
        m_kinds.push_back(kind);
        return 0;
    }
    int LoadSummaryGraphMenu(CMenu*, CFolder*, BOOL, CatalogEntryList*, CatalogEntryList*, BOOL, BOOL) override
    {
        ++m_iLoads;
        return m_iLoadResult;
    }
    std::vector<CString> m_messages;
    std::vector<int> m_kinds;
    int m_iLoads = 0;
    int m_iLoadResult = 1;
};

// Appends the analyses it is given to a menu, as the report-generation subsystem's would.
class AnalysesMgr : public IStoredProcedureMgr
{
public:
    explicit AnalysesMgr(int analyses) : m_iAnalyses(analyses) {}
    BOOL RunRoutineStatement(CODBCDataManager*, const CString&, const CString&) override { return FALSE; }
    int AppendAnalysesMenu(CMenu* menu, const CString& condition, BOOL, BOOL) override
    {
        s_condition = condition;
        menu->AppendMenu(MF_STRING, 39120, "Analyze Collection...");
        menu->AppendMenu(MF_SEPARATOR);
        for (int i = 1; i <= m_iAnalyses; ++i)
            menu->AppendMenu(MF_STRING, static_cast<UINT_PTR>(39120 + i), "Analysis");
        return 2 + m_iAnalyses;
    }
    static inline CString s_condition;
    int m_iAnalyses;
};

class CollectionMenuTest : public CoreTest
{
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        ASSERT_TRUE(host.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0));
        collection = std::make_unique<MenuTestCollection>();
        collection->SetReleaseLevels("750", "750");
    }
    void TearDown() override
    {
        SetStoredProcedureMgrFactory(nullptr);
        collection.reset();
        if (host.GetSafeHwnd())
            host.DestroyWindow();
        CoreTest::TearDown();
    }
    PopupItemStates Show(int selected, bool active)
    {
        collection->m_iSelectedCount = selected;
        collection->SetActive(active);
        PopupItemStates states;
        ChooseFromNextPopup(kNoCollectionCommand, &states);
        collection->BuildPopupMenu(&host, FALSE, ID_FOLDER_EXPLORE);
        return states;
    }

    ListHostWindow host;
    std::unique_ptr<MenuTestCollection> collection;
};

std::vector<CString> Texts(const CMenu& menu)
{
    std::vector<CString> texts;
    for (int i = 0; i < menu.GetMenuItemCount(); ++i)
        texts.push_back(MenuItemText(&menu, i));
    return texts;
}
} // namespace

TEST_F(CollectionMenuTest, CommandsFollowTheSelectionAndTheCollectionsState)
{
    const struct
    {
        int selected;
        bool active;
        std::vector<UINT> enabled;
        std::vector<UINT> greyed;
    } cases[] = {
        {3,
         false,
         {ID_COLLECTION_OPEN_MERGED, ID_COLLECTION_CREATE_MERGED, ID_COLLECTION_EDIT_SQL_TABLE, ID_COLLECTION_COPY},
         {ID_FOLDER_RENAME, ID_FOLDER_PROPERTIES, ID_COLLECTION_CHANGE_DESCRIPTION, ID_COLLECTION_SPLIT,
          ID_COLLECTION_STOP}},
        {1,
         true,
         {ID_COLLECTION_STOP, ID_COLLECTION_JOB_LOG, ID_COLLECTION_QPRINT, ID_FOLDER_PROPERTIES},
         {ID_COLLECTION_COPY, ID_COLLECTION_MOVE, ID_COLLECTION_SAVE, ID_COLLECTION_SEND, ID_COLLECTION_SPLIT,
          ID_FOLDER_DELETE, ID_COLLECTION_OPEN_MERGED}},
        {1,
         false,
         {ID_FOLDER_RENAME, ID_COLLECTION_SPLIT, ID_COLLECTION_CHANGE_DESCRIPTION, ID_COLLECTION_COPY_BOOKMARK,
          ID_FOLDER_DELETE},
         {ID_COLLECTION_STOP, ID_COLLECTION_CREATE_MERGED}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.selected << " selected, active " << c.active);
        const PopupItemStates states = Show(c.selected, c.active);
        for (UINT id : c.enabled)
            EXPECT_TRUE(states.enabled.count(id) && states.enabled.at(id)) << id;
        for (UINT id : c.greyed)
            EXPECT_TRUE(states.enabled.count(id) && !states.enabled.at(id)) << id;
    }
    EXPECT_EQ(collection->m_iLoads, 3);
    EXPECT_EQ(collection->m_messages.front(), "Running LoadSummaryGraphMenu");
    EXPECT_EQ(collection->m_kinds.front(), 2);
    EXPECT_EQ(collection->m_messages[1].Left(26), "LoadSummaryGraphMenu took ");
}

TEST_F(CollectionMenuTest, TheCatalogueSubmenusNeedAReleaseAndAFailureIsShown)
{
    collection->m_iLoadResult = 0;
    Show(1, false);
    ASSERT_EQ(collection->m_messages.size(), 2u);
    EXPECT_EQ(collection->m_messages[1], "LoadSummaryGraphMenu failed with rc=0, tree=0, selected=1");

    collection->m_messages.clear();
    collection->m_strVRM.Empty();
    Show(1, false);
    EXPECT_TRUE(collection->m_messages.empty());
    EXPECT_EQ(collection->m_iLoads, 1);
}

TEST_F(CollectionMenuTest, TheAnalysesSubmenuNeedsMoreThanItsFirstEntry)
{
    for (int analyses : {0, 2})
    {
        SetStoredProcedureMgrFactory([analyses](const StoredProcedureMgrRequest& request)
                                     {
                                         EXPECT_EQ(request.release, "750");
                                         EXPECT_EQ(request.componentType, 5);
                                         return std::make_unique<AnalysesMgr>(analyses);
                                     });
        CMenu menu;
        menu.CreatePopupMenu();
        menu.AppendMenu(MF_STRING, 32863, "Explore");
        collection->BuildAnalysesMenu(&menu, 0);
        EXPECT_EQ(AnalysesMgr::s_condition, " AND (SQRYVER IS NULL OR SQRYVER = 0) AND TYPE IN(11) ");
        if (analyses == 0)
            EXPECT_EQ(Texts(menu), std::vector<CString>{"Explore"});
        else
        {
            EXPECT_EQ(Texts(menu), (std::vector<CString>{"Analyses", "Explore"}));
            ASSERT_NE(menu.GetSubMenu(0), nullptr);
            EXPECT_EQ(menu.GetSubMenu(0)->GetMenuItemCount(), 4);
        }
    }
}

TEST_F(CollectionMenuTest, FilterMarkersVersionFiltersAndApplicability)
{
    CMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING, 40001, "Jobs (<<FILTERTYPE>>) by CPU");
    menu.AppendMenu(MF_SEPARATOR);
    collection->SetMenuFilterType(&menu);
    EXPECT_EQ(MenuItemText(&menu, 0), "Jobs  by CPU");
    EXPECT_EQ(menu.GetMenuItemID(0), 40001u);

    const struct
    {
        bool table;
        bool index;
        const char* versions;
        const char* filter;
    } filters[] = {
        {false, false, "3", " AND (SQRYVER IS NULL OR SQRYVER = 0)"},
        {false, true, "1,2", " AND (SQRYVER IS NULL OR SQRYVER IN(1,2)) "},
        {true, false, "", " AND SQRYVER = -1 "},
    };
    for (const auto& f : filters)
    {
        collection->m_bSQLTable = f.table;
        collection->m_bSQLIndex = f.index;
        collection->m_strReportVersions = f.versions;
        EXPECT_EQ(collection->GetReportVersionFilter(), f.filter);
    }
    CReportCatalogFilter record;
    collection->GetReportCatalogFilter(record, TRUE);
    EXPECT_EQ(record.m_strCategory, "TOP");
    EXPECT_EQ(collection->m_strCategory, "TOP");
    EXPECT_EQ(record.m_bMultiCollection, 1);
    EXPECT_EQ(record.m_strComponentCode, "CS");
    EXPECT_EQ(record.m_strRelease, "750");

    // Management-collection objects, components without a catalogue menu and no menu.
    CFolderCollection& base = *collection;
    CMenu untouched;
    untouched.CreatePopupMenu();
    EXPECT_EQ(base.CFolderCollection::LoadSummaryGraphMenu(nullptr, collection.get(), FALSE, nullptr, nullptr, FALSE,
                                                           FALSE),
              3);
    collection->m_bMgtColObject = true;
    EXPECT_EQ(base.CFolderCollection::LoadSummaryGraphMenu(&untouched, collection.get(), FALSE, nullptr, nullptr,
                                                           FALSE, FALSE),
              2);
    collection->m_bMgtColObject = false;
    collection->SetComponentType(12, CString());
    EXPECT_EQ(base.CFolderCollection::LoadSummaryGraphMenu(&untouched, collection.get(), FALSE, nullptr, nullptr,
                                                           FALSE, FALSE),
              2);
    EXPECT_EQ(untouched.GetMenuItemCount(), 0);
}

TEST(CollectionSectionEntriesTest, EntriesStandBeforeNestedSectionsWithTheirMarks)
{
    CReportCatalogEntry tree;
    tree.m_strReportID = "105";
    tree.m_strTitle = "Jobs by <<TIMERANGEDESC>>";
    tree.m_bHierarchical = 1;
    CReportCatalogEntry bucket;
    bucket.m_strReportID = "7";
    bucket.m_strTitle = "Waits";
    bucket.m_strMenuText = "Time in <<BUCKETDESC>>";
    CReportCatalogEntry outOfRange;
    outOfRange.m_strReportID = "7000";
    outOfRange.m_strTitle = "Too far";
    CatalogEntryMap map;
    FileCatalogEntries(map, {}, {&tree, &bucket, &outOfRange});

    class Section : public CFolderSection
    {
    public:
        Section() : CFolderSection(nullptr, 49, 1) {}
        BOOL BuildList() override { return TRUE; }
    } section;
    section.m_iSectionKind = 1;
    section.m_strBucketID = "01T";
    CMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_POPUP, 0, "Nested");
    InsertSectionEntries(
        &menu, section, map, "Five minute intervals",
        [](const CString& id) { return id == "01T" ? CString("Transferred CPU") : CString(); }, "test");
    EXPECT_EQ(Texts(menu), (std::vector<CString>{"Jobs by Five minute intervals (Tree)", "Time in Transferred CPU",
                                                 "Nested"}));
    EXPECT_EQ(menu.GetMenuItemID(0), 49105u);
    EXPECT_EQ(tree.m_iEntryTag, 49105);
    EXPECT_EQ(tree.m_strTitle, "Jobs by Five minute intervals") << "the cached entry itself";
    EXPECT_EQ(outOfRange.m_iEntryTag, -1);
}

TEST_F(CollectionMenuTest, AnSQLTableRowsDefinitionTakesItsCatalogueEntry)
{
    CReportCatalogEntry entry;
    entry.m_strCollectionColumn = "C1";
    entry.m_strObjectName = "QAZKMCSJ_C1_1";
    entry.m_strSQL = "SELECT JBNAME FROM QPFRDATA/QAZKMCSJ_C1_1 ORDER BY JBNAME";
    entry.m_strTitle = "Job summary";
    entry.m_strReportCategory = "TOP";
    collection->m_bSQLTable = true;
    collection->m_strSQLObjectName = "QAZKMCSJ_C1_1";
    collection->EditExtras().m_strMinTimestamp = "2026-01-05-10.00.00.000000";
    collection->SetCatalogEntry(&entry);
    std::unique_ptr<CVantrelQueryDefinition> definition(collection->CreateDefinition());
    EXPECT_EQ(definition->m_strFileName, "QAZKMCSJ_C1_1");
    EXPECT_EQ(definition->GetMemberName(), "C1") << "the entry's second collection text";
    EXPECT_EQ(definition->m_strCategoryVersionSQL, " AND SQRYVER = -1 ");
    EXPECT_EQ(definition->m_strReportCategory, "TOP");
    EXPECT_EQ(definition->m_strDescription, "QPFRDATA/C1/Job summary");
    EXPECT_TRUE(definition->m_bIsSQLTable);
    EXPECT_EQ(definition->m_strSQLObjectName, "QAZKMCSJ_C1_1");

    // A definition that has its statement takes the collection's time range into it.
    collection->m_bSQLTable = false;
    CVantrelQueryDefinition timed;
    timed.SetSQL("SELECT INTNUM FROM QPFRDATA/QAPMSYSTEM WHERE DTETIM >= '<<MINDTETIM>>'");
    collection->SetDefinitionParameters(&timed);
    EXPECT_EQ(timed.GetParameterValue("<<MINDTETIM>>"), "2026-01-05-10.00.00.000000");
    EXPECT_EQ(timed.m_strCategoryVersionSQL, " AND (SQRYVER IS NULL OR SQRYVER = 0)");
    EXPECT_EQ(timed.GetMemberName(), "Q123000001");
}

TEST_F(CollectionMenuTest, UserDefinedGraphsGetTheirRangesIdsAndNoneGivesNoSubmenu)
{
    std::vector<CReportCatalogFilter> lookups;
    const auto graphs = [&lookups](CReportCatalogFilter filter)
    {
        lookups.push_back(filter);
        auto list = std::make_shared<CReportCatalogList>();
        for (const char* id : {"12", "9001"})
        {
            auto entry = std::make_unique<CReportCatalogEntry>();
            entry->m_strGraphID = id;
            entry->m_strAltID = "0";
            entry->m_strTitle = CString("Graph ") + id + " over <<TIMERANGEDESC>>";
            list->push_back(std::move(entry));
        }
        return CReportCatalogListPtr(list);
    };
    ReportCatalogGetters getters;
    getters.graphs = graphs;
    getters.reports = [&lookups](CReportCatalogFilter filter)
    {
        lookups.push_back(filter);
        return std::make_shared<const CReportCatalogList>();
    };
    SetReportCatalogGetters(getters);
    collection->m_strTimeRangeGroup = "Hourly";
    CMenu menu;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING, 32863, "Explore");
    menu.AppendMenu(MF_STRING, 32778, "Properties...");
    collection->BuildUserDefinedMenu(&menu, collection.get(), FALSE, TRUE);
    collection->BuildUserDefinedMenu(&menu, collection.get(), FALSE, FALSE);
    SetReportCatalogGetters({});
    EXPECT_EQ(Texts(menu), (std::vector<CString>{"Explore", "Properties...", "User defined graphs"}));
    CMenu* submenu = menu.GetSubMenu(2);
    ASSERT_NE(submenu, nullptr);
    ASSERT_EQ(submenu->GetMenuItemCount(), 1) << "graph 9001 would leave the range";
    EXPECT_EQ(submenu->GetMenuItemID(0), 27012u);
    EXPECT_EQ(MenuItemText(submenu, 0), "Graph 12 over Hourly");
    ASSERT_EQ(lookups.size(), 2u);
    EXPECT_EQ(lookups[0].m_strCategory, "SUM");
    EXPECT_EQ(lookups[1].m_strCategory, "DTL");
    EXPECT_TRUE(lookups[0].m_strVersionCondition.IsEmpty());
}
