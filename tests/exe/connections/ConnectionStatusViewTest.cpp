// The connection status view in an MDI child frame of a real main frame, over the
// sessions and ODBC connections of a simulated host: its rows from copies of the
// managers' entries, the owner texts, and its properties, job and copy commands through
// real clicks, keys and its context menu.
#include "FrameTestSupport.h"
#include "HostFrameTest.h"

#include "ClientAccessInstall.h"
#include "ConnectionDlgIds.h"
#include "ConnectionStatusHost.h"
#include "ConnectionStatusRows.h"
#include "ConnectionsIds.h"
#include "FramesResourceIds.h"
#include "Globals.h"
#include "HostLayer.h"
#include "HostSimSignOn.h"
#include "ListRowMouse.h"
#include "ODBCConnectionCopy.h"
#include "ODBCDataManager.h"
#include "PopupChooser.h"
#include "RPCSessionCopy.h"
#include "SqlHostTest.h"
#include "SystemCache.h"
#include "VantrelChildWnd.h"
#include "VantrelConnPropertiesDlg.h"
#include "VantrelConnectionStatusListView.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelPreferences.h"
#include "VantrelRPC.h"
#include "VantrelRPCMgr.h"
#include "fklco.h"

#include "CButton.h"
#include "ListCtrlView.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

namespace
{
// The main window: signs on with the host's user and keeps what the view asks of it.
class StatusTestAppWnd : public SqlTestAppWnd, public IConnectionStatusHost
{
public:
    explicit StatusTestAppWnd(const HostSimFixture& host)
        : SqlTestAppWnd(CString(host.User()), CString(host.Password())), m_host(host)
    {
    }
    BOOL CreateNewConnection(SignonParms* parms) override { return SignOnAsHostUser(m_host, parms); }
    void SetConnectionStatusFrame(CWnd* frame) override { m_vecFrames.push_back(frame); }
    BOOL WorkWithJobs(const CString& name, const CString& user, const CString& number, const CString& status,
                      const CString& system, BOOL) override
    {
        m_vecJobs.push_back(name + "|" + user + "|" + number + "|" + status + "|" + system);
        return TRUE;
    }

    std::vector<CWnd*> m_vecFrames;
    std::vector<CString> m_vecJobs;

private:
    const HostSimFixture& m_host;
};

class ConnectionStatusViewTest : public HostFrameTest
{
protected:
    void SetUp() override
    {
        SqlHostTest::SetUp();
        m_app = std::make_unique<StatusTestAppWnd>(*s_host);
        SetConnectionStatusHost(App());
        CVantrelPreferences::SetInt("TabbedMDIMode", 2, TRUE);
        g_bMainWndClosing = false;
        CMainFrame::SetElevatedCheck([] { return false; });
        m_pFrame = std::make_unique<CountingFrame>();
        ASSERT_TRUE(m_pFrame->LoadFrame(IDR_DATAVIEWER, WS_OVERLAPPEDWINDOW));
        m_pFrame->ShowWindow(SW_SHOW);
        m_pFrame->MoveWindow(0, 0, 1200, 700);
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        QCoreApplication::processEvents();
        if (m_pChild && IsWindow(m_hChild))
            m_pChild->DestroyWindow();
        m_pChild = nullptr;
        m_managers.clear();
        m_definitions.clear();
        if (m_pFrame && m_pFrame->GetSafeHwnd())
            m_pFrame->DestroyWindow();
        m_pFrame.reset();
        CMainFrame::SetElevatedCheck(nullptr);
        SetConnectionStatusHost(nullptr);
        CVantrelRPCMgr::DisconnectAll(System(), TRUE);
        SqlHostTest::TearDown();
    }
    StatusTestAppWnd* App() { return static_cast<StatusTestAppWnd*>(m_app.get()); }

    // The view in a new child frame of the main frame, after its first update.
    void OpenView()
    {
        m_pChild = new CVantrelChildWnd;
        m_pChild->m_bDeleteWithWindow = TRUE;
        CCreateContext context;
        context.m_pNewViewClass = RUNTIME_CLASS(CVantrelConnectionStatusListView);
        ASSERT_TRUE(m_pChild->Create(nullptr, "Connection status", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                                     CRect(0, 0, 1100, 500), m_pFrame.get(), &context));
        m_hChild = m_pChild->GetSafeHwnd();
        m_pView = dynamic_cast<CVantrelConnectionStatusListView*>(m_pChild->GetDlgItem(AFX_IDW_PANE_FIRST));
        ASSERT_NE(m_pView, nullptr);
        m_pChild->SetActiveView(m_pView);
        m_pChild->InitialUpdateFrame(nullptr, TRUE);
        QCoreApplication::processEvents();
    }
    // Two managers of one owner on one connection, each with a statement run.
    void RunTwoManagers(SqlOwnerWindow& owner)
    {
        for (int i = 0; i < 2; ++i)
        {
            m_definitions.push_back(Definition("SELECT REQD FROM SYSKVD/SYSDUMMY1"));
            m_managers.push_back(std::make_unique<CODBCDataManager>(m_definitions.back().get(), &owner, FALSE, 0,
                                                                    CString(), FALSE, FALSE, nullptr, nullptr, FALSE));
            ASSERT_TRUE(m_managers.back()->RunSQL()) << m_managers.back()->GetMessageLog().ToStdString();
        }
        ASSERT_EQ(m_managers[0]->GetConnection(), m_managers[1]->GetConnection());
    }
    ListCtrlView* Table() { return ListRowMouse::Table(m_pView->GetListCtrl()); }
    QPoint RowCenter(int row) { return ListRowMouse::RowCenter(m_pView->GetListCtrl(), row); }
    void ClickRow(int row, Qt::KeyboardModifiers modifiers = {})
    {
        ListRowMouse::ClickRow(m_pView->GetListCtrl(), row, modifiers);
    }
    void ChooseOnRow(int row, UINT command) { ListRowMouse::ChooseOnRow(m_pView->GetListCtrl(), row, command); }
    std::string Cell(int row, int column) { return m_pView->GetListCtrl().GetItemText(row, column).ToStdString(); }
    // The rows of the type, in list order.
    std::vector<int> RowsOf(const char* type)
    {
        std::vector<int> rows;
        for (int row = 0; row < m_pView->GetListCtrl().GetItemCount(); ++row)
            if (Cell(row, kStatusType) == type)
                rows.push_back(row);
        return rows;
    }
    // Shown in the frame's message bar or by the main window.
    bool HasText(const CString& part) const
    {
        std::vector<CString> texts = m_app->Texts();
        texts.insert(texts.end(), m_pFrame->m_vecTexts.begin(), m_pFrame->m_vecTexts.end());
        for (const CString& text : texts)
            if (text.Find(part) >= 0)
                return true;
        return false;
    }
    CODBCConnection* Record() { return m_managers.empty() ? nullptr : m_managers[0]->GetConnection(); }

    std::unique_ptr<CountingFrame> m_pFrame;
    CVantrelChildWnd* m_pChild = nullptr;
    HWND m_hChild = nullptr;
    CVantrelConnectionStatusListView* m_pView = nullptr;
    std::vector<std::unique_ptr<CVantrelQueryDefinition>> m_definitions;
    std::vector<std::unique_ptr<CODBCDataManager>> m_managers;
};

TEST(ConnectionStatusRowsTest, OwnerTextsAndRowsFromCopies)
{
    struct Case
    {
        int number;
        const char* text;
    };
    for (const Case& c :
         {Case{0, "GUI"}, Case{1, "Component view"}, Case{101, "Component view"}, Case{201, "Component view"},
          Case{2, "Remote command status"}, Case{102, "Remote SQL statement status"}, Case{202, "Data viewer"},
          Case{3, "Property page"}, Case{1003, "Property page"}, Case{4, "Property sheet"}, Case{5, "Data viewer"},
          Case{20, "Data viewer"}, Case{50010, "Data viewer"}})
        EXPECT_EQ(GetOwnerKindText(c.number), c.text) << c.number;

    CRPCSessionCopy held;
    held.m_strSystem = "sys1";
    held.m_iThread = 3;
    held.m_strJob = "QZRCSRVS  QUSER     123456";
    held.m_bInUse = TRUE;
    CODBCConnectionCopy reserved;
    reserved.m_strSystem = "sys1";
    reserved.m_iConnection = 101;
    reserved.m_bInUse = true;
    reserved.m_envHandle = reinterpret_cast<SQLHENV>(0x10);
    CODBCConnectionCopy shared;
    shared.m_strSystem = "sys1";
    shared.m_iConnection = 20;
    shared.m_envHandle = reinterpret_cast<SQLHENV>(0x10);
    shared.m_conHandle = reinterpret_cast<SQLHDBC>(0xAB);
    shared.m_vecUserStatements = {reinterpret_cast<SQLHSTMT>(0xC1), SQL_NULL_HSTMT};
    const std::vector<ConnectionStatusRow> rows = BuildConnectionStatusRows({held}, {reserved, shared});
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0][kStatusType], "RC");
    EXPECT_EQ(rows[0][kStatusStatus], "Active - In use");
    EXPECT_EQ(rows[0][kStatusDescription], "Property page");
    EXPECT_TRUE(rows[0][kStatusUser].IsEmpty());
    EXPECT_EQ(rows[1][kStatusUser], "-1");
    EXPECT_EQ(rows[1][kStatusDescription], "Component view");
    EXPECT_TRUE(rows[1][kStatusEnvHandle].IsEmpty()) << "a reserved record shows no handles";
    EXPECT_EQ(rows[2][kStatusUser], "0");
    EXPECT_EQ(rows[2][kStatusEnvHandle], "0x0000000000000010");
    EXPECT_EQ(rows[2][kStatusConnHandle], "0x00000000000000AB");
    EXPECT_EQ(rows[2][kStatusStmtHandle], "0x00000000000000C1");
    EXPECT_EQ(rows[3][kStatusUser], "1");
    EXPECT_EQ(rows[3][kStatusConnHandle], "0x00000000000000AB");
    EXPECT_TRUE(rows[3][kStatusStmtHandle].IsEmpty());
    EXPECT_EQ(rows[3][kStatusDescription], "Data viewer");
}

TEST_F(ConnectionStatusViewTest, SessionsAndSharedConnectionsEachGetTheirRows)
{
    CString error;
    CVantrelRPC* session = CVantrelRPCMgr::GetConnection(System(), m_app->GetWindowHandle(), error, 3);
    ASSERT_NE(session, nullptr) << error.GetString();
    SqlOwnerWindow owner;
    RunTwoManagers(owner);
    OpenView();

    ASSERT_EQ(m_pView->GetColumnCount(), 12);
    CString heading = m_pView->GetColumnHeading(2);
    heading.Replace("\n", " ");
    EXPECT_EQ(heading, "Connection index");
    EXPECT_TRUE(m_pView->IsColumnRightAligned(2));
    EXPECT_EQ(m_pView->GetColumnHeading(11), "Stmt handle");
    ASSERT_EQ(App()->m_vecFrames, std::vector<CWnd*>{m_pChild}) << "the view registers its frame";

    const std::vector<int> sessions = RowsOf("RC");
    ASSERT_EQ(sessions.size(), 1u);
    const int rc = sessions[0];
    EXPECT_EQ(Cell(rc, kStatusIndex), "3");
    EXPECT_EQ(Cell(rc, kStatusDescription), "Property page");
    EXPECT_EQ(Cell(rc, kStatusStatus), "Active");
    EXPECT_EQ(Cell(rc, kStatusJob), session->m_strJob.ToStdString());
    EXPECT_EQ(Cell(rc, kStatusJob).size(), 26u);

    const std::vector<int> odbc = RowsOf("ODBC");
    ASSERT_EQ(odbc.size(), 2u) << "one row per data manager of the connection";
    const CODBCConnection* record = Record();
    ASSERT_NE(record, nullptr);
    for (size_t i = 0; i < odbc.size(); ++i)
    {
        const int row = odbc[i];
        EXPECT_EQ(Cell(row, kStatusUser), std::to_string(i));
        EXPECT_EQ(Cell(row, kStatusIndex), std::to_string(record->m_iConnection));
        EXPECT_EQ(Cell(row, kStatusJob), record->m_strJobName.ToStdString());
        EXPECT_EQ(Cell(row, kStatusLastCommand), record->m_strLastStatement.ToStdString());
        EXPECT_EQ(Cell(row, kStatusEnvHandle), FormatStatusHandle(record->m_envHandle).ToStdString());
        EXPECT_EQ(Cell(row, kStatusConnHandle), FormatStatusHandle(record->m_conHandle).ToStdString());
        EXPECT_EQ(Cell(row, kStatusStmtHandle), FormatStatusHandle(m_managers[i]->GetStatementHandle()).ToStdString());
        EXPECT_FALSE(Cell(row, kStatusConnHandle).empty());
        EXPECT_FALSE(Cell(row, kStatusLastUsed).empty());
    }

    // Reserved, the record shows once with "-1" whatever its users; F5 refreshes.
    Record()->m_bInUse = true;
    ClickRow(0);
    QTest::keyClick(Table(), Qt::Key_F5);
    QCoreApplication::processEvents();
    const std::vector<int> reserved = RowsOf("ODBC");
    Record()->m_bInUse = false;
    ASSERT_EQ(reserved.size(), 1u);
    EXPECT_EQ(Cell(reserved[0], kStatusUser), "-1");
    EXPECT_EQ(Cell(reserved[0], kStatusConnHandle), "");

    // The view shows a snapshot: a session that ends stays until the next refresh.
    CVantrelRPCMgr::Disconnect(System(), 3, TRUE);
    EXPECT_EQ(RowsOf("RC").size(), 1u);
    QTest::keyClick(Table(), Qt::Key_F5);
    QCoreApplication::processEvents();
    EXPECT_TRUE(RowsOf("RC").empty());
}

TEST_F(ConnectionStatusViewTest, ASessionAWorkerHoldsIsInUse)
{
    CString error;
    CVantrelRPC* session = CVantrelRPCMgr::GetConnection(System(), m_app->GetWindowHandle(), error, 5);
    ASSERT_NE(session, nullptr) << error.GetString();
    OpenView();
    ASSERT_EQ(RowsOf("RC").size(), 1u);
    EXPECT_EQ(Cell(RowsOf("RC")[0], kStatusStatus), "Active");

    std::atomic<bool> held{false};
    std::atomic<bool> release{false};
    std::thread worker(
        [&]
        {
            session->m_lock.Lock();
            held = true;
            while (!release)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            session->m_lock.Unlock();
        });
    ASSERT_TRUE(PumpUntil([&] { return held.load(); }, 5000));
    QTest::keyClick(Table(), Qt::Key_F5);
    QCoreApplication::processEvents();
    release = true;
    worker.join();
    ASSERT_EQ(RowsOf("RC").size(), 1u);
    EXPECT_EQ(Cell(RowsOf("RC")[0], kStatusStatus), "Active - In use");
    EXPECT_EQ(Cell(RowsOf("RC")[0], kStatusDescription), "Data viewer");
}

TEST_F(ConnectionStatusViewTest, ADoubleClickShowsThePropertiesWhoseCopyHasFiveLines)
{
    CString error;
    CVantrelRPC* session = CVantrelRPCMgr::GetConnection(System(), m_app->GetWindowHandle(), error, 3);
    ASSERT_NE(session, nullptr) << error.GetString();
    OpenView();
    const std::vector<int> sessions = RowsOf("RC");
    ASSERT_EQ(sessions.size(), 1u);

    CString shownJob;
    CString copied;
    bool shown = false;
    QTimer::singleShot(0,
                       [&]
                       {
                           CVantrelConnPropertiesDlg* dialog = nullptr;
                           PumpUntil(
                               [&]
                               {
                                   for (QWidget* widget : QApplication::topLevelWidgets())
                                       if (auto* own =
                                               dynamic_cast<CVantrelConnPropertiesDlg*>(CWnd::FromWidget(widget));
                                           own && widget->isVisible() && own->m_bInitDone)
                                           dialog = own;
                                   return dialog != nullptr;
                               },
                               30000);
                           if (!dialog)
                               return;
                           shown = true;
                           dialog->GetDlgItemText(static_cast<int>(IDC_CONNPROP_JOB), shownJob);
                           QWidget* copy = dialog->GetDlgItem(IDC_CONNPROP_COPY)->GetWidget();
                           QTest::mouseClick(copy, Qt::LeftButton, {}, copy->rect().center());
                           copied = CString(QGuiApplication::clipboard()->text());
                           QWidget* cancel = dialog->GetDlgItem(IDCANCEL)->GetWidget();
                           QTest::mouseClick(cancel, Qt::LeftButton, {}, cancel->rect().center());
                       });
    QTest::mouseClick(Table()->viewport(), Qt::LeftButton, {}, RowCenter(sessions[0]));
    QTest::mouseDClick(Table()->viewport(), Qt::LeftButton, {}, RowCenter(sessions[0]));
    ASSERT_TRUE(PumpUntil([&] { return shown; }, 30000));
    EXPECT_EQ(shownJob, session->m_strJob);
    EXPECT_EQ(copied,
              CString(System()) + "\r\nRC\r\n3\r\n" + session->m_strJob + "\r\n" + session->m_strLastActivity + "\r\n");

    // A record that has gone still copies five lines, the empty ones included.
    CVantrelConnPropertiesDlg missing("ODBC", "nosuchsystem", 9, nullptr);
    EXPECT_EQ(missing.GetCopyText(), "nosuchsystem\r\nODBC\r\n9\r\n\r\n\r\n");
}

TEST_F(ConnectionStatusViewTest, TheContextMenuOpensTheJobsPaneOnTheRowsJob)
{
    CString error;
    CVantrelRPC* session = CVantrelRPCMgr::GetConnection(System(), m_app->GetWindowHandle(), error, 0);
    ASSERT_NE(session, nullptr) << error.GetString();
    OpenView();
    const std::vector<int> sessions = RowsOf("RC");
    ASSERT_EQ(sessions.size(), 1u);
    ClickRow(sessions[0]);
    ChooseOnRow(sessions[0], ID_QUEUE_ALL_JOBS);
    ASSERT_EQ(App()->m_vecJobs.size(), 1u);
    const CString job = session->m_strJob;
    EXPECT_EQ(App()->m_vecJobs[0],
              job.Left(10) + "|" + job.Mid(10, 10) + "|" + job.Right(6) + "|*ALL|" + Cell(sessions[0], 0).c_str());

    CString system;
    CString name;
    CString user;
    CString number;
    BOOL flag = TRUE;
    ASSERT_TRUE(m_pView->GetSelectedJob(system, name, user, number, flag, -1));
    CString trimmed = job.Left(10);
    trimmed.Trim();
    EXPECT_EQ(name, trimmed);
    EXPECT_EQ(number, job.Right(6));
    EXPECT_FALSE(flag);

    // Without a job-log report the main window says so; the copy takes the row's last command.
    ChooseOnRow(sessions[0], ID_QUEUE_JOB_LOG);
    EXPECT_TRUE(PumpUntil([this] { return HasText("Job log not available"); }, 5000));
    ChooseOnRow(sessions[0], ID_QUEUE_COPY);
    EXPECT_EQ(CString(QGuiApplication::clipboard()->text()),
              CString(Cell(sessions[0], kStatusLastCommand).c_str()) + "\r\n");
    EXPECT_TRUE(PumpUntil([this] { return HasText("Copied! ("); }, 5000));

    // Closing the frame makes the main window forget it.
    const HWND child = m_hChild;
    m_pChild->GetWidget()->close();
    ASSERT_TRUE(PumpUntil([child] { return !IsWindow(child); }, 5000));
    m_pChild = nullptr;
    ASSERT_EQ(App()->m_vecFrames.size(), 2u);
    EXPECT_EQ(App()->m_vecFrames.back(), nullptr);
}
} // namespace
