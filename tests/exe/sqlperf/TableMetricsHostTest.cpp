// The table-metrics tree on the demo host (seed 1): from "Jovane for Halvos" to a library's
// tables with the host's counters, a table's members with their report entries, and the
// storage-preference and delete commands the host then shows.
#include "PlanCacheHostSuite.h"

#include "FolderPlanCache.h"
#include "FolderSQCol.h"
#include "FolderSQHalvosServices.h"
#include "FolderSQSection.h"
#include "FolderSection.h"
#include "PumpUntil.h"
#include "RemoteDBCommand.h"
#include "SQLServicesDataDefinition.h"
#include "FolderSQLib.h"
#include "FolderSQMember.h"
#include "FolderSQSubRoot.h"
#include "FolderSQTable.h"
#include "FolderSQLViewable.h"
#include "FolderReportIds.h"
#include "Bookmarks.h"
#include "PopupChooser.h"
#include "CodeLookups.h"
#include "RemoteCommand.h"
#include "RemoteCommandQueue.h"
#include "TableMetricsStatements.h"
#include "TableMetricsIds.h"
#include "TextHelpers.h"
#include "Util.h"
#include "VantrelPreferences.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>

namespace
{
class TableMetricsHostTest : public PlanCacheHostSuite
{
protected:
    void SetUp() override
    {
        PlanCacheHostSuite::SetUp();
        // The program's remote-command queue, as its start installs it.
        CRemoteCommandQueue::Install();
        m_root = std::make_unique<CFolderPlanCache>(nullptr, CString());
        m_root->SetSystemName(kSystem, CString());
        m_root->SetOwnerWindow(m_window.get());
    }
    void TearDown() override
    {
        PumpUntil([] { return !CRemoteCommand::m_bRunning; }, 60000);
        CRemoteCommandQueue::Install().Clear();
        m_library.reset();
        m_util.reset();
        m_root.reset();
        CVantrelPreferences::SetString("LimitCollections2", "5000", TRUE);
        PlanCacheHostSuite::TearDown();
    }
    CFolder* ChildNamed(CFolder& parent, const CString& prefix)
    {
        for (int i = 0; i < parent.GetChildCount(); ++i)
            if (parent.GetChild(i)->GetValue(0).Left(prefix.GetLength()) == prefix)
                return parent.GetChild(i);
        return nullptr;
    }
    // The library's folder as the library list makes it, its tables listed on the host.
    std::map<CString, CFolderSQTable*> Tables(const CString& library)
    {
        m_library = std::make_unique<CFolderSQLib>(m_root.get(), LibraryListEntry(library));
        m_library->SetOwnerWindow(m_window.get());
        m_util = std::make_unique<CUtil>(kSystem, TableMetricsIds::kComponentType, m_window.get());
        m_library->m_pUtil = m_util.get();
        m_library->Populate();
        std::map<CString, CFolderSQTable*> tables;
        for (int i = 0; i < m_library->GetChildCount(); ++i)
            if (auto* table = dynamic_cast<CFolderSQTable*>(m_library->GetChild(i)))
                tables[table->GetTableName()] = table;
        return tables;
    }
    // Runs the SQL queue until every statement has its outcome.
    static void DrainSql()
    {
        CRemoteDBCommand::StartThread();
        PumpUntil(
            []
            {
                if (CRemoteDBCommand::m_bRunning || CRemoteDBCommand::GetCommandCount() == 0)
                    return false;
                for (int i = 0; i < CRemoteDBCommand::GetCommandCount(); ++i)
                    if (CRemoteDBCommand::GetCommandInfoAt(i).m_strCompleted.IsEmpty())
                        return false;
                return true;
            },
            60000);
    }
    // The section names of the folder's catalogue list.
    static std::vector<CString> SectionNames(CFolder& folder)
    {
        folder.Populate();
        std::vector<CString> names;
        for (int i = 0; i < folder.GetChildCount(); ++i)
            names.push_back(folder.GetChild(i)->GetValue(0));
        return names;
    }
    // Runs the queued host commands; each must succeed.
    void RunQueue()
    {
        const int last = CRemoteCommand::GetCommandCount() - 1;
        ASSERT_GE(last, 0);
        CRemoteCommand::StartThread(FALSE);
        ASSERT_TRUE(PumpUntil(
            [last]
            { return !CRemoteCommand::m_bRunning && !CRemoteCommand::GetCommandInfoAt(last).m_strCompleted.IsEmpty(); },
            60000));
        for (int i = 0; i <= last; ++i)
            EXPECT_EQ(CRemoteCommand::GetCommandInfoAt(i).m_bSucceeded, 1)
                << CRemoteCommand::GetCommandInfoAt(i).m_strCommand << ": "
                << CRemoteCommand::GetCommandInfoAt(i).m_strErrorText;
    }
    std::unique_ptr<CFolderPlanCache> m_root;
    std::unique_ptr<CFolderSQLib> m_library;
    std::unique_ptr<CUtil> m_util;
};
} // namespace


TEST_F(TableMetricsHostTest, TheHostsDatabaseSideLeadsToTheLibraryList)
{
    m_root->Populate();
    // The host's database side is a child of the host explorer's root.
    CFolder* explorer = ChildNamed(*m_root, "Halvos Explorer");
    ASSERT_NE(explorer, nullptr);
    explorer->Populate();
    CFolder* halvos = ChildNamed(*explorer, "Jovane for Halvos");
    ASSERT_NE(halvos, nullptr);
    EXPECT_EQ(halvos->GetFolderType(), TableMetricsIds::kHalvosType);
    EXPECT_EQ(halvos->GetDocument().m_strComponentCode, "SQ");
    EXPECT_EQ(halvos->GetMenuId(), 5168u);
    halvos->Populate();
    // The SQL services and the index advisor, then the table metrics.
    ASSERT_EQ(halvos->GetChildCount(), 3);
    EXPECT_EQ(halvos->GetChild(0)->GetFolderType(), TableMetricsIds::kServicesType);
    EXPECT_EQ(halvos->GetChild(1)->GetFolderType(), TableMetricsIds::kAdvisorType);
    EXPECT_EQ(halvos->GetChild(0)->GetMenuId(), 4958u);
    EXPECT_EQ(halvos->GetChild(1)->GetMenuId(), 5269u);
    CFolder* metrics = halvos->GetChild(2);
    EXPECT_EQ(metrics->GetValue(0), "Table Metrics");
    EXPECT_EQ(metrics->GetFolderType(), TableMetricsIds::kTableMetricsType);
    EXPECT_EQ(metrics->GetMenuId(), 4958u);
    metrics->Populate();
    ASSERT_EQ(metrics->GetChildCount(), 3);
    EXPECT_EQ(metrics->GetChild(1)->GetFolderType(), TableMetricsIds::kTableStatisticsType);
    EXPECT_EQ(metrics->GetChild(2)->GetFolderType(), TableMetricsIds::kMemberStatisticsType);
    EXPECT_EQ(metrics->GetChild(1)->GetValue(0), "Table statistics");
    EXPECT_EQ(metrics->GetChild(2)->GetMenuId(), 1399u);
    CFolder* libraries = metrics->GetChild(0);
    EXPECT_EQ(libraries->GetValue(0).Left(9), "Libraries");
    EXPECT_EQ(libraries->GetValue(1), "All schemas, tables and members on the system with metrics since the last IPL ");
    EXPECT_EQ(libraries->GetMenuId(), 5167u);
    EXPECT_EQ(libraries->GetDocument().m_iComponentType, 13u);
    auto* list = dynamic_cast<CFolderSQSubRoot*>(libraries);
    ASSERT_NE(list, nullptr);
    // The list's rows are the table-metrics library folders.
    LibraryListEntry row("APPDATA");
    std::unique_ptr<CFolder> library(list->CreateLibraryFolder(row));
    ASSERT_NE(dynamic_cast<CFolderSQLib*>(library.get()), nullptr);
    EXPECT_EQ(library->GetMenuId(), 5166u);
}

TEST_F(TableMetricsHostTest, ALibrarysTablesCarryTheHostsCountersBusiestFirst)
{
    const auto tables = Tables("APPDATA");
    ASSERT_EQ(m_library->GetChildCount(), 4) << Logged().right(2000).toStdString();
    // By random reads: the two-member history, the customers, the items, the empty archive.
    const char* order[] = {"ORDHIST", "CUSTOMER", "ITEMS", "ARCHIVE"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(dynamic_cast<CFolderSQTable*>(m_library->GetChild(i))->GetTableName(), order[i]);

    const LookupRows stats = Query("SELECT TABLE_NAME, NUMBER_PARTITIONS, NUMBER_ROWS, RANDOM_READS, LOGICAL_READS, "
                                   "OPEN_OPERATIONS, INSERT_OPERATIONS FROM QSYS2/SYSTABLESTAT WHERE "
                                   "SYSTEM_TABLE_SCHEMA = 'APPDATA'");
    ASSERT_EQ(stats.rows.size(), 4u);
    for (size_t r = 0; r < stats.rows.size(); ++r)
    {
        const CString name = CString(stats.Value(r, "TABLE_NAME")).Trim();
        ASSERT_TRUE(tables.count(name)) << name.GetString();
        for (const char* column :
             {"NUMBER_PARTITIONS", "NUMBER_ROWS", "RANDOM_READS", "LOGICAL_READS", "OPEN_OPERATIONS", "INSERT_OPERATIONS"})
            EXPECT_EQ(tables.at(name)->GetValueByName(column), CString(stats.Value(r, column)).Trim())
                << name.GetString() << " " << column;
    }
    EXPECT_EQ(tables.at("ORDHIST")->GetValueByName("NUMBER_PARTITIONS"), "2");

    // The item master prefers solid-state units: all its space is there.
    const CFolderSQTable* items = tables.at("ITEMS");
    EXPECT_EQ(items->GetRow()[23].Left(3), "100") << items->GetRow()[23].GetString();
    EXPECT_EQ(items->GetRow()[25], "0");
    EXPECT_EQ(items->GetRow()[24], Value("SELECT SUM(UNIT_SPACE_USED) AS S FROM QSYS2/SYSPARTITIONDISK WHERE "
                                         "SYSTEM_TABLE_SCHEMA = 'APPDATA' AND TABLE_NAME = 'ITEMS' AND UNIT_TYPE = 1",
                                         "S"));
    EXPECT_EQ(tables.at("CUSTOMER")->GetRow()[23].Left(1), "0");
    // The empty archive uses no space: listed, without a share.
    const CFolderSQTable* archive = tables.at("ARCHIVE");
    EXPECT_EQ(archive->GetRow()[24], "0");
    EXPECT_EQ(archive->GetRow()[25], "0");
    EXPECT_EQ(archive->GetRow()[23], "");
    // Without the NULLIF the host refuses the zero divisor, and with it the whole list.
    CString unwrapped = TableMetricsStatements::LibraryTables("APPDATA");
    unwrapped.Replace("NULLIF(SSD_SPACEUSED + NONSSD_SPACEUSED, 0)", "(SSD_SPACEUSED + NONSSD_SPACEUSED)");
    LookupRows refused;
    EXPECT_FALSE(RunLookupQueryOnDataManager(kSystem, unwrapped, {}, 100, m_window.get(), refused));
}

TEST_F(TableMetricsHostTest, TheLimitKeepsTheBusiestTablesAndAnUnknownLibraryListsNone)
{
    CVantrelPreferences::SetString("LimitCollections2", "2", TRUE);
    auto tables = Tables("APPDATA");
    ASSERT_EQ(m_library->GetChildCount(), 2);
    EXPECT_TRUE(tables.count("ORDHIST") && tables.count("CUSTOMER"));
    // A limit that is no number lists the library whole, its name unmarked.
    CVantrelPreferences::SetString("LimitCollections2", "many", TRUE);
    tables = Tables("APPDATA");
    EXPECT_EQ(m_library->GetChildCount(), 4);
    EXPECT_EQ(m_library->GetValue(0).Find("only)"), -1) << m_library->GetValue(0).GetString();
    CVantrelPreferences::SetString("LimitCollections2", "5000", TRUE);
    // A name with an apostrophe stays a literal.
    tables = Tables("APP'DATA");
    EXPECT_EQ(m_library->GetChildCount(), 0);
}

TEST_F(TableMetricsHostTest, ATablesMembersCarryTheirCountersAndAReportOverTheTable)
{
    auto tables = Tables("APPDATA");
    ASSERT_TRUE(tables.count("ORDHIST"));
    CFolderSQTable* history = tables.at("ORDHIST");
    history->Populate();
    ASSERT_EQ(history->GetChildCount(), 2) << Logged().right(2000).toStdString();
    auto* first = dynamic_cast<CFolderSQMember*>(history->GetChild(0));
    auto* second = dynamic_cast<CFolderSQMember*>(history->GetChild(1));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->GetValue(0), "Y2025");
    EXPECT_EQ(second->GetValue(0), "Y2026");
    EXPECT_EQ(first->GetFolderType(), TableMetricsIds::kMemberType);
    EXPECT_EQ(first->GetMenuId(), 5200u);
    EXPECT_EQ(first->GetValueByName("RANDOM_READS"),
              Value("SELECT RANDOM_READS FROM QSYS2/SYSPARTITIONSTAT WHERE TABLE_SCHEMA = 'APPDATA' AND TABLE_NAME = "
                    "'ORDHIST' AND TABLE_PARTITION = 'Y2025'",
                    "RANDOM_READS"));
    EXPECT_EQ(first->GetValueByName("NUMBER_ROWS"), "60");
    const CReportCatalogEntry& entry = first->GetEntry();
    EXPECT_EQ(entry.m_strReportCategory, "SUM");
    EXPECT_EQ(entry.m_strFile, "ORDHIST");
    EXPECT_EQ(entry.m_strFileLibrary, "APPDATA");
    EXPECT_EQ(entry.m_strMember, "Y2025");
    EXPECT_EQ(entry.m_strSQL, "SELECT * FROM APPDATA/ORDHIST");
}

TEST_F(TableMetricsHostTest, StoragePreferenceAndDeleteCommandsChangeWhatTheHostShows)
{
    auto tables = Tables("APPDATA");
    ASSERT_EQ(tables.size(), 4u);
    // Three tables to solid-state units: three commands, and the host's disk rows follow.
    for (const char* name : {"CUSTOMER", "ORDHIST", "ARCHIVE"})
        tables.at(name)->SetStoragePreference("*SSD");
    ASSERT_EQ(CRemoteCommand::GetCommandCount(), 3);
    EXPECT_EQ(CRemoteCommand::GetCommandInfoAt(0).m_strCommand, "QSYS/CHGPF FILE(APPDATA/CUSTOMER) UNIT(*SSD)");
    EXPECT_EQ(CRemoteCommand::GetCommandInfoAt(0).m_strExpectedResult, "Storage preference changed");
    RunQueue();
    EXPECT_EQ(Value("SELECT COUNT(*) AS N FROM QSYS2/SYSPARTITIONDISK WHERE SYSTEM_TABLE_SCHEMA = 'APPDATA' AND "
                    "TABLE_NAME IN ('CUSTOMER', 'ORDHIST', 'ARCHIVE') AND UNIT_TYPE <> 1",
                    "N"),
              "0");
    tables = Tables("APPDATA");
    EXPECT_EQ(tables.at("CUSTOMER")->GetRow()[23].Left(3), "100");

    // A member back to any unit, one removed, then the archive table deleted.
    CFolderSQTable* history = tables.at("ORDHIST");
    history->Populate();
    ASSERT_EQ(history->GetChildCount(), 2);
    CRemoteCommandQueue::Install().Clear();
    dynamic_cast<CFolderSQMember*>(history->GetChild(0))->SetStoragePreference("*ANY");
    EXPECT_EQ(history->GetChild(1)->Delete(), TRUE);
    EXPECT_EQ(tables.at("ARCHIVE")->Delete(), TRUE);
    EXPECT_EQ(CRemoteCommand::GetCommandInfoAt(0).m_strCommand,
              "QSYS/CHGPFM FILE(APPDATA/ORDHIST) MBR(Y2025) UNIT(*ANY)");
    EXPECT_EQ(CRemoteCommand::GetCommandInfoAt(1).m_strCommand, "QSYS/RMVM FILE(APPDATA/ORDHIST) MBR(Y2026)");
    EXPECT_EQ(CRemoteCommand::GetCommandInfoAt(2).m_strCommand, "QSYS/DLTF FILE(APPDATA/ARCHIVE) RMVCST(*REMOVE)");
    RunQueue();
    EXPECT_EQ(Value("SELECT UNIT_TYPE FROM QSYS2/SYSPARTITIONDISK WHERE SYSTEM_TABLE_SCHEMA = 'APPDATA' AND "
                    "TABLE_NAME = 'ORDHIST' AND TABLE_PARTITION = 'Y2025'",
                    "UNIT_TYPE"),
              "0");
    tables = Tables("APPDATA");
    EXPECT_EQ(tables.size(), 3u);
    EXPECT_EQ(tables.count("ARCHIVE"), 0u);
    EXPECT_EQ(tables.at("ORDHIST")->GetValueByName("NUMBER_PARTITIONS"), "1");
}

TEST_F(TableMetricsHostTest, TheServicesAndAdvisorFoldersListTheirOwnVersionsAndTheAdvisorIsClearedByLibrary)
{
    CFolderSQHalvosServices services(m_root.get(), TableMetricsIds::kServicesType);
    CFolderSQHalvosServices advisor(m_root.get(), TableMetricsIds::kAdvisorType);
    EXPECT_EQ(services.GetReportVersionFilter(), " AND (SQRYVER IS NULL OR SQRYVER IN(50))");
    EXPECT_EQ(advisor.GetReportVersionFilter(), " AND (SQRYVER IS NULL OR SQRYVER IN(40))");
    const std::vector<CString> serviceSections = SectionNames(services);
    const std::vector<CString> advisorSections = SectionNames(advisor);
    EXPECT_NE(std::find(serviceSections.begin(), serviceSections.end(), "PTF information"), serviceSections.end());
    EXPECT_EQ(std::find(serviceSections.begin(), serviceSections.end(), "Advised indexes"), serviceSections.end());
    EXPECT_EQ(advisorSections, std::vector<CString>{"Advised indexes"});
    // Each section lists its reports.
    const std::map<CString, std::vector<CString>> reports = {
        {"PTF information", {"PTFs of the system", "PTF groups of the system"}},
        {"Library information", {"Libraries of the system", "Schemas of the system"}},
        {"Work management", {"Active jobs"}},
        {"Output queues", {"Job logs of ended jobs", "Spooled files in QPRINT"}}};
    for (const auto& [section, names] : reports)
    {
        int found = 0;
        for (int i = 0; i < services.GetChildCount(); ++i)
            if (services.GetChild(i)->GetValue(0) == section)
            {
                ++found;
                EXPECT_EQ(SectionNames(*services.GetChild(i)), names) << section.GetString();
            }
        EXPECT_EQ(found, 1) << section.GetString();
    }
    // Their reports open over the SQL-services definition.
    std::unique_ptr<CVantrelQueryDefinition> definition(services.CreateDefinition());
    EXPECT_NE(dynamic_cast<CSQLServicesDataDefinition*>(definition.get()), nullptr);
    EXPECT_EQ(definition->m_iComponentType, TableMetricsIds::kComponentType);
    ASSERT_EQ(advisor.GetChildCount(), 1);
    EXPECT_EQ(SectionNames(*advisor.GetChild(0)),
              (std::vector<CString>{"Advised indexes", "Advised indexes by library"}));

    // The library is trimmed, upper-cased and a literal.
    EXPECT_EQ(CFolderSQHalvosServices::ClearStatement(""), "delete from qsys2/sysixadv ");
    EXPECT_EQ(CFolderSQHalvosServices::ClearStatement(" qusrsys "),
              "delete from qsys2/sysixadv  WHERE TABLE_SCHEMA = 'QUSRSYS'");
    EXPECT_EQ(CFolderSQHalvosServices::ClearStatement("a'b"), "delete from qsys2/sysixadv  WHERE TABLE_SCHEMA = 'A''B'");

    const CString count = "SELECT COUNT(*) AS N FROM QSYS2/SYSIXADV";
    const int before = TextToInt(Value(count, "N"));
    const int others = TextToInt(Value(count + " WHERE TABLE_SCHEMA <> 'QUSRSYS'", "N"));
    ASSERT_GT(others, 0);
    ASSERT_GT(before, others);
    advisor.SetSystemName(kSystem, CString());
    advisor.ClearAdvisedIndexes("qusrsys");
    DrainSql();
    EXPECT_EQ(CRemoteDBCommand::GetCommandInfoAt(0).m_strExpectedResult, "Table updated successfully");
    EXPECT_EQ(Value(count, "N"), CString::Formatted("%d", others));
    CRemoteDBCommand::Clear();
    advisor.ClearAdvisedIndexes("");
    DrainSql();
    EXPECT_EQ(Value(count, "N"), "0");
    CRemoteDBCommand::Clear();
}

// A file's report menu from the main window's report menu: its "Open table", the bookmarks
// of its component on top and the caller's command as the default.
TEST_F(TableMetricsHostTest, AnSqlViewableFilesMenuOffersItsComponentsBookmarksAndTheGivenDefault)
{
    struct RestoreFolder
    {
        CString saved = CVantrelPreferences::GetString("BookmarkAppData", "");
        ~RestoreFolder()
        {
            CVantrelPreferences::SetString("BookmarkAppData", saved, TRUE);
            ReloadBookmarks(CString());
        }
    } restore;
    QTemporaryDir bookmarks;
    ASSERT_TRUE(bookmarks.isValid());
    CVantrelPreferences::SetString("BookmarkAppData", bookmarks.path(), TRUE);
    CFolderSQLViewable file(m_root.get(), "APPDATA", "ITEMS", "ITEMS");
    CString title;
    file.GetViewInfo(title);
    ASSERT_GT(title.Find(" - "), 0) << title.GetString();
    const CString component = title.Left(title.Find(" - "));
    for (const CString& name : {component + " - Items table", CString("Job waits - Elsewhere")})
    {
        QFile entry(bookmarks.path() + "/Bookmark_" + name.Q() + ".txt");
        ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
        entry.write("vantrel:///viewinfo1[type=CFolder,id=1]");
    }
    ReloadBookmarks(CString());

    PopupItemStates states;
    ChooseFromNextPopup(1, &states);
    file.BuildPopupMenu(m_window.get(), TRUE, ID_SECTION_OPEN_TABLES);
    // Offered from menu 5239 (the asking view enables it; the main window has no handler).
    EXPECT_EQ(states.enabled.count(ID_SECTION_OPEN_TABLES), 1u);
    EXPECT_EQ(states.defaultItem, ID_SECTION_OPEN_TABLES);
    // One bookmark of the file's component; the other component's is not offered.
    int offered = 0;
    for (const auto& item : states.enabled)
        offered += item.first >= ID_BOOKMARK_FIRST && item.first <= ID_BOOKMARK_LAST ? 1 : 0;
    EXPECT_EQ(offered, 1);
}

TEST_F(TableMetricsHostTest, SnapshotCollectionsOfferTheirVersionsAndSections)
{
    auto snapshots = [this](int type)
    {
        auto list = std::make_unique<CFolderSQSubRoot>(m_root.get(), type);
        list->SetOwnerWindow(m_window.get());
        list->Populate();
        std::map<CString, CFolderSQCol*> found;
        for (int i = 0; i < list->GetChildCount(); ++i)
            if (auto* collection = dynamic_cast<CFolderSQCol*>(list->GetChild(i)))
                found[collection->m_strCollectionName] = collection;
        return std::make_pair(std::move(list), found);
    };
    auto [tableList, tables] = snapshots(TableMetricsIds::kTableStatisticsType);
    ASSERT_EQ(tables.size(), 2u) << Logged().right(2000).toStdString();
    ASSERT_TRUE(tables.count("MONDAY") && tables.count("TUESDAY"));
    EXPECT_EQ(tables["MONDAY"]->GetValue(1), "TBLSTATS");
    EXPECT_EQ(tables["MONDAY"]->GetFolderType(), TableMetricsIds::kTableSnapshotType);
    EXPECT_EQ(tables["MONDAY"]->GetReportVersionFilter(), " AND (SQRYVER IS NULL OR SQRYVER IN(0, 1))");
    EXPECT_EQ(tables["TUESDAY"]->GetReportVersionFilter(), " AND (SQRYVER IS NULL OR SQRYVER IN(0))");
    auto [memberList, members] = snapshots(TableMetricsIds::kMemberStatisticsType);
    ASSERT_EQ(members.size(), 1u);
    EXPECT_EQ(members["MONDAY"]->GetFolderType(), TableMetricsIds::kMemberSnapshotType);
    EXPECT_EQ(members["MONDAY"]->GetReportVersionFilter(), " AND (SQRYVER IS NULL OR SQRYVER IN(10, 11))");
    EXPECT_EQ(members["MONDAY"]->GetDeleteRoutine(), "QZKMMBDLT");
    EXPECT_EQ(tables["MONDAY"]->GetDeleteRoutine(), "QZKMTBDLT");
    CFolderSQCol library(m_root.get(), "Library reports");
    EXPECT_EQ(library.GetReportVersionFilter(), " AND (SQRYVER IS NULL OR SQRYVER IN(999))");

    // The sections: MONDAY offers the snapshot and the changes, TUESDAY the snapshot only.
    const std::vector<CString> monday = SectionNames(*tables["MONDAY"]);
    const std::vector<CString> tuesday = SectionNames(*tables["TUESDAY"]);
    EXPECT_NE(std::find(monday.begin(), monday.end(), "Table changes"), monday.end());
    EXPECT_NE(std::find(tuesday.begin(), tuesday.end(), "Table snapshot"), tuesday.end());
    EXPECT_EQ(std::find(tuesday.begin(), tuesday.end(), "Table changes"), tuesday.end());
    EXPECT_EQ(std::find(tuesday.begin(), tuesday.end(), "Member snapshot"), tuesday.end());
    EXPECT_EQ(CFolderSQSection::TablesCondition(0, "MONDAY"),
              "table_name IN('QAZKMDBTB_MONDAY', 'QAZKMDBTBSNAP_MONDAY') ");
    EXPECT_EQ(CFolderSQSection::TablesCondition(5, "MONDAY"), "");

    // A snapshot table without "_" is a collection of its whole name, without changes.
    ASSERT_TRUE(Execute("CREATE TABLE TBLSTATS/QAZKMDBTBSNAPX (TABLE_NAME VARCHAR(128))"));
    auto [otherList, others] = snapshots(TableMetricsIds::kTableStatisticsType);
    EXPECT_TRUE(Execute("DROP TABLE TBLSTATS/QAZKMDBTBSNAPX"));
    ASSERT_EQ(others.size(), 3u);
    ASSERT_EQ(others.count("QAZKMDBTBSNAPX"), 1u);
    EXPECT_EQ(others["QAZKMDBTBSNAPX"]->GetValue(1), "TBLSTATS");
    EXPECT_EQ(others["QAZKMDBTBSNAPX"]->GetReportVersionFilter(), " AND (SQRYVER IS NULL OR SQRYVER IN(0))");
}

// Last in the suite: it drops the demo's MONDAY collections the tests above read.
TEST_F(TableMetricsHostTest, DeletingASnapshotCollectionDropsItsSnapshotAndDeltaTablesOnTheHost)
{
    auto collection = [this](int type, std::unique_ptr<CFolderSQSubRoot>& list) -> CFolderSQCol*
    {
        list = std::make_unique<CFolderSQSubRoot>(m_root.get(), type);
        list->SetOwnerWindow(m_window.get());
        list->Populate();
        for (int i = 0; i < list->GetChildCount(); ++i)
            if (auto* found = dynamic_cast<CFolderSQCol*>(list->GetChild(i)); found && found->m_strCollectionName == "MONDAY")
                return found;
        return nullptr;
    };
    auto count = [this](const char* pattern)
    {
        return Value(CString("SELECT COUNT(*) AS N FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'TBLSTATS' AND "
                             "TABLE_NAME LIKE '") + pattern + "'",
                     "N");
    };
    struct Case
    {
        int type;
        const char* routine;
        const char* tables;
    };
    for (const Case& c : {Case{TableMetricsIds::kTableStatisticsType, "QZKMTBDLT", "QAZKMDBTB%MONDAY"},
                          Case{TableMetricsIds::kMemberStatisticsType, "QZKMMBDLT", "QAZKMDBMB%MONDAY"}})
    {
        SCOPED_TRACE(c.routine);
        ASSERT_EQ(count(c.tables), "2");
        std::unique_ptr<CFolderSQSubRoot> list;
        CFolderSQCol* monday = collection(c.type, list);
        ASSERT_NE(monday, nullptr);
        EXPECT_EQ(monday->Delete(), TRUE);
        // The snapshot and its delta are gone, and so is the collection from the list.
        EXPECT_EQ(count(c.tables), "0") << Logged().right(2000).toStdString();
        EXPECT_EQ(collection(c.type, list), nullptr);
        EXPECT_TRUE(Logged().contains("Deleted collection 'TBLSTATS/MONDAY' successfully."));
    }
    EXPECT_EQ(count("QAZKMDBTBSNAP_TUESDAY"), "1");
    // A collection the library does not hold is the routine's error.
    EXPECT_FALSE(Execute("CALL QZKMGUI/QZKMTBDLT('TBLSTATS', 'MONDAY')"));
    EXPECT_FALSE(Execute("CALL QZKMGUI/QZKMMBDLT('NOSUCHLIB', 'TUESDAY')"));
}

namespace
{
// The host answers the list's statement in time quadratic in its tables: with 10,001 more,
// minutes in a plain build and far more under the address sanitizer, which runs the case
// without them and skips it.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

// The demo host with 10,001 more table snapshots in TBLSNAPS, changed a minute apart.
class TableSnapshotLimitHostTest : public PlanCacheHostSuite
{
protected:
    static constexpr int kGenerated = 10001;
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 1;
        options.demoSnapshotTables = kSanitized ? 0 : kGenerated;
        StartHost(options);
    }
};
} // namespace

TEST_F(TableSnapshotLimitHostTest, MoreThanTheListsRowsListsTheMostRecentlyChangedSnapshots)
{
    if (kSanitized)
        GTEST_SKIP() << "the host's answer takes too long under the address sanitizer";
    CFolderPlanCache root(nullptr, CString());
    root.SetSystemName(kSystem, CString());
    root.SetOwnerWindow(m_window.get());
    CFolderSQSubRoot list(&root, TableMetricsIds::kTableStatisticsType);
    list.SetOwnerWindow(m_window.get());
    list.Populate();
    std::set<CString> listed;
    CString previous;
    bool newestFirst = true;
    for (int i = 0; i < list.GetChildCount(); ++i)
        if (auto* collection = dynamic_cast<CFolderSQCol*>(list.GetChild(i)))
        {
            listed.insert(collection->m_strCollectionLib + "/" + collection->m_strCollectionName);
            const CString changed = collection->GetValue(2);
            newestFirst = newestFirst && (previous.IsEmpty() || changed <= previous);
            previous = changed;
        }
    ASSERT_EQ(list.GetChildCount(), TableMetricsIds::kSnapshotListRows) << Logged().right(2000).toStdString();
    EXPECT_EQ(listed.size(), static_cast<size_t>(TableMetricsIds::kSnapshotListRows));
    EXPECT_TRUE(newestFirst);
    // TBLSTATS' two, made with the host, are newer than every generated one; of the
    // generated, the oldest three are the ones left out.
    EXPECT_TRUE(listed.count("TBLSTATS/MONDAY") && listed.count("TBLSTATS/TUESDAY"));
    for (const char* name : {"S00001", "S00002", "S00003"})
        EXPECT_EQ(listed.count(CString("TBLSNAPS/") + name), 0u) << name;
    for (const char* name : {"S00004", "S05000", "S10001"})
        EXPECT_EQ(listed.count(CString("TBLSNAPS/") + name), 1u) << name;
}
