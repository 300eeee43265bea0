// The tree's helpers on the selected folder of a component window on a demo host:
// ending a monitor on each system that runs it, the end of the SQL queue refreshing the
// tree's selection once, and the window's copy with its tree text.
#include "TreeHostSuite.h"

#include "ActiveExplorerLink.h"
#include "CodeLookups.h"
#include "ClipboardFormats.h"
#include "FolderMonitor.h"
#include "PumpUntil.h"
#include "RemoteDBCommand.h"
#include "TreeCommandIds.h"
#include "VantrelPreferences.h"

#include <QtCore/QMimeData>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>

#include <algorithm>

#include <gtest/gtest.h>

namespace
{
class TreeHelpersHostTest : public TreeHostSuite
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 7;
        options.allServerLibraries = true;
        StartHost(options);
    }
    void TearDown() override
    {
        RunStatementOnDataManager(kSystem, "DROP TABLE QUSRSYS/DURIREZAZ", m_tree);
        CRemoteDBCommand::Clear();
        TreeHostSuite::TearDown();
    }

    // One of the demo host's monitors under "Libraries", selected and opened as a click would.
    CFolderMonitor* AddMonitor(const char* name, const char* collector, const char* library)
    {
        MonitorRecord record;
        record.m_strMonitor = name;
        record.m_strCollector = collector;
        record.m_strMonitorLibrary = library;
        record.m_strStatusCode = "A";
        EXPECT_TRUE(m_frame->SelectFirstTreeItem());
        EXPECT_TRUE(PumpUntil([&] { return !m_tree->IsBusy(); }));
        CFolder* parent = m_tree->GetFolderFromItem(Libraries());
        auto* monitor = new CFolderMonitor(parent, record);
        parent->AddChild(monitor, -1);
        m_tree->OnUpdate(nullptr, 0, monitor);
        EXPECT_TRUE(PumpUntil([&] { return !m_tree->IsBusy(); }));
        EXPECT_EQ(m_tree->GetSelectedFolder(), monitor);
        return monitor;
    }
    CString MonitorStatus(const char* name)
    {
        LookupRows rows;
        EXPECT_TRUE(RunLookupQueryOnDataManager(kSystem, "SELECT STATUS FROM QUSRSYS/QAZKMMON WHERE MONITOR = ?",
                                                {name}, 10, m_tree, rows));
        return rows.rows.empty() ? CString() : rows.Value(0, "STATUS");
    }
    bool QueueDrained()
    {
        if (CRemoteDBCommand::m_bRunning)
            return false;
        for (int i = 0; i < CRemoteDBCommand::GetCommandCount(); ++i)
        {
            const CString status = CRemoteDBCommand::GetCommandInfoAt(i).m_strStatus;
            if (status == "Waiting" || status == "Running")
                return false;
        }
        return true;
    }
    void Command(UINT id) { m_tree->SendMessage(WM_COMMAND, id, 0); }
};

} // namespace

TEST_F(TreeHelpersHostTest, EndingAMonitorQueuesOneStatementPerSystemOfTheSystemsFileElseOneForTheTreesSystem)
{
    AddMonitor("WAITMON", "VK", "VKDATA1");
    Command(ID_TREE_END_MONITOR_IMMEDIATE);
    ASSERT_EQ(CRemoteDBCommand::GetCommandCount(), 1) << "no systems file: the tree's system alone";
    EXPECT_EQ(CRemoteDBCommand::GetCommandInfoAt(0).m_strCommand,
              "CALL QZKMGUI/QZKMVKENDM ('WAITMON', '*IMMED', '*NO') ");
    ASSERT_TRUE(PumpUntil([&] { return QueueDrained(); }, 30000));
    EXPECT_EQ(CRemoteDBCommand::GetCommandInfoAt(0).m_strStatus.Find("Monitor ended successfully"), 0);
    EXPECT_EQ(MonitorStatus("WAITMON"), "C") << "the host learned of it";
    EXPECT_NE(Run("QSYS/ENDJOB JOB(000102/QSECOFR/QZKMVKMON) OPTION(*IMMED)"), 0) << "the monitor's job has ended";
    CRemoteDBCommand::Clear();

    ASSERT_TRUE(RunStatementOnDataManager(kSystem, "CREATE TABLE QUSRSYS/DURIREZAZ (SYSTEM VARCHAR(255), MONITOR "
                                                   "VARCHAR(10))",
                                          m_tree, false));
    for (const char* system : {"SIMC", "SIMB", kSystem})
        ASSERT_TRUE(RunStatementOnDataManager(
            kSystem, CString("INSERT INTO QUSRSYS/DURIREZAZ VALUES('") + system + "', 'GVMON')", m_tree, false));
    ASSERT_TRUE(RunStatementOnDataManager(kSystem, "INSERT INTO QUSRSYS/DURIREZAZ VALUES('SIMD', 'OTHER')", m_tree,
                                          false));
    AddMonitor("GVMON", "GV", "PEXDATA");
    Command(ID_TREE_END_MONITOR_IMMEDIATE);
    ASSERT_EQ(CRemoteDBCommand::GetCommandCount(), 3);
    std::vector<CString> systems;
    for (int i = 0; i < 3; ++i)
    {
        CommandInfo record = CRemoteDBCommand::GetCommandInfoAt(i);
        systems.push_back(record.m_strSystem.MakeUpper());
        EXPECT_EQ(record.m_strCommand, "CALL QZKMGUI/QZKMGVENDM ('GVMON', '*IMMED', '*NO') ");
    }
    // The host orders in EBCDIC: lower case before upper case.
    EXPECT_EQ(systems, (std::vector<CString>{"SIMHOST", "SIMB", "SIMC"})) << "in the file's order";
    ASSERT_TRUE(PumpUntil([&] { return QueueDrained(); }, 60000));
}

TEST_F(TreeHelpersHostTest, EndingTheCSMonitorRunsTheNamedCommandAndTheQueuesEndRefreshesTheSelectedFolderOnce)
{
    CFolderMonitor* monitor = AddMonitor("CSMON", "CS", "QPFRDATA");
    const auto shown = [&] { return std::count(m_list->m_shown.begin(), m_list->m_shown.end(), monitor); };
    const auto shownBefore = shown();
    SetActiveExplorer(nullptr);
    ASSERT_EQ(Control("counter reset"), "ok");
    Command(ID_TREE_END_MONITOR_IMMEDIATE);
    EXPECT_EQ(GetActiveExplorer(), static_cast<IActiveExplorer*>(m_tree)) << "the tree is the active explorer";
    ASSERT_EQ(CRemoteDBCommand::GetCommandCount(), 1);
    EXPECT_EQ(CRemoteDBCommand::GetCommandInfoAt(0).m_strCommand,
              CRemoteDBCommand::BuildQcmdexcStatement("ROVADEZ/ENDCSMON MONITOR(CSMON)"));
    ASSERT_TRUE(PumpUntil([&] { return QueueDrained(); }, 30000));
    EXPECT_EQ(CRemoteDBCommand::GetCommandInfoAt(0).m_strStatus.Find("Ended successfully"), 0);
    // The queue's end reaches the main window, which refreshes the tree's selection once.
    ASSERT_TRUE(PumpUntil([&] { return shown() > shownBefore; }, 30000));
    ASSERT_TRUE(PumpUntil([&] { return !m_tree->IsBusy(); }));
    EXPECT_EQ(shown(), shownBefore + 1);
    EXPECT_EQ(MonitorStatus("CSMON"), "C");
    // Ending it again is refused by the host and says so.
    CRemoteDBCommand::Clear();
    Command(ID_TREE_END_MONITOR);
    ASSERT_TRUE(PumpUntil([&] { return QueueDrained(); }, 30000));
    EXPECT_LT(CRemoteDBCommand::GetCommandInfoAt(0).m_strStatus.Find("Ended successfully"), 0);

    m_frame->DestroyWindow();
    m_frame = nullptr;
    EXPECT_EQ(GetActiveExplorer(), nullptr) << "closing the window leaves no active explorer";
}

TEST_F(TreeHelpersHostTest, CopyWindowPutsTheCaptionAndIndentedTreeTextAndHtmlOnTheClipboardWithThousandsRestored)
{
    ASSERT_TRUE(m_frame->SelectFirstTreeItem());
    CVantrelPreferences::SetInt("Thousands", 1, FALSE);
    Command(ID_TREE_COPY_WINDOW);
    EXPECT_EQ(CVantrelPreferences::GetInt("Thousands", 0), 1);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    const QString plain = data->text();
    CString caption;
    m_frame->GetWindowText(caption);
    EXPECT_TRUE(plain.startsWith(caption.GetString() + QString("\r\n"))) << plain.toStdString();
    // Each visible item on a line, indented by a blank per ten pixels of its left edge.
    const HTREEITEM libraries = Libraries();
    CRect rect;
    ASSERT_TRUE(Tree().GetItemRect(Tree().GetChildItem(libraries), rect, TRUE));
    const QString line = QString(rect.left / 10, ' ') + Tree().GetItemText(Tree().GetChildItem(libraries)).GetString();
    EXPECT_TRUE(plain.contains("\r\n" + line + "\r\n")) << plain.toStdString();
    const QString html = data->html();
    EXPECT_TRUE(html.contains("<h2>" + QString(caption.GetString()) + "</h2>")) << html.toStdString();
    EXPECT_TRUE(html.contains(QString("&nbsp;").repeated(rect.left / 10) +
                              Tree().GetItemText(Tree().GetChildItem(libraries)).GetString()))
        << html.toStdString();
}
