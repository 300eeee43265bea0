// The nmon component on the real main window and the demo host, by real clicks: its root
// shows the monitors, the libraries of imported collections and the disk mappings; the
// library NMON lists its collections newest first with their records, the monitors folder
// the monitored directories and the mappings folder the mapping table.
#include "ComponentWindowUserPath.h"

#include "DockingPaneClasses.h"
#include "FileDialogAnswer.h"
#include "FolderDQDir.h"
#include "FolderDQFile.h"
#include "FolderDQImport.h"
#include "FolderDQMonitorJob.h"
#include "FolderDQMonitoredLib.h"
#include "FolderNMONCol.h"
#include "FolderPellorMapping.h"
#include "FolderPellorSubRoot.h"
#include "FolderUserDefinedReport.h"
#include "JobHelpers.h"
#include "LinkSearch.h"
#include "LiveWork.h"
#include "OpenedDocuments.h"
#include "Partitions.h"
#include "RemoteCommandQueue.h"
#include "Search.h"
#include "TextHelpers.h"
#include "Transfer.h"
#include "VantrelLibFilterPane.h"
#include "VantrelListView.h"
#include "VantrelPaths.h"
#include "VantrelTreeView.h"
#include "VantrelWRKLNKPane.h"

#include "AppPropertySheet.h"
#include "CopyCollectionIds.h"
#include "DeleteObjectDlg.h"
#include "ESStrWizSelectSysMgrDlg.h"
#include "FoldersResourceIds.h"
#include "ListCtrlView.h"
#include "MappingsBuilder.h"
#include "ModalDialogRun.h"
#include "NMONSheet.h"
#include "NmonViews.h"
#include "NumberText.h"
#include "PartitionDataIds.h"
#include "PartitionImportIds.h"
#include "PartitionPeerFixture.h"
#include "PopupChooser.h"
#include "SignonDlgIds.h"
#include "UiIds.h"
#include "VantrelAddMonitorDirDlg.h"
#include "VantrelCStatic.h"
#include "VantrelCopyCollectionDlg.h"
#include "VantrelImportFrestelDataDlg.h"
#include "VantrelPreferences.h"
#include "VantrelSignonDlg.h"
#include "VantrelSystemSelectionDlg.h"
#include "ViewerDialogSteps.h"
#include "VirtualListCtrl.h"
#include "Workstation.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

namespace
{
class NmonRootUserPathTest : public ComponentWindowUserPath<CVantrelTreeView, CVantrelListView>
{
protected:
    NmonRootUserPathTest() : ComponentWindowUserPath(22) {}
    // The demo host with its FTP server: files picked on the PC go up to it.
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 1;
        options.allServerLibraries = true;
        options.ftpServer = true;
        StartHost(options);
        CSqlDataManagerFactory::Install();
    }
    void SetUp() override
    {
        ComponentWindowUserPath::SetUp();
        InstallTransfer();
        InstallPartitions();
        CVantrelPreferences::SetConnectionString(kSystem, "FTPMethod", "WININET (unsecure)", FALSE);
        CVantrelPreferences::SetConnectionString(kSystem, "FTPPort", CString::Formatted("%u", s_host->FtpPort()),
                                                 FALSE);
        CRemoteCommandQueue::Install().Clear();
    }
    // The root opened by clicks: its first-level names.
    QString OpenRoot()
    {
        LaunchComponentWindow();
        if (HasFatalFailure())
            return QString();
        const QString root = TreeWidget()->topLevelItem(0)->text(0);
        // The root's children come with its list; then it opens as a user opens it.
        Open({root}, false);
        EXPECT_TRUE(PumpUntil([&] { return TreeWidget()->topLevelItem(0)->childCount() == 3; }, 30000));
        if (!TreeWidget()->topLevelItem(0)->isExpanded())
            QTest::keyClick(TreeWidget(), Qt::Key_Right);
        EXPECT_TRUE(PumpUntil([&] { return TreeWidget()->topLevelItem(0)->isExpanded(); }, 30000));
        // Built, the root shows its own name; the window's views are the component's own.
        EXPECT_EQ(TreeWidget()->topLevelItem(0)->text(0), QString("nmon"));
        EXPECT_NE(dynamic_cast<CNmonTreeView*>(m_tree), nullptr);
        EXPECT_NE(dynamic_cast<CNmonListView*>(m_list), nullptr);
        return TreeWidget()->topLevelItem(0)->text(0);
    }
    static CString Message(CWnd& dialog)
    {
        auto* bar = dynamic_cast<CVantrelCStatic*>(dialog.GetDlgItem(ID_MESSAGE_BAR));
        return bar && bar->IsWindowVisible() ? bar->GetText() : CString();
    }
    static std::vector<CString> QueuedCommands()
    {
        std::vector<CString> commands;
        for (int i = 0; i < CRemoteCommand::GetCommandCount(); ++i)
            commands.push_back(CRemoteCommand::GetCommandInfoAt(i).m_strCommand);
        return commands;
    }
    int RowNamed(const QString& name)
    {
        PumpUntil([&] { return ListedNames().contains(name) && !m_list->IsListBusy(); }, 30000);
        return static_cast<int>(ListedNames().indexOf(name));
    }
    // The collection's row of library NMON, opened by clicks from the root; null when it
    // does not show.
    CFolderNMONCol* NmonLibraryRow(const char* name)
    {
        const QString root = OpenRoot();
        if (HasFatalFailure())
            return nullptr;
        Open({root, "Libraries"});
        Open({root, "Libraries", "Nmon"}, false);
        if (HasFatalFailure())
            return nullptr;
        EXPECT_TRUE(PumpUntil([&] { return ListedNames().contains(name) && !m_list->IsListBusy(); }, 30000))
            << ListedNames().join(" | ").toStdString();
        for (CFolderNMONCol* collection : Listed<CFolderNMONCol>())
            if (collection->GetValue(0) == name)
                return collection;
        return nullptr;
    }
    // The list's row of the monitored directory once the list is at rest; -1 when it does
    // not show.
    int MonitoredRow(const CString& directory)
    {
        int row = -1;
        PumpUntil(
            [&]
            {
                if (m_list->IsListBusy())
                    return false;
                const auto& folders = m_list->GetFolderArray();
                for (size_t i = 0; i < folders.size(); ++i)
                    if (auto* monitored = dynamic_cast<CFolderDQMonitoredLib*>(folders[i]);
                        monitored && monitored->GetValueByName("DIRECTORY") == directory)
                        row = static_cast<int>(i);
                return row >= 0;
            },
            30000);
        return row;
    }
    // The mappings folder opened by a double click on its row of the root's list.
    void OpenMappingsFolder()
    {
        const int folderRow = RowNamed("Pellor disk mappings ");
        ASSERT_GE(folderRow, 0);
        CListCtrl& list = m_list->GetListCtrl();
        ListRowMouse::ClickRow(list, folderRow);
        QTest::mouseDClick(ListRowMouse::Table(list)->viewport(), Qt::LeftButton, Qt::NoModifier,
                           ListRowMouse::RowCenter(list, folderRow));
    }
    template <class Folder> std::vector<Folder*> Listed()
    {
        std::vector<Folder*> found;
        for (CFolder* folder : m_list->GetFolderArray())
            if (auto* typed = dynamic_cast<Folder*>(folder))
                found.push_back(typed);
        return found;
    }
};

TEST_F(NmonRootUserPathTest, TheRootLeadsToTheLibrariesCollectionsNewestFirstWithTheirRecords)
{
    const QString root = OpenRoot();
    if (HasFatalFailure())
        return;
    QStringList children;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            QTreeWidgetItem* item = Find({root});
            children.clear();
            for (int i = 0; item && i < item->childCount(); ++i)
                children << item->child(i)->text(0);
            return children.size() == 3;
        },
        30000))
        << children.join(" | ").toStdString();
    EXPECT_EQ(children, QStringList({"Monitors", "Libraries", "Pellor disk mappings "}));
    // The mappings are rows of the list only: no branch to open.
    EXPECT_EQ(Find({root, "Pellor disk mappings"})->childCount(), 0);
    EXPECT_EQ(ListedNames(), children);

    Open({root, "Libraries"});
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(PumpUntil([&] { return ListedNames().contains("Nmon") && !m_list->IsListBusy(); }, 30000))
        << ListedNames().join(" | ").toStdString() << Logged().right(1500).toStdString();
    Open({root, "Libraries", "Nmon"}, false);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(PumpUntil([&] { return Listed<CFolderNMONCol>().size() == 3 && !m_list->IsListBusy(); }, 30000))
        << ListedNames().join(" | ").toStdString() << Logged().right(1500).toStdString();
    EXPECT_EQ(ListedNames(), QStringList({"C003", "C002", "C001"}));
    CFolderNMONCol* first = Listed<CFolderNMONCol>().back();
    EXPECT_EQ(first->GetValueByName("HOST"), CString("LP01"));
    EXPECT_EQ(first->GetValueByName("COLDESC"), CString("LP01 daily collection C001"));
    EXPECT_EQ(first->GetValueByName("INTERVAL"), CString("300"));
    EXPECT_EQ(first->GetValueByName("SNAPSHOTS"), CString("48"));
    EXPECT_EQ(first->GetValueByName("IMPORTFILE"), CString("/nmon/in/lp01_C001.nmon"));
    EXPECT_EQ(first->GetValueByName("STATUS"), CString("Ready"));
    EXPECT_EQ(first->m_strDisks, CString("3"));
    EXPECT_EQ(first->m_strStartTime.GetLength(), 26);
    // The report versions each collection's own data ids support.
    const std::pair<const char*, const char*> versions[] = {
        {"C001", "1, 62, 97"}, {"C002", "1, 4, 9, 62, 66, 68, 94, 95, 97"}, {"C003", "1, 3, 60, 62, 66, 76, 97"}};
    for (CFolderNMONCol* collection : Listed<CFolderNMONCol>())
        for (const auto& [name, list] : versions)
        {
            if (collection->GetValue(0) != name)
                continue;
            EXPECT_EQ(collection->GetReportVersionFilter(),
                      CString(" AND (SQRYVER IS NULL OR SQRYVER IN(") + list + ")) ")
                << name;
        }
    EXPECT_EQ(Listed<CFolderNMONCol>().front()->GetValueByName("MAPPING"), CString("Yes"));
    EXPECT_EQ(first->GetValueByName("MAPPING"), CString());
    // What a save of C001 takes: its four tables of NMON by their system names.
    LookupRows own;
    ASSERT_TRUE(RunLookupQueryOnDataManager(kSystem,
                                            "SELECT SYSTEM_TABLE_NAME AS S FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = "
                                            "'NMON' AND TABLE_NAME IN ('NMDB_C001', 'NMDISK_C001', 'NMINTI_C001', "
                                            "'NMISUM_C001')",
                                            {}, 100, m_window.get(), own));
    QStringList expected;
    for (size_t i = 0; i < own.rows.size(); ++i)
        expected << CString(own.Value(i, "S")).Trim().Q();
    QStringList saved = first->GetSaveObjectList(FALSE).Q().split(' ', Qt::SkipEmptyParts);
    expected.sort();
    saved.sort();
    EXPECT_EQ(saved, expected);
    EXPECT_EQ(expected.size(), 4);
    EXPECT_EQ(first->GetSaveObjectList(TRUE), CString("NM*"));

    // The oldest collection's server-side output files: its own tables only.
    Open({root, "Libraries", "Nmon", "C001"});
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(PumpUntil([&] { return ListedNames().contains("Server side output files"); }, 30000))
        << ListedNames().join(" | ").toStdString();
    // First the collection's analysis tables, last its user-defined reports.
    const auto& contents = m_list->GetFolderArray();
    ASSERT_FALSE(contents.empty());
    auto* analysis = dynamic_cast<CFolderPellorSubRoot*>(contents.front());
    ASSERT_NE(analysis, nullptr) << ListedNames().join(" | ").toStdString();
    EXPECT_EQ(analysis->GetFolderType(), 213);
    EXPECT_EQ(analysis->m_strCollection, CString("C001"));
    EXPECT_NE(dynamic_cast<CFolderUserDefinedReports*>(contents.back()), nullptr);
    Open({root, "Libraries", "Nmon", "C001", "Server side output files"}, false);
    if (HasFatalFailure())
        return;
    // Beside the product's own tables of the server library, those of library NMON.
    QStringList tables;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            tables.clear();
            for (const QString& name : ListedNames())
                if (name.startsWith("Nm"))
                    tables << name;
            return tables.size() >= 4 && !m_list->IsListBusy();
        },
        30000))
        << ListedNames().join(" | ").toStdString();
    tables.sort();
    EXPECT_EQ(tables, QStringList({"Nmdb_c001", "Nmdisk_c001", "Nminti_c001", "Nmisum_c001"}));
}

// A section's report opened by a double click runs on the host in a data viewer; its disk
// columns follow the collection's disk count, each snapshot's row their figures.
TEST_F(NmonRootUserPathTest, ASectionsDiskReportShowsOneColumnPerDiskOfItsCollection)
{
    const struct
    {
        const char* collection;
        int disks;
    } cases[] = {{"C001", 3}, {"C002", 4}};
    ASSERT_NE(NmonLibraryRow("C001"), nullptr);
    const QString root = TreeWidget()->topLevelItem(0)->text(0);
    CVantrelSQLChildWnd* previous = nullptr;
    for (const auto& one : cases)
    {
        SCOPED_TRACE(one.collection);
        const QString shownName = one.collection;
        Open({root, "Libraries", "Nmon", shownName});
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_TRUE(PumpUntil([&] { return ListedNames().contains("CPU and disk reports") && !m_list->IsListBusy(); },
                              30000))
            << ListedNames().join(" | ").toStdString();
        // Network data (version 62) gives its own section.
        EXPECT_TRUE(ListedNames().contains("Network reports")) << ListedNames().join(" | ").toStdString();
        Open({root, "Libraries", "Nmon", shownName, "CPU and disk reports"}, false);
        ASSERT_FALSE(HasFatalFailure());
        CVantrelSQLChildWnd* report = OpenListedReport("Disk busy by snapshot");
        // The first collection's report window stays open beside the second's.
        if (report && previous)
            report = OtherLoadedWindow(previous);
        ASSERT_NE(report, nullptr);
        previous = report;
        QAbstractItemModel* model = Model(*report->GetDataView());
        // The snapshot and F2 onwards, one column per disk.
        ASSERT_EQ(model->columnCount(), 1 + one.disks);
        EXPECT_TRUE(model->headerData(model->columnCount() - 1, Qt::Horizontal)
                        .toString()
                        .endsWith(QStringLiteral("(F%1)").arg(one.disks + 1)))
            << model->headerData(model->columnCount() - 1, Qt::Horizontal).toString().toStdString();
        ASSERT_EQ(model->rowCount(), 48);
        for (const int snapshot : {1, 48})
        {
            QStringList shown;
            for (int column = 0; column < model->columnCount(); ++column)
                shown << model->index(snapshot - 1, column).data().toString().trimmed();
            QStringList figures{QStringLiteral("T%1").arg(snapshot, 4, 10, QChar('0'))};
            for (int d = 0; d < one.disks; ++d)
                figures << QString::number((snapshot * 3 + d * 5) % 60);
            EXPECT_EQ(shown, figures);
        }
    }
}

// "Work with links" on a monitored directory's row opens the main window's IFS pane on the
// directory's nmon files, DIR/PREFIX*.nmon (one slash between), for the monitor's host.
TEST_F(NmonRootUserPathTest, AMonitoredDirectorysLinksOpenTheIfsPaneOnItsNmonFiles)
{
    // The program's panes, as its start installs them: the main window docks them on first use.
    RegisterLibFilterPaneClass();
    RegisterLinksPaneClass();
    struct PanesBack
    {
        ~PanesBack()
        {
            RegisterDockingPaneClass("CVantrelLibFilterPane", nullptr);
            RegisterDockingPaneClass("CVantrelWRKLNKPane", nullptr);
        }
    } panesBack;
    const QString root = OpenRoot();
    ASSERT_FALSE(HasFatalFailure());
    Open({root, "Monitors"}, false);
    ASSERT_FALSE(HasFatalFailure());
    const struct
    {
        const char* directory;
        const char* path;
    } cases[] = {{"/nmon/vios/", "/nmon/vios/vios1_*.nmon"}};
    for (const auto& one : cases)
    {
        SCOPED_TRACE(one.directory);
        int row = -1;
        ASSERT_TRUE(PumpUntil(
            [&]
            {
                const auto& folders = m_list->GetFolderArray();
                for (size_t i = 0; i < folders.size() && !m_list->IsListBusy(); ++i)
                    if (auto* monitored = dynamic_cast<CFolderDQMonitoredLib*>(folders[i]);
                        monitored && monitored->GetValueByName("DIRECTORY") == one.directory)
                        row = static_cast<int>(i);
                return row >= 0;
            },
            30000));
        ListRowMouse::ClickRow(m_list->GetListCtrl(), row);
        PopupItemStates states;
        ChooseFromPopupWhenShown(PartitionDataIds::kMonitoredDirLinksCommand, &states);
        RightClickRow(row);
        CVantrelWRKLNKPane* pane = nullptr;
        ASSERT_TRUE(PumpUntil(
            [&]
            {
                pane = dynamic_cast<CVantrelWRKLNKPane*>(m_window->m_LinksPane.Get());
                return pane && pane->IsWindowVisible() && pane->m_strPath == one.path;
            },
            30000))
            << (pane ? pane->m_strPath.ToStdString() : std::string("no pane")) << Logged().right(2000).toStdString();
        EXPECT_EQ(pane->m_strSystemName.CompareNoCase(kSystem), 0) << pane->m_strSystemName.ToStdString();
    }
}

// A mapping whose comment names a running job and its progress space shows the job's
// progress; End mapping job from its row's menu ends the job and drops the table.
TEST_F(NmonRootUserPathTest, ARunningMappingShowsItsProgressAndItsEndEndsTheJobAndDropsTheTable)
{
    // The builder: an active job, and its space at phase 20 with 50 of 200 rows done.
    const std::string user = "TESTUSER";
    const std::string started = Control("signon MAPDEV " + user);
    ASSERT_EQ(started.rfind("ok ", 0), 0u) << started;
    const CString number = CString(started.substr(3, 6).c_str());
    ASSERT_EQ(Control("userspace permanent QZKMGUI RUNMAP 000000000000000000002000000000C80000003200000000"), "ok");
    const CString job = PadOrTruncate("MAPDEV", 10) + PadOrTruncate(CString(user.c_str()), 10) + number;
    ASSERT_EQ(Run("QSYS/RUNSQL SQL('CREATE TABLE NMON/QAZKMCORR_RUN (HOSTDISK VARCHAR(20))') COMMIT(*NONE)"), 0);
    ASSERT_EQ(Run("QSYS/RUNSQL SQL('COMMENT ON TABLE NMON/QAZKMCORR_RUN IS ''" + job +
                  "RUNMAP    QZKMGUI   ''') COMMIT(*NONE)"),
              0);
    const QString root = OpenRoot();
    ASSERT_FALSE(HasFatalFailure());
    OpenMappingsFolder();
    CListCtrl& list = m_list->GetListCtrl();
    ASSERT_TRUE(PumpUntil([&] { return Listed<CFolderPellorMapping>().size() == 2 && !m_list->IsListBusy(); }, 30000))
        << ListedNames().join(" | ").toStdString();
    CFolderPellorMapping* running = nullptr;
    for (CFolderPellorMapping* mapping : Listed<CFolderPellorMapping>())
        if (mapping->GetValue(0) == "QAZKMCORR_RUN")
            running = mapping;
    ASSERT_NE(running, nullptr);
    EXPECT_EQ(running->GetValueByName("STATUS"), CString("In progress (25.00%)"));
    EXPECT_TRUE(running->m_bJobActive);
    EXPECT_EQ(running->GetValueByName("COLJOB"), job);

    const CString before = GetJobStatus(Session(), "MAPDEV", CString(user.c_str()), number);
    ASSERT_FALSE(before.IsEmpty());
    ASSERT_NE(before, CString("*OUTQ"));

    const auto& rows = m_list->GetFolderArray();
    const int row = static_cast<int>(std::find(rows.begin(), rows.end(), running) - rows.begin());
    ListRowMouse::ClickRow(list, row);
    PopupItemStates states;
    ChooseFromPopupWhenShown(PartitionDataIds::kEndMappingJobCommand, &states);
    RightClickRow(row);
    const CString count = "SELECT COUNT(*) AS N FROM QSYS2/SYSTABLES WHERE TABLE_NAME = 'QAZKMCORR_RUN'";
    EXPECT_TRUE(PumpUntil([&] { return HostValue(count, "N") == "0"; }, 30000)) << Logged().right(2000).toStdString();
    const CString status = GetJobStatus(Session(), "MAPDEV", CString(user.c_str()), number);
    EXPECT_NE(status, before) << status.ToStdString();
    // The demo's complete mapping stays.
    EXPECT_EQ(HostValue("SELECT COUNT(*) AS N FROM QSYS2/SYSTABLES WHERE TABLE_NAME = 'QAZKMCORR_DEMO'", "N"),
              CString("1"));
}

// A library of collections made by SQL alone: its NMDB_ tables, newest import first, each
// with every field of the record its comment holds; a "_" name and an NMDB2_ table stay out.
TEST_F(NmonRootUserPathTest, ALibrarysNmdbTablesListNewestFirstWithEveryFieldOfTheirRecord)
{
    struct Field
    {
        int position;
        int length;
        const char* value;
        CString CFolderNMONCol::* member;
    };
    // The host's record: fixed positions in the table's comment.
    const Field fields[] = {
        {1, 255, "lp09", &CFolderNMONCol::m_strHost},
        {292, 10, "600", &CFolderNMONCol::m_strDuration},
        {557, 50, "Weekly LP09 run", &CFolderNMONCol::m_strDescription},
        {607, 50, "lp09node", &CFolderNMONCol::m_strNodeName},
        {657, 20, "padmin", &CFolderNMONCol::m_strUser},
        {677, 10, "B16", &CFolderNMONCol::m_strBuild},
        {687, 10, "7.3", &CFolderNMONCol::m_strZebrun},
        {697, 10, "78A1B2E", &CFolderNMONCol::m_strSerial},
        {707, 10, "16g", &CFolderNMONCol::m_strVersion},
        {717, 255, "nmon -f -s 600 -c 144", &CFolderNMONCol::m_strCommand},
        {972, 10, "5", &CFolderNMONCol::m_strDisks},
        {982, 10, "2", &CFolderNMONCol::m_strIOAdapters},
        {992, 10, "7", &CFolderNMONCol::m_strJFSFiles},
        {1002, 10, "3", &CFolderNMONCol::m_strNet},
        {1012, 10, "1", &CFolderNMONCol::m_strFCRead},
        {1300, 100, "NMTEST    QAZKM00001", &CFolderNMONCol::m_strMapping},
        {1427, 500, "/nmon/in/lp09 week.nmon", &CFolderNMONCol::m_strImportFile},
        {1927, 1, "0", &CFolderNMONCol::m_strMode},
        {1928, 26, "2026-12-01-00.00.00.000000", &CFolderNMONCol::m_strStartTime},
        {1954, 26, "2026-12-02-00.00.00.000000", &CFolderNMONCol::m_strEndTime},
        {1980, 10, "144", &CFolderNMONCol::m_strSnapshots},
    };
    const auto record = [&](const char* importTime)
    {
        QString text(1990, ' ');
        for (const Field& field : fields)
            text.replace(field.position - 1, QString(field.value).size(), field.value);
        text.replace(1400, 26, importTime);
        return CString(text);
    };
    const char* const older = "2026-12-03-08.00.00.000000";
    const char* const newer = "2026-12-04-08.00.00.000000";
    std::vector<CString> statements = {"CREATE SCHEMA NMTEST", "CREATE TABLE NMTEST/NMINTI_W1 (INTERVAL INTEGER)"};
    for (const char* table : {"NMDB_W1", "NMDB_W2", "NMDB__W3", "NMDB2_W4"})
        statements.push_back(CString("CREATE TABLE NMTEST/") + table + " (DATAID VARCHAR(10))");
    for (const auto& [table, time] : {std::pair<const char*, const char*>{"NMDB_W1", older}, {"NMDB_W2", newer},
                                      {"NMDB__W3", newer}, {"NMDB2_W4", newer}})
        statements.push_back(CString("COMMENT ON TABLE NMTEST/") + table + " IS '" + record(time) + "'");
    for (const CString& statement : statements)
        ASSERT_TRUE(RunStatementOnDataManager(kSystem, statement, m_window.get())) << statement.ToStdString();
    struct DropLibrary
    {
        IVantrelWindow* owner;
        ~DropLibrary() { RunStatementOnDataManager(kSystem, "DROP SCHEMA NMTEST CASCADE", owner); }
    } drop{m_window.get()};

    const QString root = OpenRoot();
    if (HasFatalFailure())
        return;
    Open({root, "Libraries"});
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_GE(RowNamed("Nmtest"), 0) << ListedNames().join(" | ").toStdString();
    Open({root, "Libraries", "Nmtest"}, false);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(PumpUntil([&] { return !Listed<CFolderNMONCol>().empty() && !m_list->IsListBusy(); }, 30000))
        << ListedNames().join(" | ").toStdString();
    EXPECT_EQ(ListedNames(), QStringList({"W2", "W1"}));
    for (CFolderNMONCol* collection : Listed<CFolderNMONCol>())
    {
        const bool first = collection->GetValue(0) == "W1";
        EXPECT_EQ(collection->m_strImportTime, CString(first ? older : newer));
        for (const Field& field : fields)
            EXPECT_EQ(collection->*field.member, CString(field.value)) << field.position;
    }
    // The list shows the record as its columns.
    CFolderNMONCol* shown = Listed<CFolderNMONCol>().back();
    EXPECT_EQ(shown->GetValueByName("HOST"), CString("lp09"));
    EXPECT_EQ(shown->GetValueByName("COLDESC"), CString("Weekly LP09 run"));
    EXPECT_EQ(shown->GetValueByName("MAPPING"), CString("Yes"));
}

// A collection row's Properties: the collection's sheet with its record, the CPU summary's
// three rows and the disk totals the host's tables add up to.
TEST_F(NmonRootUserPathTest, ACollectionsPropertiesShowItsRecordCpuSummaryAndDiskTotals)
{
    const QString root = OpenRoot();
    if (HasFatalFailure())
        return;
    Open({root, "Libraries"});
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_GE(RowNamed("Nmon"), 0);
    Open({root, "Libraries", "Nmon"}, false);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(PumpUntil([&] { return Listed<CFolderNMONCol>().size() == 3 && !m_list->IsListBusy(); }, 30000));
    const int row = RowNamed("C001");
    ASSERT_GE(row, 0);
    PopupItemStates states;
    ChooseFromPopupWhenShown(ID_FOLDER_PROPERTIES, &states);
    RightClickRow(row);
    ASSERT_TRUE(PumpUntil([&] { return states.enabled.count(ID_FOLDER_PROPERTIES) > 0; }, 15000)) << [&]
    {
        std::string items;
        for (const auto& [id, text] : states.texts)
            items += std::to_string(id) + " " + text + " | ";
        return items;
    }();
    CNMONSheet* sheet = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            for (CAppPropertySheet* open : CAppPropertySheet::GetModelessSheets())
                if (auto* found = dynamic_cast<CNMONSheet*>(open); found && found->GetSafeHwnd())
                    sheet = found;
            return sheet != nullptr;
        },
        30000))
        << Logged().right(2000).toStdString();
    CNMONPageGen& page = sheet->m_pageGeneral;
    ASSERT_TRUE(PumpUntil([&] { return page.m_list.GetSafeHwnd() && page.m_list.GetItemCount() == 3; }, 30000))
        << Logged().right(2000).toStdString();
    const std::pair<int, const char*> shown[] = {{4073, "LP01 daily collection C001"}, {3826, "LP01"}, {2456, "48"}};
    for (const auto& [id, text] : shown)
    {
        CString value;
        page.GetDlgItem(id)->GetWindowText(value);
        EXPECT_EQ(value, text) << id;
    }
    const char* labels[] = {"Avg", "Max", "Max:Avg"};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(GetListCellText(&page.m_list, i, 0).Trim(), labels[i]);
    // The megabytes read: the host's reads of every disk times the interval, in thousands.
    LookupRows read;
    ASSERT_TRUE(RunLookupQueryOnDataManager(
        kSystem,
        "SELECT SUM(D.DISKREAD) * MAX(CAST(H.F2 AS INTEGER)) / 1024 AS MB FROM NMON/NMDISK_C001 D, NMON/NMDB_C001 H "
        "WHERE H.DATAID = 'AAA' AND H.F1 = 'interval'",
        {}, 10, m_window.get(), read));
    const double megabytes = CString(read.Value(0, "MB")).Trim().Q().toDouble();
    ASSERT_GT(megabytes, 1000.0);
    EXPECT_TRUE(page.m_strDisk[3].Find(',') > 0) << page.m_strDisk[3].ToStdString();
    EXPECT_NEAR(QString(page.m_strDisk[3].Q()).remove(',').toDouble(), megabytes, 1.0) << page.m_strDisk[3].ToStdString();
    // The system as the folder names it.
    EXPECT_EQ(sheet->GetBookmarkText().Q().toLower(),
              QString("vantrel:///viewinfo1[type=cnmonsheet,sys=") + kSystem + ",comp=zg,page=0]");
    sheet->DestroyWindow();
}

TEST_F(NmonRootUserPathTest, MonitorsListTheMonitoredDirectoriesAndTheirRemovalIsQueuedInOrder)
{
    const QString root = OpenRoot();
    if (HasFatalFailure())
        return;
    Open({root, "Monitors"}, false);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(PumpUntil([&] { return Listed<CFolderDQMonitoredLib>().size() == 2 && !m_list->IsListBusy(); }, 30000))
        << ListedNames().join(" | ").toStdString() << Logged().right(1500).toStdString();
    const std::vector<CFolderDQMonitoredLib*> monitored = Listed<CFolderDQMonitoredLib>();
    EXPECT_EQ(ListedNames(), QStringList({"Nmon", "Nmon2"}));
    EXPECT_EQ(monitored[0]->GetValueByName("DIRECTORY"), CString("/nmon/in"));
    EXPECT_EQ(monitored[0]->GetValueByName("TARGETPREFIX"), CString("LP01DA"));
    EXPECT_EQ(monitored[1]->GetValueByName("MAPFILES"), CString("QAZKMCORR_DEMO"));
    // The data area names the monitor's job, which has ended: no job folder.
    EXPECT_EQ(m_list->GetFolderArray().size(), 2u);
    EXPECT_EQ(HostValue("SELECT DATA_AREA_VALUE AS V FROM QSYS2/DATA_AREA_INFO WHERE DATA_AREA_LIBRARY = 'QUSRSYS' "
                        "AND DATA_AREA_NAME = 'QZKMDIRMON'",
                        "V"),
              CString("A000418QUSER     QZKMDIRMON"));

    // As the views remove them: through the folders' interface.
    for (CFolderDQMonitoredLib* entry : monitored)
        EXPECT_TRUE(static_cast<IMonitoredDirectoryFolder*>(entry)->RemoveMonitor());
    // The first entry once more: by then the host no longer has it and says so.
    EXPECT_TRUE(monitored[0]->RemoveMonitor());
    const std::vector<bool> succeeded = DrainedQueue();
    ASSERT_EQ(CRemoteCommand::GetCommandCount(), 3);
    EXPECT_EQ(CRemoteCommand::GetCommandInfoAt(0).m_strCommand.Find("DIR('/nmon/in') IFSPFX('lp01_')") >= 0, true)
        << CRemoteCommand::GetCommandInfoAt(0).m_strCommand.ToStdString();
    EXPECT_EQ(CRemoteCommand::GetCommandInfoAt(1).m_strCommand.Find("DIR('/nmon/vios/') IFSPFX('vios1_')") >= 0, true);
    EXPECT_EQ(succeeded, std::vector<bool>({true, true, false}));
    EXPECT_EQ(HostValue("SELECT COUNT(*) AS N FROM QUSRSYS/QAZKMDIRMN", "N"), CString("0"));
}

// Before the test that drops the demo mapping.
TEST_F(NmonRootUserPathTest, AMappingsMenuMakesItTheDefaultMapping)
{
    const QString root = OpenRoot();
    if (HasFatalFailure())
        return;
    ASSERT_EQ(Run("QSYS/RUNSQL SQL('CREATE TABLE NMON/QAZKMCORR_TWO (HOSTDISK VARCHAR(20))') COMMIT(*NONE)"), 0);
    Run("DLTDTAARA DTAARA(QUSRSYS/QZKMDEFMAP)");
    CListCtrl& list = m_list->GetListCtrl();
    // The mappings folder opened from the root; its rows' default column by table.
    const auto openMappings = [&]
    {
        Open({root}, false);
        OpenMappingsFolder();
        EXPECT_TRUE(
            PumpUntil([&] { return Listed<CFolderPellorMapping>().size() == 2 && !m_list->IsListBusy(); }, 30000));
        QStringList defaults;
        for (CFolderPellorMapping* mapping : Listed<CFolderPellorMapping>())
            defaults << CString(mapping->GetValue(0)).Q() + "=" + CString(mapping->GetValueByName("DEFAULT")).Q();
        defaults.sort();
        return defaults;
    };
    const CString value = "SELECT DATA_AREA_VALUE AS V FROM QSYS2/DATA_AREA_INFO WHERE DATA_AREA_LIBRARY = 'QUSRSYS' AND "
                          "DATA_AREA_NAME = 'QZKMDEFMAP'";
    const auto systemName = [&](const char* table)
    {
        return HostValue(CString("SELECT SYSTEM_TABLE_NAME AS S FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'NMON' AND "
                                 "TABLE_NAME = '") +
                             table + "'",
                         "S");
    };
    // First without the data area (it is created), then onto it (it is changed).
    const struct
    {
        const char* table;
        QStringList defaults;
    } steps[] = {{"QAZKMCORR_DEMO", {"QAZKMCORR_DEMO=Yes", "QAZKMCORR_TWO="}},
                 {"QAZKMCORR_TWO", {"QAZKMCORR_DEMO=", "QAZKMCORR_TWO=Yes"}}};
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.table);
        openMappings();
        const int row = RowNamed(step.table);
        ASSERT_GE(row, 0);
        ListRowMouse::ClickRow(list, row);
        PopupItemStates states;
        ChooseFromPopupWhenShown(PartitionDataIds::kDefaultMappingCommand, &states);
        RightClickRow(row);
        ASSERT_TRUE(PumpUntil([&] { return states.enabled.count(PartitionDataIds::kDefaultMappingCommand) > 0; }));
        EXPECT_TRUE(states.enabled[PartitionDataIds::kEndMappingJobCommand]);
        const CString wanted = "NMON      " + systemName(step.table);
        EXPECT_TRUE(PumpUntil([&] { return HostValue(value, "V") == wanted; }, 30000))
            << HostValue(value, "V").Q().toStdString();
        EXPECT_EQ(openMappings(), step.defaults);
    }
    // The demo host has no default mapping and one mapping table.
    Run("DLTDTAARA DTAARA(QUSRSYS/QZKMDEFMAP)");
    Run("QSYS/RUNSQL SQL('DROP TABLE NMON/QAZKMCORR_TWO') COMMIT(*NONE)");
}

TEST_F(NmonRootUserPathTest, TheMappingsListTheirTableAndTheDefaultIsCreatedThenChanged)
{
    const QString root = OpenRoot();
    if (HasFatalFailure())
        return;
    OpenMappingsFolder();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(PumpUntil([&] { return Listed<CFolderPellorMapping>().size() == 1 && !m_list->IsListBusy(); }, 30000))
        << ListedNames().join(" | ").toStdString() << Logged().right(1500).toStdString();
    CFolderPellorMapping* mapping = Listed<CFolderPellorMapping>().front();
    EXPECT_EQ(mapping->GetValue(0), CString("QAZKMCORR_DEMO"));
    EXPECT_EQ(mapping->GetValueByName("LIBRARY"), CString("NMON"));
    EXPECT_EQ(mapping->GetValueByName("COLJOB"), CString("QZKMDSKMAPQUSER     000417"));
    EXPECT_EQ(mapping->GetValueByName("DEFAULT"), CString());
    // Its builder has ended.
    EXPECT_EQ(mapping->GetValueByName("STATUS"), CString("*OUTQ"));
    EXPECT_FALSE(mapping->m_bJobActive);

    IDiskMappingFolder* commands = mapping;
    ASSERT_TRUE(commands->SetDefaultMapping());
    EXPECT_EQ(HostValue("SELECT DATA_AREA_VALUE AS V FROM QSYS2/DATA_AREA_INFO WHERE DATA_AREA_LIBRARY = 'QUSRSYS' "
                        "AND DATA_AREA_NAME = 'QZKMDEFMAP'",
                        "V"),
              "NMON      " + HostValue("SELECT SYSTEM_TABLE_NAME AS S FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'NMON' "
                                        "AND TABLE_NAME = 'QAZKMCORR_DEMO'",
                                        "S"));
    ASSERT_TRUE(mapping->SetDefaultMapping());

    // A complete mapping has no job to end and stays; Delete drops it.
    const CString count = "SELECT COUNT(*) AS N FROM QSYS2/SYSTABLES WHERE TABLE_NAME = 'QAZKMCORR_DEMO'";
    mapping->SetValueByName("STATUS", "Complete");
    EXPECT_TRUE(mapping->EndMappingJob());
    EXPECT_EQ(HostValue(count, "N"), CString("1"));
    EXPECT_EQ(mapping->Delete(), 1);
    EXPECT_EQ(HostValue(count, "N"), CString("0"));
}
} // namespace

// Last: it takes C001 from the suite's host.
TEST_F(NmonRootUserPathTest, DeletingACollectionDropsItsTablesAndNoOthers)
{
    CFolderNMONCol* oldest = NmonLibraryRow("C001");
    ASSERT_NE(oldest, nullptr);
    const CString tables = "SELECT COUNT(*) AS N FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'NMON' AND TABLE_NAME LIKE "
                           "'NM%'";
    const CString before = HostValue(tables, "N");
    // Delete from the row's menu, confirmed in the delete dialog.
    const auto& rows = m_list->GetFolderArray();
    const int row = static_cast<int>(std::find(rows.begin(), rows.end(), oldest) - rows.begin());
    ASSERT_LT(row, static_cast<int>(rows.size()));
    ASSERT_TRUE(RunRowCommandDialog<CDeleteObjectDlg>(row, ID_FOLDER_DELETE,
                                                      [](CDeleteObjectDlg& dialog) { ClickDialogControl(dialog, IDOK); }));
    const CString own = "SELECT COUNT(*) AS N FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'NMON' AND TABLE_NAME IN "
                        "('NMDB_C001', 'NMDISK_C001', 'NMINTI_C001', 'NMISUM_C001')";
    EXPECT_TRUE(PumpUntil([&] { return HostValue(own, "N") == "0"; }, 30000)) << Logged().right(2000).toStdString();
    // C002, C003 and what is left of XC001 stay.
    EXPECT_EQ(TextToInt(HostValue(tables, "N")), TextToInt(before) - 4);
    EXPECT_EQ(HostValue("SELECT COUNT(*) AS N FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'NMON' AND TABLE_NAME = "
                        "'NMINTI_XC001'",
                        "N"),
              CString("1"));
}

// A copy from the row's menu through the copy dialog: the collection's tables under the
// target library and name with their rows and record; a second copy onto it is refused, and
// the copy's delete leaves the original (C002: the delete case takes C001).
TEST_F(NmonRootUserPathTest, ACopiedCollectionKeepsItsTablesRowsAndRecordUnderItsNewName)
{
    CFolderNMONCol* original = NmonLibraryRow("C002");
    ASSERT_NE(original, nullptr);
    Run("QSYS/DLTLIB LIB(NMON2)");
    ASSERT_EQ(Run("QSYS/CRTLIB LIB(NMON2)"), 0);
    const CString tables = "SELECT COUNT(*) AS N FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'NMON2' AND TABLE_NAME IN "
                           "('NMDB_C009', 'NMDISK_C009', 'NMINTI_C009', 'NMISUM_C009')";
    const CString rows = "SELECT COUNT(*) AS N FROM ";
    // The record's host and its import file, far apart in the comment.
    const CString remarks = "SELECT TRIM(SUBSTR(REMARKS, 1, 255)) CONCAT '|' CONCAT LENGTH(REMARKS) AS R FROM "
                            "QSYS2/SYSTABLES WHERE TABLE_NAME = ";
    // Copy... from the row's menu, the target typed into the copy dialog.
    const auto& shown = m_list->GetFolderArray();
    const int row = static_cast<int>(std::find(shown.begin(), shown.end(), original) - shown.begin());
    ASSERT_LT(row, static_cast<int>(shown.size()));
    ASSERT_TRUE(RunRowCommandDialog<CVantrelCopyCollectionDlg>(
        row, ID_COLLECTION_COPY,
        [](CVantrelCopyCollectionDlg& dialog)
        {
            for (const auto& [control, text] : {std::pair<UINT, const char*>{IDC_CC_LIBRARY, " nmon2"},
                                                std::pair<UINT, const char*>{IDC_CC_NAME, "c009 "}})
            {
                QWidget* field = dialog.GetDlgItem(control)->GetWidget();
                QTest::mouseClick(field, Qt::LeftButton);
                QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
                QTest::keyClicks(field, text);
            }
            ClickDialogControl(dialog, IDOK);
        }));
    ASSERT_TRUE(PumpUntil([&] { return HostValue(tables, "N") == "4"; }, 30000)) << Logged().right(2000).toStdString();
    EXPECT_EQ(HostValue(rows + "NMON2/NMDB_C009", "N"), HostValue(rows + "NMON/NMDB_C002", "N"));
    EXPECT_NE(HostValue(rows + "NMON2/NMDB_C009", "N"), "0");
    const CString record = HostValue(remarks + "'NMDB_C002' AND TABLE_SCHEMA = 'NMON'", "R");
    EXPECT_GT(record.GetLength(), 6) << record.ToStdString();
    EXPECT_EQ(HostValue(remarks + "'NMDB_C009' AND TABLE_SCHEMA = 'NMON2'", "R"), record);

    // Onto an existing collection nothing more is made; the copy's delete keeps C002.
    const int logStart = static_cast<int>(Logged().size());
    original->CopyCollection("NMON2", "C009", 0, 0);
    EXPECT_TRUE(PumpUntil([&] { return Logged().mid(logStart).contains("already exists in library NMON2"); }, 30000))
        << Logged().mid(logStart).toStdString();
    CFolderNMONCol copy(nullptr, "NMON2", "C009");
    copy.SetSystemName(original->GetSystem(), CString());
    copy.EditDocument().SetSystem(original->GetSystem(), original->GetDocument().m_strSystemType);
    EXPECT_EQ(copy.Delete(), TRUE);
    EXPECT_TRUE(PumpUntil([&] { return HostValue(tables, "N") == "0"; }, 30000));
    EXPECT_NE(HostValue(rows + "NMON/NMDB_C002", "N"), "0");
    Run("QSYS/DLTLIB LIB(NMON2)");
}

// Added through the Monitors folder's menu: each refusal keeps the dialog open on its field,
// then the entry is queued and the host's table holds it; edited from its own row, the old
// entry's removal runs before the new values' addition.
TEST_F(NmonRootUserPathTest, AMonitoredDirectoryIsAddedThenEditedThroughItsDialog)
{
    const QString root = OpenRoot();
    if (HasFatalFailure())
        return;
    struct Case
    {
        const char* prefix;
        const char* directory;
        const char* filePrefix;
        const char* ifsDays;
        const char* dbDays;
        const char* mapping;
        const char* message;
        UINT control;
    };
    const Case cases[] = {
        {"1AB", "/nmon/lp01", "lp01_", "0", "30", "", "The collection prefix value is invalid.",
         PartitionImportIds::kColPrefixEdit},
        {"LP2", "", "lp01_", "0", "30", "", "The IFS directory is invalid.", PartitionImportIds::kIfsDirEdit},
        {"LP2", "/nmon/lp01", "", "0", "30", "", "The IFS file prefix is invalid.", PartitionImportIds::kIfsPrefixEdit},
        {"LP2", "/nmon/lp01", "lp01_", "-1", "30", "",
         "The IFS days to retain value is invalid.  It must be between 0 and 9999.", PartitionImportIds::kIfsDaysEdit},
        {"LP2", "/nmon/lp01", "lp01_", "0", "x", "",
         "The DB days to retain value is invalid.  It must be between 0 and 9999.", PartitionImportIds::kDbDaysEdit},
        {"LP2", "/nmon/lp01", "lp01_", "0", "30", "NMON      NOSUCH",
         "Pellor -> Halvos mapping file NMON/NOSUCH does not exist and must be corrected",
         PartitionImportIds::kMappingEdit},
    };
    const auto type = [](CVantrelAddMonitorDirDlg& dialog, const Case& c)
    {
        using namespace PartitionImportIds;
        RetypeInto(dialog, kLibraryEdit, "NMON");
        RetypeInto(dialog, kColPrefixEdit, c.prefix);
        RetypeInto(dialog, kIfsDirEdit, c.directory);
        RetypeInto(dialog, kIfsPrefixEdit, c.filePrefix);
        RetypeInto(dialog, kIfsDaysEdit, c.ifsDays);
        RetypeInto(dialog, kDbDaysEdit, c.dbDays);
        RetypeInto(dialog, kMappingEdit, c.mapping);
    };
    CRemoteCommandQueue::Install().Clear();
    CString title;
    ASSERT_TRUE(RunRowCommandDialog<CVantrelAddMonitorDirDlg>(
        RowNamed("Monitors"), PartitionImportIds::kAddMonitoredDirCommand,
        [&](CVantrelAddMonitorDirDlg& dialog)
        {
            dialog.GetWindowText(title);
            for (const Case& c : cases)
            {
                type(dialog, c);
                ClickDialogControl(dialog, IDOK);
                EXPECT_EQ(Message(dialog), CString(c.message)) << c.message;
                EXPECT_EQ(dialog.m_nErrorCode, static_cast<int>(c.control)) << c.message;
                EXPECT_TRUE(dialog.IsWindowVisible()) << c.message;
            }
            const Case good = {"lp2", "/nmon/lp01", "lp01_", "0", "30", "", "", 0};
            type(dialog, good);
            // *NORMAL is the first entry: chosen by keys.
            QWidget* modes = dialog.GetDlgItem(static_cast<int>(PartitionImportIds::kModeCombo))->GetWidget();
            modes->setFocus();
            QTest::keyClick(modes, Qt::Key_Home);
            ClickDialogControl(dialog, IDOK);
        }));
    EXPECT_TRUE(title.Find("Add Monitored Directory") >= 0) << title.ToStdString();
    EXPECT_EQ(QueuedCommands().size(), 1u);
    EXPECT_EQ(DrainedQueue(), std::vector<bool>({true}));
    const CString entry = "SELECT TARGETLIB || '|' || TARGETPREFIX || '|' || IFSDAYS || '|' || DBDAYS || '|' || "
                          "TRIM(MAPFILES) || '|' || IMPORTMODE AS V FROM QUSRSYS/QAZKMDIRMN WHERE DIRECTORY = ";
    EXPECT_EQ(HostValue(entry + "'/nmon/lp01' AND FILEPREFIX = 'lp01_'", "V"),
              CString("NMON|LP2|0|30||*NORMAL"));
    // The next add starts from what this one typed.
    EXPECT_EQ(CVantrelPreferences::GetString("CVantrelAddMonitorDirDlg_m_strColPrefix", CString()), CString("LP2"));

    // Its own row, edited: a new directory replaces the old entry.
    Open({root, "Libraries"}, false);
    Open({root, "Monitors"}, false);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            for (CFolderDQMonitoredLib* folder : Listed<CFolderDQMonitoredLib>())
                if (folder->m_strDirectory == "/nmon/lp01")
                    return !m_list->IsListBusy();
            return false;
        },
        30000))
        << ListedNames().join(" | ").toStdString();
    int row = -1;
    const auto& shown = m_list->GetFolderArray();
    for (size_t i = 0; i < shown.size(); ++i)
        if (auto* folder = dynamic_cast<CFolderDQMonitoredLib*>(shown[i]); folder && folder->m_strDirectory == "/nmon/lp01")
            row = static_cast<int>(i);
    CRemoteCommandQueue::Install().Clear();
    CString library;
    ASSERT_TRUE(RunRowCommandDialog<CVantrelAddMonitorDirDlg>(
        row, PartitionImportIds::kEditMonitoredDirCommand,
        [&](CVantrelAddMonitorDirDlg& dialog)
        {
            dialog.GetWindowText(title);
            dialog.GetDlgItem(static_cast<int>(PartitionImportIds::kLibraryEdit))->GetWindowText(library);
            RetypeInto(dialog, PartitionImportIds::kIfsDirEdit, "/nmon/lp01b");
            ClickDialogControl(dialog, IDOK);
        }));
    EXPECT_TRUE(title.Find("Edit Monitored Directory") >= 0) << title.ToStdString();
    EXPECT_EQ(library, CString("NMON"));
    const std::vector<CString> queued = QueuedCommands();
    ASSERT_EQ(queued.size(), 2u);
    EXPECT_TRUE(queued[0].Find("RMVDIRMON DIR('/nmon/lp01') IFSPFX('lp01_')") >= 0) << queued[0].ToStdString();
    EXPECT_TRUE(queued[1].Find("ADDDIRMON DIR('/nmon/lp01b') IFSPFX('lp01_') TGTLIB(NMON) TGTPFX(LP2)") >= 0)
        << queued[1].ToStdString();
    EXPECT_EQ(DrainedQueue(), std::vector<bool>({true, true}));
    EXPECT_EQ(HostValue("SELECT COUNT(*) AS N FROM QUSRSYS/QAZKMDIRMN WHERE DIRECTORY LIKE '/nmon/lp01%'", "N"),
              CString("1"));
    EXPECT_EQ(HostValue(entry + "'/nmon/lp01b'", "V"), CString("NMON|LP2|0|30||*NORMAL"));

    // Started from the Monitors row's menu, the monitor's batch job names itself in the data
    // area and makes a file copied into the directory a collection; ended, it says so there.
    const auto chooseOnMonitors = [&](UINT command)
    {
        Open({root}, false);
        const int monitors = RowNamed("Monitors");
        ListRowMouse::ClickRow(m_list->GetListCtrl(), monitors);
        CRemoteCommandQueue::Install().Clear();
        ChooseFromPopupWhenShown(command);
        RightClickRow(monitors);
        return DrainedQueue();
    };
    const CString area = "SELECT DATA_AREA_VALUE AS V FROM QSYS2/DATA_AREA_INFO WHERE DATA_AREA_LIBRARY = 'QUSRSYS' "
                         "AND DATA_AREA_NAME = 'QZKMDIRMON'";
    EXPECT_EQ(chooseOnMonitors(PartitionImportIds::kStartMonitorCommand), std::vector<bool>({true}))
        << CRemoteCommand::GetCommandInfoAt(0).m_strStatus.ToStdString() << " "
        << CRemoteCommand::GetCommandInfoAt(0).m_strErrorText.ToStdString();
    EXPECT_EQ(QueuedCommands(), std::vector<CString>({"QZKMGUI/STRDIRMON"}));
    ASSERT_TRUE(PumpUntil([&] { return HostValue(area, "V").Left(1) == "A" && HostValue(area, "V") != "A000418QUSER     QZKMDIRMON"; }, 30000))
        << HostValue(area, "V").ToStdString();
    EXPECT_EQ(HostValue(area, "V").Mid(17), CString("QZKMDIRMON"));
    const QString directory = s_host->IfsDirectory() + "/nmon/lp01b";
    ASSERT_TRUE(QDir().mkpath(directory));
    const QString file = QDir(s_host->IfsDirectory() + "/nmon/lp01").entryList({"*.nmon"}, QDir::Files).front();
    ASSERT_TRUE(QFile::copy(s_host->IfsDirectory() + "/nmon/lp01/" + file, directory + "/" + file));
    const CString imported = "SELECT COUNT(*) AS N FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'NMON' AND TABLE_NAME = "
                             "'NMDB_LP2001'";
    EXPECT_TRUE(PumpUntil([&] { return HostValue(imported, "N") == "1"; }, 30000));
    // While it runs, the Monitors folder lists the job the data area names.
    const auto monitorJobs = [&]
    {
        Open({root}, false);
        Open({root, "Monitors"}, false);
        QStringList numbers;
        PumpUntil(
            [&]
            {
                numbers.clear();
                if (m_list->IsListBusy() || Listed<CFolderDQMonitoredLib>().empty())
                    return false;
                for (CFolderDQMonitorJob* job : Listed<CFolderDQMonitorJob>())
                    numbers << job->GetJobNumber().Q();
                return true;
            },
            30000);
        return numbers;
    };
    EXPECT_EQ(monitorJobs(), QStringList({HostValue(area, "V").Mid(1, 6).Q()}))
        << ListedNames().join(" | ").toStdString();
    EXPECT_EQ(chooseOnMonitors(PartitionImportIds::kEndMonitorImmediateCommand), std::vector<bool>({true}));
    EXPECT_TRUE(PumpUntil([&] { return HostValue(area, "V").Left(1) == "I"; }, 30000))
        << HostValue(area, "V").ToStdString();
    // Ended, it has no folder.
    EXPECT_EQ(monitorJobs(), QStringList());
    // Started again and ended after its scan: the new job names itself, then ends.
    EXPECT_EQ(chooseOnMonitors(PartitionImportIds::kStartMonitorCommand), std::vector<bool>({true}));
    ASSERT_TRUE(PumpUntil([&] { return HostValue(area, "V").Left(1) == "A"; }, 30000))
        << HostValue(area, "V").ToStdString();
    EXPECT_EQ(chooseOnMonitors(PartitionImportIds::kEndMonitorDelayCommand), std::vector<bool>({true}));
    EXPECT_EQ(QueuedCommands(), std::vector<CString>({"QZKMGUI/ENDDIRMON OPTION(*DELAY)"}));
    EXPECT_TRUE(PumpUntil([&] { return HostValue(area, "V").Left(1) == "I"; }, 30000))
        << HostValue(area, "V").ToStdString();
}

// Three of LP01's files picked on the PC from the Nmon library's menu: each is put into the
// host's /tmp/ and imported by its RUNSQL call in that order, making P001 to P003 with their
// records; the refusals of OK keep the dialog open; overwrite off takes the next free name.
TEST_F(NmonRootUserPathTest, NmonFilesFromThePcBecomeCollectionsThroughTheQueue)
{
    QTemporaryDir local;
    ASSERT_TRUE(local.isValid());
    std::vector<CString> picked;
    for (const QString& name : QDir(s_host->IfsDirectory() + "/nmon/lp01").entryList({"*.nmon"}, QDir::Files, QDir::Name))
    {
        ASSERT_TRUE(QFile::copy(s_host->IfsDirectory() + "/nmon/lp01/" + name, local.filePath(name)));
        picked.push_back(CString(local.filePath(name)));
    }
    ASSERT_EQ(picked.size(), 3u);
    FileDialogAnswer answer(picked);
    CVantrelPreferences::SetString("VantrelAnalysisSystem", kSystem, TRUE);
    CVantrelPreferences::SetInt("CVantrelImportFrestelDataDlg_m_iRadioType", 0, TRUE);
    CVantrelPreferences::SetInt("CVantrelImportFrestelDataDlg_m_iOverwrite", 1, TRUE);

    const QString root = OpenRoot();
    if (HasFatalFailure())
        return;
    Open({root, "Libraries"});
    if (HasFatalFailure())
        return;
    struct Refusal
    {
        const char* library;
        const char* prefix;
        const char* index;
        const char* message;
        UINT control;
    };
    const Refusal refusals[] = {
        {"1LIB", "P", "1", "Please provide a valid library name to import the data into.",
         PartitionImportIds::kImportLibraryEdit},
        {"NMON", "PREFIX78", "1",
         "Please provide a valid collection name prefix name to import the data into.  It must start with a letter "
         "and be 7 characters or less.",
         PartitionImportIds::kImportNameEdit},
        {"QSYS", "P", "1",
         "Provide a valid name for the collection library before continuing.  The library specified cannot be used.",
         PartitionImportIds::kImportLibraryEdit},
        {"QZKMGUI", "P", "1",
         "Provide a valid name for the collection library before continuing.  The library specified cannot be used.",
         PartitionImportIds::kImportLibraryEdit},
        {"NMON", "P", "0", "The starting collection index value must be between 1 and 995.",
         PartitionImportIds::kImportIndexEdit},
        {"NMON", "P", "996", "The starting collection index value must be between 1 and 995.",
         PartitionImportIds::kImportIndexEdit},
    };
    CRemoteCommandQueue::Install().Clear();
    CString title;
    CString from;
    CString emptyList;
    CString network;
    CString notNmon;
    bool notListed = false;
    ASSERT_TRUE(RunRowCommandDialog<CVantrelImportFrestelDataDlg>(
        RowNamed("Nmon"), PartitionImportIds::kAnalyzeDataCommand,
        [&](CVantrelImportFrestelDataDlg& dialog)
        {
            using namespace PartitionImportIds;
            dialog.GetWindowText(title);
            dialog.GetDlgItem(static_cast<int>(kImportDataFrom))->GetWindowText(from);
            ClickDialogControl(dialog, IDOK);
            emptyList = Message(dialog);
            // A network path and a file not named .nmon are not taken into the list.
            answer.Choose({CString("\\\\server\\nmon\\lp01.nmon")});
            ClickDialogControl(dialog, kImportAddFiles);
            network = Message(dialog);
            answer.Choose({CString(local.filePath("notes.txt"))});
            ClickDialogControl(dialog, kImportAddFiles);
            notNmon = Message(dialog);
            notListed = dialog.m_fileList.GetItemCount() == 0;
            answer.Choose(picked);
            ClickDialogControl(dialog, kImportAddFiles);
            for (const Refusal& r : refusals)
            {
                RetypeInto(dialog, kImportLibraryEdit, r.library);
                RetypeInto(dialog, kImportNameEdit, r.prefix);
                RetypeInto(dialog, kImportIndexEdit, r.index);
                ClickDialogControl(dialog, IDOK);
                EXPECT_EQ(Message(dialog), CString(r.message)) << r.library << " " << r.prefix << " " << r.index;
                EXPECT_EQ(dialog.m_nErrorCode, static_cast<int>(r.control)) << r.message;
                EXPECT_TRUE(dialog.IsWindowVisible());
            }
            RetypeInto(dialog, kImportLibraryEdit, "NMON");
            RetypeInto(dialog, kImportNameEdit, "P");
            RetypeInto(dialog, kImportIndexEdit, "1");
            RetypeInto(dialog, kImportDescriptionEdit, "Tom's LP01 days");
            ClickDialogControl(dialog, IDOK);
        }));
    EXPECT_EQ(emptyList, CString("One or more files, must be added to the list before continuing."));
    EXPECT_EQ(network, CString("This feature does not support UNC paths such as '\\\\server\\nmon\\lp01.nmon'.  "
                               "Please map a network drive to this location instead."));
    // (The dialog's line shows the box's line ends as blanks.)
    EXPECT_EQ(notNmon.Q().simplified(),
              "These files could not be added since they do not end with .nmon: " + local.filePath("notes.txt"));
    EXPECT_TRUE(notListed);
    EXPECT_TRUE(title.Q().startsWith("Analyze NMON Data on " + QString(kSystem), Qt::CaseInsensitive))
        << title.ToStdString();
    EXPECT_EQ(from, CString("Data to analyze from PC"));
    const std::vector<CString> queued = QueuedCommands();
    ASSERT_EQ(queued.size(), 6u);
    for (size_t i = 0; i < picked.size(); ++i)
    {
        const CString name = QFileInfo(picked[i].Q()).fileName();
        EXPECT_EQ(queued[2 * i], "put " + picked[i] + " /tmp/" + name);
        EXPECT_EQ(queued[2 * i + 1], "QSYS/RUNSQL SQL('Call qzkmgui/QZKMNMCRT2 (''NMON'', ''P00" +
                                         CString::Formatted("%d", static_cast<int>(i) + 1) + "'', 0, ''/tmp/" + name +
                                         "'', ''Toms LP01 days'', ''" + PadOrTruncate(CString(), 100) +
                                         "'') ') COMMIT(*NONE) NAMING(*SYS) ");
    }
    const std::vector<bool> succeeded = DrainedQueue();
    for (int i = 0; i < CRemoteCommand::GetCommandCount(); ++i)
        EXPECT_TRUE(succeeded[static_cast<size_t>(i)]) << CRemoteCommand::GetCommandInfoAt(i).m_strCommand.ToStdString()
                                                        << ": " << CRemoteCommand::GetCommandInfoAt(i).m_strErrorText.ToStdString()
                                                        << CRemoteCommand::GetCommandInfoAt(i).m_strStatus.ToStdString()
                                                        << Logged().right(3000).toStdString();
    const CString record = "SELECT TRIM(LEFT(REMARKS, 255)) || '|' || TRIM(SUBSTR(REMARKS, 557, 50)) || '|' || "
                           "TRIM(SUBSTR(REMARKS, 1427, 500)) AS V FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'NMON' AND "
                           "TABLE_NAME = ";
    EXPECT_EQ(HostValue(record + "'NMDB_P002'", "V"),
              "LP01|Toms LP01 days|/tmp/" + CString(QFileInfo(picked[1].Q()).fileName()));
    EXPECT_EQ(HostValue("SELECT COUNT(*) AS N FROM NMON/NMINTI_P003", "N"), CString("24"));

    // Overwrite off: P001 to P003 are taken, the next file becomes P004; the disk mapping
    // chosen in the list gives its disks their host units.
    ASSERT_TRUE(RunStatementOnDataManager(kSystem,
                                          "CREATE TABLE NMON/QAZKMCORR_LP01 (VIOSDISK VARCHAR(20), DSARM VARCHAR(10), "
                                          "DSASP VARCHAR(10), DSTYPE VARCHAR(10), DSPATH VARCHAR(64))",
                                          m_window.get()));
    ASSERT_TRUE(RunStatementOnDataManager(
        kSystem, "INSERT INTO NMON/QAZKMCORR_LP01 VALUES('hdisk1', 'DD007', '1', '4328', 'U78AB.001-P1-C2')",
        m_window.get()));
    CRemoteCommandQueue::Install().Clear();
    answer.Choose({picked[0]});
    QStringList mappings;
    ASSERT_TRUE(RunRowCommandDialog<CVantrelImportFrestelDataDlg>(
        RowNamed("Nmon"), PartitionImportIds::kAnalyzeDataCommand,
        [&](CVantrelImportFrestelDataDlg& dialog)
        {
            using namespace PartitionImportIds;
            for (int row = 0; row < dialog.m_mappingList.GetItemCount(); ++row)
                mappings << dialog.m_mappingList.GetItemText(row, 0).Q() + "|" +
                                dialog.m_mappingList.GetItemText(row, 2).Q();
            ClickDialogControl(dialog, kImportAddFiles);
            ClickDialogControl(dialog, kImportOverwrite);
            ListRowMouse::ClickRow(dialog.m_mappingList, 0);
            ClickDialogControl(dialog, IDOK);
        }));
    EXPECT_EQ(mappings, QStringList({"QAZKMCORR_LP01|Complete"}));
    ASSERT_EQ(QueuedCommands().size(), 2u);
    const CString system = HostValue("SELECT SYSTEM_TABLE_NAME AS S FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'NMON' "
                                     "AND TABLE_NAME = 'QAZKMCORR_LP01'",
                                     "S");
    EXPECT_TRUE(QueuedCommands()[1].Find("''P004''") >= 0) << QueuedCommands()[1].ToStdString();
    EXPECT_TRUE(QueuedCommands()[1].Find("''" + PadOrTruncate("NMON      " + system, 100) + "''") >= 0)
        << QueuedCommands()[1].ToStdString();
    EXPECT_EQ(DrainedQueue(), std::vector<bool>({true, true}));
    EXPECT_EQ(HostValue("SELECT COUNT(*) AS N FROM NMON/NMDISK_P004 WHERE DISK = 'hdisk1' AND DSARM = 'DD007'", "N"),
              CString("24"));
}

// The disk mapping's picker on the demo host: the managers' rows as the codes say, the names
// and the selection refused in the dialog's line, only a connected manager taken; without
// managers only the library and table are asked.
TEST_F(NmonRootUserPathTest, TheSystemManagerPickerTakesOnlyAConnectedManager)
{
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    using Dlg = CESStrWizSelectSysMgrDlg;
    CVantrelPreferences::SetString("CESStrWizSelectSysMgrDlgTableName", "", TRUE);
    CVantrelPreferences::SetString("CESStrWizSelectSysMgrDlgLibName", "", TRUE);
    Dlg dialog(m_window.get(), kSystem, " qazkmcorr2 ", "");
    dialog.m_vecSystemManagers = {"CONSOLE1,1,1,hscroot", "KBN2,2,4,1admin", "SHORT,1,1", "ODD,4,9,x,y"};
    std::vector<std::vector<CString>> rows;
    CString title;
    bool hiddenWithout = false;
    const auto clickRow = [](Dlg& d, int row, Qt::KeyboardModifiers modifiers)
    {
        auto* view = dynamic_cast<ListCtrlView*>(d.GetDlgItem(static_cast<int>(Dlg::kManagerList))->GetWidget());
        ASSERT_NE(view, nullptr);
        const QModelIndex index = view->model()->index(row, 0);
        ASSERT_TRUE(PumpUntil([&] { return !view->visualRect(index).isEmpty(); }));
        QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers, view->visualRect(index).center());
    };
    const INT_PTR result = RunModalWithStep<Dlg>(
        dialog,
        [&](Dlg& d)
        {
            d.GetWindowText(title);
            auto* list = dynamic_cast<CListCtrl*>(d.GetDlgItem(static_cast<int>(Dlg::kManagerList)));
            ASSERT_NE(list, nullptr);
            EXPECT_TRUE(list->IsWindowVisible());
            for (int r = 0; r < list->GetItemCount(); ++r)
                rows.push_back({list->GetItemText(r, 0), list->GetItemText(r, 1), list->GetItemText(r, 2),
                                list->GetItemText(r, 3)});
            EXPECT_EQ(ControlText(d, static_cast<int>(Dlg::kTableEdit)), "QAZKMCORR2");
            EXPECT_EQ(ControlText(d, static_cast<int>(Dlg::kLibraryEdit)), "NMON") << "the default library";
            struct Refusal
            {
                const char* library;
                const char* table;
                const char* message;
            };
            for (const Refusal& r : {Refusal{"1LIB", "QAZKMCORR", "The library name specified is invalid."},
                                     Refusal{"NMON", "9TABLE", "The table name specified is invalid."}})
            {
                RetypeInto(d, static_cast<int>(Dlg::kLibraryEdit), r.library);
                RetypeInto(d, static_cast<int>(Dlg::kTableEdit), r.table);
                ClickDialogControl(d, IDOK);
                EXPECT_EQ(DialogMessage(d), CString(r.message));
                EXPECT_TRUE(d.IsWindowVisible());
            }
            RetypeInto(d, static_cast<int>(Dlg::kTableEdit), "qazkmcorr");
            // The second manager is not connected; none selected is refused too.
            clickRow(d, 1, {});
            ClickDialogControl(d, IDOK);
            EXPECT_EQ(DialogMessage(d), CString("The system manager KBN2 is not currently available.  Select a "
                                                "different system manager or check the communication settings for "
                                                "KBN2 before proceeding."));
            clickRow(d, 1, Qt::ControlModifier);
            ClickDialogControl(d, IDOK);
            EXPECT_EQ(DialogMessage(d), CString("Please select a system manager from the list and try again."));
            clickRow(d, 0, {});
            ClickDialogControl(d, IDOK);
        });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(title, "Create Disk Mapping on " + CString(kSystem));
    EXPECT_EQ(rows, (std::vector<std::vector<CString>>{{"CONSOLE1", "Tovk Console (Tovk)", "Connected", "hscroot"},
                                                        {"KBN2", "Kelbrane (KBN)", "Not connected", ""},
                                                        {"ODD", "4", "9", ""}}));
    EXPECT_EQ(dialog.m_strSelectedHost, "CONSOLE1");
    EXPECT_EQ(dialog.m_strSelectedUser, "hscroot");
    EXPECT_EQ(dialog.m_strTableName, "QAZKMCORR");
    EXPECT_EQ(CVantrelPreferences::GetString("CESStrWizSelectSysMgrDlgTableName", CString()), "QAZKMCORR");
    EXPECT_EQ(CVantrelPreferences::GetString("CESStrWizSelectSysMgrDlgLibName", CString()), "NMON");

    // Without managers: no list, and OK asks for no selection.
    Dlg plain(m_window.get(), kSystem, "", "");
    EXPECT_EQ(plain.m_strTableName, "QAZKMCORR") << "the kept table";
    EXPECT_EQ(RunModalWithStep<Dlg>(plain,
                                    [&](Dlg& d)
                                    {
                                        hiddenWithout =
                                            !d.GetDlgItem(static_cast<int>(Dlg::kManagerList))->IsWindowVisible() &&
                                            !d.GetDlgItem(static_cast<int>(Dlg::kManagerLabel))->IsWindowVisible();
                                        ClickDialogControl(d, IDOK);
                                    }),
              IDOK);
    EXPECT_TRUE(hiddenWithout);
    EXPECT_EQ(plain.m_strSelectedHost, "");
}

namespace
{
// The disk mapping's runs on the host: its home directory and the user's files there.
class DiskMappingUserPathTest : public NmonRootUserPathTest
{
protected:
    void SetUp() override
    {
        NmonRootUserPathTest::SetUp();
        CVantrelPreferences::SetString("CESStrWizSelectSysMgrDlgTableName", "", TRUE);
        CVantrelPreferences::SetString("CESStrWizSelectSysMgrDlgLibName", "", TRUE);
        QFile::remove(RunLogPath());
        // An earlier case's submitted run may still stand in the queue, or run: it is
        // cleared once its worker lets go.
        EXPECT_TRUE(PumpUntil(
            []
            {
                CRemoteCommandQueue::Install().Clear();
                return CRemoteCommand::GetCommandCount() == 0;
            },
            30000));
        // The mapping is built on the analysis system.
        CVantrelPreferences::SetString("VantrelAnalysisSystem", kSystem, TRUE);
    }
    void TearDown() override
    {
        CVantrelPreferences::SetString("VantrelAnalysisSystem", "", TRUE);
        NmonRootUserPathTest::TearDown();
    }
    static QString RunLogPath() { return GetTempDir().Q() + "/GUI_AddCorrelation.txt"; }
    // Answers the key step's dialogs while the run lasts: the picker that lists the managers
    // and the sign-on to the one chosen. The timer ends with its owner.
    static std::unique_ptr<QTimer> AnswerKeyStep(const std::function<void(CESStrWizSelectSysMgrDlg&)>& onPicker,
                                                 const std::function<void(CVantrelSignonDlg&)>& onSignon)
    {
        auto timer = std::make_unique<QTimer>();
        timer->setInterval(20);
        QObject::connect(timer.get(), &QTimer::timeout,
                         [onPicker, onSignon]
                         {
                             for (QWidget* top : QApplication::allWidgets())
                             {
                                 if (!top->isWindow() || !top->isVisible())
                                     continue;
                                 CWnd* window = CWnd::FromWidget(top);
                                 if (auto* picker = dynamic_cast<CESStrWizSelectSysMgrDlg*>(window);
                                     picker && picker->m_bInitDone && !picker->m_vecSystemManagers.empty())
                                     return onPicker(*picker);
                                 if (auto* signon = dynamic_cast<CVantrelSignonDlg*>(window); signon && signon->m_bInitDone)
                                     return onSignon(*signon);
                             }
                         });
        timer->start();
        return timer;
    }
    static QString ManagersFile() { return s_host->IfsDirectory() + "/QIBM/UserData/Vantrel/SystemManagers"; }
    // The host's one system manager: the peer's console with that pin, signed on as the peer's user.
    static bool WriteManagers(const PartitionPeerFixture& peer, const QString& pin)
    {
        QDir().mkpath(QFileInfo(ManagersFile()).path());
        QFile config(ManagersFile());
        if (!config.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        const QString line =
            QStringLiteral("TOVK1,1,127.0.0.1,%1,%2,%3\n").arg(peer.Port("TOVK1")).arg(pin, SshServerFixture::User());
        return config.write(line.toUtf8()) == line.size();
    }
    static QString RunLog()
    {
        QFile file(RunLogPath());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    // The mappings folder's create command chosen from its row's menu, the picker given the table.
    bool CreateFromMappingsRow(const char* table)
    {
        const QString root = OpenRoot();
        if (HasFatalFailure())
            return false;
        const int row = RowNamed("Pellor disk mappings ");
        EXPECT_GE(row, 0);
        return RunRowCommandDialog<CESStrWizSelectSysMgrDlg>(
            row, 33302,
            [&](CESStrWizSelectSysMgrDlg& dialog)
            {
                RetypeInto(dialog, static_cast<int>(CESStrWizSelectSysMgrDlg::kTableEdit), table);
                ClickDialogControl(dialog, IDOK);
            });
    }
    int HostFiles(const CString& path)
    {
        return HostValue("SELECT COUNT(*) AS N FROM TABLE(QSYS2.IFS_OBJECT_STATISTICS('" + path + "', 'NO')) X", "N")
            .Q()
            .toInt();
    }
};
} // namespace

TEST_F(DiskMappingUserPathTest, TheCorrelationsPreparationRunsAnswerFromTheUsersHomeAndTheHostsManagers)
{
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    Run("RMVDIR DIR('/home/TESTUSER') SUBTREE(*ALL)");
    CMappingsBuilder builder(m_window.get(), kSystem);
    EXPECT_EQ(builder.m_strUserID, "TESTUSER");
    EXPECT_EQ(builder.m_strJobQueueLib + "/" + builder.m_strJobQueue, "QGPL/QZKMVK");
    EXPECT_EQ(builder.GetHomeDirectory("TESTUSER"), "/home/TESTUSER");
    EXPECT_EQ(builder.GetHomeDirectory("NOSUCHUSR"), "");
    EXPECT_EQ(builder.GetProductLoadState("*CUR"), "90");
    EXPECT_EQ(builder.GetProductLoadState("*PRV"), "") << "one release is installed";
    builder.m_strLibrary = "NMON";
    builder.m_strTableName = "MAP1";
    struct Call
    {
        const char* parms;
        int rc;
    };
    // No home yet, then made; no system manager is known to the demo host.
    for (const Call& call : {Call{"'prep' 'NMON/QAZKMCORR_MAP1'", 101}, Call{"'prep' NMON/QAZKMCORR_MAP1", 1001},
                             Call{"'verbose' 'prep' 'mkdir' 'NMON/QAZKMCORR_MAP1'", 1009},
                             Call{"'prep' 'NMON/QAZKMCORR_MAP1'", 1009},
                             Call{"'prep' 'login' 'hscroot' 'tovk1' 'NMON/QAZKMCORR_MAP1'", 1009}})
        EXPECT_EQ(builder.CallCorrPgm(call.parms, FALSE), call.rc) << call.parms;
    EXPECT_EQ(HostFiles("/home/TESTUSER/vantrel-diskmapping.txt"), 1);
    std::vector<CString> managers;
    EXPECT_TRUE(builder.ReadSystemManagers(&managers, FALSE));
    EXPECT_TRUE(managers.empty()) << "the list's heading is never taken";
    builder.m_strRunLog.Empty();
    EXPECT_EQ(builder.LogRemoteFile("/home/TESTUSER/vantrel-diskmapping.txt", 7), 7);
    EXPECT_GE(builder.m_strRunLog.Find("System manager tovk1 is not known to this host."), 0)
        << builder.m_strRunLog.Q().toStdString();
    // Too long for the call's buffer: refused before the host.
    const int calls = ProgramCalls("QZKMESCORR");
    EXPECT_EQ(builder.CallCorrPgm("'prep' '" + CString(QString(260, 'A')) + "'", FALSE), -1);
    EXPECT_EQ(ProgramCalls("QZKMESCORR"), calls);
    // The last direct call is kept on the host.
    EXPECT_EQ(HostValue("SELECT DATA_AREA_VALUE AS V FROM QSYS2/DATA_AREA_INFO WHERE DATA_AREA_LIBRARY = 'QZKMGUI' "
                        "AND DATA_AREA_NAME = 'DISKMAPCMD'",
                        "V")
                  .Trim(),
              CString("CALL PGM(QZKMGUI/QZKMESCORR) PARM('prep' 'login' 'hscroot' 'tovk1' 'NMON/QAZKMCORR_MAP1')"));

    // The batch run refuses another form of the call; with the right one it names its job on
    // the table, then ends for want of a manager to ask.
    Run("QSYS/RUNSQL SQL('DROP TABLE NMON/QAZKMCORR_MAP1') COMMIT(*NONE)");
    ASSERT_EQ(Run("QSYS/RUNSQL SQL('CREATE TABLE NMON/QAZKMCORR_MAP1 (TEMP CHAR(1))') COMMIT(*NONE)"), 0);
    const CString comment = "SELECT LONG_COMMENT AS C FROM QSYS2/SYSTABLES WHERE TABLE_NAME = 'QAZKMCORR_MAP1'";
    const CString batchRun = "CALL PGM(QZKMGUI/QZKMESRUNC) PARM('CALL PGM(QZKMGUI/QZKMESCORR) PARM(''%s'' "
                             "''NMON/QAZKMCORR_MAP1'')' 'T000000001QZKMGUI   ' 'QAZKMCORR_MAP1' 'NMON')";
    EXPECT_NE(Run(CString::Formatted(batchRun, "prep")), 0);
    EXPECT_EQ(HostValue(comment, "C").Trim(), CString());
    EXPECT_NE(Run(CString::Formatted(batchRun, "usrspc'' ''QZKMGUI/T000000001")), 0);
    EXPECT_EQ(HostValue(comment, "C").Mid(26).TrimRight(), CString("T000000001QZKMGUI")) << "its progress space";

    // Without the Unicode components nothing runs.
    ASSERT_EQ(Run("DLTLIB LIB(QICU)"), 0);
    const int before = ProgramCalls("QZKMESCORR");
    EXPECT_EQ(builder.AddCorrelation(), 0);
    Run("CRTLIB LIB(QICU)");
    const std::vector<CString> shown = m_window->GetMessageBarTexts();
    EXPECT_NE(std::find(shown.begin(), shown.end(),
                        CString("Library QICU not found.  4105QH7 39 Halvos - International Components for Unicode "
                                "must be installed on the Halvos before using this function.")),
              shown.end());
    EXPECT_EQ(ProgramCalls("QZKMESCORR"), before);

    // The reset removes both of the user's files.
    CRemoteCommandQueue::Install().Clear();
    EXPECT_EQ(builder.ResetSystemManagers(), 1);
    EXPECT_EQ(DrainedQueue(), (std::vector<bool>{true, true}));
    EXPECT_EQ(QueuedCommands(), (std::vector<CString>{"RMVLNK OBJLNK('/home/TESTUSER/QKVD/Vantrel/SysMgrs')",
                                                      "RMVLNK OBJLNK('/home/TESTUSER/vantrel-diskmapping.txt')"}));
    EXPECT_EQ(HostFiles("/home/TESTUSER/vantrel-diskmapping.txt"), 0);
    EXPECT_FALSE(builder.ReadSystemManagers(&managers, FALSE));
}

TEST_F(DiskMappingUserPathTest, CreateDiskMappingFromTheMappingsMenuAsksToMakeTheHomeAndEndsOnNo)
{
    Run("RMVDIR DIR('/home/TESTUSER') SUBTREE(*ALL)");
    const int calls = ProgramCalls("QZKMESCORR");
    m_window->m_questions.clear();
    ASSERT_TRUE(CreateFromMappingsRow("MAP2"));
    ASSERT_TRUE(PumpUntil([&] { return QFile::exists(RunLogPath()); }, 30000));
    EXPECT_EQ(m_window->m_questions, (std::vector<CString>{"Home directory does not exist, create it now?"}))
        << "No ends the run without offering its log";
    EXPECT_EQ(ProgramCalls("QZKMESCORR"), calls + 1);
    const QString log = RunLog();
    EXPECT_TRUE(log.contains("Entered CMappingsBuilder::CallCorrPgm('prep' 'NMON/QAZKMCORR_MAP2')")) << log.toStdString();
    EXPECT_TRUE(log.contains("ERROR: RMVLNK OBJLNK('/home/TESTUSER/vantrel-diskmapping.txt') failed"));
    EXPECT_EQ(HostFiles("/home/TESTUSER"), 0) << "nothing made on No";
}

TEST_F(DiskMappingUserPathTest, CreateDiskMappingWithAHomeEndsOnTheHostsAnswerAndOffersItsLog)
{
    Run("MKDIR DIR('/home')");
    Run("MKDIR DIR('/home/TESTUSER')");
    m_window->m_questions.clear();
    ASSERT_TRUE(CreateFromMappingsRow("MAP3"));
    ASSERT_TRUE(PumpUntil([&] { return QFile::exists(RunLogPath()) && !m_window->m_questions.empty(); }, 30000));
    EXPECT_EQ(m_window->m_questions,
              (std::vector<CString>{"The Create Disk Mapping function failed.  Would you like to view the logfile " +
                                    CString(RunLogPath()) + " now?"}));
    const QString log = RunLog();
    EXPECT_TRUE(log.contains("No active System manager could be found.")) << log.toStdString();
    EXPECT_TRUE(log.contains("rc = 1009"));
    EXPECT_TRUE(log.contains("No system manager is known to this host.")) << "the host's report, copied in";
    // Nothing was queued: only a prepared run is submitted.
    EXPECT_EQ(CRemoteCommand::GetCommandCount(), 0);
}

// OpenSSH not loaded at 90, or its product unreadable: the mapping chosen from the mappings
// row's menu stops at the box, before the picker and before any correlation call.
TEST_F(DiskMappingUserPathTest, CreateDiskMappingWithoutOpenSshStopsAtItsBox)
{
    struct Case
    {
        const char* fault;
        const char* mend;
    };
    const CString box = "A required LPP on the Halvos " + CString(kSystem) +
                        " was not found or not loaded correctly at the current or previous release.  'OpenSSH, "
                        "OpenSSL, zlib' - 4163NB3 option 1 is required.";
    const QString root = OpenRoot();
    ASSERT_FALSE(HasFatalFailure());
    for (const Case& c :
         {Case{"product 4163NB3 0001 30", "product 4163NB3 0001 90"}, Case{"refuse QSZRTVPR PRDR0100", "refuse none"}})
    {
        SCOPED_TRACE(c.fault);
        ASSERT_EQ(Control(c.fault), "ok");
        const struct Mend
        {
            const char* command;
            ~Mend() { EXPECT_EQ(s_host->Control(command), "ok"); }
        } mend{c.mend};
        m_window->ClearMessageBarTexts();
        m_window->m_questions.clear();
        QFile::remove(RunLogPath());
        const int calls = ProgramCalls("QZKMESCORR");
        const int row = RowNamed("Pellor disk mappings ");
        ASSERT_GE(row, 0);
        ListRowMouse::ClickRow(m_list->GetListCtrl(), row);
        PopupItemStates states;
        ChooseFromPopupWhenShown(33302, &states);
        const auto boxShown = [&]
        {
            const std::vector<CString> shown = m_window->GetMessageBarTexts();
            return std::find(shown.begin(), shown.end(), box) != shown.end();
        };
        const bool picker = AnswerModalDuring<CESStrWizSelectSysMgrDlg>(
            [](CESStrWizSelectSysMgrDlg&) {},
            [&]
            {
                RightClickRow(row);
                PumpUntil([&] { return boxShown() && QFile::exists(RunLogPath()); }, 30000);
            });
        EXPECT_TRUE(states.enabled[33302]);
        EXPECT_TRUE(boxShown());
        EXPECT_FALSE(picker) << "the mapping stops before its picker";
        EXPECT_EQ(ProgramCalls("QZKMESCORR"), calls);
        EXPECT_EQ(
            m_window->m_questions,
            (std::vector<CString>{"The Create Disk Mapping function failed.  Would you like to view the logfile " +
                                  CString(RunLogPath()) + " now?"}));
        EXPECT_EQ(CRemoteCommand::GetCommandCount(), 0);
    }
    // Installed again, the same choice reaches the picker.
    const bool picker = RunRowCommandDialog<CESStrWizSelectSysMgrDlg>(RowNamed("Pellor disk mappings "), 33302,
                                                                      [](CESStrWizSelectSysMgrDlg&) {});
    EXPECT_TRUE(picker);
}

TEST_F(DiskMappingUserPathTest, AManagerWithoutTheUsersKeyGetsItThroughTheKeyToolAndTheRunIsSubmitted)
{
    PartitionPeerFixture peer;
    QString error;
    if (!peer.Start(&error))
        GTEST_SKIP() << "no partition peer: " << error.toStdString();
    peer.WriteConnectionKeys("TOVK1");
    // The host knows the console as its system manager, signed on as the peer's user.
    ASSERT_TRUE(WriteManagers(peer, peer.HostKeyFingerprint()));
    Run("MKDIR DIR('/home')");
    Run("MKDIR DIR('/home/TESTUSER')");
    m_window->m_questions.clear();
    CRemoteCommandQueue::Install().Clear();
    // Another job reads the mapping table: the batch run waits for it before rebuilding it.
    Run("QSYS/RUNSQL SQL('DROP TABLE NMON/QAZKMCORR_MAP4') COMMIT(*NONE)");
    ASSERT_EQ(Run("QSYS/RUNSQL SQL('CREATE TABLE NMON/QAZKMCORR_MAP4 (TEMP CHAR(1))') COMMIT(*NONE)"), 0);
    const CString reader = "OBJ((NMON/" +
                           HostValue("SELECT SYSTEM_TABLE_NAME AS S FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'NMON' "
                                     "AND TABLE_NAME = 'QAZKMCORR_MAP4'",
                                     "S")
                               .Trim() +
                           " *FILE *SHRRD))";
    ASSERT_EQ(Run("QSYS/ALCOBJ " + reader), 0);

    // The picker of the key step lists the managers; then the sign-on to the one chosen.
    int listed = -1;
    CString signonHost;
    CString signonUser;
    int signons = 0;
    const std::unique_ptr<QTimer> answers = AnswerKeyStep(
        [&](CESStrWizSelectSysMgrDlg& picker)
        {
            listed = static_cast<int>(picker.m_vecSystemManagers.size());
            ClickDialogControl(picker, IDOK);
        },
        [&](CVantrelSignonDlg& signon)
        {
            ++signons;
            signonHost = signon.m_strSystemName;
            signonUser = signon.m_strUserID;
            RetypeInto(signon, IDC_SIGNON_PASSWORD, "any-pass");
            ClickDialogControl(signon, IDOK);
        });
    ASSERT_TRUE(CreateFromMappingsRow("MAP4"));
    ASSERT_TRUE(PumpUntil([&] { return QFile::exists(RunLogPath()); }, 60000));
    answers->stop();
    const QString log = RunLog();
    EXPECT_EQ(listed, 1) << log.toStdString();
    EXPECT_EQ(signons, 1);
    EXPECT_EQ(signonHost, "TOVK1");
    EXPECT_EQ(signonUser, CString(SshServerFixture::User())) << "the manager's default user";
    EXPECT_TRUE(m_window->m_questions.empty()) << "the run did not fail";
    // The console holds the host user's key, and the login run signed on with it.
    QFile publicKey(s_host->IfsDirectory() + "/home/TESTUSER/.ssh/id_rsa.pub");
    ASSERT_TRUE(publicKey.open(QIODevice::ReadOnly));
    const QByteArray key = publicKey.readAll().trimmed();
    QFile consoleKeys(peer.StateFolder() + "/TOVK1/authorized_keys");
    ASSERT_TRUE(consoleKeys.open(QIODevice::ReadOnly));
    EXPECT_TRUE(consoleKeys.readAll().contains(key));
    EXPECT_TRUE(log.contains("'prep' 'login' '" + SshServerFixture::User() + "' 'TOVK1' 'NMON/QAZKMCORR_MAP4'"))
        << log.toStdString();
    EXPECT_TRUE(log.contains("System manager TOVK1 takes the key of")) << "the host's report";
    EXPECT_FALSE(log.contains("any-pass"));
    const std::vector<CString> queued = QueuedCommands();
    ASSERT_EQ(queued.size(), 2u);
    EXPECT_EQ(queued[0].Left(40), CString("CHGDTAARA DTAARA(QZKMGUI/DISKMAPCMD) VAL"));
    EXPECT_EQ(queued[1].Left(48), CString("QSYS/SBMJOB CMD(CALL PGM(QZKMGUI/QZKMESRUNC) PAR"));
    EXPECT_GE(queued[1].Find("''usrspc'' ''QZKMGUI/T"), 0) << queued[1].Q().toStdString();

    // The submitted run: the mappings folder shows it in progress while it waits for the
    // table, complete once its rows are in, and its job's status once it has ended; the
    // table holds a row for each of the host's units the Pellor serves.
    EXPECT_EQ(DrainedQueue(), (std::vector<bool>{true, true}));
    OpenMappingsFolder();
    CListCtrl& list = m_list->GetListCtrl();
    const auto statusOfMap4 = [&]
    {
        for (CFolderPellorMapping* mapping : Listed<CFolderPellorMapping>())
            if (mapping->GetValue(0) == "QAZKMCORR_MAP4")
                return mapping->GetValueByName("STATUS");
        return CString();
    };
    // The folder read again (F5) until the mapping shows the status.
    CString status;
    const auto showsStatus = [&](const char* expected)
    {
        return PumpUntil(
            [&]
            {
                if (m_list->IsListBusy())
                    return false;
                status = statusOfMap4();
                if (status == expected)
                    return true;
                QTest::keyClick(ListRowMouse::Table(list), Qt::Key_F5);
                return false;
            },
            60000);
    };
    // The run's report reads the saved command last: held, it keeps the finished job active.
    const CString savedCommand = "OBJ((QZKMGUI/DISKMAPCMD *DTAARA *EXCL))";
    ASSERT_EQ(Run("QSYS/ALCOBJ " + savedCommand), 0);
    ASSERT_TRUE(showsStatus("In progress - creating SQL table")) << status.Q().toStdString();
    ASSERT_EQ(Run("QSYS/DLCOBJ " + reader), 0);
    ASSERT_TRUE(showsStatus("Complete")) << status.Q().toStdString();
    ASSERT_EQ(Run("QSYS/DLCOBJ " + savedCommand), 0);
    ASSERT_TRUE(showsStatus("*OUTQ")) << status.Q().toStdString();
    QFile report(s_host->IfsDirectory() + "/home/TESTUSER/vantrel-diskmapping.txt");
    ASSERT_TRUE(report.open(QIODevice::ReadOnly));
    const QByteArray reported = report.readAll();
    EXPECT_TRUE(reported.contains(": 4 virtual disks of 5 matched to ")) << reported.constData();
    EXPECT_TRUE(reported.contains("Saved command: QSYS/SBMJOB CMD(CALL PGM(QZKMGUI/QZKMESRUNC)"));
    // The Pellor's four disks of this host, matched by serial; its disk of another partition is not.
    EXPECT_EQ(HostValue("SELECT COUNT(*) AS N FROM NMON/QAZKMCORR_MAP4", "N"), CString("4"));
    EXPECT_EQ(HostValue("SELECT VIOSDISK || ' ' || VIOSNAME || ' ' || DSTYPE AS V FROM NMON/QAZKMCORR_MAP4 WHERE "
                        "HOSTDISK = 'DD003'",
                        "V"),
              CString("hdisk4 VIOS1 59E0"));
    EXPECT_EQ(HostValue("SELECT COUNT(*) AS N FROM NMON/QAZKMCORR_MAP4 WHERE VIOSDISK = 'hdisk6'", "N"), CString("0"));
    QFile::remove(ManagersFile());
}

TEST_F(DiskMappingUserPathTest, AManagersPinAndARefusedSignOnEndTheKeyStepAsTheAnalystChooses)
{
    PartitionPeerFixture peer;
    QString error;
    if (!peer.Start(&error))
        GTEST_SKIP() << "no partition peer: " << error.toStdString();
    peer.WriteConnectionKeys("TOVK1");
    Run("MKDIR DIR('/home')");
    Run("MKDIR DIR('/home/TESTUSER')");
    CMappingsBuilder builder(m_window.get(), kSystem);
    const CString user(SshServerFixture::User());
    struct Case
    {
        const char* what;
        QString pin;
        int rc;
        CString listed;
    };
    const Case cases[] = {
        {"another host key", "SHA256:AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA", 1009, "TOVK1,1,Not connected," + user},
        {"the pinned key, the user's key not yet there", peer.HostKeyFingerprint(), 102, "TOVK1,1,Connected," + user},
    };
    for (const Case& c : cases)
    {
        ASSERT_TRUE(WriteManagers(peer, c.pin));
        EXPECT_EQ(builder.CallCorrPgm("'prep' 'NMON/QAZKMCORR_MAP5'", FALSE), c.rc) << c.what;
        std::vector<CString> managers;
        EXPECT_TRUE(builder.ReadSystemManagers(&managers, FALSE));
        EXPECT_EQ(managers, std::vector<CString>{c.listed}) << c.what;
    }

    // The console refuses the sign-on: the password is asked again, then the sign-on is
    // closed, the run asks for the key again and the picker's Cancel ends it.
    ASSERT_TRUE(peer.AllowUserKey("TOVK1", false));
    // A password kept from an earlier sign-on would be tried before the dialog shows.
    CVantrelSignonDlg("TOVK1", user, nullptr, CString(), false).ClearSavedSignon();
    m_window->m_questions.clear();
    std::vector<bool> signonsRepeated;
    int pickers = 0;
    const std::unique_ptr<QTimer> answers = AnswerKeyStep(
        [&](CESStrWizSelectSysMgrDlg& picker) { ClickDialogControl(picker, ++pickers == 1 ? IDOK : IDCANCEL); },
        [&](CVantrelSignonDlg& signon)
        {
            signonsRepeated.push_back(signon.m_bSavedSignonRejected);
            if (signonsRepeated.size() == 1)
            {
                RetypeInto(signon, IDC_SIGNON_PASSWORD, "any-pass");
                ClickDialogControl(signon, IDOK);
            }
            else
                ClickDialogControl(signon, IDCANCEL);
        });
    QFile::remove(RunLogPath());
    ASSERT_TRUE(CreateFromMappingsRow("MAP5"));
    ASSERT_TRUE(PumpUntil([&] { return QFile::exists(RunLogPath()) && !m_window->m_questions.empty(); }, 60000));
    answers->stop();
    EXPECT_EQ(signonsRepeated, (std::vector<bool>{false, true}));
    EXPECT_EQ(pickers, 2);
    const std::vector<CString> shown = m_window->GetMessageBarTexts();
    EXPECT_NE(std::find(shown.begin(), shown.end(),
                        CString("Authentication failed.  The user id and/or password are not correct.")),
              shown.end());
    EXPECT_EQ(m_window->m_questions.size(), 1u) << "the failed run offers its log";
    EXPECT_EQ(CRemoteCommand::GetCommandCount(), 0) << "nothing submitted";
    QFile::remove(ManagersFile());
}

TEST_F(NmonRootUserPathTest, TheMonitorsMenuSwitchesTheMonitorTraceAndRemovesItsFile)
{
    const QString root = OpenRoot();
    if (HasFatalFailure())
        return;
    const CString traceArea = "SELECT COUNT(*) AS N FROM QSYS2/DATA_AREA_INFO WHERE DATA_AREA_LIBRARY = 'QUSRSYS' AND "
                              "DATA_AREA_NAME = 'QZKMMONTRC'";
    const struct
    {
        UINT command;
        const char* areas;
        const char* completion;
    } steps[] = {{37198, "1", "Tracing enabled"}, {37200, "0", "Tracing disabled"}};
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.command);
        const int row = RowNamed("Monitors");
        ASSERT_GE(row, 0);
        ListRowMouse::ClickRow(m_list->GetListCtrl(), row);
        PopupItemStates states;
        ChooseFromPopupWhenShown(step.command, &states);
        RightClickRow(row);
        ASSERT_TRUE(PumpUntil([&] { return states.enabled.count(step.command) > 0; }));
        EXPECT_TRUE(states.enabled[step.command]);
        const std::vector<bool> succeeded = DrainedQueue();
        ASSERT_FALSE(succeeded.empty());
        EXPECT_TRUE(succeeded.back());
        EXPECT_EQ(CRemoteCommand::GetCommandInfoAt(CRemoteCommand::GetCommandCount() - 1).m_strExpectedResult,
                  step.completion);
        EXPECT_EQ(HostValue(traceArea, "N"), CString(step.areas));
    }
    // The trace file the monitor wrote goes by a queued removal.
    QDir().mkpath(s_host->IfsDirectory() + "/tmp");
    QFile written(s_host->IfsDirectory() + "/tmp/qzkmdirmon.txt");
    ASSERT_TRUE(written.open(QIODevice::WriteOnly));
    written.write("traced\n");
    written.close();
    const CString traceFile =
        "SELECT COUNT(*) AS N FROM TABLE(QSYS2.IFS_OBJECT_STATISTICS('/tmp/qzkmdirmon.txt', 'NO')) X";
    ASSERT_EQ(HostValue(traceFile, "N"), CString("1"));
    const int row = RowNamed("Monitors");
    // Displayed: fetched from the host's /tmp and opened on the PC.
    {
        OpenedDocuments opened;
        CRemoteCommandQueue::Install().Clear();
        ListRowMouse::ClickRow(m_list->GetListCtrl(), row);
        ChooseFromPopupWhenShown(PartitionDataIds::kDisplayMonitorTraceCommand);
        RightClickRow(row);
        EXPECT_EQ(DrainedQueue(), std::vector<bool>({true, true}));
        ASSERT_EQ(opened.m_vecOpened.size(), 1u);
        EXPECT_TRUE(opened.m_vecOpened[0].Q().endsWith("/qzkmdirmon.txt")) << opened.m_vecOpened[0].ToStdString();
        QFile fetched(opened.m_vecOpened[0].Q());
        ASSERT_TRUE(fetched.open(QIODevice::ReadOnly));
        EXPECT_EQ(fetched.readAll().replace("\r\n", "\n"), QByteArray("traced\n"));
        EXPECT_EQ(HostValue(traceFile, "N"), CString("1")) << "a display leaves the file";
    }
    CRemoteCommandQueue::Install().Clear();
    ListRowMouse::ClickRow(m_list->GetListCtrl(), row);
    ChooseFromPopupWhenShown(PartitionDataIds::kDeleteMonitorTraceCommand);
    RightClickRow(row);
    const std::vector<bool> succeeded = DrainedQueue();
    ASSERT_FALSE(succeeded.empty());
    EXPECT_TRUE(succeeded.back());
    EXPECT_GE(CRemoteCommand::GetCommandInfoAt(CRemoteCommand::GetCommandCount() - 1)
                  .m_strCommand.Find("'/tmp/qzkmdirmon.txt'"),
              0);
    EXPECT_EQ(HostValue(traceFile, "N"), CString("0"));
}

TEST_F(NmonRootUserPathTest, TheRootsMenuChoosesTheAnalysisSystemAgain)
{
    const QString root = OpenRoot();
    if (HasFatalFailure())
        return;
    CVantrelPreferences::SetString("VantrelAnalysisSystem", "OLDHOST", TRUE);
    int hosts = 0;
    CString picked;
    const bool shown = AnswerModalDuring<CVantrelSystemSelectionDlg>(
        [&](CVantrelSystemSelectionDlg& dialog)
        {
            hosts = dialog.m_listCtrl.GetItemCount();
            if (hosts > 0)
                ListRowMouse::ClickRow(dialog.m_listCtrl, 0);
            ClickDialogControl(dialog, IDOK);
            picked = dialog.m_strSystems;
        },
        [&]
        {
            ChooseFromPopupWhenShown(PartitionDataIds::kChooseAnalysisSystemCommand);
            RightClickTreeItem({root});
        });
    const CString stored = CVantrelPreferences::GetString("VantrelAnalysisSystem", CString());
    CVantrelPreferences::SetString("VantrelAnalysisSystem", "", TRUE);
    ASSERT_TRUE(shown) << "the old choice is cleared and a system asked for at once";
    EXPECT_GT(hosts, 0);
    EXPECT_FALSE(picked.IsEmpty());
    EXPECT_EQ(stored, picked);
}

TEST_F(NmonRootUserPathTest, AMonitoredDirectoryIsRemovedFromItsMenuAfterTheDeleteDialog)
{
    const QString root = OpenRoot();
    if (HasFatalFailure())
        return;
    ASSERT_EQ(Run("QZKMGUI/ADDDIRMON DIR('/nmon/rm') IFSPFX('rm_') TGTLIB(NMON) TGTPFX(RM) IFSRTN(0) DBRTN(30) "
                  "MAP('') MODE(*NORMAL)"),
              0);
    const CString count = "SELECT COUNT(*) AS N FROM QUSRSYS/QAZKMDIRMN WHERE DIRECTORY = '/nmon/rm'";
    ASSERT_EQ(HostValue(count, "N"), CString("1"));
    Open({root, "Monitors"}, false);
    if (HasFatalFailure())
        return;
    const int row = MonitoredRow("/nmon/rm");
    ASSERT_GE(row, 0);
    CRemoteCommandQueue::Install().Clear();
    ASSERT_TRUE(RunRowCommandDialog<CDeleteObjectDlg>(row, PartitionDataIds::kRemoveMonitoredDirsCommand,
                                                      [](CDeleteObjectDlg& dialog) { ClickDialogControl(dialog, IDOK); }));
    EXPECT_EQ(DrainedQueue(), std::vector<bool>({true}));
    EXPECT_EQ(QueuedCommands(), (std::vector<CString>{"QZKMGUI/RMVDIRMON DIR('/nmon/rm') IFSPFX('rm_')"}));
    EXPECT_EQ(HostValue(count, "N"), CString("0"));

}

TEST_F(DiskMappingUserPathTest, TheManagerListSkipsItsHeadingAndUnendedLineAndTheResetDeletesEachManagersFile)
{
    LaunchComponentWindow();
    if (HasFatalFailure())
        return;
    // The list as the correlation program leaves it in the user's home.
    const QString folder = s_host->IfsDirectory() + "/home/TESTUSER/QKVD/Vantrel";
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile list(folder + "/SysMgrs");
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write("Host name,Type,Status,Default user\nhostA,1,1,user1\nhostB,2,1\nnocomma\nhostC,1,1,last");
    list.close();
    QFile report(s_host->IfsDirectory() + "/home/TESTUSER/vantrel-diskmapping.txt");
    ASSERT_TRUE(report.open(QIODevice::WriteOnly));
    report.close();
    const QString temp = GetTempDir().Q() + "/";
    for (const char* name : {"hostA_user1.info", "hostB_TESTUSER.info", "hostC_last.info"})
    {
        QFile cached(temp + name);
        ASSERT_TRUE(cached.open(QIODevice::WriteOnly));
    }
    CMappingsBuilder builder(m_window.get(), kSystem);
    std::vector<CString> lines;
    ASSERT_TRUE(builder.ReadSystemManagers(&lines, FALSE));
    EXPECT_EQ(lines, (std::vector<CString>{"hostA,1,1,user1", "hostB,2,1", "nocomma"}))
        << "the last line has no line feed";
    CRemoteCommandQueue::Install().Clear();
    EXPECT_EQ(builder.ResetSystemManagers(), 1);
    EXPECT_EQ(DrainedQueue(), (std::vector<bool>{true, true}));
    EXPECT_TRUE(QFile::exists(temp + "hostC_last.info")) << "its line was not taken";
    EXPECT_FALSE(QFile::exists(temp + "hostA_user1.info"));
    EXPECT_FALSE(QFile::exists(temp + "hostB_TESTUSER.info")) << "fewer than three commas: the builder's user";
    EXPECT_FALSE(QFile::exists(folder + "/SysMgrs"));
    QFile::remove(temp + "hostC_last.info");
}

namespace
{
// The nmon root with the main window's panes, as the program's start installs them.
class NmonRootPanesUserPathTest : public NmonRootUserPathTest
{
protected:
    void SetUp() override
    {
        InstallLiveWork();
        InstallSearch();
        NmonRootUserPathTest::SetUp();
    }
    void TearDown() override
    {
        NmonRootUserPathTest::TearDown();
        for (const char* pane : {"CVantrelLibFilterPane", "CVantrelFindPane", "CVantrelDATAPane", "CVantrelIndexesPane",
                                 "CVantrelWRKOBJLCKPane", "CVantrelWRKOUTQPane", "CVantrelWRKUSRPRFPane",
                                 "CVantrelWRKLNKPane"})
            RegisterDockingPaneClass(pane, nullptr);
    }
};
} // namespace

// A monitored directory's "Work with links": the main window's IFS links pane on the
// directory's nmon files (the demo's entry for LP01).
TEST_F(NmonRootPanesUserPathTest, AMonitoredDirectorysLinksShowItsNmonFilesInTheLinksPane)
{
    const QString root = OpenRoot();
    if (HasFatalFailure())
        return;
    Open({root, "Monitors"}, false);
    if (HasFatalFailure())
        return;
    const int row = MonitoredRow("/nmon/in");
    ASSERT_GE(row, 0);
    ListRowMouse::ClickRow(m_list->GetListCtrl(), row);
    PopupItemStates links;
    ChooseFromPopupWhenShown(PartitionDataIds::kMonitoredDirLinksCommand, &links);
    RightClickRow(row);
    ASSERT_TRUE(PumpUntil([&] { return links.enabled.count(PartitionDataIds::kMonitoredDirLinksCommand) > 0; }, 15000));
    EXPECT_TRUE(links.enabled[PartitionDataIds::kMonitoredDirLinksCommand]);
    ASSERT_TRUE(PumpUntil([&] { return m_window->m_LinksPane.Get() != nullptr; }, 15000))
        << m_window->GetMsgBar().GetMessageText().ToStdString() << Logged().right(1500).toStdString();
    CString path;
    EXPECT_TRUE(PumpUntil(
        [&]
        {
            m_window->m_LinksPane.Get()->GetDlgItem(IDC_LNKPANE_PATH)->GetWindowText(path);
            return path == "/nmon/in/lp01_*.nmon";
        },
        15000))
        << path.ToStdString();
}

// The host's import folders: Pellor Advisor reports and Ovelk directories by the installed
// list scripts that QZKMRUNQSH runs, nmon files by the FTP lister of the repository.
TEST_F(NmonRootUserPathTest, TheHostsImportFoldersListItsRepositoryByTheListScriptsAndTheLister)
{
    const QString rootName = OpenRoot();
    if (HasFatalFailure())
        return;
    CFolder* root = m_tree->GetRootFolder();
    ASSERT_NE(root, nullptr);
    const QString repository = s_host->IfsDirectory() + "/QKVD/UserData/Vantrel/repository";
    const QString scripts = s_host->IfsDirectory() + "/QKVD/ProdData/Vantrel/scripts";
    const auto write = [](const QString& path, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
    };
    ASSERT_TRUE(write(repository + "/advisor/simhost_270101_0000.xml", "<report/>"));
    ASSERT_TRUE(write(repository + "/advisor/notes.txt", "not a report"));
    // A link that leads out of the host's IFS is not the host's file.
    QFile::remove(repository + "/advisor/outside.xml");
    QTemporaryDir elsewhere;
    ASSERT_TRUE(write(elsewhere.filePath("report.xml"), "<report/>"));
    ASSERT_TRUE(QFile::link(elsewhere.filePath("report.xml"), repository + "/advisor/outside.xml"));
    ASSERT_TRUE(write(repository + "/nmon/lp01_270101_0000.nmon", "AAA,progname,topas_nmon\n"));
    ASSERT_TRUE(QDir().mkpath(repository + "/nmon/old"));
    ASSERT_TRUE(QDir().mkpath(repository + "/ovelk/run1"));
    ASSERT_TRUE(write(repository + "/ovelk/stray.txt", "not a directory"));
    QFile::remove(scripts + "/getadvisorlist.sh");
    QFile::remove(scripts + "/getovelklist.sh");
    const auto build = [&](int kind)
    {
        auto folder = std::make_unique<CFolderDQImport>(root, kind);
        const BOOL built = folder->BuildList();
        folder->m_bChildrenLoaded = TRUE;
        return std::make_pair(built, std::move(folder));
    };
    const auto values = [](const CFolder& folder, int column)
    {
        QStringList shown;
        for (int i = 0; i < folder.GetChildCount(); ++i)
            shown << folder.GetChild(i)->GetValue(column).Q();
        return shown;
    };
    // Before the scripts are installed the host's routine fails: nothing is listed.
    {
        auto [built, advisor] = build(5);
        EXPECT_FALSE(built);
        EXPECT_EQ(advisor->GetChildCount(), 0);
    }
    const QString source = QString(CVantrelPaths::JoinPath(GetExeDir(), "ServerUpdates/IFSSupport_QShell").Q());
    for (const char* name : {"getadvisorlist.sh", "getovelklist.sh"})
    {
        QFile script(source + "/" + name);
        ASSERT_TRUE(script.open(QIODevice::ReadOnly)) << name;
        ASSERT_TRUE(write(scripts + "/" + name, script.readAll()));
    }
    const CString called = "QZKMRUNQSH('/QKVD/ProdData/Vantrel/scripts/";
    {
        auto [built, advisor] = build(5);
        ASSERT_TRUE(built) << Logged().right(1500).toStdString();
        EXPECT_EQ(values(*advisor, 0),
                  QStringList({"/QKVD/UserData/Vantrel/repository/advisor/simhost_270101_0000.xml"}));
        EXPECT_EQ(advisor->m_vecCaptions, std::vector<CString>({"Name", "Size (bytes)", "Modified date", "Time"}));
        ASSERT_EQ(advisor->GetChildCount(), 1);
        auto* report = dynamic_cast<CFolderDQFile*>(advisor->GetChild(0));
        ASSERT_NE(report, nullptr);
        EXPECT_EQ(report->GetValue(1), CString("9"));
        EXPECT_EQ(report->GetFullPath(), CString("/QKVD/UserData/Vantrel/repository/advisor/simhost_270101_0000.xml"));
        EXPECT_EQ(report->GetSystem().CompareNoCase(kSystem), 0) << report->GetSystem().ToStdString();
        // On the host the time stays as the script prints it.
        EXPECT_NE(report->GetValue(3).GetLength(), 26) << report->GetValue(3).ToStdString();
        EXPECT_TRUE(Logged().contains(called.Q() + "getadvisorlist.sh', 'I"));
    }
    {
        auto [built, ovelk] = build(4);
        ASSERT_TRUE(built) << Logged().right(1500).toStdString();
        EXPECT_EQ(values(*ovelk, 0), QStringList({"/QKVD/UserData/Vantrel/repository/ovelk/run1"}));
        ASSERT_EQ(ovelk->GetChildCount(), 1);
        EXPECT_NE(dynamic_cast<CFolderDQDir*>(ovelk->GetChild(0)), nullptr);
        EXPECT_EQ(ovelk->m_vecCaptions, std::vector<CString>({"Directory", "Date"}));
    }
    // The nmon files come from the lister, not from a script.
    {
        auto [built, nmon] = build(0);
        EXPECT_TRUE(built);
        EXPECT_EQ(values(*nmon, 0), QStringList({"lp01_270101_0000.nmon"})) << Logged().right(1500).toStdString();
        EXPECT_FALSE(Logged().contains(called.Q() + "getnmonlist.sh"));
    }
}
