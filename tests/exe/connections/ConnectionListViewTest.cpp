// The connection list in a pane of a stand-in main window: its rows and cells from the
// client-access configuration, the pane text, the icons, the main window following the
// selection and the context menu's one-system commands, driven through real events.
#include "ConnectionTestSupport.h"

#include "ConnectionRows.h"
#include "ConnectionsIds.h"
#include "Globals.h"
#include "ListCtrlView.h"
#include "PopupChooser.h"
#include "PumpUntil.h"
#include "SystemCache.h"
#include "VantrelConnectionListView.h"
#include "VantrelPreferences.h"
#include "Workstation.h"
#include "fklco.h"

#include <QtCore/QCoreApplication>
#include <QtTest/QTest>

namespace
{
class ConnectionListViewTest : public ConnectionViewTest
{
protected:
    void RightClickAt(QPoint at)
    {
        QWidget* viewport = Table()->viewport();
        QWidget* top = viewport->window();
        QTest::mouseClick(top->windowHandle(), Qt::RightButton, Qt::NoModifier, viewport->mapTo(top, at));
        QCoreApplication::processEvents();
    }
    static void SetEnvironment(const char* name)
    {
        WriteRegText(kFerrolinkCurrentVersionKey, kFerrolinkCurrentEnvironmentValue, name);
    }
};

TEST(ConnectionRowsTest, ReleaseNumbersSignonModesAndNames)
{
    struct LevelCase
    {
        DWORD level;
        const char* release;
    };
    for (const LevelCase& c :
         {LevelCase{0x070500, "V7R5M0"}, LevelCase{0x70400, "V7R4M0"}, LevelCase{0x071001, "V7R10M1"}, LevelCase{0, ""},
          LevelCase{0x0705, ""}, LevelCase{0x1070500, ""}})
        EXPECT_EQ(ReleaseFromLevelNumber(c.level), c.release) << std::hex << c.level;

    struct ModeCase
    {
        DWORD mode;
        const char* text;
        const char* user;
    };
    for (const ModeCase& c : {ModeCase{0, "Use Windows ID", "win"}, ModeCase{3, "Use Windows ID", "win"},
                              ModeCase{1, "Set specific user ID", "QUSER"}, ModeCase{2, "Prompt every time", ""},
                              ModeCase{4, "Prompt every time", ""}})
    {
        EXPECT_EQ(SignonModeText(c.mode), c.text) << c.mode;
        EXPECT_EQ(SignonModeUser(c.mode, "win", "QUSER"), c.user) << c.mode;
    }

    CString name;
    CString release;
    SplitSystemCacheEntry("Sys1 - V7R5", name, release);
    EXPECT_EQ(name, "Sys1");
    EXPECT_EQ(release, "V7R5M0");
    SplitSystemCacheEntry("Sys2", name, release);
    EXPECT_EQ(name, "Sys2");
    EXPECT_TRUE(release.IsEmpty());
    EXPECT_EQ(CapitalizeSystemName("SYS1"), "Sys1");
    EXPECT_EQ(TransferMethodCellText("SSH (using Putty's PSCP)"), "SSH");
    EXPECT_EQ(TransferMethodCellText("FTP"), "FTP");
}

TEST_F(ConnectionListViewTest, RowsShowTheSystemsValuesAndTheDefaultSystemsIcon)
{
    SetEnvironment("Lab");
    AddSystem("SYSA", 0x070500,
              {{"Server Alias", "alpha"},
               {"Description", "Main host"},
               {"FTPMethod", "SSH (using Putty's PSCP)"},
               {"IP Address", "10.0.0.1"},
               {"User ID", "QUSER"},
               {"PTFsCheckedOn", "2026-12-01"}},
              {{"Signon Mode", 1}, {"Secure Sockets Layer", 1}});
    AddSystem("sysb", 0, {{"User ID", "IGNORED"}}, {{"Signon Mode", 4}});
    AddSystem("sysc", 0x070400, {}, {{"Signon Mode", 3}});
    CSystemCache::SetDefaultSystem("sysc", "Lab");
    // The user database on SYSC as well: the default system's icon wins.
    CVantrelPreferences::SetInt("CVantrelChangeUserDBDlg_m_iLocalDB", 0, TRUE);
    CVantrelPreferences::SetString("CVantrelChangeUserDBDlg_m_strSystemName", "SYSC", TRUE);
    CreateList();

    CListCtrl& list = m_pList->GetListCtrl();
    ASSERT_EQ(list.GetItemCount(), 3);
    ASSERT_EQ(m_pList->GetColumnCount(), 16);
    EXPECT_EQ(m_pList->GetColumnHeading(2), "VRM");
    EXPECT_TRUE(m_pList->IsColumnRightAligned(2));
    EXPECT_FALSE(m_pList->IsColumnRightAligned(1));
    EXPECT_EQ(m_pList->GetColumnHeading(15), "IP Address");
    EXPECT_EQ(m_pList->GetEnvironment(), "Lab");
    CString paneText;
    m_pPane->GetWindowText(paneText);
    EXPECT_EQ(paneText, "Lab");

    EXPECT_EQ(Cell(0, 0), "Sysa");
    EXPECT_EQ(Cell(0, 1), "alpha");
    EXPECT_EQ(Cell(0, 2), "7.5");
    EXPECT_EQ(Cell(0, 3), "Set specific user ID");
    EXPECT_EQ(Cell(0, 4), "QUSER");
    EXPECT_EQ(Cell(0, 5), "Main host");
    EXPECT_EQ(Cell(0, 8), "SSH");
    EXPECT_EQ(Cell(0, 9), "Yes");
    EXPECT_EQ(Cell(0, 14), "2026-12-01");
    EXPECT_EQ(Cell(0, 15), "10.0.0.1");

    EXPECT_EQ(Cell(1, 0), "Sysb");
    EXPECT_EQ(Cell(1, 2), "");
    EXPECT_EQ(Cell(1, 3), "Prompt every time");
    EXPECT_EQ(Cell(1, 4), "") << "no user for mode 4";
    EXPECT_EQ(Cell(1, 9), "");

    EXPECT_EQ(Cell(2, 2), "7.4");
    EXPECT_EQ(Cell(2, 3), "Use Windows ID");
    EXPECT_EQ(Cell(2, 4), GetWindowsUserName().ToStdString());

    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(list.GetItemImage(row), row == 2 ? 1 : 0) << row;
}

TEST_F(ConnectionListViewTest, TheUserDatabasesSystemHasItsOwnIcon)
{
    AddSystem("sysa", 0x070500);
    AddSystem("sysb", 0x070500);
    CVantrelPreferences::SetInt("CVantrelChangeUserDBDlg_m_iLocalDB", 0, TRUE);
    CVantrelPreferences::SetString("CVantrelChangeUserDBDlg_m_strSystemName", "SYSB", TRUE);
    CreateList();
    EXPECT_EQ(m_pList->GetListCtrl().GetItemImage(1), 2);
}

TEST_F(ConnectionListViewTest, PaneTextForNoEnvironmentAndMyConnections)
{
    AddSystem("sysa", 0x070500);
    CreateList();
    CString paneText;
    m_pPane->GetWindowText(paneText);
    EXPECT_EQ(paneText, "Halvos Connections") << "no active environment (6008)";
    EXPECT_EQ(m_pList->GetEnvironment(), "Halvos Connections");

    SetEnvironment("My Connections");
    AddSystem("sysz", 0x070500);
    m_pList->FillList();
    m_pPane->GetWindowText(paneText);
    EXPECT_EQ(paneText, "Halvos Connections");
    EXPECT_EQ(m_pList->GetEnvironment(), "My Connections");
    EXPECT_EQ(m_pList->GetListCtrl().GetItemCount(), 1);
    EXPECT_EQ(Cell(0, 0), "Sysz");
}

TEST_F(ConnectionListViewTest, TheReleaseComesFromTheLevelNumberWhenTheCacheLineHasNone)
{
    AddSystem("sysa", 0);
    CreateList();
    EXPECT_EQ(Cell(0, 2), "");
    // The cache keeps its line without a release; the level number now read gives 7.5.
    g_bStartupComplete = false;
    AddSystem("sysa", 0x070500);
    CVantrelPreferences::Cleanup();
    m_pList->FillList();
    EXPECT_EQ(Cell(0, 0), "Sysa");
    EXPECT_EQ(Cell(0, 2), "7.5");
}

TEST_F(ConnectionListViewTest, ClicksAndKeysMoveTheMainWindowsSystemAndTheStatusShowsConnections)
{
    AddSystem("sysa", 0x070500);
    AddSystem("sysb", 0x070500);
    CreateList();
    QTest::mouseClick(Table()->viewport(), Qt::LeftButton, {}, RowCenter(1));
    ASSERT_FALSE(m_app.m_vecSelected.empty());
    EXPECT_EQ(m_app.m_vecSelected.back(), "Sysb");
    QTest::keyClick(Table(), Qt::Key_Up);
    EXPECT_TRUE(PumpUntil([this] { return m_app.m_vecSelected.back() == "Sysa"; }));

    QMouseEvent move(QEvent::MouseMove, RowCenter(1), Table()->viewport()->mapToGlobal(RowCenter(1)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(Table()->viewport(), &move);
    EXPECT_TRUE(PumpUntil([this] { return !m_app.m_strStatus.IsEmpty(); }));

    // A double click (its first click selects) opens the system's components dialog.
    QTest::mouseClick(Table()->viewport(), Qt::LeftButton, {}, RowCenter(1));
    QTest::mouseDClick(Table()->viewport(), Qt::LeftButton, {}, RowCenter(1));
    EXPECT_TRUE(PumpUntil([this] { return !m_app.m_vecOpened.empty(); }));
    EXPECT_EQ(m_app.m_vecOpened, std::vector<std::string>{"Sysb"});
}

TEST_F(ConnectionListViewTest, OneSystemCommandsOfTheMenuNeedARowUnderTheClick)
{
    AddSystem("sysa", 0x070500);
    AddSystem("sysb", 0x070500);
    CreateList();
    QTest::mouseClick(Table()->viewport(), Qt::LeftButton, {}, RowCenter(0));
    ASSERT_EQ(m_pList->GetListCtrl().GetSelectedCount(), 1u);

    PopupItemStates onRow;
    ChooseFromNextPopup(0, &onRow);
    RightClickAt(RowCenter(0));
    EXPECT_EQ(m_pList->GetRightClickRow(), 0);
    for (const UINT command : {ID_CONNECTION_OPEN, ID_CONNECTION_PROPERTIES, ID_CONNECTION_HOST_EXPLORER})
        EXPECT_TRUE(onRow.enabled[command]) << command;

    PopupItemStates onEmpty;
    ChooseFromNextPopup(0, &onEmpty);
    RightClickAt(QPoint(RowCenter(0).x(), Table()->viewport()->height() - 5));
    EXPECT_EQ(m_pList->GetRightClickRow(), -1);
    ASSERT_FALSE(onEmpty.enabled.empty()) << "the menu opened";
    for (const UINT command : {ID_CONNECTION_OPEN, ID_CONNECTION_PROPERTIES, ID_CONNECTION_HOST_EXPLORER})
        EXPECT_FALSE(onEmpty.enabled[command]) << command;
    EXPECT_TRUE(onEmpty.enabled[ID_CONNECTION_DELETE]);
}

TEST_F(ConnectionListViewTest, TheMainWindowForgetsTheListWhenItGoes)
{
    AddSystem("sysa", 0x070500);
    CreateList();
    const HWND list = m_pList->GetSafeHwnd();
    m_pPane->DestroyWindow();
    EXPECT_EQ(m_app.m_hForgotten, list);
}
} // namespace
