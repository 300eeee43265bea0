// The navigation tree in the system-collection component's window of a real main window
// on a demo host: the root, the "Libraries" folder expanded into the host's libraries
// with their icons, the indent, and which keys and clicks open folders.
#include "TreeHostSuite.h"

#include "ActiveExplorerLink.h"
#include "Bookmarks.h"
#include "CCmdUI.h"
#include "CEdit.h"
#include "DrawingObjects.h"
#include "ExplorerViewClasses.h"
#include "FocusedBookmarkPane.h"
#include "Folder.h"
#include "FolderIconTable.h"
#include "FolderLib.h"
#include "FolderListView.h"
#include "FolderScheduledTasks.h"
#include "FoldersResourceIds.h"
#include "FrameCommandHooks.h"
#include "MessageCore.h"
#include "PopupChooser.h"
#include "PumpUntil.h"
#include "RecordingProcedureMgr.h"
#include "SqlMessages.h"
#include "TestComponentCS.h"
#include "TreeCommandIds.h"
#include "Util.h"
#include "VantrelApp.h"
#include "VantrelPane.h"
#include "VantrelPreferences.h"
#include "VantrelSplitterChildWnd.h"
#include "VantrelTreeView.h"
#include "VirtualListView.h"
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QClipboard>
#include <QtGui/QCursor>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtTest/QTest>
#include <QtWidgets/QTreeWidget>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace
{
class RecordingCmdUI : public CCmdUI
{
public:
    void Enable(BOOL on) override { m_iEnabled = on ? 1 : 0; }
    int m_iEnabled = -1;
};

class TreeViewHostTest : public TreeHostSuite
{
protected:
    // The demo library's item under "Libraries", selected; null when it is not there.
    HTREEITEM SelectLibrary(const char* name)
    {
        if (!m_frame->SelectFirstTreeItem())
            return nullptr;
        const HTREEITEM library = Child(Libraries(), name);
        if (library)
            Tree().SelectItem(library);
        return library;
    }
    // The tree's answer for a command: 1 enabled, 0 disabled, -1 left alone.
    int CommandState(UINT id)
    {
        RecordingCmdUI ui;
        ui.m_nID = id;
        m_tree->OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &ui, nullptr);
        return ui.m_iEnabled;
    }
    // Runs the list's library statement, held on the host, and samples once while the tree
    // sees it running; false when it never did.
    bool WhileTheListRunsSQL(const std::function<void()>& sample)
    {
        CUtil* util = m_list->GetListUtil(kSystem, TestComponentCS::kComponentType);
        if (!util)
            return false;
        const CString sql = util->BuildCollectionLibsSQL(CString(), CString());
        if (Control("delay 3000 " + sql.Right(30).ToStdString()) != "ok")
            return false;
        bool sampled = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout,
                         [&]
                         {
                             if (!sampled && m_tree->IsSQLRunning())
                             {
                                 sampled = true;
                                 sample();
                             }
                         });
        poll.start(20);
        std::vector<LibraryListEntry> libraries;
        util->ListFilteredLibraries(&libraries, "*ALL", TRUE, FALSE, FALSE);
        poll.stop();
        return sampled && !libraries.empty();
    }
};
} // namespace

TEST_F(TreeViewHostTest, TheComponentWindowShowsTheRootAndExpandsLibrariesIntoTheHostsLibrariesWithIcons)
{
    auto* document = dynamic_cast<CVantrelComponentDoc*>(m_frame->m_pDocument.get());
    ASSERT_NE(document, nullptr);
    const HTREEITEM root = m_tree->GetRootItem();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(Tree().GetItemText(root), document->m_strComponentName);
    EXPECT_NE(dynamic_cast<TestCSRoot*>(m_tree->GetRootFolder()), nullptr) << "the component's root maker made it";

    ASSERT_TRUE(m_frame->SelectFirstTreeItem());
    const HTREEITEM libraries = Libraries();
    ASSERT_NE(libraries, nullptr);
    EXPECT_TRUE(Tree().GetItemState(libraries, TVIS_EXPANDED));
    std::vector<CString> names;
    for (HTREEITEM item = Tree().GetChildItem(libraries); item; item = Tree().GetNextSiblingItem(item))
    {
        auto* library = dynamic_cast<CFolderLib*>(m_tree->GetFolderFromItem(item));
        ASSERT_NE(library, nullptr) << Tree().GetItemText(item).GetString();
        names.push_back(library->GetLibraryName());
        int image = -1, selected = -1;
        ASSERT_TRUE(Tree().GetItemImage(item, image, selected));
        EXPECT_EQ(image, library->GetFolderType() + library->m_iInherited);
        CRect line, icon;
        ASSERT_TRUE(Tree().GetItemRect(item, line, FALSE));
        ASSERT_TRUE(Tree().GetItemIconRect(item, icon));
        EXPECT_GE(line.Height(), 16);
        EXPECT_TRUE(line.top <= icon.top && icon.bottom <= line.bottom);
        // The icon is drawn: its rectangle holds more than the background colour.
        const QImage shot = Widget()->viewport()->grab().toImage();
        const QRect iconArea(Viewport(CPoint(icon.left, icon.top)), QSize(icon.Width(), icon.Height()));
        const QColor background = shot.pixelColor(iconArea.topLeft() + QPoint(-2, 0));
        bool drawn = false;
        for (int y = iconArea.top(); y <= iconArea.bottom() && !drawn; ++y)
            for (int x = iconArea.left(); x <= iconArea.right() && !drawn; ++x)
                drawn = shot.pixelColor(x, y) != background;
        EXPECT_TRUE(drawn) << names.back().GetString() << " image " << image;
    }
    EXPECT_EQ(names, (std::vector<CString>{"CSHIST", "MIXEDLIB", "NEWCOLS", "QPFRDATA"}));
    EXPECT_EQ(m_list->m_shown.back(), m_tree->GetFolderFromItem(libraries)) << "the list shows the opened folder";

    m_frame->SetTreeIndent(35);
    EXPECT_EQ(Tree().GetIndent(), 35u);
    CRect subRootIcon, libraryIcon;
    ASSERT_TRUE(Tree().GetItemIconRect(libraries, subRootIcon));
    ASSERT_TRUE(Tree().GetItemIconRect(Tree().GetChildItem(libraries), libraryIcon));
    EXPECT_EQ(libraryIcon.left - subRootIcon.left, 35);
}

TEST_F(TreeViewHostTest, ArrowKeysOnlySelectWhileEnterAndClicksOpenTheFolder)
{
    ASSERT_TRUE(m_frame->SelectFirstTreeItem());
    const HTREEITEM libraries = Libraries();
    const HTREEITEM first = Child(libraries, "Cshist");
    const HTREEITEM second = Child(libraries, "Mixedlib");
    ASSERT_TRUE(first && second);
    Tree().SelectItem(first);
    Widget()->setFocus();
    const size_t shownBefore = m_list->m_shown.size();
    ASSERT_EQ(Control("counter reset"), "ok");

    struct Step
    {
        Qt::Key key;
        HTREEITEM selected;
        bool opens;
    };
    const Step steps[] = {
        {Qt::Key_Down, second, false},
        {Qt::Key_Up, first, false},
        {Qt::Key_Return, first, true},
    };
    for (const Step& step : steps)
    {
        const size_t shown = m_list->m_shown.size();
        QTest::keyClick(Widget(), step.key);
        EXPECT_EQ(Tree().GetSelectedItem(), step.selected) << step.key;
        EXPECT_EQ(m_list->m_shown.size() > shown, step.opens) << step.key;
    }
    EXPECT_GT(StatementsRun(), 0) << "Enter built the library's collections";
    ASSERT_GT(m_list->m_shown.size(), shownBefore);
    EXPECT_EQ(m_list->m_shown.back(), m_tree->GetFolderFromItem(first));

    // A click on the label opens the clicked library.
    CRect label;
    ASSERT_TRUE(Tree().GetItemRect(second, label, TRUE));
    QTest::mouseClick(Widget()->viewport(), Qt::LeftButton, {}, Viewport(label.CenterPoint()));
    EXPECT_EQ(Tree().GetSelectedItem(), second);
    EXPECT_EQ(m_list->m_shown.back(), m_tree->GetFolderFromItem(second));
    EXPECT_EQ(m_frame->m_strLibrary, "MIXEDLIB") << "the frame follows the selection";
}

TEST_F(TreeViewHostTest, ABookmarkLinkToTheComponentRootSelectsItsLibraryAndAnUnknownLibraryLeavesTheRoot)
{
    static CVantrelApp* const app = []
    {
        auto* made = new CVantrelApp;
        made->SetRegistryKey("KVD.Vantrel");
        return made;
    }();
    app->m_pMainWnd = m_window.get();
    struct Case
    {
        const char* library;
        const char* selected; // null: the root
    };
    const Case cases[] = {{"QPFRDATA", "Qpfrdata"}, {"NOSUCHLIB", nullptr}, {" mixedlib ", "Mixedlib"}};
    CVantrelSplitterChildWnd* opened = nullptr;
    for (const Case& c : cases)
    {
        const CString link = CString("vantrel:///viewinfo1[type=CFolderZYV,sys=") + kSystem + ",comp=CS,lib=" +
                             c.library + "]";
        EXPECT_TRUE(app->OpenBookmarkLink(link, "Bookmark"));
        auto* frame = dynamic_cast<CVantrelSplitterChildWnd*>(m_window->FindComponentView(kSystem, 5));
        ASSERT_NE(frame, nullptr);
        auto* tree = dynamic_cast<CVantrelTreeView*>(frame->GetLeftPane());
        auto* list = dynamic_cast<RecordingFolderList*>(frame->GetRightPane());
        ASSERT_TRUE(tree && list);
        if (!opened)
            opened = frame;
        EXPECT_EQ(frame, opened) << "later links find the window the first one opened";
        CTreeCtrl& control = tree->GetTreeCtrl();
        const HTREEITEM selected = control.GetSelectedItem();
        EXPECT_TRUE(control.GetItemState(tree->GetRootItem(), TVIS_EXPANDED)) << c.library;
        if (!c.selected)
        {
            CFolder* folder = tree->GetFolderFromItem(selected);
            EXPECT_TRUE(selected == tree->GetRootItem() || (folder && folder->GetValue(0).Find("Libraries") == 0))
                << c.library << ": " << control.GetItemText(selected).GetString();
            continue;
        }
        EXPECT_EQ(control.GetItemText(selected), c.selected) << c.library;
        EXPECT_EQ(list->m_shown.back(), tree->GetFolderFromItem(selected)) << c.library;
    }
    if (opened && opened != m_frame)
        opened->DestroyWindow();
    app->m_pMainWnd = nullptr;
}

TEST_F(TreeViewHostTest, SelectionColoursFollowTheFocusAndDeleteEndOfSQLAndBusyReachTheirHandlers)
{
    ASSERT_TRUE(m_frame->SelectFirstTreeItem());
    const HTREEITEM library = Child(Libraries(), "Newcols");
    ASSERT_NE(library, nullptr);
    Tree().SelectItem(library);
    CRect label;
    ASSERT_TRUE(Tree().GetItemRect(library, label, TRUE));
    const QPoint inside = Viewport(CPoint(label.right - 2, label.top + 2));
    auto colour = [&] { return Widget()->viewport()->grab().toImage().pixelColor(inside); };
    auto expected = [](COLORREF color) { return QColor(GetRValue(color), GetGValue(color), GetBValue(color)); };
    m_list->GetListCtrl().SetFocus();
    EXPECT_EQ(colour(), expected(g_crHighlight2)) << "unfocused";
    Tree().SetFocus();
    ASSERT_TRUE(PumpUntil([&] { return Widget()->hasFocus(); }));
    EXPECT_EQ(colour(), expected(g_crHighlight)) << "focused";

    // Delete goes to the control, then to the tree's delete.
    auto* tree = dynamic_cast<RecordingTree*>(m_tree);
    ASSERT_NE(tree, nullptr);
    QTest::keyClick(Widget(), Qt::Key_Delete);
    EXPECT_EQ(tree->m_deleted, std::vector<HTREEITEM>{library});

    // The end of an SQL run reaches the list once.
    m_tree->SendMessage(WM_VANTREL_SQL_FINISHED, 0, 0);
    ASSERT_TRUE(PumpUntil([&] { return m_list->m_iSQLFinished > 0; }));
    platform::PumpEvents(nullptr, 50);
    EXPECT_EQ(m_list->m_iSQLFinished, 1);

    // A busy tree refuses a command with its name, in the log at ERROR level.
    m_tree->SetBusy(TRUE, FALSE);
    m_tree->SendMessage(WM_COMMAND, ID_TREE_AUTO_RESIZE_COLUMNS, 0);
    m_tree->SetBusy(FALSE, FALSE);
    EXPECT_TRUE(Logged().contains("Interface already in use.CVantrelTreeView::OnAutoResizeColumns"))
        << Logged().right(1500).toStdString();
    const size_t shown = m_list->m_shown.size();
    m_tree->SendMessage(WM_COMMAND, ID_FOLDER_EXPLORE, 0);
    EXPECT_GT(m_list->m_shown.size(), shown) << "the refresh command rebuilt the selected folder";
}

namespace
{
// The box of the pixels that differ from the background; empty when there are none.
QRect InkBox(const QImage& image, const QColor& background)
{
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != background)
                box |= QRect(x, y, 1, 1);
    return box;
}
} // namespace

// While the list's statement runs on the host, the tree paints no items, only "SQL running"
// centred in its window, as the same text drawn centred with the tree's font looks.
TEST_F(TreeViewHostTest, WhileTheListRunsSQLTheTreeShowsOnlySQLRunningCentred)
{
    ASSERT_TRUE(m_frame->SelectFirstTreeItem());
    ASSERT_TRUE(PumpUntil([&] { return !m_tree->IsBusy(); }));
    QWidget* viewport = Widget()->viewport();
    const QColor background(GetRValue(g_crWindow), GetGValue(g_crWindow), GetBValue(g_crWindow));
    QImage reference(viewport->size(), QImage::Format_RGB32);
    reference.fill(background);
    {
        QPainter painter(&reference);
        painter.setFont(viewport->font());
        painter.setPen(QColor(GetRValue(g_crWindowText), GetGValue(g_crWindowText), GetBValue(g_crWindowText)));
        painter.drawText(reference.rect(), Qt::AlignCenter | Qt::TextWordWrap, QStringLiteral("SQL running"));
    }
    const QRect expected = InkBox(reference, background);
    ASSERT_FALSE(expected.isEmpty());

    QImage during;
    ASSERT_TRUE(WhileTheListRunsSQL(
        [&] { during = viewport->grab().toImage().convertToFormat(QImage::Format_RGB32); }))
        << "the list's statement was seen running";
    const QRect drawn = InkBox(during, background);
    EXPECT_LE(std::abs(drawn.left() - expected.left()), 2) << drawn.x() << " " << expected.x();
    EXPECT_LE(std::abs(drawn.right() - expected.right()), 2);
    EXPECT_LE(std::abs(drawn.top() - expected.top()), 2) << drawn.y() << " " << expected.y();
    EXPECT_LE(std::abs(drawn.bottom() - expected.bottom()), 2);

    // Once the statement has ended the items are back, from the top.
    const QRect after = InkBox(viewport->grab().toImage().convertToFormat(QImage::Format_RGB32), background);
    EXPECT_LT(after.top(), expected.top() - 10);
}

TEST_F(TreeViewHostTest, CommandsAreEnabledByTheCachedFlagsOfTheFolderAndTheBusyState)
{
    struct Case
    {
        const char* when;
        UINT id;
        int enabled; // -1: left alone
    };
    auto state = [&](UINT id) { return CommandState(id); };
    // Nothing selected since the window opened: only refresh among the flag commands.
    const Case fresh[] = {
        {"fresh", ID_FOLDER_EXPLORE, 1},         {"fresh", ID_TREE_COPY_OBJECTS, 0}, {"fresh", ID_TREE_RENAME, 0},
        {"fresh", ID_TREE_FOLDER_DELETE, 0},     {"fresh", ID_TREE_CLEAR, 0},        {"fresh", ID_TREE_EDIT_FIELDS, 0},
        {"fresh", ID_TREE_FOLDER_PROPERTIES, 0}, {"fresh", ID_TREE_COPY_BOOKMARK, 0}, {"fresh", ID_TREE_CANCEL_SQL, 0},
        {"fresh", ID_TREE_REFRESH_COMMAND, 1},   {"fresh", ID_TREE_COPY_ONE_PER_LIBRARY, 1},
    };
    for (const Case& c : fresh)
        EXPECT_EQ(state(c.id), c.enabled) << c.when << " " << c.id;

    // The root has properties; busy turns the flag commands off but not copy bookmark.
    ASSERT_TRUE(m_tree->SelectRoot(TRUE));
    EXPECT_EQ(state(ID_TREE_FOLDER_PROPERTIES), 1);
    m_tree->m_bCanBookmark = TRUE;
    m_tree->SetBusy(TRUE, FALSE);
    const Case busy[] = {
        {"busy", ID_FOLDER_EXPLORE, 0},         {"busy", ID_TREE_FOLDER_PROPERTIES, 0},
        {"busy", ID_TREE_COPY_ONE_PER_LIBRARY, 0}, {"busy", ID_TREE_COPY_BOOKMARK, 1},
        {"busy", ID_TREE_REFRESH_COMMAND2, 1},
    };
    for (const Case& c : busy)
        EXPECT_EQ(state(c.id), c.enabled) << c.when << " " << c.id;
    m_tree->SetBusy(FALSE, FALSE);
}

namespace
{
// A collection that records the analysis it is asked to summarise.
class SummarizingCollection : public TestCSCollection
{
public:
    explicit SummarizingCollection(CFolder* parent) : TestCSCollection(parent, "qpfrdata", "q001000000")
    {
        m_strVRM = "7500";
        m_strCollectionStart = "2026-03-01-08.00.00";
        m_strCollectionEnd = "2026-03-01-17.00.00";
    }
    BOOL Summarize(int analysis, std::vector<CString>& entries, const CString& start, const CString& end) override
    {
        m_iAnalysis = analysis;
        m_entries = entries;
        m_strSpan = start + " " + end;
        return TRUE;
    }
    BOOL AnalyzeCollection(const CString&, int, const CString& code, std::vector<CString>& entries,
                           const CString& start, const CString& end, int mode, const CString&) override
    {
        m_strChooser = code + "|" + entries.front() + "|" + start + " " + end + CString::Formatted("|%d", mode);
        return TRUE;
    }
    int m_iAnalysis = -1;
    std::vector<CString> m_entries;
    CString m_strSpan;
    CString m_strChooser;
};
} // namespace

// The numbered analyses' range runs the selected library's analysis with the number the id
// gives; the ids just outside it run none.
TEST_F(TreeViewHostTest, AnalysisIdsRunTheLibrarysNumberedAnalysisOnlyWithinTheirRange)
{
    const HTREEITEM library = SelectLibrary("Qpfrdata");
    ASSERT_NE(library, nullptr);
    ASSERT_NE(dynamic_cast<CFolderLib*>(m_tree->GetSelectedFolder()), nullptr);
    RecordedRun run;
    RecordAnalysesInto(run);
    const struct
    {
        UINT id;
        const char* routine; // "" when no analysis runs
    } cases[] = {{39119, ""}, {39120, "QZKMA0"}, {39245, "QZKMA125"}, {39376, "QZKMA256"}, {39377, ""}};
    for (const auto& c : cases)
    {
        run = RecordedRun();
        run.parmList = "'<<LIBRARYXYZ>>', '<<COLLECTION>>'";
        SetActiveExplorer(nullptr);
        m_tree->SendMessage(WM_COMMAND, c.id, 0);
        if (!*c.routine)
        {
            EXPECT_TRUE(run.calls.empty()) << c.id;
            continue;
        }
        ASSERT_FALSE(run.calls.empty()) << c.id;
        EXPECT_EQ(run.calls.front().Left(run.calls.front().Find("(")), c.routine) << c.id;
        EXPECT_EQ(run.calls.front().Find("('QPFRDATA', "), CString(c.routine).GetLength()) << run.calls.front();
        EXPECT_TRUE(run.submitted);
        EXPECT_EQ(GetActiveExplorer(), static_cast<IActiveExplorer*>(m_tree)) << "the tree and list are registered";
    }
    SetStoredProcedureMgrFactory(nullptr);

    // A collection's analysis names it upper-cased with its release padded or cut to three,
    // over its span, at both ends of the range.
    auto* collection = AddUnderLibraries([](CFolder* parent) { return new SummarizingCollection(parent); });
    ASSERT_NE(collection, nullptr);
    const struct
    {
        UINT id;
        const char* release;
        int analysis;
        const char* entry;
    } keys[] = {{39120, "75", 0, "QPFRDATA  Q00100000075 "}, {39376, "7500", 256, "QPFRDATA  Q001000000750"}};
    for (const auto& k : keys)
    {
        collection->m_strVRM = k.release;
        collection->m_iAnalysis = -1;
        m_tree->SendMessage(WM_COMMAND, k.id, 0);
        EXPECT_EQ(collection->m_iAnalysis, k.analysis) << k.id;
        EXPECT_EQ(collection->m_entries, std::vector<CString>{k.entry}) << k.id;
        EXPECT_EQ(collection->m_strSpan, "2026-03-01-08.00.00 2026-03-01-17.00.00") << k.id;
    }
    // The chooser takes the collection as it stands, release and all.
    m_tree->SendMessage(WM_COMMAND, ID_TREE_ANALYZE_COLLECTION, 0);
    EXPECT_EQ(collection->m_strChooser, m_tree->GetRootFolder()->GetDocument().m_strComponentCode +
                                            "|qpfrdata  Q0010000007500|2026-03-01-08.00.00 2026-03-01-17.00.00|0");
}

namespace
{
// A folder of the tree without a bookmark text.
class NoBookmarkFolder : public CFolder
{
public:
    explicit NoBookmarkFolder(CFolder* parent) : CFolder(parent, parent->GetSystem()) { SetValue(0, "NOMARK"); }
    BOOL BuildList() override { return TRUE; }
    bool IsExplorable() override { return true; }
    CString GetViewInfo(CString&) override { return CString(); }
};
} // namespace

// Only a right click sets the copy-bookmark flag, busy or not; while the list's statement
// runs every flag command is off and cancel is on.
TEST_F(TreeViewHostTest, ARightClickAloneSetsTheBookmarkFlagAndTheListsSQLTurnsTheFlagCommandsOff)
{
    auto state = [&](UINT id) { return CommandState(id); };
    auto click = [&](HTREEITEM item, Qt::MouseButton button)
    {
        CRect label;
        ASSERT_TRUE(Tree().GetItemRect(item, label, TRUE));
        const QPoint at = Viewport(label.CenterPoint());
        QCursor::setPos(Widget()->viewport()->mapToGlobal(at));
        if (button == Qt::RightButton)
            ChooseFromNextPopup(0xFFFF); // closes the menu
        QTest::mouseClick(Widget()->viewport(), button, {}, at);
        ASSERT_TRUE(PumpUntil([&] { return !m_tree->IsBusy(); }));
    };
    auto* plain = AddUnderLibraries([](CFolder* parent) { return new NoBookmarkFolder(parent); });
    ASSERT_NE(plain, nullptr);
    const HTREEITEM library = Child(Libraries(), "Qpfrdata");
    ASSERT_NE(library, nullptr);

    click(library, Qt::RightButton);
    EXPECT_EQ(state(ID_TREE_COPY_BOOKMARK), 1) << "right click on a folder with a bookmark";
    click(plain->GetTreeItem(), Qt::LeftButton);
    EXPECT_EQ(m_tree->GetSelectedFolder(), plain);
    EXPECT_EQ(state(ID_TREE_COPY_BOOKMARK), 1) << "a left click keeps the flag";
    click(plain->GetTreeItem(), Qt::RightButton);
    m_tree->SetBusy(TRUE, FALSE);
    EXPECT_EQ(state(ID_TREE_COPY_BOOKMARK), 0) << "right click without a bookmark, while busy";
    m_tree->SetBusy(FALSE, FALSE);

    // The list's statement held on the host.
    click(library, Qt::RightButton);
    std::map<UINT, int> during;
    ASSERT_TRUE(WhileTheListRunsSQL(
        [&]
        {
            for (UINT id : {ID_FOLDER_EXPLORE, ID_TREE_COPY_OBJECTS, ID_TREE_FOLDER_PROPERTIES,
                            ID_TREE_COPY_ONE_PER_LIBRARY, ID_TREE_CANCEL_SQL})
                during[id] = state(id);
        }));
    const std::map<UINT, int> expected = {{ID_FOLDER_EXPLORE, 0},
                                          {ID_TREE_COPY_OBJECTS, 0},
                                          {ID_TREE_FOLDER_PROPERTIES, 0},
                                          {ID_TREE_COPY_ONE_PER_LIBRARY, 0},
                                          {ID_TREE_CANCEL_SQL, 1}};
    EXPECT_EQ(during, expected);
    EXPECT_EQ(state(ID_TREE_CANCEL_SQL), 0) << "after the statement";
    EXPECT_EQ(state(ID_FOLDER_EXPLORE), 1);
}

TEST_F(TreeViewHostTest, ClosingTheActiveTreeClearsTheActiveExplorerAndAnotherTreeLeavesIt)
{
    ASSERT_TRUE(m_frame->SelectFirstTreeItem());
    m_tree->RegisterActiveViews();
    ASSERT_EQ(GetActiveExplorer(), static_cast<IActiveExplorer*>(m_tree));
    IActiveExplorer::Folder folder;
    ASSERT_TRUE(m_tree->GetSelectedFolder(folder));
    EXPECT_FALSE(folder.m_bCollection);
    EXPECT_TRUE(folder.m_strName.Find("Libraries") == 0) << folder.m_strName.GetString();

    // Another tree closes: the first stays active.
    CWnd holder;
    ASSERT_TRUE(holder.CreateEx(0, nullptr, "other", WS_OVERLAPPEDWINDOW, CRect(0, 0, 200, 200), nullptr, 0));
    CVantrelTreeView other;
    ASSERT_TRUE(other.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100), &holder, 1));
    other.DestroyWindow();
    EXPECT_EQ(GetActiveExplorer(), static_cast<IActiveExplorer*>(m_tree));

    m_frame->DestroyWindow();
    m_frame = nullptr;
    EXPECT_EQ(GetActiveExplorer(), nullptr);
}

TEST_F(TreeViewHostTest, CopyBookmarkPutsTheSelectedFoldersViewInfoOnTheClipboardAsItsLink)
{
    const HTREEITEM library = SelectLibrary("Qpfrdata");
    ASSERT_NE(library, nullptr);
    CFolder* folder = m_tree->GetFolderFromItem(library);
    ASSERT_NE(folder, nullptr);
    CString title;
    CString viewInfo = folder->GetViewInfo(title);
    ASSERT_FALSE(viewInfo.IsEmpty());
    EXPECT_NE(viewInfo.Find("lib=QPFRDATA"), -1) << viewInfo.GetString();
    QGuiApplication::clipboard()->clear();
    m_tree->SendMessage(WM_COMMAND, ID_TREE_COPY_BOOKMARK, 0);
    viewInfo.Replace(" ", "%20");
    EXPECT_EQ(CString(QGuiApplication::clipboard()->text()), "vantrel:///viewinfo1[" + viewInfo + "]");

    // With the focus in the main window's first pane, the bookmark is the pane's.
    FocusedBookmarkPane pane;
    ASSERT_TRUE(pane.DockAndFocus(*m_window));
    ASSERT_TRUE(PumpUntil([&] { return GetFocusedFirstPane(m_tree->GetMainFrame()) == &pane; }));
    m_tree->SendMessage(WM_COMMAND, ID_TREE_COPY_BOOKMARK, 0);
    EXPECT_NE(QGuiApplication::clipboard()->text().indexOf("type=PaneBookmark"), -1)
        << QGuiApplication::clipboard()->text().toStdString();
    m_window->RemovePaneFromDockManager(&pane);
    Tree().SetFocus();

    // Without a selection the clipboard stays as it was.
    QGuiApplication::clipboard()->setText("unchanged");
    Tree().SelectItem(nullptr);
    m_tree->SendMessage(WM_COMMAND, ID_TREE_COPY_BOOKMARK, 0);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString("unchanged"));
}

// Copy with the focus in the tree copies the selected folder's name; with the focus in the
// list the list takes the command.
TEST_F(TreeViewHostTest, CopyInTheFocusedTreeCopiesTheFoldersNameElseTheListCopies)
{
    const HTREEITEM library = SelectLibrary("Qpfrdata");
    ASSERT_NE(library, nullptr);
    Widget()->setFocus();
    ASSERT_TRUE(PumpUntil([&] { return Widget()->hasFocus(); }));
    QGuiApplication::clipboard()->setText("before");
    m_list->m_commands.clear();
    m_tree->SendMessage(WM_COMMAND, ID_TREE_EDIT_COPY, 0);
    EXPECT_EQ(CString(QGuiApplication::clipboard()->text()), m_tree->GetFolderFromItem(library)->GetValue(0));
    EXPECT_TRUE(m_list->m_commands.empty());

    m_list->GetListCtrl().SetFocus();
    ASSERT_TRUE(PumpUntil([&] { return !Widget()->hasFocus(); }));
    m_tree->SendMessage(WM_COMMAND, ID_TREE_EDIT_COPY, 0);
    EXPECT_EQ(m_list->m_commands, std::vector<UINT>{ID_TREE_EDIT_COPY});
}

// A component window's tree takes its share of the main window's client area from the start,
// not of a small default window size.
TEST_F(TreeViewHostTest, ANewComponentWindowsTreeTakesItsShareOfTheClientArea)
{
    CRect area;
    m_window->GetMDIClientWnd()->GetClientRect(area);
    ASSERT_GT(area.Width(), 500);
    auto* frame = dynamic_cast<CVantrelSplitterChildWnd*>(m_window->CreateComponentView(
        m_window.get(), kSystem, TestComponentCS::kComponentType, 0, "TESTUSER", nullptr, "", "", "", "Halvos"));
    ASSERT_NE(frame, nullptr);
    int width = 0, minimum = 0;
    frame->m_wndSplitter.GetColumnInfo(0, width, minimum);
    EXPECT_NEAR(width, area.Width() / 5, 2) << "client " << area.Width();
    frame->DestroyWindow();
}

TEST_F(TreeViewHostTest, AComponentTreesOwnPropertiesAndOwnMapEntriesWinOverTheSharedTable)
{
    ASSERT_TRUE(m_frame->SelectFirstTreeItem());
    const HTREEITEM library = Child(Libraries(), "Newcols");
    ASSERT_NE(library, nullptr);
    Tree().SelectItem(library);
    auto* tree = dynamic_cast<RecordingTree*>(m_tree);
    ASSERT_NE(tree, nullptr);
    struct Case
    {
        UINT id;
        size_t properties;
        int stops;
    };
    // Folder and member properties reach the override; the stop the tree's own map holds
    // goes there and not to the shared stop handler.
    const Case cases[] = {{ID_TREE_FOLDER_PROPERTIES, 1, 0}, {ID_TREE_MEMBER_PROPERTIES, 2, 0},
                          {ID_COLLECTION_STOP, 2, 1}};
    for (const Case& c : cases)
    {
        m_tree->SendMessage(WM_COMMAND, c.id, 0);
        EXPECT_EQ(tree->m_properties.size(), c.properties) << c.id;
        EXPECT_EQ(tree->m_iOwnStops, c.stops) << c.id;
    }
    EXPECT_EQ(tree->m_properties.back(), library);
}

// A right click beside the items shows the tree's own menu; its Copy bookmark saves the
// selected library's bookmark, which the menu offers again once another library is
// selected, and choosing it hands its link to the main window's opener, also while the
// main window has no library filter pane.
TEST_F(TreeViewHostTest, ABookmarkCopiedFromTheTreesMenuIsOpenedWhenChosenThereLater)
{
    // The main window's opener, as the program's start registers it, records the links.
    std::vector<CString> opened;
    const BookmarkLinkOpener kept = GetBookmarkLinkOpener();
    SetBookmarkLinkOpener(
        [&opened](const CString& link, const CString&)
        {
            opened.push_back(link);
            return TRUE;
        });
    QTemporaryDir bookmarks;
    ASSERT_TRUE(bookmarks.isValid());
    CVantrelPreferences::SetString("BookmarkAppData", CString(bookmarks.path()), TRUE);
    ReloadBookmarks(CString());

    const auto rightClick = [&](QPoint at, UINT command, PopupItemStates* states)
    {
        QCursor::setPos(Widget()->viewport()->mapToGlobal(at));
        ChooseFromPopupWhenShown(command, states);
        QTest::mouseClick(Widget()->viewport(), Qt::RightButton, {}, at);
        ASSERT_TRUE(PumpUntil([&] { return !m_tree->IsBusy(); }));
    };

    ASSERT_NE(SelectLibrary("Qpfrdata"), nullptr);
    PopupItemStates treeMenu;
    const QPoint below(10, Widget()->viewport()->height() - 5);
    ASSERT_EQ(Tree().HitTest(CPoint(below.x(), below.y())), nullptr) << "the point lies beside the items";
    rightClick(below, ID_TREE_COPY_BOOKMARK, &treeMenu);
    EXPECT_EQ(treeMenu.texts[ID_TREE_COPY_BOOKMARK], "Copy &bookmark");
    EXPECT_TRUE(treeMenu.enabled[ID_TREE_COPY_BOOKMARK]);
    ASSERT_EQ(g_vecBookmarks.size(), 1u) << "the bookmark file was written";
    EXPECT_NE(g_vecBookmarks[0].m_strLink.Find("lib=QPFRDATA"), -1) << g_vecBookmarks[0].m_strLink.GetString();

    // Another library selected by a click: the tree's menu offers the bookmarks of its kind,
    // and the chosen one reaches the main window's opener.
    const HTREEITEM mixed = Child(Libraries(), "Mixedlib");
    ASSERT_NE(mixed, nullptr);
    CRect label;
    ASSERT_TRUE(Tree().GetItemRect(mixed, label, TRUE));
    QTest::mouseClick(Widget()->viewport(), Qt::LeftButton, {}, Viewport(label.CenterPoint()));
    ASSERT_TRUE(PumpUntil([&] { return !m_tree->IsBusy() && Tree().GetSelectedItem() == mixed; }));
    PopupItemStates offered;
    rightClick(below, ID_BOOKMARK_FIRST, &offered);
    EXPECT_TRUE(offered.enabled[ID_BOOKMARK_FIRST]) << "the menu offers the bookmark";
    EXPECT_TRUE(PumpUntil([&] { return !opened.empty(); }));
    EXPECT_EQ(opened, std::vector<CString>{g_vecBookmarks[0].m_strLink}) << "no filter pane exists here";

    SetBookmarkLinkOpener(kept);
    CVantrelPreferences::SetString("BookmarkAppData", "", TRUE);
    ReloadBookmarks(CString());
}

// A folder with an icon of its own shows that icon, which follows the table's in the
// tree's image list.
TEST_F(TreeViewHostTest, AFolderWithItsOwnIconShowsItInTheTree)
{
    auto* tasks = AddUnderLibraries([](CFolder* parent) { return new CFolderScheduling(parent); });
    ASSERT_NE(tasks, nullptr);
    int image = -1, selected = -1;
    ASSERT_TRUE(Tree().GetItemImage(tasks->GetTreeItem(), image, selected));
    const std::vector<int>& own = CFolderIconTable::GetOwnFolderIcons();
    const auto at = std::find(own.begin(), own.end(), static_cast<int>(IDI_FOLDER_SCHEDULED));
    ASSERT_NE(at, own.end());
    EXPECT_EQ(image, static_cast<int>(CFolderIconTable::GetFolderIconTable().size() + (at - own.begin())));
    EXPECT_LT(image, Tree().GetImageList(TVSIL_NORMAL)->GetImageCount());
    EXPECT_EQ(tasks->GetListImage(), image) << "the lists and dialogs show the same image";
}

// A folder opened by a click warns when the window's system connects with another CCSID
// than 37, and says nothing with 37.
TEST_F(TreeViewHostTest, OpeningAFolderWarnsOfAConnectionCCSIDOtherThan37)
{
    ASSERT_TRUE(m_frame->SelectFirstTreeItem());
    const int kept = m_window->GetCCSID(kSystem);
    struct Case
    {
        int ccsid;
        const char* library;
        bool warns;
    };
    const Case cases[] = {{500, "Qpfrdata", true}, {37, "Mixedlib", false}};
    for (const Case& c : cases)
    {
        m_window->SetCCSID(kSystem, c.ccsid);
        const HTREEITEM item = Child(Libraries(), c.library);
        ASSERT_NE(item, nullptr) << c.library;
        CRect label;
        ASSERT_TRUE(Tree().GetItemRect(item, label, TRUE));
        const size_t before = m_window->GetMessageBarTexts().size();
        QTest::mouseClick(Widget()->viewport(), Qt::LeftButton, {}, Viewport(label.CenterPoint()));
        ASSERT_TRUE(
            PumpUntil([&] { return !m_tree->IsBusy() && m_list->m_shown.back() == m_tree->GetFolderFromItem(item); }));
        const std::vector<CString> shown = m_window->GetMessageBarTexts();
        const CString warning = CString("Connections to system ") + kSystem + " are using CCSID " +
                                CString::Formatted("%d", c.ccsid) +
                                ".  Connect with a user profile using CCSID 37 to avoid issues.";
        const bool said = std::find(shown.begin() + static_cast<std::ptrdiff_t>(std::min(before, shown.size())),
                                    shown.end(), warning) != shown.end();
        EXPECT_EQ(said, c.warns) << c.ccsid;
    }
    m_window->SetCCSID(kSystem, kept);
}
