// The bookmarks manager on the real main window, by real events only: View → Bookmarks
// manager opens its window, the root's menu in the tree sets the bookmark folder, and the
// bookmark rows' menu in the list reorders, generalises and copies real bookmark files.
#include "ComponentWindowUserPath.h"

#include "BookmarksListView.h"
#include "BookmarksManagerIds.h"
#include "BookmarksTreeView.h"
#include "CoreTestSupport.h"
#include "DeleteObjectDlg.h"
#include "DockingPaneClasses.h"
#include "SystemPane.h"
#include "VantrelPane.h"
#include "FolderBookmarks.h"
#include "UiResourceIds.h"
#include "VantrelInputDlg.h"
#include "MainFrm.h"
#include "MenuBarClick.h"
#include "ModalDialogRun.h"
#include "PaneDouble.h"
#include "PopupChooser.h"
#include "RemoteCommand.h"
#include "RemoteDBCommand.h"
#include "StoredProcedureMgrLink.h"
#include "SystemCache.h"
#include "VantrelPaths.h"
#include "VantrelPreferences.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtGui/QClipboard>
#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>

namespace
{
using namespace BookmarksManagerIds;
constexpr qint64 kTime = 1700000000;
constexpr UINT kViewBookmarksManager = 38178;

// The library filter pane as its subsystem makes one: it keeps the bookmark it is given.
class BookmarkPaneDouble : public CVantrelPane, public ILibFilterPane
{
public:
    void SetSystem(const CString& system) override { m_strSystem = system; }
    BOOL IsWorking() const override { return FALSE; }
    void SetComponent(const CString& name) override { m_strComponent = name; }
    void SyncWithSelection() override {}
    void SetRememberedTexts(const CString&, const CString&) override {}
    BOOL Apply(BOOL) override { return TRUE; }
    BOOL UpdateData(BOOL) override
    {
        ++m_nUpdates;
        return TRUE;
    }
    void SetBookmarkBoxes(const CString& name, const CString& link, const CString& description,
                          const CString& fileName, const CString&) override
    {
        m_strName = name;
        m_strLink = link;
        m_strDescription = description;
        m_strFileName = fileName;
    }

    CString m_strSystem;
    CString m_strComponent;
    CString m_strName;
    CString m_strLink;
    CString m_strDescription;
    CString m_strFileName;
    int m_nUpdates = 0;
};

BookmarkPaneDouble* g_pPane = nullptr;

class BookmarksManagerUserPathTest : public ComponentWindowUserPath<CBookmarksTreeView, CBookmarksListView>
{
protected:
    BookmarksManagerUserPathTest() : ComponentWindowUserPath(kComponentType) {}
    static void SetUpTestSuite() { StartDemoHost(); }
    void SetUp() override
    {
        RegisterDockingPaneClass("CVantrelLibFilterPane",
                                 [](const DockingPaneRequest& request) -> CVantrelPane*
                                 {
                                     auto* pane = CreatePaneDouble<BookmarkPaneDouble>(request);
                                     if (pane)
                                         g_pPane = pane;
                                     return pane;
                                 });
        ComponentWindowUserPath::SetUp();
        m_folder = Folder("bookmarks");
        CVantrelPreferences::SetString("BookmarkAppData", m_folder, TRUE);
        CVantrelPreferences::SetString("CFolderBookmarks_Filter", "", TRUE);
        g_vecBookmarks.clear();
        // Newest first: A, B, C, D, E (rows 1 to 5 under "By window name").
        const char* names[] = {"E", "D", "C", "B", "A"};
        for (int i = 0; i < 5; ++i)
            Write(m_folder, CString("Jobs - QSYS1 ") + names[i],
                  CString("vantrel:///viewinfo1[type=CFolderLib,sys=QSYS1,lib=L") + names[i] + ",view=2]",
                  kTime + 100 * i);
    }
    void TearDown() override
    {
        ComponentWindowUserPath::TearDown();
        RegisterDockingPaneClass("CVantrelLibFilterPane", nullptr);
        g_pPane = nullptr;
        CVantrelPreferences::SetString("BookmarkAppData", "", TRUE);
        g_vecBookmarks.clear();
    }
    static CString Folder(const char* name)
    {
        const CString folder = CString(std::string(std::getenv("VANTREL_TEST_ROOT")) + "/" + name);
        QDir(folder.Q()).removeRecursively();
        QDir().mkpath(folder.Q());
        return folder;
    }
    static void Write(const CString& folder, const CString& name, const CString& link, qint64 seconds)
    {
        QFile file(CVantrelPaths::JoinPath(folder, "Bookmark_" + name + ".txt").Q());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(link.Q().toUtf8());
        ASSERT_TRUE(file.flush());
        ASSERT_TRUE(file.setFileTime(QDateTime::fromSecsSinceEpoch(seconds), QFileDevice::FileModificationTime));
    }
    qint64 FileTime(const CString& name) const
    {
        return QFileInfo(CVantrelPaths::JoinPath(m_folder, "Bookmark_" + name + ".txt").Q())
            .lastModified()
            .toSecsSinceEpoch();
    }
    // The bookmarks manager's window among the main window's children; null when none.
    CVantrelSplitterChildWnd* ManagerFrame()
    {
        std::vector<CVantrelMDIChildWndEx*> children;
        m_window->GetChildWnds(&children);
        for (CVantrelMDIChildWndEx* child : children)
            if (auto* frame = dynamic_cast<CVantrelSplitterChildWnd*>(child))
                if (dynamic_cast<CBookmarksTreeView*>(frame->GetLeftPane()))
                    return frame;
        return nullptr;
    }
    // The window the View menu opens, its tree and list, the root's rows shown.
    void OpenManager()
    {
        // The manager opens on the default system, which the connection row's menu sets.
        int row = -1;
        CListCtrl* rows = SystemRow(row);
        ASSERT_NE(rows, nullptr);
        ListRowMouse::ClickRow(*rows, row);
        ListRowMouse::ChooseOnRow(*rows, row, ID_CONNECTION_SET_DEFAULT);
        ASSERT_TRUE(PumpUntil([] { return !CSystemCache::GetDefaultSystem(0).IsEmpty(); }));
        ASSERT_TRUE(ClickMenuBarCommand(*m_window, "&View", kViewBookmarksManager));
        ASSERT_TRUE(PumpUntil([&] { return ManagerFrame() != nullptr; })) << Logged().right(3000).toStdString();
        m_frame = ManagerFrame();
        m_tree = dynamic_cast<CBookmarksTreeView*>(m_frame->GetLeftPane());
        m_list = dynamic_cast<CBookmarksListView*>(m_frame->GetRightPane());
        ASSERT_NE(m_list, nullptr) << "the manager's own list stands beside its tree";
        m_frame->MoveWindow(0, 0, 1200, 800);
        ASSERT_TRUE(PumpUntil([&] { return TreeWidget()->topLevelItemCount() > 0; }));
        EXPECT_EQ(TreeWidget()->topLevelItem(0)->text(0), "Bookmarks Manager");
        Open({"Bookmarks Manager"}, false);
        ASSERT_TRUE(PumpUntil([&] { return RowNames().size() == 6; })) << RowNames().join(",").toStdString();
    }
    QStringList RowNames()
    {
        QStringList names;
        for (CFolder* row : m_list->GetFolderArray())
            names << (CFolder::IsValidFolder(row) ? row->GetValue(0).Q() : QString("?"));
        return names;
    }
    // A click on the row (Ctrl: added to the selection).
    void Select(std::initializer_list<int> rows)
    {
        bool first = true;
        for (int row : rows)
        {
            ListRowMouse::ClickRow(m_list->GetListCtrl(), row, first ? Qt::NoModifier : Qt::ControlModifier);
            first = false;
        }
    }
    // The command chosen from the row's menu, opened by a right click on it.
    void ChooseOnRow(int row, UINT command)
    {
        PopupItemStates states;
        ChooseFromPopupWhenShown(command, &states);
        RightClickRow(row);
        ASSERT_TRUE(PumpUntil([&] { return states.enabled.count(command) > 0; }, 60000)) << command;
        EXPECT_TRUE(states.enabled[command]) << command;
    }
    // Types the text into the next input dialog and presses OK, from a timer that also runs
    // inside the menu's and the dialog's own loops; its title goes to title.
    static void AnswerInput(const CString& text, CString* title, bool* withIcon = nullptr)
    {
        auto* poll = new QTimer;
        poll->setInterval(20);
        QObject::connect(poll, &QTimer::timeout, poll,
                         [poll, text, title, withIcon]
                         {
                             for (QWidget* widget : QApplication::topLevelWidgets())
                                 if (auto* dialog = dynamic_cast<CVantrelInputDlg*>(CWnd::FromWidget(widget));
                                     dialog && widget->isVisible() && dialog->m_bInitDone)
                                 {
                                     poll->stop();
                                     poll->deleteLater();
                                     dialog->GetWindowText(*title);
                                     if (withIcon)
                                         *withIcon = dialog->GetIcon(FALSE) != nullptr;
                                     dialog->SetDlgItemText(IDC_VALUE, text);
                                     QWidget* ok = dialog->GetDlgItem(IDOK)->GetWidget();
                                     QTest::mouseClick(ok, Qt::LeftButton, {}, ok->rect().center());
                                     return;
                                 }
                         });
        poll->start();
    }
    // The message bar's texts, one a line.
    std::string Shown()
    {
        std::string texts;
        for (const CString& shown : m_window->GetMessageBarTexts())
            texts += shown.GetString() + std::string("\n");
        return texts;
    }
    bool Shown(const CString& text)
    {
        for (const CString& shown : m_window->GetMessageBarTexts())
            if (shown.Find(text) >= 0)
                return true;
        return false;
    }

    // Bookmarks are the workstation's: a delete makes no server routine and queues nothing.
    void WatchHost()
    {
        m_managers = 0;
        SetStoredProcedureMgrFactory(
            [this](const StoredProcedureMgrRequest&) -> std::unique_ptr<IStoredProcedureMgr>
            {
                ++m_managers;
                return nullptr;
            });
        m_remote = CRemoteCommand::GetCommandCount();
        m_sql = CRemoteDBCommand::GetCommandCount();
    }
    void ExpectHostUntouched()
    {
        EXPECT_EQ(m_managers, 0);
        EXPECT_EQ(CRemoteCommand::GetCommandCount(), m_remote);
        EXPECT_EQ(CRemoteDBCommand::GetCommandCount(), m_sql);
        SetStoredProcedureMgrFactory(nullptr);
    }

    CString m_folder;
    int m_managers = 0;
    int m_remote = 0;
    int m_sql = 0;
};

// On a fresh demo no connection is the default: the manager opens on the only one, with its
// bookmark rows.
TEST_F(BookmarksManagerUserPathTest, WithNoDefaultConnectionTheManagerOpensOnTheOnlyOne)
{
    ASSERT_TRUE(CSystemCache::GetDefaultSystem(TRUE).IsEmpty()) << "a fresh demo has no default connection";
    int row = -1;
    CListCtrl* rows = SystemRow(row);
    ASSERT_NE(rows, nullptr);
    ListRowMouse::ClickRow(*rows, row);
    ASSERT_TRUE(ClickMenuBarCommand(*m_window, "&View", kViewBookmarksManager));
    ASSERT_TRUE(PumpUntil([&] { return ManagerFrame() != nullptr; })) << Logged().right(3000).toStdString();
    m_frame = ManagerFrame();
    m_list = dynamic_cast<CBookmarksListView*>(m_frame->GetRightPane());
    ASSERT_NE(m_list, nullptr);
    EXPECT_TRUE(PumpUntil([&] { return RowNames().size() == 6; })) << RowNames().join(",").toStdString();
    for (const CString& text : m_window->GetMessageBarTexts())
        EXPECT_EQ(text.Find("No connection"), -1) << text.GetString();
}

TEST_F(BookmarksManagerUserPathTest, RowsMovedUpTakeThePreviousBookmarksTimeAndARowBelowTheGroupsIsRefused)
{
    OpenManager();
    ASSERT_EQ(RowNames().join(","), "By window name,Jobs - QSYS1 A,Jobs - QSYS1 B,Jobs - QSYS1 C,Jobs - QSYS1 D,"
                                    "Jobs - QSYS1 E");
    const qint64 b = FileTime("Jobs - QSYS1 B");
    // Rows 3 and 5 (C and E) move up above B.
    Select({3, 5});
    ChooseOnRow(3, kMoveUp);
    ASSERT_TRUE(PumpUntil([&] { return FileTime("Jobs - QSYS1 E") == b + 1; }));
    EXPECT_EQ(FileTime("Jobs - QSYS1 C"), b + 1);
    ASSERT_TRUE(PumpUntil([&] { return RowNames().value(4) == "Jobs - QSYS1 B"; })) << RowNames().join(",").toStdString();
    EXPECT_EQ(RowNames().join(","), "By window name,Jobs - QSYS1 A,Jobs - QSYS1 E,Jobs - QSYS1 C,Jobs - QSYS1 B,"
                                    "Jobs - QSYS1 D");
    EXPECT_TRUE(Shown("Bookmarks moved up successfully."));

    // The first bookmark's neighbour is the window groups' folder.
    const qint64 a = FileTime("Jobs - QSYS1 A");
    Select({1});
    ChooseOnRow(1, kMoveUp);
    ASSERT_TRUE(PumpUntil([&] { return Shown("Previous folder is not a bookmark"); }));
    EXPECT_EQ(FileTime("Jobs - QSYS1 A"), a);

    // One year down from the last row is refused; E, above C, goes a year below C's time.
    const qint64 d = FileTime("Jobs - QSYS1 D");
    Select({5});
    ChooseOnRow(5, kMoveDownOneYear);
    ASSERT_TRUE(PumpUntil([&] { return Shown("Last selection already at bottom of the list"); }));
    EXPECT_EQ(FileTime("Jobs - QSYS1 D"), d);
    Select({2});
    ChooseOnRow(2, kMoveDownOneYear);
    ASSERT_TRUE(PumpUntil([&] { return FileTime("Jobs - QSYS1 E") == b + 1 - 365LL * 86400; }));
    EXPECT_TRUE(Shown("Bookmark moved down (1 year) successfully."));
    ASSERT_TRUE(PumpUntil([&] { return RowNames().value(5) == "Jobs - QSYS1 E"; })) << RowNames().join(",").toStdString();
}

TEST_F(BookmarksManagerUserPathTest, TheRowsMenuGeneralisesCopiesLinksAndFilesAndTheRootsMenuSetsTheLocation)
{
    OpenManager();
    // Generalise all on A: the link and the file name apply to any system and library.
    Select({1});
    ChooseOnRow(1, kGeneraliseAll);
    const CString generalised = CVantrelPaths::JoinPath(m_folder, "Bookmark_Jobs - @ANY A.txt");
    ASSERT_TRUE(PumpUntil([&] { return QFileInfo::exists(generalised.Q()); })) << RowNames().join(",").toStdString();
    QFile file(generalised.Q());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "vantrel:///viewinfo1[type=CFolderLib,sys=@,lib=@,view=2]");
    EXPECT_FALSE(QFileInfo::exists(CVantrelPaths::JoinPath(m_folder, "Bookmark_Jobs - QSYS1 A.txt").Q()));
    // The rewritten file is the newest and stays selected after the refresh.
    ASSERT_TRUE(PumpUntil([&] { return RowNames().value(1) == "Jobs - @ANY A"; })) << RowNames().join(",").toStdString();

    // Copy links of two rows.
    Select({2, 3});
    ChooseOnRow(2, kCopyLinks);
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            return QGuiApplication::clipboard()->text() ==
                   "vantrel:///viewinfo1[type=CFolderLib,sys=QSYS1,lib=LB,view=2]\r\n"
                   "vantrel:///viewinfo1[type=CFolderLib,sys=QSYS1,lib=LC,view=2]\r\n";
        }))
        << QGuiApplication::clipboard()->text().toStdString();

    // Copy of the two rows' files into a folder typed into the dialog (at most 50 characters).
    const CString target = "C:\\KelvCopies";
    const CString copies = CVantrelPaths::MapWindowsPath(target);
    QDir(copies.Q()).removeRecursively();
    CString title;
    bool withIcon = false;
    AnswerInput(target + "\\", &title, &withIcon);
    ChooseOnRow(2, kCopy);
    ASSERT_TRUE(PumpUntil([&] { return Shown("Copied 2 bookmark(s) to " + target); })) << Shown();
    EXPECT_EQ(title, "Set Location");
    EXPECT_TRUE(withIcon) << "the dialog shows its icon";
    EXPECT_TRUE(QFileInfo::exists(CVantrelPaths::JoinPath(copies, "Bookmark_Jobs - QSYS1 C.txt").Q()))
        << copies.GetString();
    EXPECT_EQ(CVantrelPreferences::GetString("BookmarksTarget", ""), target);
    QDir(copies.Q()).removeRecursively();

    // Three rows into a folder where folders hold two of their names: one is copied.
    for (const char* taken : {"Bookmark_Jobs - QSYS1 B.txt", "Bookmark_Jobs - QSYS1 C.txt"})
        ASSERT_TRUE(QDir().mkpath(CVantrelPaths::JoinPath(copies, taken).Q()));
    Select({2, 3, 4});
    AnswerInput(target, &title);
    ChooseOnRow(2, kCopy);
    ASSERT_TRUE(PumpUntil([&] { return Shown("Copied 1/3 bookmark(s) to " + target); })) << Shown();
    EXPECT_TRUE(QFileInfo(CVantrelPaths::JoinPath(copies, "Bookmark_Jobs - QSYS1 D.txt").Q()).isFile());
    QDir(copies.Q()).removeRecursively();

    // Set Location from the root's menu in the tree: the new folder's one bookmark is listed.
    const CString other = Folder("bookmarks-other");
    Write(other, "Other", "vantrel:///viewinfo1[type=CFolderDisk,sys=QSYS2]", kTime);
    CString frameCaption;
    m_frame->GetWindowText(frameCaption);
    AnswerInput(other + "/ ", &title);
    PopupItemStates states;
    ChooseFromPopupWhenShown(kSetLocation, &states);
    QTreeWidgetItem* root = TreeWidget()->topLevelItem(0);
    ASSERT_NE(root, nullptr);
    QWidget* viewport = TreeWidget()->viewport();
    // The pointer rests on the item's visible part (the pane is narrower than the item) as
    // the button goes down and up.
    const QPoint onRoot = TreeWidget()->visualItemRect(root).intersected(viewport->rect()).center();
    QCursor::setPos(viewport->mapToGlobal(onRoot));
    QTest::mouseClick(viewport->window()->windowHandle(), Qt::RightButton, Qt::NoModifier,
                      viewport->mapTo(viewport->window(), onRoot));
    ASSERT_TRUE(PumpUntil([&] { return states.enabled.count(kSetLocation) > 0; }, 60000));
    EXPECT_TRUE(states.enabled[kSetLocation]);
    ASSERT_TRUE(PumpUntil([&] { return GetBookmarksFolder() == other; })) << GetBookmarksFolder().GetString();
    ASSERT_TRUE(PumpUntil([&] { return RowNames().join(",") == "By window name,Other"; }))
        << RowNames().join(",").toStdString();
    CString caption;
    m_frame->GetWindowText(caption);
    EXPECT_TRUE(caption.Find(" - " + other) > 0) << caption.GetString() << " from " << frameCaption.GetString();
}
} // namespace

TEST_F(BookmarksManagerUserPathTest, AClickOrAnArrowKeyOnABookmarkRowFillsTheFilterPanesBookmarkBoxes)
{
    OpenManager();
    ASSERT_NE(g_pPane, nullptr) << "the main window made its filter pane";
    Select({2});
    ASSERT_TRUE(PumpUntil([] { return g_pPane->m_strName == "Jobs - QSYS1 B"; })) << g_pPane->m_strName.GetString();
    EXPECT_EQ(g_pPane->m_strLink, "vantrel:///viewinfo1[type=CFolderLib,sys=QSYS1,lib=LB,view=2]");
    EXPECT_EQ(g_pPane->m_strFileName, "Bookmark_Jobs - QSYS1 B.txt");
    EXPECT_EQ(g_pPane->m_strSystem, "Bookmarks Manager");
    EXPECT_GT(g_pPane->m_nUpdates, 0);
    QWidget* rows = m_list->GetListCtrl().GetWidget();
    QTest::keyClick(rows, Qt::Key_Down);
    ASSERT_TRUE(PumpUntil([] { return g_pPane->m_strName == "Jobs - QSYS1 C"; })) << g_pPane->m_strName.GetString();
    // Another key moves the selection but hands nothing over.
    QTest::keyClick(rows, Qt::Key_End);
    QCoreApplication::processEvents();
    EXPECT_EQ(g_pPane->m_strName, "Jobs - QSYS1 C");
    // The window groups' row is no bookmark.
    Select({0});
    QCoreApplication::processEvents();
    EXPECT_EQ(g_pPane->m_strName, "Jobs - QSYS1 C");
}

TEST_F(BookmarksManagerUserPathTest, TheTreesDeleteOnTheRootRemovesTheBookmarkFilesWithoutTouchingTheHost)
{
    OpenManager();
    if (HasFatalFailure())
        return;
    WatchHost();
    QTreeWidget* tree = TreeWidget();
    ASSERT_EQ(tree->currentItem(), tree->topLevelItem(0));
    tree->setFocus();

    // The Delete key asks first; Cancel keeps every file.
    EXPECT_TRUE(AnswerModalDuring<CDeleteObjectDlg>([](CDeleteObjectDlg&) {},
                                                    [&] { QTest::keyClick(tree, Qt::Key_Delete); }));
    EXPECT_EQ(QDir(m_folder.Q()).entryList({"Bookmark_*.*"}, QDir::Files).size(), 5);

    EXPECT_TRUE(AnswerModalDuring<CDeleteObjectDlg>([](CDeleteObjectDlg& dialog) { ClickDialogControl(dialog, IDOK); },
                                                    [&] { QTest::keyClick(tree, Qt::Key_Delete); }));
    EXPECT_TRUE(QDir(m_folder.Q()).entryList({"Bookmark_*.*"}, QDir::Files).isEmpty());
    // The root is listed afresh at once: only its group is left.
    EXPECT_TRUE(PumpUntil([&] { return RowNames().join(",") == "By window name"; }, 15000))
        << RowNames().join(",").toStdString();
    EXPECT_EQ(tree->currentItem(), tree->topLevelItem(0));
    ExpectHostUntouched();
}

TEST_F(BookmarksManagerUserPathTest, TheListsDeleteKeyRemovesTheSelectedBookmarksWithoutTheHost)
{
    OpenManager();
    if (HasFatalFailure())
        return;
    WatchHost();
    Select({1, 3});
    QWidget* rows = m_list->GetListCtrl().GetWidget();
    rows->setFocus();
    EXPECT_TRUE(AnswerModalDuring<CDeleteObjectDlg>([](CDeleteObjectDlg& dialog) { ClickDialogControl(dialog, IDOK); },
                                                    [&] { QTest::keyClick(rows, Qt::Key_Delete); }));
    const QStringList left = QDir(m_folder.Q()).entryList({"Bookmark_*.*"}, QDir::Files);
    EXPECT_EQ(left.join(","), "Bookmark_Jobs - QSYS1 B.txt,Bookmark_Jobs - QSYS1 D.txt,Bookmark_Jobs - QSYS1 E.txt");
    ExpectHostUntouched();
}
