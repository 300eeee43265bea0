// The frame's preference commands and their menu states, and its own commands: the tab
// style switch across frames, the Window menu, closing the other windows, clearing the
// caches and the temp folder, the field-selection reset and bookmark placeholders.
#include "FrameCommandHooks.h"
#include "FrameSettings.h"
#include "FrameTestSupport.h"
#include "FramesResourceIds.h"
#include "RoutingTestSupport.h"
#include "VantrelPaths.h"
#include "VantrelPreferences.h"

#include "Bookmarks.h"
#include "CCmdUI.h"
#include "CMenu.h"
#include "CaptionBarOwner.h"
#include "CoreMessages.h"
#include "Registry.h"
#include "Screen.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtTest/QTest>

#include <cstdlib>
#include <memory>

namespace
{
// The menu state an update handler gives an item.
struct CommandsTestState
{
    bool handled;
    bool enabled;
    int checked;
};
CommandsTestState CommandsTestUpdate(CMainFrame& frame, UINT id)
{
    CCmdUI ui;
    ui.m_nID = id;
    const bool handled = ui.DoUpdate(&frame, FALSE) != FALSE;
    return {handled, ui.m_bEnabled != FALSE, ui.m_nCheck};
}

// Records every text the frame shows.
class CommandsTestFrame : public TestMainFrame
{
public:
    explicit CommandsTestFrame(int kind) : TestMainFrame(kind) {}
    int SetError(const CString& text, int kind, int value, UINT type, BOOL wait, BOOL cursor) override
    {
        m_vecTexts.push_back(text);
        return TestMainFrame::SetError(text, kind, value, type, wait, cursor);
    }
    void ApplyPaneStyle(BOOL captions, BOOL floating, BOOL msgBars) override
    {
        m_nStyleFlags = (captions ? 1 : 0) | (floating ? 2 : 0) | (msgBars ? 4 : 0);
    }
    std::vector<CString> m_vecTexts;
    int m_nStyleFlags = 0;
};

struct FrameCommandsTest : FrameTest
{
    void SetUp() override
    {
        FrameTest::SetUp();
        FrameSettings() = CFrameSettings();
    }
    void TearDown() override
    {
        platform::SetWheelScrollSettings(-2, -2);
        FrameTest::TearDown();
    }
    std::unique_ptr<CommandsTestFrame> Make(int kind)
    {
        auto frame = std::make_unique<CommandsTestFrame>(kind);
        if (!frame->LoadFrame(kind == 1 ? IDR_MAINFRAME : IDR_DATAVIEWER, WS_OVERLAPPEDWINDOW))
            return nullptr;
        frame->ShowWindow(SW_SHOW);
        frame->MoveWindow(0, 0, 1000, 700);
        QCoreApplication::processEvents();
        return frame;
    }
    static CString Last(const CommandsTestFrame& frame)
    {
        return frame.m_vecTexts.empty() ? CString() : frame.m_vecTexts.back();
    }
};
} // namespace

TEST_F(FrameCommandsTest, OnOffCommandsFlipFromAnyStoredValueSaveAndConfirm)
{
    CVantrelPreferences::SetInt("CopyQuotes", 5, TRUE);
    auto frame = Make(1);
    ASSERT_TRUE(frame);
    EXPECT_EQ(FrameSettings().bCopyQuotes, 5) << "the load keeps the stored value";
    CommandsTestState state = CommandsTestUpdate(*frame, 38299);
    EXPECT_TRUE(state.handled && state.enabled);
    EXPECT_EQ(state.checked, 0) << "a value other than 1 is off";

    frame->SendMessage(WM_COMMAND, 38299, 0);
    EXPECT_EQ(CVantrelPreferences::GetInt("CopyQuotes", -1), 1);
    EXPECT_EQ(Last(*frame), "Add quotes around strings enabled");
    EXPECT_EQ(CommandsTestUpdate(*frame, 38299).checked, 1);
    frame->SendMessage(WM_COMMAND, 38299, 0);
    EXPECT_EQ(CVantrelPreferences::GetInt("CopyQuotes", -1), 0);
    EXPECT_EQ(Last(*frame), "Add quotes around strings disabled");

    // Byte settings flip with a logical not; the pane ones apply the pane style.
    FrameSettings().bGrippers = false;
    frame->SendMessage(WM_COMMAND, 38271, 0);
    EXPECT_TRUE(FrameSettings().bGrippers);
    EXPECT_EQ(Last(*frame), "Pane captions enabled.");
    EXPECT_EQ(frame->m_nStyleFlags, 1);

    const struct
    {
        bool setting;
        const char* words;
    } inclusions[] = {{false, "Tab Previews and session history will NOT include graphs"},
                      {true, "Tab Previews and session history will include graphs"}};
    for (const auto& row : inclusions)
    {
        frame->SendMessage(WM_COMMAND, 38146, 0);
        EXPECT_EQ(FrameSettings().bIncludeGraphs != FALSE, row.setting);
        EXPECT_EQ(CVantrelPreferences::GetInt("IncludeGraphs", -1), row.setting ? 1 : 0);
        EXPECT_EQ(Last(*frame), row.words);
    }
    frame->SendMessage(WM_COMMAND, 38159, 0);
    EXPECT_EQ(Last(*frame), "Tab Previews and session history disabled!");
    EXPECT_EQ(CommandsTestUpdate(*frame, 38159).checked, 1);
    EXPECT_EQ(CommandsTestUpdate(*frame, 38154).checked, 0);
    EXPECT_EQ(CVantrelPreferences::GetInt("IncludeWizards", -1), 0);
    frame->DestroyWindow();
}

TEST_F(FrameCommandsTest, MessageBarsOfFloatingPanesAreRefusedAndTheItemDisabled)
{
    auto frame = Make(0);
    ASSERT_TRUE(frame);
    FrameSettings().bGrippers = true;
    FrameSettings().bFloat = true;
    FrameSettings().bPaneMsgBar = true;
    EXPECT_FALSE(CommandsTestUpdate(*frame, 38290).enabled);
    EXPECT_TRUE(CommandsTestUpdate(*frame, 38270).enabled);
    frame->SendMessage(WM_COMMAND, 38290, 0);
    EXPECT_EQ(Last(*frame), "Unable to disable the message bar for Panes if the Float option is enabled");
    EXPECT_TRUE(FrameSettings().bFloat && FrameSettings().bPaneMsgBar) << "nothing changed";
    EXPECT_EQ(frame->m_nStyleFlags, 0);

    FrameSettings().bPaneMsgBar = false;
    EXPECT_FALSE(CommandsTestUpdate(*frame, 38270).enabled) << "floating needs captions and message bars";
    frame->DestroyWindow();
}

TEST_F(FrameCommandsTest, ChoiceCommandsConfirmTheirValueAndCheckOnlyIt)
{
    auto frame = Make(1);
    ASSERT_TRUE(frame);
    const struct
    {
        UINT id;
        const char* text;
    } rows[] = {{38225, "Resize controls mode set to Minimally 1%"},
                {37792, "Resize controls mode set to Minimally"},
                {37335, "Report visibility set to Intermediate"},
                {37845, "Message bar detail set to Verbose"},
                {38087, "Table column max width set to 200%"},
                {37888, "Max Tabs to Tile set to 4"},
                {38164, "500 screenshots will be kept.  WARNING: These only get cleared at GUI startup."}};
    for (const auto& row : rows)
    {
        frame->SendMessage(WM_COMMAND, row.id, 0);
        EXPECT_EQ(Last(*frame), row.text) << row.id;
        EXPECT_EQ(CommandsTestUpdate(*frame, row.id).checked, 1) << row.id;
    }
    EXPECT_EQ(CommandsTestUpdate(*frame, 38225).checked, 0) << "the earlier resize choice is unchecked";
    EXPECT_EQ(CommandsTestUpdate(*frame, 37887).checked, 0);

    // The tree width compares the fraction exactly.
    frame->SendMessage(WM_COMMAND, 37766, 0);
    EXPECT_EQ(FrameSettings().dTreeWidth, 0.3);
    EXPECT_EQ(CommandsTestUpdate(*frame, 37766).checked, 1);
    EXPECT_EQ(CommandsTestUpdate(*frame, 37765).checked, 0);
    frame->DestroyWindow();
}

TEST_F(FrameCommandsTest, WheelSpeedItemsFollowTheDesktopWheelAndTheAutomaticAdjustment)
{
    auto frame = Make(0);
    ASSERT_TRUE(frame);
    CVantrelPreferences::SetInt("MouseWheelAuto", 0, TRUE);
    CVantrelPreferences::SetInt("MouseWheelAutoH", 0, TRUE);
    const UINT vertical[] = {38102, 38117, 38101, 38118, 38100, 38119};
    const UINT horizontal[] = {38109, 38120, 38110, 38121, 38111, 38122};
    platform::SetWheelScrollSettings(-1, 3);
    for (UINT id : vertical)
        EXPECT_FALSE(CommandsTestUpdate(*frame, id).enabled) << id << ": one page per notch";
    for (UINT id : horizontal)
        EXPECT_TRUE(CommandsTestUpdate(*frame, id).enabled) << id;

    platform::SetWheelScrollSettings(3, 3);
    frame->SendMessage(WM_COMMAND, 38118, 0);
    EXPECT_EQ(Last(*frame), "Mouse-wheel vertical scroll speed set to 4x");
    EXPECT_EQ(CommandsTestUpdate(*frame, 38118).checked, 1);
    frame->SendMessage(WM_COMMAND, 38312, 0);
    EXPECT_EQ(Last(*frame), "Mouse-wheel vertical automatic scroll adjustment enabled");
    EXPECT_FALSE(CommandsTestUpdate(*frame, 38118).enabled) << "automatic adjustment on";
    frame->DestroyWindow();
}

TEST_F(FrameCommandsTest, StandardTabsFromTheApplicationWindowSwitchEveryViewerGroupedOnlyItsFrame)
{
    TestAppWnd link;
    auto app = Make(1);
    auto first = Make(0);
    auto second = Make(0);
    ASSERT_TRUE(app && first && second);
    ASSERT_TRUE(first->IsTabbedGroups() && second->IsTabbedGroups());

    app->SendMessage(WM_COMMAND, 36969, 0);
    EXPECT_EQ(Last(*app), "MDI Tabbed Style set to Standard");
    EXPECT_FALSE(app->IsTabbedGroups());
    EXPECT_FALSE(first->IsTabbedGroups());
    EXPECT_FALSE(second->IsTabbedGroups());
    CommandsTestState standard = CommandsTestUpdate(*app, 36969);
    EXPECT_TRUE(!standard.enabled && standard.checked == 1) << "the current style is checked and disabled";

    first->SendMessage(WM_COMMAND, 36970, 0);
    EXPECT_EQ(Last(*first), "MDI Tabbed Style set to Grouped");
    EXPECT_TRUE(first->IsTabbedGroups());
    EXPECT_FALSE(second->IsTabbedGroups());
    EXPECT_FALSE(app->IsTabbedGroups());
    second->DestroyWindow();
    first->DestroyWindow();
    app->DestroyWindow();
}

TEST_F(FrameCommandsTest, TheWindowMenuListsNinetyEightWindowsThenTheWindowsDialog)
{
    auto frame = Make(0);
    ASSERT_TRUE(frame);
    std::vector<CString> titles;
    for (int i = 1; i <= 120; ++i)
        titles.push_back(CString::Formatted("Report %d", i));
    for (const CString& title : titles)
        ASSERT_TRUE(TestChildFrame::Open(*frame, title.GetString()));
    QCoreApplication::processEvents();
    ASSERT_EQ(frame->GetChildCount(), 120);

    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDR_DATAVIEWER));
    CMenu* window = nullptr;
    for (int i = 0; i < menu.GetMenuItemCount() && !window; ++i)
    {
        CString title;
        menu.GetMenuString(static_cast<UINT>(i), title, MF_BYPOSITION);
        if (title == "&Window")
            window = menu.GetSubMenu(i);
    }
    ASSERT_TRUE(window);
    frame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(window->GetSafeHmenu()), 0);
    int windows = 0;
    for (int i = 0; i < window->GetMenuItemCount(); ++i)
        if (const UINT id = window->GetMenuItemID(i); id > 57300 && id <= 57399)
            ++windows;
    EXPECT_EQ(windows, 98);
    const int last = window->GetMenuItemCount() - 1;
    CString text;
    window->GetMenuString(static_cast<UINT>(last), text, MF_BYPOSITION);
    EXPECT_EQ(window->GetMenuItemID(last), 33830u);
    EXPECT_EQ(text, "Windows...");
    window->GetMenuString(ID_FRAME_CASCADE, text, MF_BYCOMMAND);
    EXPECT_EQ(text, "&Cascade (Standard)") << "with tab groups";

    // Command 57302 activates the second window in tab order.
    std::vector<CVantrelMDIChildWndEx*> children;
    frame->GetChildWnds(&children);
    frame->SendMessage(WM_COMMAND, 57302, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(frame->GetActiveChild(), children[1]);
    frame->DestroyWindow();
}

TEST_F(FrameCommandsTest, CloseOthersClosesTheInactiveTabsAndNothingInPlainMDI)
{
    auto frame = Make(0);
    ASSERT_TRUE(frame);
    std::vector<TestChildFrame*> children = OpenChildren(*frame, {"One", "Two", "Three"});
    ASSERT_EQ(children.size(), 3u);
    CVantrelMDIChildWndEx* active = frame->GetActiveChild();
    ASSERT_TRUE(active);
    EXPECT_TRUE(CommandsTestUpdate(*frame, 36930).enabled);
    frame->SendMessage(WM_COMMAND, 36930, 0);
    ASSERT_TRUE(PumpUntil([&] { return frame->GetChildCount() == 1; }));
    EXPECT_EQ(frame->GetActiveChild(), active);
    EXPECT_FALSE(CommandsTestUpdate(*frame, 36930).enabled) << "one window left";
    frame->DestroyWindow();
}

TEST_F(FrameCommandsTest, ClearingTheCacheDeletesOnlyTheTempFoldersOwnFiles)
{
    QTemporaryDir root;
    QTemporaryDir outside;
    ASSERT_TRUE(root.isValid() && outside.isValid());
    const QByteArray oldRuntime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", root.path().toLocal8Bit());
    const QString temp = CVantrelPaths::TempDir().Q();
    ASSERT_EQ(temp, root.path() + "/Vantrel");
    const auto write = [](const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write("x") == 1;
    };
    ASSERT_TRUE(write(temp + "/a.png") && write(temp + "/b.txt") && write(outside.path() + "/keep.txt"));
    ASSERT_TRUE(QDir(temp).mkdir("sub") && write(temp + "/sub/inner.txt"));
    ASSERT_TRUE(QFile::link(outside.path() + "/keep.txt", temp + "/link.txt"));
    std::vector<CString> reloaded;
    SetColumnDescriptionReloader([&](const CString& source) { reloaded.push_back(source); });

    auto frame = Make(0);
    ASSERT_TRUE(frame);
    for (int run = 0; run < 2; ++run)
    {
        frame->m_vecTexts.clear();
        frame->ClearGUICache();
        EXPECT_EQ(frame->m_vecTexts, std::vector<CString>{"GUI cache cleared"}) << "run " << run;
    }
    EXPECT_FALSE(QFile::exists(temp + "/a.png"));
    EXPECT_FALSE(QFile::exists(temp + "/b.txt"));
    EXPECT_TRUE(QFile::exists(temp + "/sub/inner.txt")) << "sub-folders stay";
    EXPECT_TRUE(QFileInfo(temp + "/link.txt").isSymLink()) << "a link is no file of the folder";
    EXPECT_TRUE(QFile::exists(outside.path() + "/keep.txt"));
    ASSERT_EQ(reloaded.size(), 14u);
    EXPECT_EQ(reloaded.front(), "LOCAL_VANTREL_UI");
    EXPECT_EQ(reloaded[6], "LOCAL_VANTREL_PC");

    // A temp folder that is a link deletes nothing and says so.
    QTemporaryDir linkedRoot;
    ASSERT_TRUE(write(outside.path() + "/victim.txt"));
    ASSERT_TRUE(QFile::link(outside.path(), linkedRoot.path() + "/Vantrel"));
    qputenv("XDG_RUNTIME_DIR", linkedRoot.path().toLocal8Bit());
    frame->m_vecTexts.clear();
    frame->ClearGUICache();
    EXPECT_TRUE(QFile::exists(outside.path() + "/victim.txt"));
    ASSERT_EQ(frame->m_vecTexts.size(), 2u);
    EXPECT_NE(frame->m_vecTexts[0].Find("no files were deleted"), -1);
    SetColumnDescriptionReloader(nullptr);
    qputenv("XDG_RUNTIME_DIR", oldRuntime);
    frame->DestroyWindow();
}

TEST_F(FrameCommandsTest, TheFieldSelectionResetDeletesOnlyItsOwnKeyAndOnlyOnYes)
{
    const struct
    {
        const char* path;
        bool deletable;
    } rows[] = {{"KVD.Halvos.Network\\3RD PARTY EXTENSIONS\\KVD.PEX\\DataViewer\\Field Selections", true},
                {"kvd.halvos.network\\3rd party extensions\\kvd.pex\\X", true},
                {"", false},
                {"KVD.Halvos.Network\\3RD PARTY EXTENSIONS\\KVD.PEX", false},
                {"KVD.Halvos.Network\\3RD PARTY EXTENSIONS\\KVD.PEX\\", false},
                {"KVD.Halvos.Network\\3RD PARTY EXTENSIONS\\KVD.PEX\\..\\Other", false},
                {"Software\\Other Vendor", false},
                {"KVD.Halvos.Network\\3RD PARTY EXTENSIONS\\KVD.PEXTRA\\X", false}};
    for (const auto& row : rows)
        EXPECT_EQ(IsFieldSelectionKeyDeletable(row.path), row.deletable) << row.path;

    auto frame = Make(1);
    ASSERT_TRUE(frame);
    CString key;
    ASSERT_TRUE(key.LoadString(5738));
    CVantrelPreferences::SetInt("Width", 7, TRUE, HKEY_CURRENT_USER, key);
    const auto keyExists = [&]
    {
        HKEY opened = nullptr;
        const bool exists = RegOpenKeyEx(HKEY_CURRENT_USER, key.GetString(), 0, KEY_READ, &opened) == ERROR_SUCCESS;
        if (opened)
            RegCloseKey(opened);
        return exists;
    };
    ASSERT_TRUE(keyExists());
    const auto answerWith = [&](int button)
    {
        auto* timer = new QTimer(frame->GetWidget());
        QObject::connect(timer, &QTimer::timeout, timer,
                         [&frame, timer, button]
                         {
                             if (!frame->m_bWaitingForAnswer)
                                 return;
                             timer->stop();
                             const CRect rect = frame->GetMsgBar().GetElement(button).m_rect;
                             QTest::mouseClick(frame->GetMsgBar().GetWidget(), Qt::LeftButton, Qt::NoModifier,
                                               QPoint(rect.CenterPoint().x, rect.CenterPoint().y));
                             timer->deleteLater();
                         });
        timer->start(10);
    };
    answerWith(1); // No
    frame->SendMessage(WM_COMMAND, 37228, 0);
    EXPECT_TRUE(keyExists());
    answerWith(0); // Yes
    frame->SendMessage(WM_COMMAND, 37228, 0);
    EXPECT_FALSE(keyExists());
    EXPECT_EQ(Last(*frame), "Field Selections reset");
    frame->DestroyWindow();
}

TEST_F(FrameCommandsTest, ATempFolderThatIsAFileIsLeftAloneAndTheClearingSaysSo)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString notAFolder = root.path() + "/Vantrel";
    {
        QFile file(notAFolder);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write("keep") == 4);
    }
    const QByteArray oldRuntime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", root.path().toLocal8Bit());
    auto frame = Make(0);
    ASSERT_TRUE(frame);
    frame->ClearGUICache();
    qputenv("XDG_RUNTIME_DIR", oldRuntime);
    ASSERT_TRUE(QFileInfo(notAFolder).isFile());
    QFile kept(notAFolder);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), "keep");
    ASSERT_EQ(frame->m_vecTexts.size(), 2u);
    EXPECT_NE(frame->m_vecTexts[0].Find("no files were deleted"), -1) << frame->m_vecTexts[0].GetString();
    EXPECT_EQ(frame->m_vecTexts[1], "GUI cache cleared");
    frame->DestroyWindow();
}

TEST_F(FrameCommandsTest, AFieldSelectionQuestionThatCannotBeShownResetsNothing)
{
    auto frame = Make(1);
    ASSERT_TRUE(frame);
    CString key;
    ASSERT_TRUE(key.LoadString(5738));
    CVantrelPreferences::SetInt("Width", 7, TRUE, HKEY_CURRENT_USER, key);
    const auto keyExists = [&]
    {
        HKEY opened = nullptr;
        const bool exists = RegOpenKeyEx(HKEY_CURRENT_USER, key.GetString(), 0, KEY_READ, &opened) == ERROR_SUCCESS;
        if (opened)
            RegCloseKey(opened);
        return exists;
    };
    ASSERT_TRUE(keyExists());
    // The application window shows no message before its start has enabled them.
    frame->m_bMessagesEnabled = false;
    frame->SendMessage(WM_COMMAND, 37228, 0);
    EXPECT_TRUE(keyExists()) << "no answer is no consent";
    EXPECT_FALSE(frame->m_bWaitingForAnswer);
    RegDeleteTree(HKEY_CURRENT_USER, key.GetString());
    frame->DestroyWindow();
}

namespace
{
class PlaceholderTestChild : public TestChildFrame, public IBookmarkPlaceholderSource
{
public:
    void GetBookmarkPlaceholders(CString& system, CString& library, CString& collection) override
    {
        system = "SYSA";
        library = "COLLIB";
        collection = "Q123";
    }
};

class PlaceholderTestPane : public IBookmarkFilterPane
{
public:
    void SetSystem(const CString&) override {}
    void SetFilterTexts(const CString&, const CString&) override {}
    void UpdateControls() override {}
    void OnOpen() override {}
};
} // namespace

TEST_F(FrameCommandsTest, ABookmarkIsOpenedWithTheActiveSplitterWindowsPlaceholders)
{
    EXPECT_EQ(ResolveBookmarkPlaceholders("a?sys=@&lib=MYLIB&col=@", "SYSA", "L", "C"), "a?sys=SYSA&lib=MYLIB&col=C");
    TestAppWnd link;
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    {
        QFile file(folder.path() + "/Bookmark_Jobs.txt");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("vantrel:///viewinfo1[type=CFolderJobs,sys=@,lib=MYLIB,id=5]");
    }
    ReloadBookmarks(folder.path());
    ASSERT_EQ(g_vecBookmarks.size(), 1u);
    PlaceholderTestPane pane;
    SetBookmarkFilterPane(&pane);
    std::vector<std::pair<CString, CString>> opened;
    SetBookmarkLinkOpener(
        [&](const CString& resolved, const CString& unresolved)
        {
            opened.emplace_back(resolved, unresolved);
            return TRUE;
        });

    auto frame = Make(0);
    ASSERT_TRUE(frame);
    frame->SendMessage(WM_COMMAND, ID_BOOKMARK_FIRST, 0);
    ASSERT_EQ(opened.size(), 1u) << "without a splitter window the placeholders empty";
    EXPECT_EQ(opened[0].first, "vantrel:///viewinfo1[type=CFolderJobs,sys=,lib=MYLIB,id=5]");

    auto* child = new PlaceholderTestChild;
    child->m_bDeleteWithWindow = TRUE;
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(TestView);
    ASSERT_TRUE(child->Create(nullptr, "Splitter", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 200),
                              frame.get(), &context));
    child->SetActiveView(dynamic_cast<CView*>(child->GetDlgItem(AFX_IDW_PANE_FIRST)));
    ASSERT_TRUE(PumpUntil([&] { return frame->GetActiveChild() == child; }));
    frame->SendMessage(WM_COMMAND, ID_BOOKMARK_FIRST, 0);
    frame->SendMessage(WM_COMMAND, ID_BOOKMARK_FIRST + 1, 0);
    ASSERT_EQ(opened.size(), 2u) << "an id beyond the list does nothing";
    EXPECT_EQ(opened[1].first, "vantrel:///viewinfo1[type=CFolderJobs,sys=SYSA,lib=MYLIB,id=5]");
    EXPECT_EQ(opened[1].second, "vantrel:///viewinfo1[type=CFolderJobs,sys=@,lib=MYLIB,id=5]");

    SetBookmarkFilterPane(nullptr);
    frame->SendMessage(WM_COMMAND, ID_BOOKMARK_FIRST, 0);
    EXPECT_EQ(opened.size(), 3u) << "without the filter pane the link opens as well";
    SetBookmarkLinkOpener(nullptr);
    frame->DestroyWindow();
}
