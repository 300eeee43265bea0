// The explorer's system folder on the real main window and the demo host, by real events:
// Zyvanth → Halvos Explorer → System lists the host's pools and disk units as the host's
// storage holds them; selected unit rows, and on a host before the release that lists units
// selected pool rows, open the disk collection wizard over them, whose Finish stores a
// definition of those units or pools on the host.
#include "HostObjectsUserPath.h"

#include "CButton.h"
#include "Disk.h"
#include "FolderASP.h"
#include "FolderASPs.h"
#include "FolderDiskUnit.h"
#include "FolderDiskUnits.h"
#include "FolderMemPool.h"
#include "FolderMemPools.h"
#include "FolderData.h"
#include "FolderSystem.h"
#include "FolderSystemStatus.h"
#include "HostedWizardSteps.h"
#include "QXStrWizData.h"
#include "QXStrWizFinish.h"
#include "QXStrWizSheet.h"
#include "QXStrWizWelcome.h"
#include "VantrelWizSheetView.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <algorithm>

namespace
{
constexpr UINT kNewDiskDefinition = 33184;
constexpr UINT kChangeDiskDefinition = 33257;
constexpr UINT kResetStatistics = 33293;

class SystemFolderUserPathTest : public HostObjectsUserPath
{
protected:
    void SetUp() override
    {
        HostObjectsUserPath::SetUp();
        InstallDisk();
        InstallWizSheetWindows();
        ASSERT_EQ(Control("usage TESTUSER QKVD_SERVICE_QUEXIL allowed"), "ok");
    }
    inline static const std::vector<QString> kSystemFolder = {"Zyvanth", "Halvos Explorer", "System"};
    void OpenSystemList(const QString& list)
    {
        OpenExplorerFolder(kSystemFolder.back(), true);
        ASSERT_FALSE(HasFatalFailure());
        std::vector<QString> path = kSystemFolder;
        path.push_back(list);
        Open(path, false);
    }
    // The value of the column in the list's row of that class named so.
    template <class Folder> CString RowValue(const CString& name, const CString& column)
    {
        const int row = RowNamed<Folder>(name);
        return row < 0 ? CString("missing")
                       : m_list->GetFolderArray()[static_cast<size_t>(row)]->GetValueByName(column);
    }
    // The two rows selected by click and Ctrl+click and the command chosen from the second's menu.
    template <class Folder> void ChooseOnTwoRows(const CString& first, const CString& second, UINT command)
    {
        const int one = RowNamed<Folder>(first);
        const int two = RowNamed<Folder>(second);
        ASSERT_GE(one, 0);
        ASSERT_GE(two, 0);
        ListRowMouse::ClickRow(m_list->GetListCtrl(), one);
        ListRowMouse::ClickRow(m_list->GetListCtrl(), two, Qt::ControlModifier);
        ASSERT_EQ(m_list->GetListCtrl().GetSelectedCount(), 2u);
        ChooseFromRowMenu(two, command);
    }
    // The row of that class named so double-clicked, again while the list it opens (its rows of
    // the child class) has not come, as a user does when a busy list refused the click.
    template <class Folder, class Child> void OpenRow(const CString& name)
    {
        const int row = RowNamed<Folder>(name);
        ASSERT_GE(row, 0);
        DoubleClickRow(row);
        int waited = 0;
        EXPECT_TRUE(PumpUntil(
            [&]
            {
                if (m_list->IsListBusy())
                    return false;
                for (CFolder* shown : m_list->GetFolderArray())
                    if (dynamic_cast<Child*>(shown))
                        return true;
                if (++waited % 100 == 0)
                    for (size_t i = 0; i < m_list->GetFolderArray().size(); ++i)
                        if (auto* again = dynamic_cast<Folder*>(m_list->GetFolderArray()[i]);
                            again && again->GetValue(0) == name)
                            DoubleClickRow(static_cast<int>(i));
                return false;
            },
            60000))
            << name.GetString() << " opened";
    }
    // The list's column headings, a wrapped caption on one line.
    QStringList Headings()
    {
        QStringList headings;
        CListCtrl& list = m_list->GetListCtrl();
        for (int column = 0; column < list.GetColumnCount(); ++column)
            headings << QString(list.GetColumnHeading(column).Q()).replace('\n', ' ');
        return headings;
    }
    // The first count headings, joined by " | ".
    std::string FirstHeadings(qsizetype count) { return Headings().mid(0, count).join(" | ").toStdString(); }
    // The list's cell of the row named so under the heading is the row's value of the field,
    // which the host gave it.
    void ExpectCellOfField(const CString& name, const QString& heading, const CString& field)
    {
        const int row = RowNamed<CFolder>(name);
        const int column = static_cast<int>(Headings().indexOf(heading));
        ASSERT_GE(row, 0);
        ASSERT_GE(column, 0) << heading.toStdString() << " in " << Headings().join(" | ").toStdString();
        const CString value = m_list->GetFolderArray()[static_cast<size_t>(row)]->GetValueByName(field);
        EXPECT_FALSE(value.IsEmpty()) << field.GetString();
        EXPECT_EQ(m_list->GetListCtrl().GetItemText(row, column).ToStdString(), value.ToStdString())
            << name.GetString() << " under " << heading.toStdString();
    }
    // After the host's clock has run on, Reset statistics on the system list's row of the list
    // makes the list's next listing count its elapsed seconds anew, and only that one: the
    // listing after it counts on. The clock moves far beyond where earlier tests left it.
    template <class List, class Row> void ExpectOneResetRestartsElapsedTime(const QString& list, const CString& row)
    {
        const auto elapsed = [&] { return std::atoi(RowValue<Row>(row, "ELAPSED_TIME").GetString()); };
        ASSERT_EQ(Control("clock 5000"), "ok");
        EXPECT_TRUE(RefreshedUntil([&] { return elapsed() >= 1000; })) << elapsed();

        Open(kSystemFolder, false);
        const int listRow = RowNamed<List>(CString(list));
        ASSERT_GE(listRow, 0);
        ListRowMouse::ClickRow(m_list->GetListCtrl(), listRow);
        ChooseFromRowMenu(listRow, kResetStatistics);
        ASSERT_FALSE(HasFatalFailure());
        OpenRow<List, Row>(CString(list));
        EXPECT_LT(elapsed(), 1000);

        ASSERT_EQ(Control("clock 7000"), "ok");
        EXPECT_TRUE(RefreshedUntil([&] { return elapsed() >= 1000; })) << elapsed();
        ASSERT_EQ(Control("clock 100"), "ok");
    }
    CQXStrWizSheet* HostedWizard() { return HostedWizardOf<CQXStrWizSheet>(*m_window); }
    // Next clicked until the Finish page shows, Finish clicked; the stored definition's command.
    CString FinishAndReadSaved(CQXStrWizSheet& sheet, const CString& name)
    {
        for (int step = 0; step < 6 && !dynamic_cast<CQXStrWizFinish*>(sheet.GetActivePage()); ++step)
        {
            ClickControl(sheet.GetButton(ID_WIZNEXT));
            PumpUntil([&] { return !dynamic_cast<CVantrelWizPage*>(sheet.GetActivePage())->IsBusy(); }, 30000);
        }
        if (!ShowingPage<CQXStrWizFinish>(sheet))
        {
            ADD_FAILURE() << "the Finish page shows";
            return CString();
        }
        ClickControl(sheet.GetButton(ID_WIZFINISH));
        EXPECT_TRUE(PumpUntil([&] { return HostedWizard() == nullptr; }, 60000)) << Logged().right(2000).toStdString();
        LookupRows rows;
        EXPECT_TRUE(RunLookupQueryOnDataManager(
            kSystem, "SELECT QXDFNCMD FROM QUSRSYS/QAPYQXDFN WHERE QXDFNNAME = " + SqlLiteral(name), {}, 10,
            m_window.get(), rows));
        return rows.rows.size() == 1 ? rows.Value(0, "QXDFNCMD") : CString("none stored");
    }
    // The wizard the command opened, on its welcome page.
    CQXStrWizSheet* OpenedWizard()
    {
        CQXStrWizSheet* sheet = nullptr;
        EXPECT_TRUE(PumpUntil([&] { return (sheet = HostedWizard()) != nullptr; }, 60000))
            << m_window->GetErrorText().GetString() << "\n"
            << Logged().right(3000).toStdString();
        if (sheet && !ShowingPage<CQXStrWizWelcome>(*sheet))
            ADD_FAILURE() << "the welcome page shows";
        return sheet;
    }
};

// A host before the release that lists disk units, for the pool rows that open the pool API's list.
class SystemFolderOldReleaseUserPathTest : public SystemFolderUserPathTest
{
protected:
    static void SetUpTestSuite() { StartDemoHostOfRelease("V7R2M0"); }
};
} // namespace

// The system folder lists its pools and its two disk-unit lists; the lists show the host's units
// as its storage holds them (the SSD list only the solid-state one), a pool row opens to its
// units, and two unit rows give the disk wizard a definition of those units, stored on the host.
TEST_F(SystemFolderUserPathTest, TheHostsUnitsAreListedAndTwoUnitRowsMakeADiskDefinitionOfThem)
{
    OpenSystemList("Disk units");
    ASSERT_FALSE(HasFatalFailure());
    QTreeWidgetItem* node = Find(kSystemFolder);
    ASSERT_NE(node, nullptr);
    QStringList children;
    for (int i = 0; i < node->childCount(); ++i)
        children << node->child(i)->text(0);
    EXPECT_EQ(children,
              QStringList({"Status", "Messages", "History log", "ASPs", "Disk units", "SSDs", "Memory pools", "User profiles"}));
    EXPECT_EQ(node->parent()->child(0), node) << "the system folder comes first";

    LookupRows host;
    ASSERT_TRUE(RunLookupQueryOnDataManager(kSystem,
                                            "SELECT UNIT_NUMBER FROM TABLE(QSYS2.SYSDISKSTAT()) X ORDER BY UNIT_NUMBER",
                                            {}, 100, m_window.get(), host));
    QStringList units;
    for (size_t i = 0; i < host.rows.size(); ++i)
        units << CString(host.Value(i, "UNIT_NUMBER")).Trim().Q();
    ASSERT_EQ(units, QStringList({"1", "2", "3", "4", "4001", "4002", "4003"}));
    EXPECT_EQ(RowNames<CFolderDiskUnit>(), units);
    EXPECT_EQ(RowValue<CFolderDiskUnit>("1", "SERIAL"), "0A-41C2F");
    EXPECT_EQ(RowValue<CFolderDiskUnit>("1", "MULTIPLE_PATH_UNIT"), "Yes");
    EXPECT_EQ(RowValue<CFolderDiskUnit>("1", "SSD"), "No");
    EXPECT_EQ(RowValue<CFolderDiskUnit>("4", "RESOURCE_STATUS"), "NOT OPERATIONAL");

    Open({"Zyvanth", "Halvos Explorer", "System", "SSDs"}, false);
    EXPECT_EQ(RowNames<CFolderDiskUnit>(), QStringList({"3"}));
    EXPECT_EQ(RowValue<CFolderDiskUnit>("3", "SSD"), "Yes");

    // The pools list; the system pool's row opens to the pool's units.
    Open({"Zyvanth", "Halvos Explorer", "System", "ASPs"}, false);
    EXPECT_EQ(RowNames<CFolderDiskUnits>(), QStringList({"1", "2", "33", "34"}));
    EXPECT_EQ(RowValue<CFolderDiskUnits>("1", "NUMBER_OF_DISK_UNITS"), "4");
    EXPECT_EQ(RowValue<CFolderDiskUnits>("1", "PCTPROT"), "75.00");
    OpenRow<CFolderDiskUnits, CFolderDiskUnit>("1");
    EXPECT_EQ(RowNames<CFolderDiskUnit>(), QStringList({"1", "2", "3", "4"}));

    Open({"Zyvanth", "Halvos Explorer", "System", "Disk units"}, false);
    ChooseOnTwoRows<CFolderDiskUnit>("1", "2", kNewDiskDefinition);
    ASSERT_FALSE(HasFatalFailure());
    CQXStrWizSheet* sheet = OpenedWizard();
    ASSERT_NE(sheet, nullptr);
    CQXStrWizData* data = sheet->GetQXData();
    EXPECT_TRUE(sheet->m_bDefinitionMode);
    EXPECT_EQ(data->m_strUnitList, "1, 2");
    EXPECT_EQ(data->m_nDiskUnitChoice, 1);
    EXPECT_EQ(data->m_strName, "DSK1_2");
    Run("QSYS/RMVQXDFN DFN(DSK1_2)");
    const CString saved = FinishAndReadSaved(*sheet, "DSK1_2");
    EXPECT_GE(saved.Find("DSKUNIT(1 2)"), 0) << saved.GetString();
    EXPECT_EQ(Run("QSYS/RMVQXDFN DFN(DSK1_2)"), 0);

    // A unit row's change opens the wizard of a new definition: a unit names no definition.
    const int unit = RowNamed<CFolderDiskUnit>("3");
    ASSERT_GE(unit, 0);
    ListRowMouse::ClickRow(m_list->GetListCtrl(), unit);
    ChooseFromRowMenu(unit, kChangeDiskDefinition);
    sheet = OpenedWizard();
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->m_bDefinitionMode);
    EXPECT_EQ(sheet->GetQXData()->m_nDiskUnitChoice, 0) << "all units, not the selected one";
    EXPECT_NE(sheet->GetQXData()->m_strName, "DSK3");
}

// The unit and pool lists are headed by their name column and their fields' captions, and a
// row's cell under a field's caption shows that field's value.
TEST_F(SystemFolderUserPathTest, TheUnitAndPoolListsAreHeadedByTheirColumnsCaptions)
{
    struct Case
    {
        QString list;
        QStringList firstHeadings;
        CString row;
        QString heading;
        CString column;
    };
    const QStringList units = {"Disk unit", "Size (GB)", "Percent used (%)", "Percent busy (%)"};
    const Case cases[] = {
        {"Disk units", units, "1", "Size (GB)", "SPACE"},
        {"SSDs", units, "3", "Percent used (%)", "PERCENT_USED"},
        {"ASPs",
         {"ASP", "Disk units", "Total size (GB)", "Percent used (%)"},
         "1",
         "Disk units",
         "NUMBER_OF_DISK_UNITS"},
    };
    OpenSystemList("Disk units");
    ASSERT_FALSE(HasFatalFailure());
    for (const Case& test : cases)
    {
        Open({"Zyvanth", "Halvos Explorer", "System", test.list}, false);
        ASSERT_FALSE(HasFatalFailure());
        ExpectCellOfField(test.row, test.heading, test.column);
        EXPECT_EQ(FirstHeadings(test.firstHeadings.size()), test.firstHeadings.join(" | ").toStdString())
            << test.list.toStdString();
    }
    // A pool's row opens its units under the units' headings.
    OpenRow<CFolderDiskUnits, CFolderDiskUnit>("1");
    EXPECT_EQ(FirstHeadings(units.size()), units.join(" | ").toStdString());
    ExpectCellOfField("2", "Percent used (%)", "PERCENT_USED");
}

// The disk units' elapsed seconds count from the list's last reset: after the host's clock has
// run on, Reset statistics on the system list's "Disk units" row makes its next list count anew.
TEST_F(SystemFolderUserPathTest, ResetStatisticsOnTheDiskUnitsRowCountsTheirElapsedTimeAnew)
{
    OpenSystemList("Disk units");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_GE(RowNamed<CFolderDiskUnit>("1"), 0);
    ASSERT_EQ(Control("clock 100"), "ok");
    const auto elapsed = [&] { return std::atoi(RowValue<CFolderDiskUnit>("1", "ELAPSED_TIME").GetString()); };
    EXPECT_TRUE(RefreshedUntil([&] { return elapsed() >= 100; })) << elapsed();

    Open(kSystemFolder, false);
    const int row = RowNamed<CFolderDiskUnits>("Disk units");
    ASSERT_GE(row, 0);
    ListRowMouse::ClickRow(m_list->GetListCtrl(), row);
    ChooseFromRowMenu(row, kResetStatistics);
    ASSERT_FALSE(HasFatalFailure());
    OpenRow<CFolderDiskUnits, CFolderDiskUnit>("Disk units");
    EXPECT_LT(elapsed(), 100);
}

// "System" → "Memory pools" lists the host's active pools by pool id with the threads its
// active jobs run in them; the inactive shared pool is left out. Reset statistics on the system
// list's "Memory pools" row restarts their elapsed seconds once: the listing after it counts on.
TEST_F(SystemFolderUserPathTest, MemoryPoolsListTheActivePoolsAndOneResetRestartsTheirStatisticsOnce)
{
    OpenSystemList("Memory pools");
    ASSERT_FALSE(HasFatalFailure());
    LookupRows host;
    ASSERT_TRUE(RunLookupQueryOnDataManager(
        kSystem, "SELECT SYSTEM_POOL_ID, STATUS, CURRENT_THREADS FROM TABLE(QSYS2.MEMORY_POOL()) X", {}, 100,
        m_window.get(), host));
    QStringList active;
    bool inactive = false;
    for (size_t i = 0; i < host.rows.size(); ++i)
        if (CString(host.Value(i, "STATUS")).Trim() == "ACTIVE")
            active << CString(host.Value(i, "SYSTEM_POOL_ID")).Trim().Q();
        else
            inactive = true;
    EXPECT_TRUE(inactive) << "the host has a pool that is not active";
    ASSERT_EQ(active, QStringList({"1", "2", "3", "4"}));
    EXPECT_EQ(RowNames<CFolderMemPool>(), active);
    EXPECT_EQ(RowValue<CFolderMemPool>("2", "POOL_NAME"), "*BASE");
    EXPECT_EQ(FirstHeadings(3), "Pool | Pool name | Size (MB)");

    // The base pool runs the threads of every active job that is not the system's.
    LookupRows jobs;
    ASSERT_TRUE(RunLookupQueryOnDataManager(
        kSystem, "SELECT SUM(THREAD_COUNT) AS N FROM TABLE(QSYS2.ACTIVE_JOB_INFO()) X WHERE MEMORY_POOL = '*BASE'", {},
        10, m_window.get(), jobs));
    // The count may hold the lookup's own server job, which the list did not see, or miss a
    // connection's job that ended in between.
    const int listed = std::atoi(RowValue<CFolderMemPool>("2", "CURRENT_THREADS").GetString());
    const int counted = std::atoi(CString(jobs.Value(0, "N")).Trim().GetString());
    EXPECT_GT(listed, 0);
    EXPECT_LE(std::abs(counted - listed), 1) << counted << " counted, " << listed << " listed";

    ExpectOneResetRestartsElapsedTime<CFolderMemPools, CFolderMemPool>("Memory pools", "1");
    EXPECT_NE(RowValue<CFolderMemPool>("2", "ELAPSED_TOTAL_FAULTS").Find('.'), -1);
}

// "System" → "Status" shows one row for the host, named by its system name, whose active jobs
// are the host's active jobs and whose machine facts are the host's; one Reset statistics on
// the system list's "Status" row restarts its elapsed seconds once.
TEST_F(SystemFolderUserPathTest, TheStatusRowIsTheHostsAndOneResetRestartsItsElapsedValuesOnce)
{
    OpenSystemList("Status");
    ASSERT_FALSE(HasFatalFailure());
    const QStringList rows = RowNames<CFolderData>();
    ASSERT_EQ(rows.size(), 1);
    const CString host = CString(rows.front());
    // Connections come and go while the row refreshes (the lookup's own among them).
    int active = -1;
    int threads = -1;
    const auto hostActive = [&](const char* column)
    {
        LookupRows jobs;
        if (!RunLookupQueryOnDataManager(kSystem,
                                         CString("SELECT ") + column + " AS N FROM TABLE(QSYS2.ACTIVE_JOB_INFO()) X",
                                         {}, 10, m_window.get(), jobs))
            return -1;
        return std::atoi(CString(jobs.Value(0, "N")).Trim().GetString());
    };
    // The lookup's own server job is counted by the host while the lookup runs and may be
    // gone, or not yet there, when the row is read: the two differ by that job at most. The
    // active threads are those of the active jobs, some of which run more than one.
    EXPECT_TRUE(RefreshedUntil(
        [&]
        {
            active = hostActive("COUNT(*)");
            threads = hostActive("SUM(THREAD_COUNT)");
            const int shown = std::atoi(RowValue<CFolderData>(host, "ACTIVE_JOBS_IN_SYSTEM").GetString());
            const int shownThreads = std::atoi(RowValue<CFolderData>(host, "ACTIVE_THREADS_IN_SYSTEM").GetString());
            return active > 0 && std::abs(shown - active) <= 1 && threads > active &&
                   std::abs(shownThreads - threads) <= 1;
        }))
        << RowValue<CFolderData>(host, "ACTIVE_JOBS_IN_SYSTEM").GetString() << " for " << active << ", "
        << RowValue<CFolderData>(host, "ACTIVE_THREADS_IN_SYSTEM").GetString() << " for " << threads;
    EXPECT_EQ(RowValue<CFolderData>(host, "SERIAL_NUMBER"), "78ABC12");
    EXPECT_EQ(RowValue<CFolderData>(host, "CONFIGURED_CPUS"), "2");
    EXPECT_FALSE(RowValue<CFolderData>(host, "TOTAL_CPU_TIME_MS").IsEmpty());
    EXPECT_FALSE(RowValue<CFolderData>(host, "CURRENT_TEMPORARY_PERCENTAGE_USED").IsEmpty());
    EXPECT_FALSE(RowValue<CFolderData>(host, "AVGCPU_UTIL").IsEmpty());
    EXPECT_EQ(FirstHeadings(3), "System name | Average CPU utilization (%) | Active jobs");

    ExpectOneResetRestartsElapsedTime<CFolderSystemStatus, CFolderData>("Status", host);
}

// Before the release that lists disk units the system folder has its pools and the user
// profiles; a pool row
// opens the pool API's units with their activity since the folder's baseline, and two pool
// rows give the disk wizard a definition of those pools, stored on the host.
TEST_F(SystemFolderOldReleaseUserPathTest, TwoPoolRowsMakeADiskDefinitionOfThosePools)
{
    OpenSystemList("ASPs");
    ASSERT_FALSE(HasFatalFailure());
    QTreeWidgetItem* node = Find(kSystemFolder);
    ASSERT_NE(node, nullptr);
    QStringList children;
    for (int i = 0; i < node->childCount(); ++i)
        children << node->child(i)->text(0);
    EXPECT_EQ(children, QStringList({"Status", "Messages", "History log", "ASPs", "Memory pools", "User profiles"}));
    EXPECT_EQ(RowNames<CFolderASP>(), QStringList({"1", "2", "33", "34"}));

    OpenRow<CFolderASP, CFolderDiskUnit>("1");
    EXPECT_EQ(RowNames<CFolderDiskUnit>(), QStringList({"1", "2", "3", "4"}));
    EXPECT_EQ(RowValue<CFolderDiskUnit>("1", "YASPSERIAL"), "YL30A41C2F");
    EXPECT_EQ(RowValue<CFolderDiskUnit>("1", "RAIDTYPE"), "RAID 5");
    EXPECT_EQ(RowValue<CFolderDiskUnit>("1", "MIRSTATUS"), "Not mirrored");
    EXPECT_EQ(RowValue<CFolderDiskUnit>("4", "PROTTYPE"), "None");
    // The pool API's units are headed by the unit column and their fields' captions.
    EXPECT_EQ(FirstHeadings(3), "Disk unit | Size (GB) | Percent used (%)");
    ExpectCellOfField("1", "Size (GB)", "SPACE");
    auto* pool = dynamic_cast<CFolderASP*>(m_list->GetFolderArray().front()->GetParent());
    ASSERT_NE(pool, nullptr);
    EXPECT_GE(pool->GetListTitle().Find("\\Start "), 0) << pool->GetListTitle().GetString();

    Open({"Zyvanth", "Halvos Explorer", "System", "ASPs"}, false);
    ChooseOnTwoRows<CFolderASP>("1", "33", kNewDiskDefinition);
    ASSERT_FALSE(HasFatalFailure());
    CQXStrWizSheet* sheet = OpenedWizard();
    ASSERT_NE(sheet, nullptr);
    CQXStrWizData* data = sheet->GetQXData();
    EXPECT_EQ(data->m_strPoolList, "1, 33");
    EXPECT_EQ(data->m_nDiskPoolChoice, 3);
    EXPECT_EQ(data->m_strName, "ASP1_33");
    Run("QSYS/RMVQXDFN DFN(ASP1_33)");
    const CString saved = FinishAndReadSaved(*sheet, "ASP1_33");
    EXPECT_GE(saved.Find("ASP(1 33)"), 0) << saved.GetString();
    EXPECT_EQ(Run("QSYS/RMVQXDFN DFN(ASP1_33)"), 0);
}

// The status of a host before the detail release: its 29 columns under their headings, its CPU
// figures from the status itself, none of the detailed machine facts.
TEST_F(SystemFolderOldReleaseUserPathTest, TheStatusOfAnOlderHostHasItsColumnsWithoutTheDetailedOnes)
{
    OpenSystemList("Status");
    ASSERT_FALSE(HasFatalFailure());
    const QStringList status = RowNames<CFolderData>();
    ASSERT_EQ(status.size(), 1);
    EXPECT_EQ(Headings().size(), 30);
    EXPECT_FALSE(RowValue<CFolderData>(CString(status.front()), "AVGCPU_UTIL").IsEmpty());
    EXPECT_EQ(RowValue<CFolderData>(CString(status.front()), "SERIAL_NUMBER"), "");
    EXPECT_EQ(Headings().indexOf("Machine type"), -1);
}
