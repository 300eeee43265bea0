// The main window's View menu and its dialog and component commands on a real frame:
// status windows opened and closed with their check marks, panes and work-with shortcuts
// handed to the panes, the greyed knowledge base and the SSH component's connection types.
#include "AppWndTestSupport.h"

#include "AppCommandIds.h"
#include "CMenu.h"
#include "ConnectionInfo.h"
#include "Globals.h"
#include "KnowledgeBaseLink.h"
#include "VantrelChildWnd.h"
#include "WorkWithShortcuts.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
class CommandsTestAppWnd : public CVantrelAppWnd
{
public:
    BOOL ShowSearchPane(UINT command) override
    {
        m_shownPanes.push_back(command);
        return TRUE;
    }
    CWnd* GetSearchPane(UINT command) override { return command == m_nOpenPane ? this : nullptr; }
    BOOL OpenWorkWith(const WorkWithShortcut& shortcut, const CString& system) override
    {
        m_workWith.push_back({&shortcut, system});
        return TRUE;
    }
    // The tasks window as its creator makes it: a child frame the main window remembers.
    BOOL CreateStatusWindow(UINT command) override
    {
        m_createdWindows.push_back(command);
        if (command != ID_VIEW_TASKS)
            return FALSE;
        auto* frame = new CVantrelChildWnd;
        frame->m_bDeleteWithWindow = TRUE;
        if (!frame->Create(nullptr, "Tasks", WS_CHILD | WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200), this, nullptr))
        {
            delete frame;
            return FALSE;
        }
        SetTasksFrame(frame);
        return TRUE;
    }
    using CVantrelAppWnd::IsSSHConnectionAvailable;
    ConnectionInfoPtr IsSSHConnectionAvailable(const CString& system) override
    {
        auto info = std::make_shared<ConnectionInfo>();
        info->m_strUserID = "U1";
        m_sshSystems.push_back(system);
        return info;
    }
    int ShowMessageBox(HWND window, const CString& text, UINT type, const CString& caption, int kind, int value,
                       BOOL flag) override
    {
        m_boxes.push_back(caption + "|" + text);
        return CVantrelAppWnd::ShowMessageBox(window, text, type, caption, kind, value, flag);
    }

    std::vector<UINT> m_shownPanes;
    UINT m_nOpenPane = 0;
    std::vector<std::pair<const WorkWithShortcut*, CString>> m_workWith;
    std::vector<UINT> m_createdWindows;
    std::vector<CString> m_sshSystems;
    std::vector<CString> m_boxes;
};

class AppWndCommandsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_bMainWndClosing = false;
        g_bAppShuttingDown = false;
        m_window = std::make_unique<CommandsTestAppWnd>();
        ASSERT_TRUE(OpenTestAppWnd(*m_window));
        m_window->ClearMessageBarTexts();
    }
    void TearDown() override
    {
        SetKnowledgeBaseAvailable(false);
        m_window.reset();
    }
    void Command(UINT id) { m_window->SendMessage(WM_COMMAND, id, 0); }
    // The item's state after the menu's update pass, as before the menu shows.
    UINT MenuState(UINT id)
    {
        CMenu menu;
        menu.CreatePopupMenu();
        menu.AppendMenu(MF_STRING, id, "Item");
        menu.UpdateCommandUI(m_window.get(), TRUE);
        return menu.GetMenuState(id, MF_BYCOMMAND);
    }
    std::unique_ptr<CommandsTestAppWnd> m_window;
};
} // namespace

TEST_F(AppWndCommandsTest, AStatusWindowsCommandOpensItThenClosesIt)
{
    for (UINT id : {ID_VIEW_REMOTE_CMD_STATUS, ID_VIEW_TASKS})
    {
        SCOPED_TRACE(id);
        const auto frame = [&]
        { return id == ID_VIEW_TASKS ? m_window->GetTasksFrame() : m_window->GetRCStatusFrame(); };
        ASSERT_EQ(frame(), nullptr);
        EXPECT_FALSE(MenuState(id) & MF_CHECKED);
        Command(id);
        CWnd* opened = frame();
        ASSERT_NE(opened, nullptr);
        EXPECT_TRUE(MenuState(id) & MF_CHECKED);
        const HWND handle = opened->GetSafeHwnd();
        Command(id);
        EXPECT_FALSE(IsWindow(handle));
        EXPECT_EQ(frame(), nullptr);
        EXPECT_FALSE(MenuState(id) & MF_CHECKED);

        // A window its own frame closed leaves a stale pair: the next command makes a new one.
        Command(id);
        ASSERT_NE(frame(), nullptr);
        frame()->DestroyWindow();
        Command(id);
        ASSERT_NE(frame(), nullptr);
        EXPECT_TRUE(IsWindow(frame()->GetSafeHwnd()));
    }
    EXPECT_EQ(m_window->m_createdWindows.size(), 3u) << "the tasks window was made three times";
}

TEST_F(AppWndCommandsTest, ABusyWindowRefusesTheViewCommands)
{
    m_window->SetBusy(TRUE, FALSE);
    Command(ID_VIEW_REMOTE_CMD_STATUS);
    Command(ID_VIEW_SPOOL_FILES);
    m_window->SetBusy(FALSE, FALSE);
    EXPECT_EQ(m_window->GetRCStatusFrame(), nullptr);
    EXPECT_TRUE(m_window->m_shownPanes.empty());
    const std::vector<CString> texts = m_window->GetMessageBarTexts();
    ASSERT_GE(texts.size(), 2u);
    EXPECT_EQ(texts[texts.size() - 2], "Interface already in use.CVantrelAppWnd::OnViewRemoteCmdStatus");
    EXPECT_EQ(texts.back(), "Interface already in use.CVantrelAppWnd::OnViewSpoolFiles");
}

TEST_F(AppWndCommandsTest, PaneCommandsAndShortcutsReachThePanes)
{
    Command(ID_VIEW_SPOOL_FILES);
    Command(ID_VIEW_FILTERS);
    EXPECT_EQ(m_window->m_shownPanes, (std::vector<UINT>{ID_VIEW_SPOOL_FILES, ID_VIEW_FILTERS}));
    m_window->m_nOpenPane = ID_VIEW_TABLES;
    EXPECT_TRUE(MenuState(ID_VIEW_TABLES) & MF_CHECKED);
    EXPECT_FALSE(MenuState(ID_VIEW_USERS) & MF_CHECKED);

    m_window->m_strSystem = "SYS1";
    for (UINT id : {37438u, 37140u, 37157u, 37145u})
        Command(id);
    ASSERT_EQ(m_window->m_workWith.size(), 4u);
    const WorkWithShortcut& programs = *m_window->m_workWith[0].first;
    EXPECT_EQ(programs.m_opener, WorkWithOpener::Objects);
    EXPECT_STREQ(programs.m_pszLibrary, "QZKMGUI");
    EXPECT_STREQ(programs.m_pszType, "*PGM");
    EXPECT_TRUE(programs.m_bNewestFirst);
    EXPECT_STREQ(programs.m_pszCondition, "AND OBJOWNER <> 'QSECOFR' ");
    EXPECT_EQ(m_window->m_workWith[0].second, "") << "the pane keeps its own system";
    EXPECT_EQ(m_window->m_workWith[1].first->m_opener, WorkWithOpener::ObjectLocks);
    EXPECT_EQ(m_window->m_workWith[1].second, "SYS1") << "the collections cache's locks on the current system";
    EXPECT_STREQ(m_window->m_workWith[2].first->m_pszStatus, "*ALL");
    EXPECT_EQ(m_window->m_workWith[3].first->m_opener, WorkWithOpener::Tables);
    EXPECT_STREQ(m_window->m_workWith[3].first->m_pszObject, "");
}

TEST_F(AppWndCommandsTest, TheKnowledgeBaseIsGreyedWhileItIsNotInTheProgram)
{
    EXPECT_TRUE(MenuState(ID_OPEN_KNOWLEDGE_BASE) & MF_GRAYED);
    Command(ID_OPEN_KNOWLEDGE_BASE);
    EXPECT_FALSE(m_window->SearchKnowledgeBase("  wait  "));
    EXPECT_TRUE(m_window->GetMessageBarTexts().empty()) << "no component window was tried";
    SetKnowledgeBaseAvailable(true);
    EXPECT_FALSE(MenuState(ID_OPEN_KNOWLEDGE_BASE) & MF_GRAYED);
    // Sheets and dialogs of subsystems that registered no factory stay greyed.
    for (UINT id : {ID_EDIT_BUCKET_PREFERENCES, ID_EDIT_COLUMN_SEARCH, ID_SELECT_USER_DB})
        EXPECT_TRUE(MenuState(id) & MF_GRAYED) << id;
    EXPECT_FALSE(MenuState(ID_VIEW_DEBUG_LOG) & MF_GRAYED) << "the debug log sheet is the program's own";
}

TEST_F(AppWndCommandsTest, AnSSHConnectionTypeOtherThanTovkAndPellorIsNotImplemented)
{
    EXPECT_FALSE(m_window->OpenSSHConnectionView("LPAR1", "Frestel"));
    ASSERT_EQ(m_window->m_boxes.size(), 1u);
    EXPECT_EQ(m_window->m_boxes[0], "KVD Vantrel for Halvos|Connection type 'Frestel' not yet implemented.");
    // The known types go on to the partition helper, which no layer registered here.
    EXPECT_FALSE(m_window->OpenSSHConnectionView("LPAR1", "Pellor"));
    EXPECT_FALSE(m_window->OpenSSHConnectionView("LPAR1", "Tovk"));
    EXPECT_EQ(m_window->m_boxes.size(), 1u);
    EXPECT_EQ(m_window->m_sshSystems.size(), 3u);
}
