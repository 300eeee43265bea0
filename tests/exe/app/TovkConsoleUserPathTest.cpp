// A console's collections in the analysis database as a user reaches them: View -> Frestel
// Connections on the real main window over the demo host, the console's connection opened,
// then its configurations and utilisation collections, a configuration's sections and the
// managed systems below them, each opened by a click and Return in the tree.
#include "AppHostSuite.h"
#include "ReportWindowHostSuite.h"
#include "VantrelDataView.h"
#include "VantrelSQLChildWnd.h"

#include "AppCommandIds.h"
#include "DeleteObjectDlg.h"
#include "DestroyChildFrames.h"
#include "ExplorerViews.h"
#include "Folder.h"
#include "FolderScheduledTasks.h"
#include "FolderTovk.h"
#include "FolderTovkCol.h"
#include "FolderTovkConfig.h"
#include "FolderTovkLPAR.h"
#include "FolderTovkMSystem.h"
#include "FolderTovkSubRoot.h"
#include "FolderVantrelReport.h"
#include "FrestelConnectionIds.h"
#include "FrestelWindowDriver.h"
#include "HelperProcesses.h"
#include "ListRowMouse.h"
#include "MenuBarClick.h"
#include "MessageBarAnswers.h"
#include "ModalDialogRun.h"
#include "ODBCDataManager.h"
#include "PartitionDataIds.h"
#include "PartitionHelper.h"
#include "PartitionPeerFixture.h"
#include "Partitions.h"
#include "PopupChooser.h"
#include "PumpUntil.h"
#include "RemoteCommandQueue.h"
#include "RemoteDBCommand.h"
#include "ReportDefinitionServices.h"
#include "SqlDataManagerFactory.h"
#include "RightClick.h"
#include "ServerRoutineMgr.h"
#include "StoredProcedureMgrLink.h"
#include "ThreadHelpers.h"
#include "TovkBrowseMSystemsDlg.h"
#include "TovkConfig.h"
#include "TovkConfigLoader.h"
#include "TovkConnectionsListView.h"
#include "TovkConnectionsTreeView.h"
#include "TovkDiscoverConnectionsDlg.h"
#include "TovkDialogIds.h"
#include "TovkRebuildDBDlg.h"
#include "TovkViews.h"
#include "TovkSheet.h"
#include "TreeViews.h"
#include "UiIds.h"
#include "VantrelCStatic.h"
#include "VantrelComponentsDlg.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelDQTreeView.h"
#include "VantrelMsgBar.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "VantrelRPCMgr.h"
#include "VantrelSplitterChildWnd.h"
#include "Disk.h"
#include "JobWait.h"
#include "SqlPerf.h"
#include "SysColl.h"
#include "Trace.h"
#include "Workstation.h"

#include <QtTest/QTest>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QTimer>
#include <QtCore/QTemporaryDir>

#include <QtWidgets/QTabBar>
#include <QtWidgets/QTreeWidget>
#include <algorithm>

#include <gtest/gtest.h>

namespace
{
constexpr const char* kConsoleConnections =
    "KVD.Halvos.Network\\3RD PARTY EXTENSIONS\\KVD.PEX\\DataViewer\\Connections\\";

const QString kConsoleConfigurations = QStringLiteral("Tovk Configurations (simhost)");
const QString kConsoleUtilisation = QStringLiteral("Tovk lslparutil statistics (simhost)");

class TovkConsoleUserPathTest : public ReportWindowHostSuite
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 1;
        // The analysis database of the console's window: its server routines are in place.
        options.allServerLibraries = true;
        StartHost(options);
        // The console the connection reaches: out of reach it lists nothing.
        s_peer = std::make_unique<PartitionPeerFixture>(1, s_halvosPartition);
        QString error;
        if (!s_peer->Start(&error))
        {
            s_skipReason = error.toStdString();
            s_peer.reset();
        }
    }
    static void TearDownTestSuite()
    {
        s_peer.reset();
        ReportWindowHostSuite::TearDownTestSuite();
    }
    void SetUp() override
    {
        ReportWindowHostSuite::SetUp();
        RegisterSplitterChildWindowClass();
        InstallTreeViews();
        InstallExplorerViews();
        InstallPartitions();
        // The catalogue's reports and their definitions, and the views' data managers, as the
        // program's start installs them.
        InstallReportDefinitions();
        CSqlDataManagerFactory::Install();
        // As the program's start installs it: a window's opening brings the analysis host's
        // routines up to date.
        CServerRoutineMgr::Install();
        WriteRegText((std::string(kConsoleConnections) + "TOVK1").c_str(), "Type", "Tovk");
        CVantrelPreferences::Cleanup();
        CVantrelPreferences::SetString("VantrelAnalysisSystem", kSystem, TRUE);
        // The console's window opens on the demo host's analysis database without asking.
        CVantrelPreferences::SetInt("DontShowSetAnalysisDBWindow", 1, TRUE);
        if (!ReachesConsole())
            return;
        if (!s_peer)
            GTEST_SKIP() << "no partition peer: " << s_skipReason;
        s_peer->WriteConnectionKeys("TOVK1");
        // The console's user, signed on by its key.
        m_window->StoreSignon("TOVK1", CString(SshServerFixture::User()), "unused");
    }
    void TearDown() override
    {
        CPartitionHelper::EndAllSSHSessions();
        EndAllHelperProcesses();
        if (m_window)
            DestroyChildFrames(*m_window);
        CVantrelDBConnectionMap::DisconnectAll(kSystem);
        CVantrelRPCMgr::DisconnectAll(kSystem, TRUE);
        std::string connections = kConsoleConnections;
        connections.pop_back();
        RegDeleteTreeA(HKEY_CURRENT_USER, connections.c_str());
        CVantrelPreferences::SetString("VantrelAnalysisSystem", "", TRUE);
        CVantrelPreferences::Cleanup();
        SetStoredProcedureMgrFactory(nullptr);
        ReportWindowHostSuite::TearDown();
    }

    // Whether the connection's keys lead to the peer's console.
    virtual bool ReachesConsole() const { return true; }
    void OpenWindow()
    {
        m_driver.Open(*m_window, 500);
        m_tree = m_driver.tree;
        m_list = m_driver.list;
    }
    // The window, then the demo library of the console's configurations, by clicks.
    void OpenDemoLibrary()
    {
        OpenWindow();
        ASSERT_FALSE(HasFatalFailure());
        Open({"Tovk1"});
        Open({"Tovk1", kConsoleConfigurations});
        Open({"Tovk1", kConsoleConfigurations, "TOVKDATA"});
    }
    // The item clicked and opened with Return; done once the list shows its rows.
    void Open(const QStringList& path)
    {
        m_driver.OpenItem(path);
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(PumpUntil(
            [&]
            {
                CFolder* shown = m_list->GetCurrentFolder();
                return shown && !m_list->IsListBusy() && shown->GetValue(0).Q() == path.last();
            }))
            << path.join(" / ").toStdString();
    }
    // Each row's values from the first, as many as asked.
    QList<QStringList> Rows(int values)
    {
        QList<QStringList> rows;
        for (CFolder* folder : m_list->GetFolderArray())
        {
            QStringList row;
            for (int i = 0; i < values; ++i)
                row << folder->GetValue(i).Q();
            rows << row;
        }
        return rows;
    }
    QStringList Headings()
    {
        QAbstractItemModel* model = ListRowMouse::Table(m_list->GetListCtrl())->model();
        QStringList headings;
        for (int column = 0; column < model->columnCount(); ++column)
            headings << model->headerData(column, Qt::Horizontal).toString();
        return headings;
    }

    // The edit's text replaced by typing.
    static void TypeInto(CWnd& dialog, int id, const QString& text)
    {
        QWidget* edit = dialog.GetDlgItem(id)->GetWidget();
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        QTest::keyClicks(edit, text);
    }
    // The console row's capture command (or another of its menu), chosen by real clicks.
    void ChooseCapture(UINT command = 33558)
    {
        const auto& folders = m_list->GetFolderArray();
        const int row = static_cast<int>(std::find(folders.begin(), folders.end(), Row("Tovk1")) - folders.begin());
        ListRowMouse::ClickRow(m_list->GetListCtrl(), row);
        ChooseFromPopupWhenShown(command);
        ListRowMouse::RightClickRow(m_list->GetListCtrl(), row);
    }
    // The first listed row's folder of that text.
    CFolder* Row(const QString& text)
    {
        for (CFolder* folder : m_list->GetFolderArray())
            if (folder->GetValue(0).Q() == text)
                return folder;
        return nullptr;
    }
    // One number the host answers; -1 when the query fails.
    static int HostCount(const CString& sql)
    {
        CVantrelQueryDefinition definition(kSystem, CString(), CString(), CString());
        definition.SetSQL(sql);
        CODBCDataManager manager(&definition, nullptr, TRUE, 0, CString(), FALSE, FALSE, nullptr, nullptr, TRUE);
        CString value;
        if (!manager.RetrieveAllRecordsIntoCache(FALSE, 10, FALSE, FALSE, FALSE, -1) || manager.IsEOF() ||
            !manager.GetFieldValue("N", value))
            return -1;
        return value.Q().trimmed().toInt();
    }
    // The rows of a listed report as its folder's definition runs them on the host; -1 when
    // it cannot be prepared, does not name the table or fails.
    static long ReportRows(CFolder* report, const CString& table)
    {
        if (!report || !report->OpensReport())
            return -1;
        std::unique_ptr<CVantrelQueryDefinition> definition(
            dynamic_cast<CFolderVantrelReport*>(report) ? dynamic_cast<CFolderVantrelReport*>(report)->CreateDefinition()
                                                        : nullptr);
        // As the report window prepares it before its run.
        if (!definition || !definition->PrepareDefinition())
            return -1;
        CString sql = definition->m_strSQL;
        if (sql.MakeUpper().Find("TOVKDATA/" + table) < 0 && sql.Find("TOVKDATA." + table) < 0)
        {
            ADD_FAILURE() << definition->m_strSQL.ToStdString();
            return -1;
        }
        CODBCDataManager manager(definition.get(), nullptr, TRUE, 0, CString(), FALSE, FALSE, nullptr, nullptr, TRUE);
        if (!manager.RetrieveAllRecordsIntoCache(FALSE, 1000, FALSE, FALSE, FALSE, -1))
            return -1;
        return manager.GetRecordCount();
    }
    static int TablesOf(const char* pattern)
    {
        return HostCount(CString("select COUNT(*) AS N from QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'TOVKDATA' AND "
                                 "TABLE_NAME LIKE '") +
                         pattern + "'");
    }

    FrestelWindowDriver m_driver;
    CTovkConnectionsTreeView* m_tree = nullptr;
    CTovkConnectionsListView* m_list = nullptr;
    static std::unique_ptr<PartitionPeerFixture> s_peer;
    static std::string s_skipReason;
    // The name of the console's Halvos partition; empty: the peer's own.
    static QString s_halvosPartition;
};
std::unique_ptr<PartitionPeerFixture> TovkConsoleUserPathTest::s_peer;
std::string TovkConsoleUserPathTest::s_skipReason;
QString TovkConsoleUserPathTest::s_halvosPartition;

// The console's Halvos partition is the demo host itself, as the demo names it.
class TovkConsoleDemoPartitionTest : public TovkConsoleUserPathTest
{
protected:
    static void SetUpTestSuite()
    {
        s_halvosPartition = QString(kSystem).toUpper();
        TovkConsoleUserPathTest::SetUpTestSuite();
    }
    static void TearDownTestSuite()
    {
        TovkConsoleUserPathTest::TearDownTestSuite();
        s_halvosPartition.clear();
    }
};

// Deletes change the demo host: a host of their own.
class TovkConsoleDeleteTest : public TovkConsoleUserPathTest
{
};

// Captures make collections on their host; the console itself is out of reach.
class TovkCaptureTest : public TovkConsoleUserPathTest
{
protected:
    bool ReachesConsole() const override { return false; }
    void SetUp() override
    {
        TovkConsoleUserPathTest::SetUp();
        CRemoteCommandQueue::Install().Clear();
    }
    void TearDown() override
    {
        if (HANDLE thread = CRemoteCommandQueue::Install().GetThreadHandle())
            WaitForSingleObject(thread, 30000);
        CRemoteCommandQueue::Install().Clear();
        TovkConsoleUserPathTest::TearDown();
    }
    // Runs the capture thread as the settings dialog starts it and waits for its result
    // note to have been run by the worker the main window starts.
    CommandInfo Capture(const TovkCaptureParms& parms)
    {
        CTovkConfig::Parameters() = parms;
        const int before = CRemoteCommand::GetCommandCount();
        CThreadHandle thread = StartAutoDeleteThread(&CTovkConfig::CaptureThread, &CTovkConfig::Parameters());
        EXPECT_TRUE(thread);
        CommandInfo note;
        EXPECT_TRUE(PumpUntil(
            [&]
            {
                for (int i = before; i < CRemoteCommand::GetCommandCount(); ++i)
                {
                    const CommandInfo info = CRemoteCommand::GetCommandInfoAt(i);
                    if (info.m_iKind == COMMAND_KIND_NOTE && info.m_strStatus != "Waiting" &&
                        info.m_strStatus != "Running" && !CTovkConfig::m_bCaptureRunning)
                    {
                        note = info;
                        return true;
                    }
                }
                return false;
            },
            30000));
        m_queued = CRemoteCommand::GetCommandCount() - before;
        return note;
    }
    // Queues an import entry and waits until the worker has run it.
    static CommandInfo RunImport(const CString& folder, const CString& collection)
    {
        CRemoteCommand::AddCommand("TOVK1", CTovkConfig::ImportCommand(folder, collection),
                                   "Collection " + collection + " created", COMMAND_KIND_IMPORT);
        CRemoteCommand::StartThread();
        CommandInfo entry;
        EXPECT_TRUE(PumpUntil(
            [&]
            {
                entry = CRemoteCommand::GetCommandInfoAt(CRemoteCommand::GetCommandCount() - 1);
                return entry.m_strStatus.Find("Failed") == 0 || entry.m_bSucceeded;
            },
            30000));
        return entry;
    }
    int m_queued = 0;
};

} // namespace

TEST_F(TovkConsoleUserPathTest, AConfigurationShowsItsSectionsAndManagedSystemsFromTheAnalysisDatabase)
{
    OpenWindow();
    ASSERT_FALSE(HasFatalFailure());
    Open({"Tovk1"});
    ASSERT_FALSE(HasFatalFailure());
    // The console's running managed systems, then the analysis database's folders.
    EXPECT_EQ(Rows(1), (QList<QStringList>{{"SYS1"}, {"SYS2"}, {kConsoleConfigurations}, {kConsoleUtilisation}}));

    Open({"Tovk1", kConsoleConfigurations});
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Rows(1), (QList<QStringList>{{"TOVKDATA"}}));
    Open({"Tovk1", kConsoleConfigurations, "TOVKDATA"});
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(Rows(3), (QList<QStringList>{{"CFG1", "TOVK1", "SYS1,SYS2"}})) << "the console and filter of the comment";

    Open({"Tovk1", kConsoleConfigurations, "TOVKDATA", "CFG1"});
    ASSERT_FALSE(HasFatalFailure());
    // The catalogue's configuration section, the nine data sections, the output tables and,
    // on the host, the user-defined reports.
    EXPECT_EQ(Rows(1), (QList<QStringList>{{"Configuration reports"},
                                           {"System summary"},
                                           {"CPU"},
                                           {"CPU pools"},
                                           {"Memory"},
                                           {"Physical slots"},
                                           {"Virtual ethernet slots"},
                                           {"Virtual switches"},
                                           {"Virtual SCSI"},
                                           {"Virtual fiber channels"},
                                           {"Server side output files"},
                                           {"User defined reports"}}));

    // Only the configuration's reports, and each runs over CFG1's own tables.
    Open({"Tovk1", kConsoleConfigurations, "TOVKDATA", "CFG1", "Configuration reports"});
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Rows(1), (QList<QStringList>{{"Managed systems"}, {"LPARs"}}));
    const struct
    {
        const char* report;
        const char* table;
        long rows;
    } reports[] = {{"Managed systems", "TOVKCFGMSYS_CFG1", 2}, {"LPARs", "TOVKCFGLPARS_CFG1", 4}};
    for (const auto& report : reports)
        EXPECT_EQ(ReportRows(Row(report.report), report.table), report.rows) << report.report;

    // Its output tables: the nineteen of CFG1, none of another collection (the demo library
    // holds UTIL1's too).
    Open({"Tovk1", kConsoleConfigurations, "TOVKDATA", "CFG1", "Server side output files"});
    ASSERT_FALSE(HasFatalFailure());
    QStringList tables;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            tables.clear();
            for (const QStringList& row : Rows(1))
                tables << row[0].toUpper();
            return tables.size() >= 19 && !m_list->IsListBusy();
        },
        30000))
        << tables.join(" | ").toStdString();
    // Beside the server library's own tables, every console table listed is one of CFG1's.
    const QStringList console = tables.filter(QRegularExpression("^TOVK"));
    EXPECT_EQ(console.size(), 19) << tables.join(" ").toStdString();
    EXPECT_EQ(console.filter(QRegularExpression("^TOVKCFG.*_CFG1$")), console) << tables.join(" ").toStdString();
    EXPECT_EQ(TablesOf("TOVKCFG%CFG1"), 19);


    const QStringList summary = {"Tovk1", kConsoleConfigurations, "TOVKDATA", "CFG1", "System summary"};
    Open(summary);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Headings().size(), 11);
    // The headings are the console catalogue's descriptions.
    QStringList headings = Headings();
    headings.replaceInStrings("\n", " ");
    EXPECT_EQ(headings.mid(0, 4), (QStringList{"Name", "State", "Type-model", "Serial number"}));
    EXPECT_EQ(headings[6], "Configurable memory (GB)");
    // NAME, STATE, TYPE_MODEL, SERIAL_NUM, CFG_SYS_PROC_UNITS, CURR_AVAIL_SYS_PROC_UNITS, CFG_SYS_MEM,
    // CURR_AVAIL_SYS_MEM
    EXPECT_EQ(Rows(8), (QList<QStringList>{{"SYS1", "Operating", "9009-42A", "78A1B2C", "8.0", "0", "64.00", "16.00"},
                                           {"SYS2", "Standby", "9009-42A", "78A1B2D", "4.0", "0", "32.00", "32.00"},
                                           {"All LPARs", "View data for all LPARs", "", "", "", "", "", ""}}));

    // A managed system lists its own LPARs as the lists show them; "All LPARs" every one.
    Open(summary + QStringList{"SYS1"});
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Rows(7), (QList<QStringList>{{"HALV1", "SYS1", "Running", "1", "Halvos", "2.0", "16.00"},
                                           {"VIOS1", "SYS1", "Running", "3", "Pellor", "1.0", "4.00"},
                                           {"ZEB1", "SYS1", "Running", "2", "Zebrun/Linux", "1.0", "8.00"}}));
    EXPECT_EQ(m_list->GetFolderArray()[0]->GetValue(9), "78A1B2C") << "the serial number's first seven";

    // An LPAR: its general details, then its pages.
    const QStringList lpar = summary + QStringList{"SYS1", "HALV1"};
    Open(lpar);
    ASSERT_FALSE(HasFatalFailure());
    const QList<QStringList> general = Rows(2);
    ASSERT_EQ(general.size(), 15);
    EXPECT_EQ(general[1], (QStringList{"LPAR id", "1"}));
    EXPECT_EQ(
        general.mid(10),
        (QList<QStringList>{{"CPU", ""}, {"Memory", ""}, {"Slots", ""}, {"Virtual adapters", ""}, {"Advanced", ""}}));
    Open(lpar + QStringList{"Virtual adapters"});
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Rows(4), (QList<QStringList>{{"Ethernet", "2", "", ""},
                                           {"Client SCSI", "3", "", ""},
                                           {"Client fiber channel", "5", "", "VIOS1"}}));
    // A Pellor server's adapters are the server sides.
    Open(summary + QStringList{"SYS1", "VIOS1"});
    ASSERT_FALSE(HasFatalFailure());
    Open(summary + QStringList{"SYS1", "VIOS1", "Virtual adapters"});
    ASSERT_FALSE(HasFatalFailure());
    const QList<QStringList> server = Rows(4);
    EXPECT_TRUE(server.contains(QStringList{"Server SCSI", "3", "", ""}));
    EXPECT_TRUE(server.contains(QStringList{"Server fiber channel", "5", "", "HALV1"}));
    Open(lpar + QStringList{"Slots"});
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Rows(2), (QList<QStringList>{{"U78D3.001.C1-P1-C2", "PCIe3 4-port 1GbE Adapter"}}));

    Open(summary + QStringList{"All LPARs"});
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(m_list->GetFolderArray().size(), 4u);

    const QStringList pools = {"Tovk1", kConsoleConfigurations, "TOVKDATA", "CFG1", "CPU pools"};
    Open(pools);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Rows(2), (QList<QStringList>{{"SYS1", "2"}, {"SYS2", "1"}, {"All LPARs", "View data for all LPARs"}}));
    Open(pools + QStringList{"SYS1"});
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Rows(4),
              (QList<QStringList>{{"DefaultPool", "SYS1", "0", "HALV1,VIOS1"}, {"BatchPool", "SYS1", "1", "ZEB1"}}));
    // A pool lists the LPARs it names.
    Open(pools + QStringList{"SYS1", "DefaultPool"});
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Rows(2), (QList<QStringList>{{"HALV1", "SYS1"}, {"VIOS1", "SYS1"}}));

    Open({"Tovk1", kConsoleConfigurations, "TOVKDATA", "CFG1", "Virtual switches"});
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Rows(3), (QList<QStringList>{{"SYS1", "ETHERNET0", "1,10"}, {"SYS2", "ETHERNET0", "10"}}));
}

// A console that cannot be reached lists nothing, not even the analysis database's folders
// that the same connection shows once it is reached; the window's root still lists it.
TEST_F(TovkConsoleUserPathTest, AConsoleOutOfReachListsNothingUntilItIsReached)
{
    // Nothing listens on the console's port.
    CVantrelPreferences::SetConnectionString("TOVK1", "SSHPort", "1", TRUE);
    s_peer->ClearCommandLog("TOVK1");
    // The failed test offers its log; the user declines in the message bar.
    MessageBarAnswers answers(m_window->GetMsgBar(), {{"Do you want to open the log file?", "No"}});
    OpenWindow();
    ASSERT_FALSE(HasFatalFailure());
    // Clicked once: the selection opens it (Return would test the console again).
    m_driver.SelectItem({"Tovk1"});
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(PumpUntil([&] { return !answers.m_clicked.empty() && m_list->GetCurrentFolder() &&
                                       !m_list->IsListBusy() && m_list->GetCurrentFolder()->GetValue(0) == "Tovk1"; }));
    EXPECT_TRUE(Rows(1).isEmpty()) << Rows(1).size();
    EXPECT_TRUE(s_peer->CommandLog("TOVK1").filter(QStringLiteral("lslparutil")).isEmpty());

    // Reached: the list read again with F5 shows its managed systems and folders.
    s_peer->WriteConnectionKeys("TOVK1");
    QTest::keyClick(ListRowMouse::Table(m_list->GetListCtrl()), Qt::Key_F5);
    EXPECT_TRUE(PumpUntil([&] { return !m_list->IsListBusy() && Row(kConsoleConfigurations) && Row("SYS1"); }))
        << Rows(1).size();
}

// The demo host as its console lists it: its partition row opens, after the host check, on
// the host's component roots.
TEST_F(TovkConsoleDemoPartitionTest, TheConsolesHalvosPartitionOpensOnTheDemoHostsComponentRoots)
{
    // The components the program's start installs.
    InstallSysColl();
    InstallJobWait();
    InstallDisk();
    InstallSqlPerf();
    InstallTrace();
    const QString host = QString(kSystem).toUpper();
    OpenWindow();
    ASSERT_FALSE(HasFatalFailure());
    Open({"Tovk1"});
    ASSERT_FALSE(HasFatalFailure());
    Open({"Tovk1", "SYS1"});
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(PumpUntil([&] { return !m_list->IsListBusy() && Row(host); })) << Rows(1).size();
    EXPECT_EQ(Row(host)->GetValue(1), "Halvos");
    Open({"Tovk1", "SYS1", host});
    ASSERT_FALSE(HasFatalFailure());
    QStringList names;
    for (const QStringList& row : Rows(1))
        names << row.first();
    EXPECT_EQ(names, (QStringList{"Zyvanth", "Vorsker", "Quexil", "Nesquor", "Gavrex", "Halvos Explorer"}));
    for (CFolder* folder : m_list->GetFolderArray())
        EXPECT_EQ(CString(folder->GetSystem()).MakeUpper(), CString(host)) << folder->GetValue(0).ToStdString();
}

TEST_F(TovkConsoleUserPathTest, TheUtilisationCollectionsShowTheirConsoleAndAllForAnEmptyFilter)
{
    OpenWindow();
    ASSERT_FALSE(HasFatalFailure());
    Open({"Tovk1"});
    ASSERT_FALSE(HasFatalFailure());
    Open({"Tovk1", kConsoleUtilisation});
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Headings().size(), 5);
    EXPECT_EQ(Rows(4), (QList<QStringList>{{"UTIL1", "TOVKDATA", "TOVK1", "All"}}));

    // The utilisation reports alone, and no user-defined reports.
    Open({"Tovk1", kConsoleUtilisation, "UTIL1"});
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Rows(1), (QList<QStringList>{{"Utilisation reports"}, {"Server side output files"}}));
    Open({"Tovk1", kConsoleUtilisation, "UTIL1", "Utilisation reports"});
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Rows(1), (QList<QStringList>{{"System samples"}, {"LPAR samples"}}));
    EXPECT_EQ(ReportRows(Row("LPAR samples"), "TOVKUDLPAR_UTIL1"), 1);

    // A double click opens the report in a data viewer with UTIL1's one row.
    const auto& shown = m_list->GetFolderArray();
    const int row = static_cast<int>(std::find(shown.begin(), shown.end(), Row("LPAR samples")) - shown.begin());
    ASSERT_LT(row, static_cast<int>(shown.size()));
    CListCtrl& rows = m_list->GetListCtrl();
    ListRowMouse::ClickRow(rows, row);
    QTest::mouseDClick(ListRowMouse::Table(rows)->viewport(), Qt::LeftButton, Qt::NoModifier,
                       ListRowMouse::RowCenter(rows, row));
    CVantrelSQLChildWnd* report = LoadedViewerWindow();
    ASSERT_NE(report, nullptr) << Logged().right(2000).toStdString();
    QAbstractItemModel* model = Model(*report->GetDataView());
    ASSERT_EQ(model->rowCount(), 1);
    QStringList cells;
    for (int column = 0; column < model->columnCount(); ++column)
        cells << model->index(0, column).data().toString().trimmed();
    EXPECT_TRUE(cells.contains("HALV1")) << cells.join(" | ").toStdString();
}

TEST_F(TovkConsoleUserPathTest, AConsoleSettingsSectionListsOneRowPerColumnWithItsValue)
{
    OpenWindow();
    ASSERT_FALSE(HasFatalFailure());
    Open({"Tovk1"});
    ASSERT_FALSE(HasFatalFailure());
    // The settings sections of a configuration, as its property pages read them.
    auto* configurations = dynamic_cast<CFolderTovkSubRoot*>(Row(kConsoleConfigurations));
    ASSERT_NE(configurations, nullptr);
    const struct
    {
        int kind;
        size_t rows;
        int row;
        const char* description;
        const char* value;
    } sections[] = {{416, 10, 4, "Version",
                     "Version: 10\r\n   Release: 2\r\n   Service Pack: 1\r\n   Tovk Build level 20261101.1\r\n   "
                     "MF70431 - Tovk V10R2 fix"},
                    {417, 22, 0, "SSH enabled", "enabled"},
                    {418, 79, 2, "IP address", "192.168.10.5"}};
    for (const auto& section : sections)
    {
        CFolderTovkSubRoot folder(configurations, section.kind, "TOVKDATA", "CFG1", false);
        folder.Populate();
        ASSERT_EQ(static_cast<size_t>(folder.GetChildCount()), section.rows) << section.kind;
        EXPECT_EQ(folder.GetChild(section.row)->GetValue(0).Q(), section.description) << section.kind;
        EXPECT_EQ(folder.GetChild(section.row)->GetValue(1).Q(), section.value) << section.kind;
    }
    // A data set without the table shows the section empty.
    CFolderTovkSubRoot missing(configurations, 416, "TOVKDATA", "NONE", false);
    missing.Populate();
    EXPECT_EQ(missing.GetChildCount(), 0);
}

TEST_F(TovkConsoleDeleteTest, DeletesRemoveTheConfigurationAtOnceAndQueueTheCollectionsDrops)
{
    ASSERT_EQ(TablesOf("TOVKCFG%CFG1"), 19);
    ASSERT_EQ(HostCount("select COUNT(*) AS N from QUSRSYS/TOVK_COLS WHERE COLNAME = 'CFG1'"), 1);
    OpenWindow();
    ASSERT_FALSE(HasFatalFailure());
    Open({"Tovk1"});
    ASSERT_FALSE(HasFatalFailure());
    Open({"Tovk1", kConsoleConfigurations});
    ASSERT_FALSE(HasFatalFailure());
    Open({"Tovk1", kConsoleConfigurations, "TOVKDATA"});
    ASSERT_FALSE(HasFatalFailure());
    auto* configuration = dynamic_cast<CFolderTovkConfig*>(Row("CFG1"));
    ASSERT_NE(configuration, nullptr);
    EXPECT_EQ(configuration->Delete(), TRUE);
    EXPECT_EQ(TablesOf("TOVKCFG%CFG1"), 0);
    EXPECT_EQ(HostCount("select COUNT(*) AS N from QUSRSYS/TOVK_COLS WHERE COLNAME = 'CFG1'"), 0);
    // A second delete finds nothing to drop and still ends.
    EXPECT_EQ(configuration->Delete(), TRUE);

    Open({"Tovk1", kConsoleUtilisation});
    ASSERT_FALSE(HasFatalFailure());
    auto* collection = dynamic_cast<CFolderTovkCol*>(Row("UTIL1"));
    ASSERT_NE(collection, nullptr);
    const int before = CRemoteDBCommand::GetCommandCount();
    EXPECT_EQ(collection->Delete(), TRUE);
    ASSERT_EQ(CRemoteDBCommand::GetCommandCount(), before + 5);
    EXPECT_TRUE(PumpUntil([] { return TablesOf("TOVKUD%UTIL1") == 0; }, 30000));
    for (int i = before; i < before + 5; ++i)
    {
        const CommandInfo info = CRemoteDBCommand::GetCommandInfoAt(i);
        EXPECT_EQ(info.m_strExpectedResult, "Table removed");
        EXPECT_TRUE(info.m_strCommand.Find("DROP TABLE TOVKDATA/TOVKUD") == 0) << info.m_strCommand.Q().toStdString();
    }
}

// The row's Delete key, with the first table the delete drops already gone: the other
// eighteen and the catalogue row still go, and another configuration stays.
TEST_F(TovkConsoleDeleteTest, TheDeleteKeyOnAConfigurationDropsWhatIsLeftWhenATableIsAlreadyGone)
{
    auto run = [](const CString& sql)
    {
        CVantrelQueryDefinition definition(kSystem, CString(), CString(), CString());
        CODBCDataManager manager(&definition, nullptr, TRUE, 0, CString(), FALSE, FALSE, nullptr, nullptr, TRUE);
        return manager.ExecuteSQLStatement(sql, TRUE) == TRUE;
    };
    QString text = QString("TOVK1").leftJustified(65, ' ') + "SYS1";
    text = text.leftJustified(265, ' ');
    for (const char* collection : {"DEL1", "KEEP1"})
    {
        ASSERT_TRUE(run(CString("CALL QZKMHWCRTC ('TOVKDATA', '") + collection + "', '" + CString(text) + "')"));
        ASSERT_EQ(TablesOf((std::string("TOVKCFG%") + collection).c_str()), 19) << collection;
    }
    ASSERT_TRUE(run("DROP TABLE TOVKDATA/TOVKCFGETH_DEL1"));
    ASSERT_EQ(TablesOf("TOVKCFG%DEL1"), 18);
    ASSERT_EQ(HostCount("select COUNT(*) AS N from QUSRSYS/TOVK_COLS WHERE COLNAME = 'DEL1'"), 1);

    OpenDemoLibrary();
    ASSERT_FALSE(HasFatalFailure());
    const auto& shown = m_list->GetFolderArray();
    const int row = static_cast<int>(std::find(shown.begin(), shown.end(), Row("DEL1")) - shown.begin());
    ASSERT_LT(row, static_cast<int>(shown.size()));
    CListCtrl& rows = m_list->GetListCtrl();
    ListRowMouse::ClickRow(rows, row);
    QWidget* table = ListRowMouse::Table(rows);
    table->setFocus();
    EXPECT_TRUE(AnswerModalDuring<CDeleteObjectDlg>([](CDeleteObjectDlg& dialog) { ClickDialogControl(dialog, IDOK); },
                                                    [&] { QTest::keyClick(table, Qt::Key_Delete); }));
    EXPECT_TRUE(PumpUntil([] { return TablesOf("TOVKCFG%DEL1") == 0; }, 30000)) << TablesOf("TOVKCFG%DEL1");
    EXPECT_EQ(HostCount("select COUNT(*) AS N from QUSRSYS/TOVK_COLS WHERE COLNAME = 'DEL1'"), 0);
    EXPECT_EQ(TablesOf("TOVKCFG%KEEP1"), 19);
    EXPECT_TRUE(PumpUntil([&] { return !m_list->IsListBusy() && Row("DEL1") == nullptr && Row("KEEP1") != nullptr; }))
        << "the list is shown again without the deleted row";
}

// Analysis kind 1: a local SQLite data source of the user's, its tables named without a
// library.
TEST_F(TovkConsoleUserPathTest, AConfigurationInALocalSQLiteSourceListsItsManagedSystemsAndLPARs)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.path() + "/analysis.db";
    QProcess sqlite;
    sqlite.start("sqlite3", {file});
    ASSERT_TRUE(sqlite.waitForStarted());
    sqlite.write("CREATE TABLE TOVKCFGMSYS_LOC1(NAME, STATE, TYPE_MODEL, SERIAL_NUM, CFG_SYS_PROC_UNITS, "
                 "CURR_AVAIL_SYS_PROC_UNITS, CFG_SYS_MEM, CURR_AVAIL_SYS_MEM, IPADDR, IPADDR_SEC, ECNUMBER);\n"
                 "INSERT INTO TOVKCFGMSYS_LOC1 VALUES('SYS1', 'Operating', '9009-42A', '78A1B2C', '8.0', '4.0', "
                 "'65536', '16384', '', '', '01VL940');\n"
                 "CREATE TABLE TOVKCFGLPARS_LOC1(NAME, MNAME, STATE, LPAR_ID, LPAR_ENV, CURR_PROC_UNITS, CURR_MEM, "
                 "CURR_UNCAP_WEIGHT, OS_VERSION, LOGICAL_SERIAL_NUM, CURR_LPAR_PROC_COMPAT_MODE, CURR_PROFILE, "
                 "ALLOW_PERF_COLLECTION, WORK_GROUP_ID, ELECTRONIC_ERR_REPORTING, SUSPEND_CAPABLE, AFFINITY_GROUP_ID, "
                 "VTPM_ENABLED, RMC_IPADDR, RMC_STATE);\n"
                 "INSERT INTO TOVKCFGLPARS_LOC1(NAME, MNAME, STATE, LPAR_ID, LPAR_ENV, CURR_PROC_UNITS, CURR_MEM) "
                 "VALUES('VIOS1', 'SYS1', 'Running', '3', 'pellorserver', '1.0', '4096'), "
                 "('simhost', 'SYS1', 'Running', '1', 'Halvos', '2.0', '16384');\n");
    sqlite.closeWriteChannel();
    ASSERT_TRUE(sqlite.waitForFinished(30000));
    ASSERT_EQ(sqlite.exitCode(), 0) << sqlite.readAllStandardError().toStdString();
    QFile ini(QString::fromLocal8Bit(qgetenv("ODBCINI")));
    ASSERT_TRUE(ini.open(QIODevice::Append));
    ini.write(("\n[TOVKLOCAL]\nDriver = SQLite3\nDatabase = " + file + "\n").toUtf8());
    ini.close();

    CFolderTovkSubRoot summary(nullptr, 419, CString(), "LOC1", false);
    summary.SetConnection("TOVKLOCAL", 1, CString());
    summary.Populate();
    ASSERT_EQ(summary.GetChildCount(), 2);
    EXPECT_EQ(summary.GetChild(0)->GetValue(0), "SYS1");
    EXPECT_EQ(summary.GetChild(0)->GetValue(6), "64.00");
    EXPECT_EQ(summary.GetChild(1)->GetValue(0), "All LPARs");
    CFolder* sys1 = summary.GetChild(0);
    sys1->Populate();
    ASSERT_EQ(sys1->GetChildCount(), 2);
    EXPECT_EQ(sys1->GetChild(0)->GetValue(0), "VIOS1");
    EXPECT_EQ(sys1->GetChild(0)->GetValue(4), "Pellor");

    // The demo host as a Halvos LPAR: its connection defaults, then, once its host connection
    // checks, its components dialog.
    auto* host = dynamic_cast<CFolderTovkLPAR*>(sys1->GetChild(1));
    ASSERT_NE(host, nullptr);
    bool opened = false;
    EXPECT_TRUE(AnswerModalDuring<CVantrelComponentsDlg>(
        [&](CVantrelComponentsDlg& dialog)
        {
            opened = true;
            ClickDialogControl(dialog, IDOK);
        },
        [&] { host->OpenConnection(); }));
    EXPECT_TRUE(opened);
    EXPECT_EQ(CVantrelPreferences::GetConnectionDWORD("simhost", "Connect Timeout", FALSE), 1000u);
    EXPECT_EQ(CVantrelPreferences::GetConnectionDWORD("simhost", "Signon Mode", FALSE), 1u);
}

TEST_F(TovkConsoleUserPathTest, AConfigurationsPropertiesShowItsGeneralNetworkAndRemotePages)
{
    OpenDemoLibrary();
    ASSERT_FALSE(HasFatalFailure());
    auto* configuration = dynamic_cast<CFolderTovkConfig*>(Row("CFG1"));
    ASSERT_NE(configuration, nullptr);
    // Properties from the row's menu.
    const int row =
        static_cast<int>(std::find(m_list->GetFolderArray().begin(), m_list->GetFolderArray().end(), configuration) -
                         m_list->GetFolderArray().begin());
    ListRowMouse::ClickRow(m_list->GetListCtrl(), row);
    PopupItemStates states;
    ChooseFromPopupWhenShown(32778, &states);
    ListRowMouse::RightClickRow(m_list->GetListCtrl(), row);
    ASSERT_TRUE(PumpUntil([&] { return states.enabled.count(32778) > 0; }));
    ASSERT_TRUE(states.enabled[32778]);
    CTovkSheet* sheet = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            for (const auto& [handle, open] : *configuration->GetOpenSheets())
                if ((sheet = dynamic_cast<CTovkSheet*>(open)))
                    return sheet->m_pageGen.GetSafeHwnd() != nullptr;
            return false;
        }));
    EXPECT_EQ(sheet->GetCaptionText().Q(), "Tovk Configuration TOVKDATA/CFG1 Properties - simhost");
    auto text = [](CWnd& page, int id)
    {
        CString value;
        page.GetDlgItemText(id, value);
        return value.Q().toStdString();
    };
    CTovkPageGen& general = sheet->m_pageGen;
    const std::pair<int, const char*> fields[] = {
        {3556, "TOVKDATA"}, {3178, "CFG1"},       {3826, "TOVK1"}, {1497, "hscroot"}, {7038, "7042-CR9"},
        {3771, "21ABCDE"},  {1500, "01AF123"},    {1499, "2.00"},  {3898, "10"},      {3899, "2"},
        {1501, "1"},        {3900, "20261101.1"}, {1502, "V10R2"}};
    for (const auto& [id, expected] : fields)
        EXPECT_EQ(text(general, id), expected) << id;
    EXPECT_NE(text(general, 3901).find("MF70431 - Tovk V10R2 fix"), std::string::npos)
        << "the fixes after the build line";

    // The other pages by a click on their tabs.
    auto* tabs = qobject_cast<QTabBar*>(sheet->GetTabControl()->GetWidget());
    ASSERT_NE(tabs, nullptr);
    auto clickTab = [&](int index)
    { QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(index).center()); };
    clickTab(1);
    CTovkPageNetwork& network = sheet->m_pageNetwork;
    ASSERT_TRUE(PumpUntil([&] { return network.GetSafeHwnd() != nullptr; }));
    EXPECT_EQ(text(network, 3826), "tovk1");
    EXPECT_EQ(text(network, 3829), "192.168.10.1");
    auto* networkList = dynamic_cast<CListCtrl*>(network.GetDlgItem(3116));
    ASSERT_NE(networkList, nullptr);
    EXPECT_EQ(networkList->GetItemCount(), 12);
    EXPECT_EQ(networkList->GetColumnCount(), 7);
    EXPECT_EQ(networkList->GetColumnHeading(6).Q(), "eth5");
    EXPECT_EQ(networkList->GetItemText(0, 0).Q(), "IPv4 addr");
    EXPECT_EQ(networkList->GetItemText(0, 1).Q(), "192.168.10.5");
    EXPECT_EQ(networkList->GetItemText(11, 0).Q(), "TSO");

    clickTab(2);
    CTovkPageRemote& remote = sheet->m_pageRemote;
    ASSERT_TRUE(PumpUntil([&] { return remote.GetSafeHwnd() != nullptr; }));
    auto* remoteList = dynamic_cast<CListCtrl*>(remote.GetDlgItem(3116));
    ASSERT_NE(remoteList, nullptr);
    ASSERT_EQ(remoteList->GetItemCount(), 22);
    EXPECT_EQ(remoteList->GetItemText(0, 0).Q(), "SSH enabled");
    EXPECT_EQ(remoteList->GetItemText(0, 1).Q(), "enabled");
    EXPECT_EQ(remoteList->GetItemText(10, 0).Q(), "LDAP enabled");
    EXPECT_EQ(remoteList->GetItemText(10, 1).Q(), "disabled");
}

TEST_F(TovkCaptureTest, TheCaptureMakesTheCollectionsTablesOnTheAnalysisHostAndEndsWithItsNote)
{
    TovkCaptureParms parms;
    parms.m_strConsole = "NOCONSOLE";
    parms.m_strCollection = "CAP1";
    parms.m_strFilter = "SYS1, SYS2";
    parms.m_strAnalysisSystem = kSystem;
    parms.m_strSchema = "TOVKDATA";

    // The tables are made and labelled; the console cannot be reached, so nothing more is queued.
    CommandInfo note = Capture(parms);
    EXPECT_EQ(m_queued, 1);
    EXPECT_TRUE(
        note.m_strStatus.Find("Errors occurred while building the Tovk configuration for system NOCONSOLE. (") == 0)
        << note.m_strStatus.Q().toStdString();
    EXPECT_TRUE(QRegularExpression(R"( \((\d*\.\d\d|\d+) seconds\)$)").match(note.m_strStatus.Q()).hasMatch())
        << note.m_strStatus.Q().toStdString();
    EXPECT_EQ(TablesOf("TOVKCFG%CAP1"), 19);
    EXPECT_EQ(HostCount("select COUNT(*) AS N from QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'TOVKDATA' AND TABLE_NAME = "
                        "'TOVKCFGINFO_CAP1' AND LONG_COMMENT LIKE 'NOCONSOLE %SYS1, SYS2%'"),
              1);
    EXPECT_EQ(HostCount("select COUNT(*) AS N from QUSRSYS/TOVK_COLS WHERE COLNAME = 'CAP1'"), 1);

    // The collection exists now: the host refuses the second, which changes nothing.
    note = Capture(parms);
    EXPECT_EQ(m_queued, 1);
    EXPECT_TRUE(note.m_strStatus.Find("Errors occurred") == 0) << note.m_strStatus.Q().toStdString();
    EXPECT_EQ(HostCount("select COUNT(*) AS N from QUSRSYS/TOVK_COLS WHERE COLNAME = 'CAP1'"), 1);

    // The SQLite type captures nothing.
    parms.m_strCollection = "CAP2";
    parms.m_iAnalysisDBType = 1;
    note = Capture(parms);
    EXPECT_EQ(m_queued, 1);
    EXPECT_TRUE(note.m_strStatus.Find("Errors occurred") == 0) << note.m_strStatus.Q().toStdString();
    EXPECT_EQ(TablesOf("TOVKCFG%CAP2"), 0);
}

TEST_F(TovkCaptureTest, AnImportEntryWithoutAnImportRunnerFailsAndSaysSo)
{
    SetImportRunner({});
    const CommandInfo entry = RunImport("/tmp/TOVK/TOVK1/", "CAP1");
    EXPECT_FALSE(entry.m_bSucceeded);
    EXPECT_GE(entry.m_strStatus.Find("Local import is not available"), 0) << entry.m_strStatus.Q().toStdString();
    InstallTovkConfigLoader();
}

TEST_F(TovkCaptureTest, ACaptureIsStartedFromTheConsolesMenuAndTheSettingsDialogRefusesBadNames)
{
    OpenWindow();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(Row("Tovk1"), nullptr);
    std::vector<std::string> refusals;
    const int before = CRemoteCommand::GetCommandCount();
    const bool answered = AnswerModalDuring<CTovkRebuildDBDlg>(
        [&](CTovkRebuildDBDlg& dialog)
        {
            CString shown;
            dialog.GetDlgItemText(3985, shown);
            EXPECT_EQ(shown, "Jovane on Halvos");
            dialog.GetDlgItemText(1717, shown);
            EXPECT_EQ(shown, "Tovk1");
            // Each refusal keeps the dialog open and says why.
            for (const auto& [library, collection] :
                 {std::pair<QString, QString>{"", "CAP3"}, {"9LIB", "CAP3"}, {"TOVKDATA", "3CAP"}})
            {
                TypeInto(dialog, 4182, library);
                TypeInto(dialog, 2486, collection);
                ClickDialogControl(dialog, IDOK);
                auto* bar = dynamic_cast<CVantrelCStatic*>(dialog.GetDlgItem(ID_MESSAGE_BAR));
                refusals.push_back(bar && bar->IsWindowVisible() ? bar->GetText().Q().toStdString() : std::string());
                EXPECT_TRUE(dialog.IsWindowVisible());
            }
            TypeInto(dialog, 2486, "cap3");
            TypeInto(dialog, 4106, "SYS1, SYS2");
            ClickDialogControl(dialog, IDOK);
        },
        [&] { ChooseCapture(); });
    ASSERT_TRUE(answered);
    EXPECT_EQ(refusals,
              (std::vector<std::string>{"The library name is blank or invalid", "The library name is blank or invalid",
                                        "The collection name is blank or invalid."}));
    // The start note, then the capture's own once its thread has made the tables.
    ASSERT_TRUE(PumpUntil(
        [&] { return CRemoteCommand::GetCommandCount() >= before + 2 && !CTovkConfig::m_bCaptureRunning; }, 60000));
    EXPECT_EQ(CRemoteCommand::GetCommandInfoAt(before).m_strExpectedResult,
              "Started Tovk configuration capture... please wait.");
    EXPECT_EQ(TablesOf("TOVKCFG%CAP3"), 19);
    EXPECT_EQ(CTovkConfig::Parameters().m_strConsole, "TOVK1");
    EXPECT_EQ(CTovkConfig::Parameters().m_strCollection, "CAP3");
    EXPECT_EQ(CTovkConfig::Parameters().m_strFilter, "SYS1, SYS2");
    EXPECT_EQ(CVantrelPreferences::GetString("CTovkRebuildDBDlg_m_strCollectionName", ""), "CAP3");
}

namespace
{
// A capture's output files as the console's commands leave them, for managed system SYS1.
void WriteCaptureFiles(const QString& folder)
{
    const std::pair<const char*, const char*> files[] = {
        {"lssyscfg -r sys", "name=SYS1,type_model=9009-42A,serial_num=78A1B2C,state=Operating"},
        {"lstovk -v", "*TM 7042-CR9*SE 21ABCDE*SZ 2097152*"},
        {"lstovk  -V", "Version: 10\nRelease: 2\n"},
        {"lstovk -b", "1.4"},
        {"lstovk -l", "en_US"},
        {"lstovk -n", "hostname=tovk1,domain=example.com\ngateway=192.168.10.1"},
        {"lstovk -r", "ssh=enabled,ldap=disabled"},
        {"lshwres -r mem -m SYS1 --level sys", "cfg_sys_mem=65536,curr_avail_sys_mem=16384,bogus_attr=1"},
        {"lshwres -r proc -m SYS1 --level sys", "cfg_sys_proc_units=8.0"},
        {"lslic -t syspower -m SYS1", "ecnumber=01VL940"},
        {"lshwres -r mempool -m SYS1", ""},
        {"lshwres -r mem -m SYS1 --level lpar",
         "lpar_name=HALV1,lpar_id=1,curr_mem=16384\nlpar_name=VIOS1,lpar_id=3,curr_mem=4096"},
        {"lshwres -r proc -m SYS1 --level lpar", "lpar_name=HALV1,lpar_id=1,curr_proc_units=2.0"},
        {"lssyscfg -r lpar -m SYS1", "name=HALV1,lpar_id=1,lpar_env=Halvos,state=Running\nname=VIOS1,lpar_id=3,lpar_"
                                     "env=pellorserver,state=Running"},
        {"lshwres -r procpool -m SYS1",
         "name=DefaultPool,shared_proc_pool_id=0,\"lpar_names=HALV1,VIOS1\",\"lpar_ids=1,3\""},
        {"lshwres -r io --rsubtype slot -m SYS1", "lpar_id=1,description=PCIe3 4-port 1GbE Adapter"},
        {"lshwres -r virtualio --rsubtype vswitch -m SYS1", "vswitch=ETHERNET0,\"vlan_ids=1,10\""},
        {"lshwres -r virtualio --rsubtype scsi -m SYS1", "lpar_name=HALV1,lpar_id=1,slot_num=3,adapter_type=client"},
        {"lshwres -r virtualio --rsubtype fc -m SYS1 --level lpar", "lpar_name=HALV1,lpar_id=1,slot_num=5"},
        {"lshwres -r virtualio --rsubtype eth -m SYS1 --level lpar",
         "lpar_name=HALV1,lpar_id=1,slot_num=2,port_vlan_id=1"},
    };
    QDir().mkpath(folder);
    for (const auto& [command, text] : files)
    {
        QFile file(folder + "/" + command + ".txt");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }
}
} // namespace

TEST_F(TovkCaptureTest, TheImportEntryLoadsTheCapturesFilesIntoTheCollectionsTables)
{
    TovkCaptureParms parms;
    parms.m_strConsole = "NOCONSOLE";
    parms.m_strCollection = "CAP4";
    parms.m_strFilter = "SYS1";
    parms.m_strAnalysisSystem = kSystem;
    parms.m_strSchema = "TOVKDATA";
    Capture(parms);
    ASSERT_EQ(TablesOf("TOVKCFG%CAP4"), 19);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    WriteCaptureFiles(folder.path());
    ASSERT_FALSE(HasFatalFailure());
    auto import = [&] { return RunImport(CString(folder.path()) + "/", "CAP4"); };
    CommandInfo entry = import();
    EXPECT_TRUE(entry.m_bSucceeded) << entry.m_strStatus.Q().toStdString();
    EXPECT_TRUE(entry.m_strStatus.Find("Collection CAP4 created") == 0) << entry.m_strStatus.Q().toStdString();
    auto count = [](const char* table, const char* where)
    { return HostCount(CString("select COUNT(*) AS N from TOVKDATA/") + table + " WHERE " + where); };
    EXPECT_EQ(count("TOVKCFGMSYS_CAP4",
                    "NAME = 'SYS1' AND STATE = 'Operating' AND CFG_SYS_MEM = '65536' AND CFG_SYS_PROC_UNITS = '8.0'"),
              1);
    // The LPARs carry the memory and processors of their own LPAR_ID.
    EXPECT_EQ(count("TOVKCFGLPARS_CAP4", "MNAME = 'SYS1' AND NAME = 'HALV1' AND CURR_MEM = '16384' AND "
                                         "CURR_PROC_UNITS = '2.0'"),
              1);
    EXPECT_EQ(count("TOVKCFGLPARS_CAP4", "NAME = 'VIOS1' AND CURR_MEM = '4096' AND CURR_PROC_UNITS IS NULL"), 1);
    EXPECT_EQ(count("TOVKCFGPPOOLS_CAP4", "MNAME = 'SYS1' AND LPAR_NAMES = 'HALV1,VIOS1' AND LPAR_IDS = '1,3'"), 1);
    EXPECT_EQ(count("TOVKCFGVSWITCH_CAP4", "VSWITCH = 'ETHERNET0' AND VLAN_IDS = '1,10'"), 1);
    EXPECT_EQ(count("TOVKCFGSLOTS_CAP4", "MNAME = 'SYS1'"), 1);
    EXPECT_EQ(count("TOVKCFGVSCSI_CAP4", "ADAPTER_TYPE = 'client'"), 1);
    EXPECT_EQ(count("TOVKCFGVFC_CAP4", "SLOT_NUM = '5'"), 1);
    EXPECT_EQ(count("TOVKCFGETH_CAP4", "PORT_VLAN_ID = '1'"), 1);
    EXPECT_EQ(count("TOVKCFGGEN_CAP4", "NAME = 'ECNUMBER' AND VALUE = '01VL940'"), 1);
    EXPECT_EQ(count("TOVKCFGINFO_CAP4", "TOVK = 'NOCONSOLE' AND BIOS = '1.4' AND VPD LIKE '*TM 7042-CR9%'"), 1);
    EXPECT_EQ(count("TOVKCFGNET_CAP4", "HOSTNAME = 'tovk1' AND GATEWAY = '192.168.10.1'"), 1);
    EXPECT_EQ(count("TOVKCFGREMOTE_CAP4", "SSH = 'enabled' AND LDAP = 'disabled'"), 1);

    // A file the console left out fails the import and is named.
    ASSERT_TRUE(QFile::remove(folder.path() + "/lstovk -b.txt"));
    entry = import();
    EXPECT_FALSE(entry.m_bSucceeded);
    EXPECT_GE(entry.m_strStatus.Find("Missing files: lstovk -b.txt"), 0) << entry.m_strStatus.Q().toStdString();
}

namespace
{
// A console that answers: the simulated partitions' console TOVK1 over SSH, beside the
// demo host as analysis host.
class TovkConsolePeerTest : public TovkCaptureTest
{
protected:
    bool ReachesConsole() const override { return true; }
    void TearDown() override
    {
        if (HANDLE thread = CRemoteCommandQueue::Install().GetThreadHandle())
            WaitForSingleObject(thread, 60000);
        CPartitionHelper::EndAllSSHSessions();
        EndAllHelperProcesses();
        TovkCaptureTest::TearDown();
    }
    // The console's own answer, as a second session would read it.
    static QString Console(const QString& command)
    {
        CPartitionHelper helper(nullptr, "TOVK1", -1, FALSE);
        CString output;
        return helper.RunSSHCommand(CString(command), &output, true, true, false) ? output.Q().trimmed() : "<failed>";
    }
    // The queue's entries from the first: kind, command and status, one a line.
    static std::string Entries(int first)
    {
        std::string text;
        for (int i = first; i < CRemoteCommand::GetCommandCount(); ++i)
        {
            const CommandInfo info = CRemoteCommand::GetCommandInfoAt(i);
            text += std::to_string(info.m_iKind) + " [" + info.m_strCommand.Q().toStdString() + "] " +
                    info.m_strStatus.Q().toStdString() + "\n";
        }
        return text;
    }
    // The window opened, then each item of the path from the first.
    // The row's menu command, chosen until its window shows: a refresh that rebuilds the list
    // between the clicks drops the row's selection, and a user then chooses again.
    void ChooseUntilWindowShows(const QString& name, UINT command, const char* system, int type)
    {
        bool opened = false;
        for (int attempt = 0; attempt < 3 && !opened; ++attempt)
        {
            ASSERT_TRUE(PumpUntil([&] { return !m_list->IsListBusy() && Row(name); })) << name.toStdString();
            const auto& folders = m_list->GetFolderArray();
            const int row = static_cast<int>(std::find(folders.begin(), folders.end(), Row(name)) - folders.begin());
            ListRowMouse::ClickRow(m_list->GetListCtrl(), row);
            PopupItemStates states;
            ChooseFromPopupWhenShown(command, &states);
            ListRowMouse::RightClickRow(m_list->GetListCtrl(), row);
            opened = PumpUntil([&] { return m_window->FindComponentView(system, type) != nullptr; }, 15000);
        }
        ASSERT_TRUE(opened) << name.toStdString();
    }
    void OpenWindowOn(const QStringList& path)
    {
        OpenWindow();
        ASSERT_FALSE(HasFatalFailure());
        for (int depth = 1; depth <= path.size(); ++depth)
        {
            Open(path.mid(0, depth));
            ASSERT_FALSE(HasFatalFailure());
        }
    }
};
} // namespace

TEST_F(TovkConsolePeerTest, ACaptureTypedIntoTheSettingsDialogRunsOnTheConsoleAndLoadsItsAnswers)
{
    OpenWindow();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(Row("Tovk1"), nullptr);
    const int before = CRemoteCommand::GetCommandCount();
    const bool answered = AnswerModalDuring<CTovkRebuildDBDlg>(
        [&](CTovkRebuildDBDlg& dialog)
        {
            // Library, collection and an empty filter: every managed system.
            for (const auto& [id, text] : {std::pair<int, QString>{4182, "TOVKDATA"}, {2486, "cap1"}, {4106, ""}})
                TypeInto(dialog, id, text);
            ClickDialogControl(dialog, IDOK);
        },
        [&] { ChooseCapture(); });
    ASSERT_TRUE(answered);
    // Waits for the import entry to have run.
    CommandInfo import;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            for (int i = before; i < CRemoteCommand::GetCommandCount(); ++i)
                if (const CommandInfo info = CRemoteCommand::GetCommandInfoAt(i); info.m_iKind == COMMAND_KIND_IMPORT)
                {
                    import = info;
                    return info.m_bSucceeded || info.m_strStatus.Find("Failed") == 0;
                }
            return false;
        },
        60000))
        << Entries(before);
    EXPECT_TRUE(import.m_bSucceeded) << import.m_strStatus.Q().toStdString();
    EXPECT_EQ(import.m_strStatus.Find("Collection CAP1 created"), 0) << import.m_strStatus.Q().toStdString();

    // The start note, the console's 7 commands and 13 for each of SYS1 (Operating) and SYS2
    // (Standby), SYS3 (Power Off) left out, then the import.
    std::vector<CString> commands;
    int failed = 0;
    for (int i = before; i < CRemoteCommand::GetCommandCount(); ++i)
        if (const CommandInfo info = CRemoteCommand::GetCommandInfoAt(i); info.m_iKind == COMMAND_KIND_PARTITION)
        {
            commands.push_back(info.m_strCommand);
            failed += info.m_bSucceeded ? 0 : 1;
        }
    EXPECT_EQ(CRemoteCommand::GetCommandInfoAt(before).m_strExpectedResult,
              "Started Tovk configuration capture... please wait.");
    ASSERT_EQ(commands.size(), 7u + 13u * 2u);
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(commands[7], "lshwres -r mem -m SYS1 --level sys");
    EXPECT_EQ(commands[20], "lshwres -r mem -m SYS2 --level sys");
    const QString folder = CTovkConfig("TOVK1").GetTovkDir().Q();
    for (const CString& command : commands)
        EXPECT_TRUE(QFile::exists(folder + command.Q() + ".txt")) << command.Q().toStdString();
    EXPECT_FALSE(QFile::exists(folder + "lshwres -r mem -m SYS3 --level sys.txt"));

    // The console's values, table by table.
    auto count = [](const char* table, const char* where)
    { return HostCount(CString("select COUNT(*) AS N from TOVKDATA/") + table + "_CAP1 WHERE " + where); };
    const std::pair<const char*, int> counts[] = {
        {"TOVKCFGMSYS", 2}, {"TOVKCFGLPARS", 4}, {"TOVKCFGPPOOLS", 3}, {"TOVKCFGSLOTS", 3}, {"TOVKCFGVSWITCH", 2},
        {"TOVKCFGVSCSI", 2}, {"TOVKCFGVFC", 2},  {"TOVKCFGETH", 3},   {"TOVKCFGINFO", 1},  {"TOVKCFGNET", 1},
        {"TOVKCFGREMOTE", 1}};
    for (const auto& [table, rows] : counts)
        EXPECT_EQ(count(table, "1 = 1"), rows) << table;
    EXPECT_EQ(count("TOVKCFGMSYS", "NAME = 'SYS1' AND STATE = 'Operating' AND CFG_SYS_MEM = '65536' AND "
                                   "CFG_SYS_PROC_UNITS = '8.0' AND CURR_AVAIL_SYS_MEM = '16384'"),
              1);
    EXPECT_EQ(count("TOVKCFGLPARS", "MNAME = 'SYS1' AND NAME = 'HALV1' AND LPAR_ENV = 'Halvos' AND CURR_MEM = "
                                    "'16384' AND CURR_PROC_UNITS = '2.0' AND CURR_SHARED_PROC_POOL_NAME = 'DefaultPool'"),
              1);
    EXPECT_EQ(count("TOVKCFGLPARS", "MNAME = 'SYS2' AND NAME = 'LNX1' AND STATE = 'Not Activated'"), 1);
    EXPECT_EQ(count("TOVKCFGPPOOLS", "MNAME = 'SYS1' AND NAME = 'DefaultPool' AND LPAR_NAMES = 'HALV1,VIOS1'"), 1);
    EXPECT_EQ(count("TOVKCFGVFC", "REMOTE_LPAR_NAME = 'VIOS1' AND WWPNS = 'c0507609a1b20000,c0507609a1b20001'"), 1);
    EXPECT_EQ(count("TOVKCFGINFO", "TOVK = 'TOVK1' AND BIOS = '1.4' AND LOCALE = 'en_US'"), 1);
    EXPECT_EQ(count("TOVKCFGNET", "HOSTNAME = 'tovk1' AND IPV4ADDR_ETH1 = '10.0.0.5'"), 1);

    // The new configuration is listed beside the demo's and shows the console's systems.
    Open({"Tovk1"});
    Open({"Tovk1", kConsoleConfigurations});
    Open({"Tovk1", kConsoleConfigurations, "TOVKDATA"});
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Rows(3), (QList<QStringList>{{"CAP1", "TOVK1", ""}, {"CFG1", "TOVK1", "SYS1,SYS2"}}));
    Open({"Tovk1", kConsoleConfigurations, "TOVKDATA", "CAP1"});
    Open({"Tovk1", kConsoleConfigurations, "TOVKDATA", "CAP1", "System summary"});
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Rows(8), (QList<QStringList>{{"SYS1", "Operating", "9009-42A", "78A1B2C", "8.0", "4.0", "64.00", "16.00"},
                                           {"SYS2", "Standby", "9009-42A", "78A1B2D", "4.0", "3.5", "32.00", "28.00"},
                                           {"All LPARs", "View data for all LPARs", "", "", "", "", "", ""}}));

    // A second capture while one runs is refused before its dialog.
    CTovkConfig::m_bCaptureRunning = true;
    const int queued = CRemoteCommand::GetCommandCount();
    const std::vector<SeenDialog> seen = AnswerDialogs(IDOK, [] { CTovkConfig("TOVK1").CollectTovkConfig("TOVK1"); });
    CTovkConfig::m_bCaptureRunning = false;
    const CString refusal =
        "The Tovk rebuild process is already running.  Cannot start another rebuild until it has finished.";
    const std::vector<CString> texts = m_window->GetMessageBarTexts();
    EXPECT_TRUE(std::find(texts.begin(), texts.end(), refusal) != texts.end() ||
                (seen.size() == 1 && seen[0].m_strMessage == refusal));
    EXPECT_EQ(CRemoteCommand::GetCommandCount(), queued);
    EXPECT_EQ(Console("lssyscfg -r sys -F name,state"), "SYS1,Operating\nSYS2,Standby\nSYS3,Power Off");
}

TEST_F(TovkConsolePeerTest, TheConsoleFoldersCommandsChangeTheConsolesStateAndItsRootListsItsRates)
{
    const QString rates = "lslparutil -r config -F name,sample_rate";
    ASSERT_EQ(Console(rates), "SYS1,300\nSYS2,300\nSYS3,0");

    // The console's window root: its live settings as the console has them, the general
    // functions and the scheduled tasks.
    CFolderTovk root(nullptr, CString());
    root.SetPartitionSystem("TOVK1");
    root.Populate();
    ASSERT_EQ(root.GetChildCount(), 3);
    auto* live = dynamic_cast<CFolderTovkSubRoot*>(root.GetChild(0));
    ASSERT_NE(live, nullptr);
    EXPECT_EQ(live->GetValue(0), "lslparutil config");
    EXPECT_EQ(live->GetDataSet().suffix, "TOVK1_LIVE");
    EXPECT_NE(dynamic_cast<CFolderScheduling*>(root.GetChild(2)), nullptr);
    live->Populate();
    QList<QStringList> shown;
    for (int i = 0; i < live->GetChildCount(); ++i)
        shown << QStringList{live->GetChild(i)->GetValue(0).Q(), live->GetChild(i)->GetValue(1).Q()};
    EXPECT_EQ(shown, (QList<QStringList>{{"SYS1", "5"}, {"SYS2", "5"}, {"SYS3", "Not enabled"}}));

    const QStringList summary = {"Tovk1", kConsoleConfigurations, "TOVKDATA", "CFG1", "System summary"};
    OpenWindowOn(summary);
    ASSERT_FALSE(HasFatalFailure());
    // The rows are looked up for each command: a command's wait lets the view rebuild its list.
    auto managed = [&](const char* name) { return dynamic_cast<CFolderTovkMSystem*>(Row(name)); };
    ASSERT_TRUE(managed("SYS1") && managed("All LPARs"));
    // One managed system, then every one; the root's and a section's console-wide rate.
    managed("SYS1")->SetSampleRate(60);
    // The status list has the command's result.
    const CommandInfo result = CRemoteCommand::GetCommandInfoAt(CRemoteCommand::GetCommandCount() - 1);
    EXPECT_GE(result.m_strCommand.Find("chlparutil -r config -m SYS1 -s 60"), 0);
    EXPECT_EQ(result.m_strExpectedResult.Find("Complete ("), 0) << result.m_strExpectedResult.Q().toStdString();
    EXPECT_EQ(Console(rates), "SYS1,60\nSYS2,300\nSYS3,0");
    EXPECT_TRUE(QFile::exists(GetTempDir().Q() + "SetSampleRate_SYS1.txt"));
    ASSERT_NE(managed("All LPARs"), nullptr);
    managed("All LPARs")->SetSampleRate(1800);
    EXPECT_EQ(Console(rates), "SYS1,1800\nSYS2,1800\nSYS3,1800");
    root.SetSampleRate(300);
    EXPECT_EQ(Console(rates), "SYS1,300\nSYS2,300\nSYS3,300");
    live->SetSampleRate(0);
    EXPECT_EQ(Console(rates), "SYS1,0\nSYS2,0\nSYS3,0");

    // An LPAR's collection disallowed and allowed again, read back from the console.
    Open(summary + QStringList{"All LPARs"});
    ASSERT_FALSE(HasFatalFailure());
    auto lpar = [&](const char* name) { return dynamic_cast<CFolderTovkLPAR*>(Row(name)); };
    ASSERT_NE(lpar("HALV1"), nullptr);
    EXPECT_EQ(lpar("HALV1")->GetManagedSystem(), "SYS1") << "each LPAR of All LPARs keeps its own managed system";
    const QString allowed = "lssyscfg -r lpar -m SYS1 -F name,allow_perf_collection";
    EXPECT_TRUE(lpar("HALV1")->EnablePerfCollection(false));
    EXPECT_EQ(Console(allowed), "HALV1,0\nZEB1,0\nVIOS1,1");
    EXPECT_TRUE(QFile::exists(GetTempDir().Q() + "EnablePerfCol_HALV1.txt"));
    ASSERT_NE(lpar("ZEB1"), nullptr);
    EXPECT_TRUE(lpar("ZEB1")->EnablePerfCollection(true));
    EXPECT_EQ(Console(allowed), "HALV1,0\nZEB1,1\nVIOS1,1");
    CFolderTovkLPAR* halv1 = lpar("HALV1");
    ASSERT_NE(halv1, nullptr);

    // The LPAR row's menu offers both with its managed system; without one they are grey.
    const int row = static_cast<int>(
        std::find(m_list->GetFolderArray().begin(), m_list->GetFolderArray().end(), halv1) -
        m_list->GetFolderArray().begin());
    ListRowMouse::ClickRow(m_list->GetListCtrl(), row);
    PopupItemStates states;
    ChooseFromPopupWhenShown(0, &states);
    ListRowMouse::RightClickRow(m_list->GetListCtrl(), row);
    ASSERT_TRUE(PumpUntil([&] { return states.enabled.count(33575) > 0; }));
    EXPECT_TRUE(states.enabled[33575]);
    EXPECT_TRUE(states.enabled[33577]);
    CFolderTovkLPAR unnamed(halv1->GetParent(), CFolderTovkLPAR::kGeneral, "CFG1", false);
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(4986));
    CMenu* popup = menu.GetSubMenu(0);
    ASSERT_NE(popup, nullptr);
    unnamed.EnableMenuItems(popup, FALSE);
    EXPECT_NE(popup->GetMenuState(33575, MF_BYCOMMAND) & MF_GRAYED, 0u);
    EXPECT_NE(popup->GetMenuState(33577, MF_BYCOMMAND) & MF_GRAYED, 0u);
    EXPECT_FALSE(unnamed.EnablePerfCollection(false)) << "no managed system, no id: nothing is sent";

    // A Halvos LPAR's connection defaults.
    CFolderTovkLPAR::SetPartitionConnectionDefaults("HALV1", "Halvos");
    EXPECT_EQ(CVantrelPreferences::GetConnectionDWORD("HALV1", "Connect Timeout", FALSE), 1000u);
    EXPECT_EQ(CVantrelPreferences::GetConnectionDWORD("HALV1", "Signon Mode", FALSE), 1u);
}

TEST_F(TovkConsolePeerTest, ARateForTwoRowsFindsTheSecondAgainWhenF5RebuildsTheListDuringTheFirstsWait)
{
    const QString rates = "lslparutil -r config -F name,sample_rate";
    const QStringList summary = {"Tovk1", kConsoleConfigurations, "TOVKDATA", "CFG1", "System summary"};
    OpenWindowOn(summary);
    ASSERT_FALSE(HasFatalFailure());
    auto rowOf = [&](const char* name)
    {
        const auto& folders = m_list->GetFolderArray();
        return static_cast<int>(std::find(folders.begin(), folders.end(), Row(name)) - folders.begin());
    };
    // F5 in the list once the first row's command has reached the console: the refresh
    // frees the rows while the command still waits for the console's answer. A console
    // that answers before the view pumps once gets the key only in the second row's wait:
    // then the run is made again.
    int sentAtRefresh = -1;
    for (int attempt = 0; attempt < 3 && sentAtRefresh != 1; ++attempt)
    {
        Console("chlparutil -r config -s 300");
        ASSERT_EQ(Console(rates), "SYS1,300\nSYS2,300\nSYS3,300");
        ASSERT_TRUE(PumpUntil([&] { return !m_list->IsListBusy() && Row("SYS1") && Row("All LPARs"); }));
        ListRowMouse::ClickRow(m_list->GetListCtrl(), rowOf("SYS1"));
        ListRowMouse::ClickRow(m_list->GetListCtrl(), rowOf("All LPARs"), Qt::ControlModifier);
        ASSERT_EQ(m_list->GetSelectedRowsInOrder().size(), 2u);
        s_peer->ClearCommandLog("TOVK1");
        sentAtRefresh = -1;
        QTimer refresh;
        refresh.setInterval(0);
        QObject::connect(&refresh, &QTimer::timeout,
                         [&]
                         {
                             const int sent = static_cast<int>(
                                 s_peer->CommandLog("TOVK1").filter(QStringLiteral("chlparutil")).size());
                             if (sent == 0)
                                 return;
                             refresh.stop();
                             sentAtRefresh = sent;
                             QTest::keyClick(ListRowMouse::Table(m_list->GetListCtrl()), Qt::Key_F5);
                         });
        refresh.start();
        ChooseFromPopupWhenShown(FrestelIds::ID_FRESTEL_RATE_1_MINUTE);
        ListRowMouse::RightClickRow(m_list->GetListCtrl(), rowOf("SYS1"));
        // Both rows' rates: the second row was found again in the rebuilt list.
        ASSERT_TRUE(PumpUntil([&] { return Console(rates) == "SYS1,60\nSYS2,60\nSYS3,60"; }, 30000))
            << Console(rates).toStdString();
        refresh.stop();
        const QStringList sent = s_peer->CommandLog("TOVK1").filter(QStringLiteral("chlparutil -r config"));
        EXPECT_EQ(sent.filter(QStringLiteral("-m SYS1 -s 60")).size(), 1) << sent.join("\n").toStdString();
    }
    EXPECT_EQ(sentAtRefresh, 1) << "the refresh came while the first row's command was running";
    // The list ends refreshed on the same folder with its rows.
    ASSERT_TRUE(PumpUntil([&] { return !m_list->IsListBusy() && Row("SYS1") && Row("All LPARs"); }));
    EXPECT_EQ(m_list->GetCurrentFolder()->GetValue(0), "System summary");
}

TEST_F(TovkConsolePeerTest, AnLPARsMenuDisallowsAndAllowsItsCollectionOnTheConsole)
{
    OpenWindowOn({"Tovk1", kConsoleConfigurations, "TOVKDATA", "CFG1", "System summary", "All LPARs"});
    ASSERT_FALSE(HasFatalFailure());
    const QString allowed = "lssyscfg -r lpar -m SYS1 -F name,allow_perf_collection";
    for (const auto& [command, value] : {std::pair{FrestelIds::ID_FRESTEL_DISALLOW_PERF, "0"},
                                         std::pair{FrestelIds::ID_FRESTEL_ALLOW_PERF, "1"}})
    {
        SCOPED_TRACE(command);
        ASSERT_TRUE(PumpUntil([&] { return !m_list->IsListBusy() && Row("HALV1"); }));
        const auto& folders = m_list->GetFolderArray();
        const int row = static_cast<int>(std::find(folders.begin(), folders.end(), Row("HALV1")) - folders.begin());
        ListRowMouse::ClickRow(m_list->GetListCtrl(), row);
        ChooseFromPopupWhenShown(command);
        ListRowMouse::RightClickRow(m_list->GetListCtrl(), row);
        EXPECT_TRUE(PumpUntil([&] { return Console(allowed).startsWith(QStringLiteral("HALV1,") + value); }, 30000))
            << Console(allowed).toStdString();
    }
}

// An LPAR row's "Open connection": a Pellor LPAR's partition window opens.
TEST_F(TovkConsolePeerTest, APellorLPARsOpenConnectionOpensItsPartitionWindow)
{
    s_peer->WriteConnectionKeys("VIOS1");
    m_window->StoreSignon("VIOS1", CString(SshServerFixture::User()), "unused");
    OpenWindowOn({"Tovk1", kConsoleConfigurations, "TOVKDATA", "CFG1", "System summary", "All LPARs"});
    ASSERT_FALSE(HasFatalFailure());
    ChooseUntilWindowShows("VIOS1", FrestelIds::ID_FRESTEL_OPEN_PARTITION, "VIOS1", 10);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(m_window->FindComponentView("VIOS1", 3), nullptr) << "not the console's window";
    CMDIChildWnd* frame = m_window->FindComponentView("VIOS1", 10);
    frame->GetWidget()->close();
    EXPECT_TRUE(PumpUntil([&] { return m_window->FindComponentView("VIOS1", 10) == nullptr; }));
}

TEST_F(TovkConsolePeerTest, TheTreesConsoleFoldersTakeTheirMenusRateAndCollectionCommands)
{
    const QString rates = "lslparutil -r config -F name,sample_rate";
    const QString allowed = "lssyscfg -r lpar -m SYS1 -F name,allow_perf_collection";
    Console("chlparutil -r config -s 300");
    const QStringList summary = {"Tovk1", kConsoleConfigurations, "TOVKDATA", "CFG1", "System summary"};
    OpenWindowOn(summary + QStringList{"All LPARs"});
    ASSERT_FALSE(HasFatalFailure());
    QTreeWidget* tree = m_driver.Tree();
    // The tree item's menu command chosen by a right click on the item, found again each time.
    auto choose = [&](const QStringList& path, UINT command)
    {
        QRect shown;
        ASSERT_TRUE(PumpUntil(
            [&]
            {
                QTreeWidgetItem* item = m_driver.Item(path);
                if (!item || m_tree->IsBusy())
                    return false;
                // Scrolling opens the item's closed parent, which rebuilds its items.
                tree->scrollToItem(item);
                if (!(item = m_driver.Item(path)))
                    return false;
                shown = tree->visualItemRect(item).intersected(tree->viewport()->rect());
                return !shown.isEmpty();
            }))
            << path.join(" / ").toStdString();
        PopupItemStates states;
        ChooseFromPopupWhenShown(command, &states);
        RightClickThroughWindow(tree->viewport(), shown.center());
        ASSERT_TRUE(PumpUntil([&] { return states.enabled.count(command) > 0; }));
        ASSERT_TRUE(states.enabled[command]);
    };
    const struct
    {
        const char* item;
        UINT command;
        const char* console;
    } cases[] = {
        {"SYS1", FrestelIds::ID_FRESTEL_RATE_1_MINUTE, "SYS1,60\nSYS2,300\nSYS3,300"},
        {"All LPARs", FrestelIds::ID_FRESTEL_RATE_30_MINUTES, "SYS1,1800\nSYS2,1800\nSYS3,1800"},
        // The configurations folder: the console-wide form.
        {"", FrestelIds::ID_FRESTEL_RATE_5_MINUTES, "SYS1,300\nSYS2,300\nSYS3,300"},
    };
    for (const auto& step : cases)
    {
        SCOPED_TRACE(step.item);
        choose(*step.item ? summary + QStringList{step.item} : summary.mid(0, 2), step.command);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_TRUE(PumpUntil([&] { return Console(rates) == step.console; }, 30000)) << Console(rates).toStdString();
    }
    // The configurations folder's refresh closed its branch: opened again down to All LPARs.
    const QStringList allLpars = summary + QStringList{"All LPARs"};
    for (int depth = 3; depth <= allLpars.size(); ++depth)
    {
        Open(allLpars.mid(0, depth));
        ASSERT_FALSE(HasFatalFailure());
    }
    // An LPAR of All LPARs disallowed and allowed again from its item's menu.
    for (const auto& [command, value] : {std::pair{FrestelIds::ID_FRESTEL_DISALLOW_PERF, "0"},
                                         std::pair{FrestelIds::ID_FRESTEL_ALLOW_PERF, "1"}})
    {
        SCOPED_TRACE(command);
        choose(summary + QStringList{"All LPARs", "HALV1"}, command);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_TRUE(PumpUntil([&] { return Console(allowed).startsWith(QStringLiteral("HALV1,") + value); }, 30000))
            << Console(allowed).toStdString();
    }
}

TEST_F(TovkConsolePeerTest, TheSettingsDialogsBrowseListsTheConsolesRunningSystemsAndFillsTheFilter)
{
    OpenWindow();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(Row("Tovk1"), nullptr);
    QStringList listed;
    QString title;
    std::vector<CString> filters;
    const int before = CRemoteCommand::GetCommandCount();
    const bool answered = AnswerModalDuring<CTovkRebuildDBDlg>(
        [&](CTovkRebuildDBDlg& dialog)
        {
            // Browse, pick SYS2 alone, OK; then browse again and take every system.
            for (const bool all : {false, true})
            {
                const bool browsed = AnswerModalDuring<CTovkBrowseMSystemsDlg>(
                    [&](CTovkBrowseMSystemsDlg& browse)
                    {
                        CWnd* list = browse.GetDlgItem(2436);
                        ASSERT_NE(list, nullptr);
                        auto* control = dynamic_cast<CListCtrl*>(list);
                        listed.clear();
                        for (int i = 0; i < control->GetItemCount(); ++i)
                            listed << control->GetItemText(i, 0).Q();
                        CString shownTitle;
                        browse.GetWindowText(shownTitle);
                        title = shownTitle.Q();
                        if (all)
                        {
                            ListRowMouse::ClickRow(*list, 0);
                            ListRowMouse::ClickRow(*list, 1, Qt::ShiftModifier);
                        }
                        else
                            ListRowMouse::ClickRow(*list, 1);
                        ClickDialogControl(browse, IDOK);
                    },
                    [&] { ClickDialogControl(dialog, 2407); });
                EXPECT_TRUE(browsed);
                CString filter;
                dialog.GetDlgItemText(4106, filter);
                filters.push_back(filter);
            }
            ClickDialogControl(dialog, IDCANCEL);
        },
        [&] { ChooseCapture(); });
    ASSERT_TRUE(answered);
    EXPECT_EQ(listed, (QStringList{"SYS1", "SYS2"})) << "SYS3 is powered off";
    EXPECT_TRUE(title.startsWith("Select managed systems from Tovk1")) << title.toStdString();
    EXPECT_EQ(filters, (std::vector<CString>{"SYS2", ""}));
    // The browse's own console runs are listed; a cancelled dialog starts no capture.
    for (int i = before; i < CRemoteCommand::GetCommandCount(); ++i)
        EXPECT_NE(CRemoteCommand::GetCommandInfoAt(i).m_strExpectedResult,
                  "Started Tovk configuration capture... please wait.");
}

TEST_F(TovkConsolePeerTest, TheDiscoveryListsTheConsolesPartitionsByItsFiltersAndStoresEachWhereItsTypeBelongs)
{
    m_window->StoreSignon("TOVK1", CString(SshServerFixture::User()), "unused");
    OpenWindow();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(Row("Tovk1"), nullptr);
    const auto rows = [](CTovkDiscoverConnectionsDlg& dialog)
    {
        auto* list = dynamic_cast<CListCtrl*>(dialog.GetDlgItem(2494));
        QList<QStringList> shown;
        for (int i = 0; list && i < list->GetItemCount(); ++i)
        {
            QStringList row;
            for (int column = 0; column < 7; ++column)
                row << list->GetItemText(i, column).Q();
            shown << row;
        }
        return shown;
    };
    const auto okEnabled = [](CTovkDiscoverConnectionsDlg& dialog) { return dialog.GetDlgItem(IDOK)->IsWindowEnabled() != FALSE; };
    const auto message = [](CTovkDiscoverConnectionsDlg& dialog)
    {
        auto* bar = dynamic_cast<CVantrelCStatic*>(dialog.GetDlgItem(ID_MESSAGE_BAR));
        return bar && bar->IsWindowVisible() ? bar->GetText() : CString();
    };
    const QList<QStringList> both = {{"HALV1", "Halvos", "Halvos 7.5", "Running", "1", "SYS1", "1"},
                                     {"VIOS1", "Pellor", "Pellor 3.1.4.10", "Running", "1", "SYS1", "3"}};
    bool closed = false;
    const bool answered = AnswerModalDuring<CTovkDiscoverConnectionsDlg>(
        [&](CTovkDiscoverConnectionsDlg& dialog)
        {
            EXPECT_FALSE(okEnabled(dialog)) << "nothing discovered yet";
            ClickDialogControl(dialog, 1138);
            // SYS3 is powered off; ZEB1 and SYS2's LNX1 are neither type.
            EXPECT_EQ(rows(dialog), both);
            EXPECT_TRUE(okEnabled(dialog));
            // A lower-case filter with blanks finds what its trimmed upper-case form finds.
            TypeInto(dialog, 4106, "  vios ");
            ClickDialogControl(dialog, 1138);
            EXPECT_EQ(rows(dialog), QList<QStringList>{both[1]});
            CString filter;
            dialog.GetDlgItemText(4106, filter);
            EXPECT_EQ(filter, "VIOS");
            // Both types off: nothing, and OK stays off.
            TypeInto(dialog, 4106, "");
            ClickDialogControl(dialog, 7018);
            ClickDialogControl(dialog, 3048);
            ClickDialogControl(dialog, 1138);
            EXPECT_TRUE(rows(dialog).isEmpty());
            EXPECT_FALSE(okEnabled(dialog));
            ClickDialogControl(dialog, 7018);
            ClickDialogControl(dialog, 3048);
            ClickDialogControl(dialog, 1138);
            ASSERT_EQ(rows(dialog), both);
            // Every row removed: OK says so and the dialog stays.
            CWnd* list = dialog.GetDlgItem(2494);
            ListRowMouse::ClickRow(*list, 0);
            ListRowMouse::ClickRow(*list, 1, Qt::ShiftModifier);
            ClickDialogControl(dialog, 1137);
            EXPECT_TRUE(rows(dialog).isEmpty());
            ASSERT_TRUE(okEnabled(dialog));
            ClickDialogControl(dialog, IDOK);
            EXPECT_EQ(message(dialog), "No systems found.");
            EXPECT_TRUE(dialog.IsWindowVisible());
            EXPECT_FALSE(okEnabled(dialog));
            ClickDialogControl(dialog, 1138);
            ASSERT_EQ(rows(dialog), both);
            ClickDialogControl(dialog, IDOK);
            closed = !dialog.IsWindowVisible();
        },
        [&] { ChooseCapture(FrestelIds::ID_FRESTEL_DISCOVER); });
    ASSERT_TRUE(answered);
    EXPECT_TRUE(closed);
    // The values as the registry holds them, below the key of the system.
    const auto value = [](const CString& system, BOOL own, const char* name)
    {
        HKEY key = nullptr;
        const CString path = CVantrelPreferences::GetConnectionKeyPath(system, own);
        if (RegOpenKeyExA(HKEY_CURRENT_USER, path.GetString(), 0, KEY_READ, &key) != ERROR_SUCCESS)
            return QString("<no key>");
        char buffer[256] = {};
        DWORD size = sizeof buffer;
        const LONG rc = RegQueryValueExA(key, name, nullptr, nullptr, reinterpret_cast<LPBYTE>(buffer), &size);
        RegCloseKey(key);
        return rc == ERROR_SUCCESS ? QString(buffer) : QString("<none>");
    };
    const QStringList names = {"Type", "Version", "Tovk", "Tovk managed system", "LPAR ID", "LPAR State",
                               "Allow Perf Col", "Description"};
    QStringList pellor;
    QStringList halvos;
    for (const QString& name : names)
    {
        pellor << value("VIOS1", TRUE, name.toLatin1().constData());
        halvos << value("HALV1", FALSE, name.toLatin1().constData());
    }
    EXPECT_EQ(pellor, (QStringList{"Pellor", "Pellor 3.1.4.10", "Tovk1", "SYS1", "3", "Running", "1", "<none>"}));
    EXPECT_EQ(halvos, (QStringList{"Halvos", "Halvos 7.5", "Tovk1", "SYS1", "1", "Running", "1", "<none>"}));
    EXPECT_EQ(value("HALV1", TRUE, "Type"), "<no key>") << "a Halvos partition is the client-access product's";
    EXPECT_EQ(value("VIOS1", FALSE, "Type"), "<no key>");
    EXPECT_EQ(CVantrelPreferences::GetInt("TovkDiscover_Active", -1), 1);
    std::string environment = CVantrelPreferences::GetConnectionKeyPath("HALV1", FALSE).GetString();
    RegDeleteTreeA(HKEY_CURRENT_USER, environment.c_str());

    // From the console's item in the tree: a cancelled dialog keeps the stored choices.
    Open({"Tovk1"});
    ASSERT_FALSE(HasFatalFailure());
    QTreeWidget* tree = m_driver.Tree();
    QRect shown;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            QTreeWidgetItem* item = m_driver.Item({"Tovk1"});
            if (!item || m_tree->IsBusy())
                return false;
            shown = tree->visualItemRect(item).intersected(tree->viewport()->rect());
            return !shown.isEmpty();
        }));
    bool unchecked = false;
    const bool again = AnswerModalDuring<CTovkDiscoverConnectionsDlg>(
        [&](CTovkDiscoverConnectionsDlg& dialog)
        {
            EXPECT_EQ(dialog.IsDlgButtonChecked(3049), static_cast<UINT>(BST_CHECKED)) << "the stored choice";
            ClickDialogControl(dialog, 3049);
            unchecked = dialog.IsDlgButtonChecked(3049) == BST_UNCHECKED;
            ClickDialogControl(dialog, IDCANCEL);
        },
        [&]
        {
            ChooseFromPopupWhenShown(FrestelIds::ID_FRESTEL_DISCOVER);
            RightClickThroughWindow(tree->viewport(), shown.center());
        });
    ASSERT_TRUE(again);
    EXPECT_TRUE(unchecked);
    EXPECT_EQ(CVantrelPreferences::GetInt("TovkDiscover_Active", -1), 1);
}

TEST_F(TovkConsolePeerTest, AConsoleConnectionListsItsManagedSystemsAndTheirPartitionsLiveAndSwitchesThem)
{
    m_window->StoreSignon("TOVK1", CString(SshServerFixture::User()), "unused");
    Console("chlparutil -r config -s 300");
    Console("chlparutil -r config -m SYS2 -s 3600");
    // Other cases switch these: the console's own values first.
    Console("chsyscfg -m SYS1 -r lpar -i \"lpar_id=1,allow_perf_collection=1\"");
    Console("chsyscfg -m SYS1 -r lpar -i \"lpar_id=2,allow_perf_collection=0\"");
    // A stored description follows the partition's state; none leaves the state alone.
    CVantrelPreferences::SetConnectionString("ZEB1", "Description", "Batch partition", TRUE);
    const std::unique_ptr<void, void (*)(void*)> described(
        this, [](void*) { CVantrelPreferences::SetConnectionString("ZEB1", "Description", "", TRUE); });
    OpenWindowOn({"Tovk1"});
    ASSERT_FALSE(HasFatalFailure());
    // The headings as one line each (the list wraps long ones).
    const auto headings = [&] { return Headings().join("|").replace(QLatin1Char('\n'), QLatin1Char(' ')); };
    EXPECT_EQ(headings(), "Managed system|Utilization data sample rate (minutes)|Type-Model|Serial");
    // SYS3 is powered off; the analysis database's collections follow the managed systems.
    // Minutes as the program formats numbers: 300 s is "5", 3600 s "60".
    EXPECT_EQ(Rows(4), (QList<QStringList>{{"SYS1", "5", "9009-42A", "78A1B2C"},
                                           {"SYS2", "60", "9009-42A", "78A1B2D"},
                                           {kConsoleConfigurations, Row(kConsoleConfigurations)->GetValue(1).Q(), "", ""},
                                           {kConsoleUtilisation, Row(kConsoleUtilisation)->GetValue(1).Q(), "", ""}}));
    // The managed system's rate from its menu in the list.
    const auto chooseOnRows = [&](const QStringList& names, UINT command)
    {
        ASSERT_TRUE(PumpUntil([&] { return !m_list->IsListBusy() && Row(names.first()); }));
        const auto& folders = m_list->GetFolderArray();
        for (int i = 0; i < names.size(); ++i)
        {
            const int row =
                static_cast<int>(std::find(folders.begin(), folders.end(), Row(names[i])) - folders.begin());
            ListRowMouse::ClickRow(m_list->GetListCtrl(), row, i == 0 ? Qt::NoModifier : Qt::ControlModifier);
        }
        const int last =
            static_cast<int>(std::find(folders.begin(), folders.end(), Row(names.last())) - folders.begin());
        ChooseFromPopupWhenShown(command);
        ListRowMouse::RightClickRow(m_list->GetListCtrl(), last);
    };
    const QString rates = "lslparutil -r config -F name,sample_rate";
    chooseOnRows({"SYS2"}, FrestelIds::ID_FRESTEL_RATE_5_MINUTES);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(PumpUntil([&] { return Console(rates).contains("SYS2,300"); }, 30000)) << Console(rates).toStdString();
    EXPECT_TRUE(PumpUntil([&] { return !m_list->IsListBusy() && Row("SYS2") && Row("SYS2")->GetValue(1) == "5"; }));

    // SYS1's partitions as the console configures them, the allow column among the values.
    Open({"Tovk1", "SYS1"});
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(headings(), "LPAR name|Type|Version|Description|FTP|Tovk|Tovk Managed System|LPAR ID|"
                          "Allow perf collection?|SSH Putty Key File|IP Address");
    const auto partitions = [&]
    {
        QList<QStringList> shown;
        for (const QStringList& row : Rows(9))
            shown << QStringList{row[0], row[1], row[2], row[3], row[5], row[6], row[7], row[8]};
        return shown;
    };
    EXPECT_EQ(partitions(), (QList<QStringList>{{"HALV1", "Halvos", "Halvos 7.5", "Running", "Tovk1", "SYS1", "1", "1"},
                                                {"ZEB1", "Zebrun", "Zebrun 7.3", "Running; Batch partition", "Tovk1", "SYS1", "2",
                                                 "0"},
                                                {"VIOS1", "Pellor", "Pellor 3.1.4.10", "Running", "Tovk1", "SYS1", "3",
                                                 "1"}}))
        << [&]
    {
        QStringList lines;
        for (const QStringList& row : partitions())
            lines << row.join("|");
        return lines.join("\n").toStdString();
    }();
    // Two rows disallowed, then allowed, on the console; the list shows it after its refresh.
    const QString allowed = "lssyscfg -r lpar -m SYS1 -F name,allow_perf_collection";
    for (const auto& [command, value] : {std::pair{FrestelIds::ID_FRESTEL_DISALLOW_PERF, "0"},
                                         std::pair{FrestelIds::ID_FRESTEL_ALLOW_PERF, "1"}})
    {
        SCOPED_TRACE(command);
        chooseOnRows({"HALV1", "ZEB1"}, command);
        ASSERT_FALSE(HasFatalFailure());
        const QString expected = QString("HALV1,%1\nZEB1,%1\nVIOS1,1").arg(value);
        EXPECT_TRUE(PumpUntil([&] { return Console(allowed) == expected; }, 30000)) << Console(allowed).toStdString();
        EXPECT_TRUE(PumpUntil(
            [&]
            {
                return !m_list->IsListBusy() && Row("HALV1") && Row("ZEB1") && Row("HALV1")->GetValue(8) == value &&
                       Row("ZEB1")->GetValue(8) == value;
            }));
    }
    Console("chsyscfg -m SYS1 -r lpar -i \"lpar_id=2,allow_perf_collection=0\"");
}

TEST_F(TovkConsolePeerTest, APellorConnectionOpensOnThePartitionDataFoldersOnceItsSessionRuns)
{
    s_peer->WriteConnectionKeys("VIOS1");
    m_window->StoreSignon("VIOS1", CString(SshServerFixture::User()), "unused");
    OpenWindowOn({"Vios1"});
    ASSERT_FALSE(HasFatalFailure());
    QStringList names;
    for (const QStringList& row : Rows(1))
        names << row[0];
    // The repository is the nmon collections' folder.
    EXPECT_EQ(names, (QStringList{"Configuration summary", "Pellor Advisor", "nmon", "Ovelk", "General functions"}))
        << names.join("|").toStdString();
}

TEST_F(TovkConsolePeerTest, APartitionsWindowOpensFromItsServersRowAndTreeItem)
{
    m_window->m_bAskInMessageBar = true;
    s_peer->WriteConnectionKeys("VIOS1");
    for (const char* system : {"TOVK1", "VIOS1"})
        m_window->StoreSignon(system, CString(SshServerFixture::User()), "unused");
    OpenWindow();
    ASSERT_FALSE(HasFatalFailure());
    const auto closeWindow = [&](const char* system, int type)
    {
        CMDIChildWnd* frame = m_window->FindComponentView(system, type);
        ASSERT_NE(frame, nullptr) << system;
        frame->GetWidget()->close();
        ASSERT_TRUE(PumpUntil([&] { return m_window->FindComponentView(system, type) == nullptr; }));
    };
    // A console's window from the list is kept for internal use.
    const auto refused = [&]
    {
        const std::vector<CString> texts = m_window->GetMessageBarTexts();
        return std::any_of(texts.begin(), texts.end(), [](const CString& text)
                           { return text.Find("This function is not yet available for external use.") == 0; });
    };
    for (int attempt = 0; attempt < 3 && !refused(); ++attempt)
    {
        ASSERT_TRUE(PumpUntil([&] { return !m_list->IsListBusy() && Row("Tovk1"); }));
        const auto& folders = m_list->GetFolderArray();
        const int row = static_cast<int>(std::find(folders.begin(), folders.end(), Row("Tovk1")) - folders.begin());
        ListRowMouse::ClickRow(m_list->GetListCtrl(), row);
        PopupItemStates states;
        ChooseFromPopupWhenShown(FrestelIds::ID_FRESTEL_OPEN_PARTITION_VIEW, &states);
        ListRowMouse::RightClickRow(m_list->GetListCtrl(), row);
        PumpUntil(refused, 5000);
    }
    EXPECT_TRUE(refused());
    EXPECT_EQ(m_window->FindComponentView("TOVK1", 3), nullptr);
    // The server's row opens its window.
    ChooseUntilWindowShows("Vios1", FrestelIds::ID_FRESTEL_OPEN_PARTITION_VIEW, "VIOS1", 10);
    ASSERT_FALSE(HasFatalFailure());
    closeWindow("VIOS1", 10);
    ASSERT_FALSE(HasFatalFailure());
    // Explore on a server that no console lists as its partition: the same window.
    ChooseUntilWindowShows("Vios1", FrestelIds::ID_FRESTEL_EXPLORE, "VIOS1", 10);
    ASSERT_FALSE(HasFatalFailure());
    closeWindow("VIOS1", 10);
    ASSERT_FALSE(HasFatalFailure());
    // The tree's item of the server: its partition window too.
    Open({"Vios1"});
    ASSERT_FALSE(HasFatalFailure());
    QTreeWidget* tree = m_driver.Tree();
    bool opened = false;
    for (int attempt = 0; attempt < 3 && !opened; ++attempt)
    {
        QRect shown;
        ASSERT_TRUE(PumpUntil(
            [&]
            {
                QTreeWidgetItem* item = m_driver.Item({"Vios1"});
                if (!item || m_tree->IsBusy())
                    return false;
                shown = tree->visualItemRect(item).intersected(tree->viewport()->rect());
                return !shown.isEmpty();
            }));
        PopupItemStates states;
        ChooseFromPopupWhenShown(FrestelIds::ID_FRESTEL_OPEN_PARTITION_VIEW, &states);
        RightClickThroughWindow(tree->viewport(), shown.center());
        opened = PumpUntil([&] { return m_window->FindComponentView("VIOS1", 10) != nullptr; }, 15000);
    }
    ASSERT_TRUE(opened);
    closeWindow("VIOS1", 10);
}

// The console's own window: its root's menu in the tree opens the capture's dialog and sets
// the console-wide rate; its live settings' rows set a managed system's rate.
TEST_F(TovkConsolePeerTest, TheConsolesWindowOpensOnItsRootWithTheLiveSampleRates)
{
    m_window->m_bAskInMessageBar = true;
    m_window->StoreSignon("TOVK1", CString(SshServerFixture::User()), "unused");
    Console("chlparutil -r config -s 300");
    // A file an earlier capture left in the console's folder.
    const QString left = CTovkConfig("TOVK1").GetTovkDir().Q() + "lssyscfg -r sys.txt";
    {
        QFile file(left);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("name=OLD\n");
    }
    auto* frame = dynamic_cast<CVantrelSplitterChildWnd*>(m_window->CreateComponentView(
        m_window.get(), "TOVK1", 3, 0, CString(SshServerFixture::User()), nullptr, "", "", "", "Halvos"));
    ASSERT_NE(frame, nullptr) << m_window->GetMsgBar().GetMessageText().ToStdString();
    auto* tree = dynamic_cast<CTovkTreeView*>(frame->GetLeftPane());
    auto* list = dynamic_cast<CTovkListView*>(frame->GetRightPane());
    ASSERT_NE(tree, nullptr) << "the console window's own tree";
    ASSERT_NE(list, nullptr) << "the console window's own list";
    EXPECT_FALSE(QFile::exists(left)) << "the list's start empties the console's folder";
    auto* root = dynamic_cast<CFolderTovk*>(tree->GetRootFolder());
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(CString(root->GetSystem()).MakeUpper(), "TOVK1");
    // Expanded by the keyboard, as a user opens it.
    CTreeCtrl& items = tree->GetTreeCtrl();
    ASSERT_NE(items.GetRootItem(), nullptr);
    items.SelectItem(items.GetRootItem());
    QWidget* widget = items.GetWidget();
    widget->setFocus();
    QTest::keyClick(widget, Qt::Key_Plus);
    ASSERT_TRUE(PumpUntil([&] { return root->GetChildCount() == 3; })) << root->GetChildCount();
    auto* live = dynamic_cast<CFolderTovkSubRoot*>(root->GetChild(0));
    ASSERT_NE(live, nullptr);
    EXPECT_EQ(live->GetValue(0), "lslparutil config");
    // The live settings opened in the list: a managed system's rate set from its row's menu.
    auto* treeWidget = qobject_cast<QTreeWidget*>(widget);
    ASSERT_NE(treeWidget, nullptr);
    // The console root's own menu in the tree: the capture's dialog for this console, and the
    // console-wide sample rate.
    const QString rates = "lslparutil -r config -F name,sample_rate";
    const auto chooseOnRoot = [&](UINT command)
    {
        QTreeWidgetItem* top = treeWidget->topLevelItem(0);
        treeWidget->scrollToItem(top);
        PopupItemStates offered;
        ChooseFromPopupWhenShown(command, &offered);
        RightClickThroughWindow(treeWidget->viewport(), treeWidget->visualItemRect(top).center());
        EXPECT_TRUE(PumpUntil([&] { return offered.enabled.count(command) > 0; }, 15000));
        EXPECT_TRUE(offered.enabled[command]) << command;
    };
    const int queued = CRemoteCommand::GetCommandCount();
    EXPECT_TRUE(AnswerModalDuring<CTovkRebuildDBDlg>([](CTovkRebuildDBDlg& dialog) { ClickDialogControl(dialog, IDCANCEL); },
                                                     [&] { chooseOnRoot(TovkDialogIds::kCaptureConfigurationCommand); }));
    EXPECT_EQ(CRemoteCommand::GetCommandCount(), queued) << "a cancelled capture sends nothing";
    chooseOnRoot(FrestelIds::ID_FRESTEL_RATE_60_MINUTES);
    EXPECT_TRUE(PumpUntil([&] { return Console(rates) == "SYS1,3600\nSYS2,3600\nSYS3,3600"; }, 30000))
        << Console(rates).toStdString();
    Console("chlparutil -r config -s 300");
    QTreeWidgetItem* liveItem = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            QTreeWidgetItem* top = treeWidget->topLevelItem(0);
            for (int i = 0; top && i < top->childCount() && !liveItem; ++i)
                if (top->child(i)->text(0) == "lslparutil config")
                    liveItem = top->child(i);
            return liveItem != nullptr;
        }));
    QTest::mouseClick(treeWidget->viewport(), Qt::LeftButton, Qt::NoModifier,
                      treeWidget->visualItemRect(liveItem).center());
    QTest::keyClick(treeWidget, Qt::Key_Return);
    const auto rowOf = [&](const QString& name)
    {
        const auto& folders = list->GetFolderArray();
        for (size_t i = 0; i < folders.size(); ++i)
            if (CFolder::IsValidFolder(folders[i]) && folders[i]->GetValue(0).Q() == name)
                return static_cast<int>(i);
        return -1;
    };
    ASSERT_TRUE(PumpUntil([&] { return !list->IsListBusy() && rowOf("SYS2") >= 0; }));
    ListRowMouse::ClickRow(list->GetListCtrl(), rowOf("SYS2"));
    ChooseFromPopupWhenShown(FrestelIds::ID_FRESTEL_RATE_30_MINUTES);
    ListRowMouse::RightClickRow(list->GetListCtrl(), rowOf("SYS2"));
    EXPECT_TRUE(PumpUntil([&] { return Console(rates) == "SYS1,300\nSYS2,1800\nSYS3,300"; }, 30000))
        << Console(rates).toStdString();
    EXPECT_TRUE(PumpUntil([&] { return !list->IsListBusy() && rowOf("SYS2") >= 0 &&
                                       list->GetFolderArray()[static_cast<size_t>(rowOf("SYS2"))]->GetValue(1) == "30"; }));
    Console("chlparutil -r config -s 300");
    // A feature that is gone says so.
    const auto removed = [&]
    {
        const std::vector<CString> texts = m_window->GetMessageBarTexts();
        return std::find(texts.begin(), texts.end(), CString("Sorry this feature has been removed.")) != texts.end();
    };
    ASSERT_TRUE(PumpUntil([&] { return !list->IsListBusy() && rowOf("SYS2") >= 0; }));
    ListRowMouse::ClickRow(list->GetListCtrl(), rowOf("SYS2"));
    PopupItemStates states;
    ChooseFromPopupWhenShown(PartitionDataIds::kRemovedFeatureCommand, &states);
    ListRowMouse::RightClickRow(list->GetListCtrl(), rowOf("SYS2"));
    EXPECT_TRUE(PumpUntil(removed, 15000));
    EXPECT_TRUE(states.enabled[PartitionDataIds::kRemovedFeatureCommand]);
    // The same from the live settings' item in the tree.
    const auto removals = [&]
    {
        const std::vector<CString> texts = m_window->GetMessageBarTexts();
        return std::count(texts.begin(), texts.end(), CString("Sorry this feature has been removed."));
    };
    const auto before = removals();
    {
        treeWidget->scrollToItem(liveItem);
        PopupItemStates offered;
        ChooseFromPopupWhenShown(PartitionDataIds::kRemovedFeatureCommand, &offered);
        RightClickThroughWindow(treeWidget->viewport(), treeWidget->visualItemRect(liveItem).center());
        EXPECT_TRUE(PumpUntil([&] { return removals() > before; }, 15000));
        EXPECT_TRUE(offered.enabled[PartitionDataIds::kRemovedFeatureCommand]);
    }

    // A managed system's row offers no open command, and the command given there opens
    // nothing and sends the console nothing.
    std::vector<std::pair<UINT, QString>> offered;
    ASSERT_TRUE(PumpUntil([&] { return !list->IsListBusy() && rowOf("SYS1") >= 0; }));
    ListRowMouse::ClickRow(list->GetListCtrl(), rowOf("SYS1"));
    ListRowMouse::ReadRowMenu(list->GetListCtrl(), rowOf("SYS1"), FrestelIds::ID_FRESTEL_OPEN_PARTITION,
                              FrestelIds::ID_FRESTEL_OPEN_PARTITION, offered);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(offered.empty());
    s_peer->ClearCommandLog("TOVK1");
    const int queuedBefore = CRemoteCommand::GetCommandCount();
    ASSERT_EQ(list->GetSelectedRowsInOrder(), std::vector<int>{rowOf("SYS1")});
    list->OnCmdMsg(FrestelIds::ID_FRESTEL_OPEN_PARTITION, CN_COMMAND, nullptr, nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(CRemoteCommand::GetCommandCount(), queuedBefore);
    EXPECT_TRUE(s_peer->CommandLog("TOVK1").isEmpty()) << s_peer->CommandLog("TOVK1").join("\n").toStdString();
    EXPECT_EQ(m_window->FindComponentView("SYS1", 10), nullptr);

    frame->GetWidget()->close();
    EXPECT_TRUE(PumpUntil([&] { return m_window->FindComponentView("TOVK1", 3) == nullptr; }));
}

TEST_F(TovkConsolePeerTest, AllowOnThreeLPARRowsSwitchesThemOnTheConsoleInTheListsOrder)
{
    for (const char* id : {"1", "2", "3"})
        Console(QString("chsyscfg -m SYS1 -r lpar -i \"lpar_id=%1,allow_perf_collection=0\"").arg(id));
    OpenWindowOn({"Tovk1", kConsoleConfigurations, "TOVKDATA", "CFG1", "System summary", "SYS1"});
    ASSERT_FALSE(HasFatalFailure());
    const auto rowOf = [&](const char* name)
    {
        const auto& folders = m_list->GetFolderArray();
        const auto at = std::find(folders.begin(), folders.end(), Row(name));
        return at == folders.end() || !*at ? -1 : static_cast<int>(at - folders.begin());
    };
    // The configuration's rows by name: HALV1 (id 1), VIOS1 (3), ZEB1 (2).
    ASSERT_TRUE(PumpUntil([&] { return !m_list->IsListBusy() && rowOf("HALV1") == 0 && rowOf("VIOS1") == 1 &&
                                       rowOf("ZEB1") == 2; }))
        << rowOf("HALV1") << rowOf("VIOS1") << rowOf("ZEB1");
    ASSERT_NE(dynamic_cast<CFolderTovkLPAR*>(Row("HALV1")), nullptr);
    // What the opening's queue owes the list has been given: nothing refills it under the
    // selection.
    ASSERT_TRUE(PumpUntil([] { return !CRemoteCommand::m_bRunning; }, 30000));
    // The worker's end was posted before its thread ended; it is handled, then its refresh.
    if (HANDLE thread = CRemoteCommandQueue::Install().GetThreadHandle())
        WaitForSingleObject(thread, 30000);
    QCoreApplication::processEvents();
    ASSERT_TRUE(PumpUntil([&] { return !m_window->IsExplorerRefreshOwed() && !m_list->IsListBusy(); }, 30000));
    // Chosen from the last row up: the switches run in the rows' order.
    s_peer->ClearCommandLog("TOVK1");
    // A refill of the list drops the selection: a user then selects again.
    const char* clicked[] = {"ZEB1", "VIOS1", "HALV1"};
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            if (m_list->IsListBusy() || rowOf("HALV1") != 0)
                return false;
            if (m_list->GetSelectedRowsInOrder() != std::vector<int>{0, 1, 2})
                for (int i = 0; i < 3; ++i)
                    ListRowMouse::ClickRow(m_list->GetListCtrl(), rowOf(clicked[i]),
                                           i == 0 ? Qt::NoModifier : Qt::ControlModifier);
            return m_list->GetSelectedRowsInOrder() == std::vector<int>{0, 1, 2};
        }));
    // The list is read again once, after the last switch: each reading says so in the bar.
    const size_t shownBefore = m_window->GetMessageBarTexts().size();
    const auto fills = [&]
    {
        const std::vector<CString> texts = m_window->GetMessageBarTexts();
        int count = 0;
        for (size_t i = shownBefore; i < texts.size(); ++i)
            count += texts[i].Find("List ") == 0 && texts[i].Find(", loaded ") > 0 ? 1 : 0;
        return count;
    };
    ChooseFromPopupWhenShown(FrestelIds::ID_FRESTEL_ALLOW_PERF);
    ListRowMouse::RightClickRow(m_list->GetListCtrl(), rowOf("HALV1"));
    const auto switched = [&]
    {
        QStringList lines;
        for (const QString& line : s_peer->CommandLog("TOVK1"))
            if (line.contains("chsyscfg"))
                lines << line;
        return lines;
    };
    // The switches sent and their notes run; what their queue's end refreshes has been given.
    EXPECT_TRUE(PumpUntil([&] { return switched().size() >= 3 && fills() >= 1 && !CRemoteCommand::m_bRunning &&
                                       !m_list->IsListBusy() && rowOf("HALV1") == 0; }, 30000))
        << switched().size() << " " << fills();
    QCoreApplication::processEvents();
    EXPECT_EQ(fills(), 1);
    const QString allowed = "lssyscfg -r lpar -m SYS1 -F name,allow_perf_collection";
    EXPECT_EQ(Console(allowed), "HALV1,1\nZEB1,1\nVIOS1,1");
    const QStringList switches = switched();
    ASSERT_EQ(switches.size(), 3) << s_peer->CommandLog("TOVK1").join("\n").toStdString();
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(switches[i].contains(QString("lpar_id=%1,allow_perf_collection=1").arg(QChar("132"[i]))))
            << switches[i].toStdString();
    Console("chsyscfg -m SYS1 -r lpar -i \"lpar_id=2,allow_perf_collection=0\"");
}
