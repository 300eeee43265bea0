// The library filter pane on the real main window and the demo host, by real events only:
// it docks at start, a library bookmark copied from the tree's menu and later picked from
// a bookmarks menu opens that library's folder, a collection's bookmark opened from the
// bookmarks manager selects that collection, and a library typed into the pane with Enter
// lists only that library; a refused name leaves the folder as it was.
#include "ComponentWindowUserPath.h"

#include "Bookmarks.h"
#include "CComboBox.h"
#include "DockingPaneClasses.h"
#include "FindPaneLink.h"
#include "FolderCollection.h"
#include "FrameCommandHooks.h"
#include "ExplorerViewClasses.h"
#include "FolderMakers.h"
#include "InstallKnowledgeBase.h"
#include "JobWait.h"
#include "SingleValueQuery.h"
#include "LibraryFilters.h"
#include "Search.h"
#include "TreeCommandIds.h"
#include "SheetIds.h"
#include "UiIds.h"
#include "VantrelApp.h"
#include "VantrelLibFilterPane.h"
#include "VantrelListView.h"
#include "VantrelPreferences.h"
#include "ModalDialogRun.h"
#include "ListRowMouse.h"
#include "VantrelLibFilterBrowseDlg.h"
#include "VantrelRPC.h"
#include "VantrelRPCMgr.h"
#include "VantrelDataView.h"
#include "VantrelQueryDefinition.h"
#include "VantrelSQLChildWnd.h"
#include "VantrelSplitterChildWnd.h"
#include "Util.h"
#include "CodeLookups.h"
#include "VantrelTreeView.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QMimeData>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTreeWidget>
#include <QtWidgets/QTreeWidgetItemIterator>

#include <algorithm>
#include <set>

namespace
{
constexpr int kJobWaitComponent = 1;
constexpr int kLibrariesBox = 1207;

class LibFilterPaneUserPathTest : public ComponentWindowUserPath<CVantrelTreeView, CVantrelListView>
{
protected:
    LibFilterPaneUserPathTest() : ComponentWindowUserPath(kJobWaitComponent) {}
    static void SetUpTestSuite() { StartDemoHost(); }
    void SetUp() override
    {
        // As the program's start: the pane class is there before the main window docks it.
        InstallSearch();
        ComponentWindowUserPath::SetUp();
        InstallJobWait();
        // Wide enough that the pane's rows need not wrap and the component window's tree
        // shows below it.
        m_window->GetWidget()->resize(1280, 1000);
        ASSERT_TRUE(m_bookmarks.isValid());
        CVantrelPreferences::SetString("BookmarkAppData", CString(m_bookmarks.path()), TRUE);
        ReloadBookmarks(CString());
        QFile::remove(GetLibraryFilterPath("VK").Q());
        App()->m_pMainWnd = m_window.get();
        m_keptOpener = GetBookmarkLinkOpener();
        SetBookmarkLinkOpener([](const CString& link, const CString& text)
                              { return App()->OpenBookmarkLink(link, text); });
    }
    void TearDown() override
    {
        SetBookmarkLinkOpener(m_keptOpener);
        App()->m_pMainWnd = nullptr;
        ComponentWindowUserPath::TearDown();
        RegisterDockingPaneClass("CVantrelLibFilterPane", nullptr);
        RegisterDockingPaneClass("CVantrelFindPane", nullptr);
        SetFindPaneSource(nullptr);
        CVantrelPreferences::SetString("BookmarkAppData", "", TRUE);
        // The next run's pane starts with the default component, the bookmark folders unfiltered.
        CVantrelPreferences::SetString("CVantrelLibFilterPane_m_strComponent", "Vorsker (VK)", TRUE);
        CVantrelPreferences::SetString("CFolderBookmarks_Filter", "", TRUE);
        CVantrelPreferences::SetString("CFolderReports_Filter", "", TRUE);
        CVantrelPreferences::SetString("RGReportDir", "", TRUE);
        ReloadBookmarks(CString());
        QFile::remove(GetLibraryFilterPath("VK").Q());
    }
    static CVantrelApp* App()
    {
        static CVantrelApp* const app = []
        {
            auto* made = new CVantrelApp;
            made->SetRegistryKey("KVD.Vantrel");
            return made;
        }();
        return app;
    }
    CVantrelLibFilterPane* Pane() { return dynamic_cast<CVantrelLibFilterPane*>(m_window->GetFilterPane()); }
    // The texts of the tree's children of the path, once it has some.
    QStringList Children(const std::vector<QString>& path)
    {
        QStringList names;
        if (QTreeWidgetItem* parent = Find(path))
            for (int i = 0; i < parent->childCount(); ++i)
                names << parent->child(i)->text(0);
        return names;
    }
    QString Selected()
    {
        QTreeWidgetItem* item = TreeWidget()->currentItem();
        return item ? item->text(0) : QString();
    }
    // A right click on the tree just below its last item, the command chosen from its menu.
    void ChooseBesideTheItems(UINT command)
    {
        int bottom = 0;
        for (QTreeWidgetItemIterator it(TreeWidget()); *it; ++it)
            bottom = std::max(bottom, TreeWidget()->visualItemRect(*it).bottom());
        const QPoint below(10, bottom + 8);
        ASSERT_EQ(TreeWidget()->itemAt(below), nullptr);
        ASSERT_TRUE(PumpUntil([&] { return !m_tree->IsBusy(); }, 30000));
        PopupItemStates states;
        ChooseFromPopupWhenShown(command, &states);
        RightClickThroughWindow(TreeWidget()->viewport(), below);
        ASSERT_TRUE(PumpUntil([&] { return !states.enabled.empty(); }, 60000));
        EXPECT_TRUE(states.enabled[command]) << command;
    }
    // The libraries box's edit, emptied by a select-all, the text typed and Enter pressed.
    void TypeLibraries(const QString& text)
    {
        CComboBox* box = Pane()->GetComboBox(kLibrariesBox);
        ASSERT_NE(box, nullptr);
        auto* combo = qobject_cast<QComboBox*>(box->GetWidget());
        ASSERT_NE(combo, nullptr);
        QLineEdit* edit = combo->lineEdit();
        ASSERT_NE(edit, nullptr) << "the libraries box is typed into";
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    // The component window launched, its root and "Libraries" opened: the demo's job-wait
    // libraries as the tree lists them unfiltered.
    QStringList LaunchAndOpenLibraries(QString& root)
    {
        LaunchComponentWindow();
        if (HasFatalFailure())
            return {};
        root = TreeWidget()->topLevelItem(0)->text(0);
        Open({root});
        if (HasFatalFailure())
            return {};
        Open({root, "Libraries"});
        QStringList names;
        EXPECT_TRUE(PumpUntil(
            [&]
            {
                names = Children({root, "Libraries"});
                return names.size() > 1 && !m_tree->IsBusy();
            },
            30000))
            << names.join(",").toStdString();
        return names;
    }

    // The library's bookmark copied from the tree's menu beside the items, while it is
    // selected; its link.
    CString BookmarkTheLibrary(const QString& root, const QString& library)
    {
        Open({root, "Libraries", library});
        if (HasFatalFailure())
            return {};
        ChooseBesideTheItems(ID_TREE_COPY_BOOKMARK);
        if (HasFatalFailure())
            return {};
        EXPECT_TRUE(PumpUntil([] { return g_vecBookmarks.size() == 1; }, 10000)) << "the bookmark file is written";
        return g_vecBookmarks.empty() ? CString() : g_vecBookmarks[0].m_strLink;
    }
    QWidget* Control(int id)
    {
        CWnd* control = Pane()->GetDlgItem(id);
        return control ? control->GetWidget() : nullptr;
    }
    void Click(int id)
    {
        QWidget* button = Control(id);
        ASSERT_NE(button, nullptr) << id;
        ASSERT_TRUE(button->isVisible()) << id;
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    }
    // A click opens the combo box's list; the arrow keys move to the entry and Enter takes it.
    // Search clicked: the component window of that type it opens (null when none came).
    CVantrelSplitterChildWnd* SearchOpens(int componentType)
    {
        Click(7058);
        CVantrelMDIChildWndEx* frame = nullptr;
        EXPECT_TRUE(PumpUntil([&] { return (frame = m_window->FindComponentView(kSystem, componentType)) != nullptr; },
                              15000))
            << Logged().right(1500).toStdString();
        return dynamic_cast<CVantrelSplitterChildWnd*>(frame);
    }
    void ChooseEntry(QComboBox* combo, const QString& text)
    {
        const int index = combo->findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        QTest::mouseClick(combo, Qt::LeftButton, Qt::NoModifier, combo->rect().center());
        QAbstractItemView* list = combo->view();
        ASSERT_TRUE(PumpUntil([&] { return list->isVisible(); }, 5000)) << "the list opens";
        for (int moves = 0; list->currentIndex().row() != index && moves < combo->count(); ++moves)
            QTest::keyClick(list, list->currentIndex().row() < index ? Qt::Key_Down : Qt::Key_Up);
        ASSERT_EQ(list->currentIndex().row(), index);
        QTest::keyClick(list, Qt::Key_Return);
        ASSERT_TRUE(PumpUntil([&] { return !list->isVisible(); }, 5000)) << "the list closes";
    }
    // Why the pane's shown controls do not all lie inside it, or overlap, or why the pane
    // is not inside the main window; empty when every shown control is reachable.
    QString LayoutFault()
    {
        static const int kControls[] = {3823, 1295, 1254, 3890, 1208, 2402, 7058, 5,    3426, 1207, 1300, 1648, 7061,
                                        1700, 3429, 4022, 4023, 3341, 4073, 7137, 4229, 1190, 7412, 7138, 4230, 1131};
        QWidget* pane = Pane()->GetWidget();
        QWidget* main = m_window->GetWidget();
        const QRect paneInMain(pane->mapTo(main, QPoint(0, 0)), pane->size());
        if (!pane->isVisible() || !main->rect().contains(paneInMain))
            return "the pane lies outside the main window";
        std::vector<std::pair<int, QRect>> shown;
        for (int id : kControls)
        {
            QWidget* control = Control(id);
            if (!control || !control->isVisible())
                continue;
            const QRect rect(control->mapTo(pane, QPoint(0, 0)), control->size());
            if (!pane->rect().contains(rect))
                return QString("control %1 lies outside the pane").arg(id);
            for (const auto& [other, otherRect] : shown)
                if (rect.intersects(otherRect))
                    return QString("controls %1 and %2 overlap").arg(other).arg(id);
            shown.emplace_back(id, rect);
        }
        return shown.empty() ? "no control shows" : QString();
    }
    // The lines of the pane's shown controls: tops less than half a line apart (a label
    // sits a little lower than its field) are one line.
    int ShownLines()
    {
        std::set<int> tops;
        for (QWidget* child : Pane()->GetWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (child->isVisible() && child->height() > 0)
                tops.insert(child->y());
        int lines = 0;
        int lineTop = -1000;
        for (int top : tops)
            if (top - lineTop >= 12)
                ++lines, lineTop = top;
        return lines;
    }
    // The main window resized as a user drags it, and the pane's layout settled.
    void ResizeMainWindow(int width, int height)
    {
        QWidget* main = m_window->GetWidget();
        main->resize(width, height);
        ASSERT_TRUE(PumpUntil([&] { return main->size() == QSize(width, height); }, 5000));
        QString fault;
        EXPECT_TRUE(PumpUntil([&] { return (fault = LayoutFault()).isEmpty(); }, 10000))
            << width << " x " << height << ": " << fault.toStdString();
    }
    // A left click on the tree item's text as a user's, through the main window: whatever
    // lies at that point of the screen takes it.
    void ClickTreeItemThroughWindow(const QString& text, HTREEITEM parent = TVI_ROOT)
    {
        CTreeCtrl& tree = m_tree->GetTreeCtrl();
        HTREEITEM item = parent == TVI_ROOT ? tree.GetRootItem() : tree.GetChildItem(parent);
        while (item && !tree.GetItemText(item).Q().startsWith(text, Qt::CaseInsensitive))
            item = tree.GetNextSiblingItem(item);
        ASSERT_NE(item, nullptr) << text.toStdString();
        CRect line;
        ASSERT_TRUE(tree.GetItemRect(item, &line, TRUE));
        QWidget* widget = tree.GetWidget();
        QWidget* top = widget->window();
        const QPoint center = QRect(line.left, line.top, line.Width(), line.Height()).center();
        QTest::mouseClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier, widget->mapTo(top, center));
    }
    bool BarShows(const CString& text)
    {
        for (const CString& shown : m_window->GetMessageBarTexts())
            if (shown.Find(text) == 0)
                return true;
        return false;
    }

    // A point of the pane that no control covers, towards its lower right; null when none.
    QPoint BesideTheControls()
    {
        QWidget* pane = Pane()->GetWidget();
        for (int x = pane->width() - 8; x > pane->width() / 2; x -= 8)
            for (int y = pane->height() - 6; y > 30; y -= 6)
                if (!pane->childAt(x, y))
                    return QPoint(x, y);
        return QPoint();
    }
    // The library's description as the host's catalogue gives it.
    CString LibraryText(const QString& library)
    {
        LookupRows rows;
        if (!RunLookupQueryOnDataManager(kSystem,
                                         "SELECT TEXT_DESCRIPTION FROM TABLE(QSYS2.LIBRARY_INFO('" + CString(library) +
                                             "')) X",
                                         {}, 10, m_window.get(), rows) ||
            rows.rows.size() != 1)
            return "(not read)";
        return CString(rows.Value(0, "TEXT_DESCRIPTION")).Trim();
    }
    int TimesShown(const CString& text)
    {
        const std::vector<CString> texts = m_window->GetMessageBarTexts();
        return static_cast<int>(
            std::count_if(texts.begin(), texts.end(), [&](const CString& shown) { return shown.Find(text) == 0; }));
    }

    QTemporaryDir m_bookmarks;
    BookmarkLinkOpener m_keptOpener;
};
} // namespace

TEST_F(LibFilterPaneUserPathTest, AtStartTheFilterPaneDocksWithTheSystemsComponentsAndAllLibraries)
{
    CVantrelLibFilterPane* pane = Pane();
    ASSERT_NE(pane, nullptr) << "the main window made its filter pane";
    ASSERT_TRUE(PumpUntil([&] { return pane->IsInitComplete() != FALSE; }, 15000));
    EXPECT_TRUE(pane->IsPaneShown());
    CString caption;
    pane->GetWindowText(caption);
    EXPECT_EQ(caption, "Filter");
    CComboBox* systems = pane->GetComboBox(1295);
    ASSERT_NE(systems, nullptr);
    EXPECT_GE(systems->FindStringExact(-1, kSystem), 0) << "the configured host is offered";
    CComboBox* components = pane->GetComboBox(1208);
    ASSERT_NE(components, nullptr);
    CString first;
    components->GetLBText(0, first);
    EXPECT_EQ(first, "Vorsker (VK)");
    EXPECT_LT(components->FindStringExact(-1, "Vantrel Requests (RQ)"), 0) << "not the internal requests host";
    CComboBox* libraries = pane->GetComboBox(kLibrariesBox);
    ASSERT_NE(libraries, nullptr);
    EXPECT_EQ(libraries->GetCount(), 1) << "no history yet: only *ALL";
    CString shown;
    libraries->GetWindowText(shown);
    EXPECT_EQ(shown, "*ALL");
    EXPECT_TRUE(pane->GetDlgItem(7058)->IsWindowEnabled()) << "Search";
    EXPECT_TRUE(pane->GetDlgItem(1300)->IsWindowEnabled()) << "Browse";
    EXPECT_TRUE(pane->GetDlgItem(5)->IsWindowEnabled()) << "Open as SQL";

    // Without message bars the first row sits where the message line's row would be.
    ASSERT_EQ(CVantrelPreferences::GetInt("PaneMsgBar", 0), 0);
    CRect line;
    CRect firstRow;
    pane->GetDlgItem(1491)->GetWindowRect(&line);
    systems->GetWindowRect(&firstRow);
    EXPECT_LT(firstRow.top, line.bottom) << "the system box starts over the message line's row";
}

TEST_F(LibFilterPaneUserPathTest, AtTheFirstWindowSizeEveryControlShowsInsideThePaneAndTheRowsJoinWhenWider)
{
    CVantrelLibFilterPane* pane = Pane();
    ASSERT_NE(pane, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return pane->IsInitComplete() != FALSE; }, 15000));
    ResizeMainWindow(800, 600);
    if (HasFatalFailure())
        return;
    for (int id : {5, 1700, 7061, 4230, 1300})
    {
        ASSERT_NE(Control(id), nullptr) << id;
        EXPECT_TRUE(Control(id)->isVisible()) << id << " shows for Vorsker";
    }
    const int narrowLines = ShownLines();
    const int narrowHeight = pane->GetWidget()->height();
    EXPECT_GT(narrowLines, 3) << "the three rows wrap at 800 pixels";

    ResizeMainWindow(1500, 800);
    if (HasFatalFailure())
        return;
    EXPECT_TRUE(PumpUntil([&] { return ShownLines() == 3; }, 10000)) << "the rows join again: " << ShownLines();
    EXPECT_TRUE(PumpUntil([&] { return pane->GetWidget()->height() < narrowHeight; }, 10000))
        << "the pane gives back the height of its wrapped lines";

    // Another component shows other controls in the same places: they wrap too.
    ResizeMainWindow(800, 600);
    if (HasFatalFailure())
        return;
    auto* components = qobject_cast<QComboBox*>(Control(1208));
    ASSERT_NE(components, nullptr);
    ChooseEntry(components, "Bookmarks Manager (BM)");
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(PumpUntil([&] { return Control(1131)->isVisible() && Control(7412)->isVisible(); }, 10000));
    QString fault;
    EXPECT_TRUE(PumpUntil([&] { return (fault = LayoutFault()).isEmpty(); }, 10000)) << fault.toStdString();
}

TEST_F(LibFilterPaneUserPathTest, InTheFirstWindowSizeTheTreeKeepsItsShareAndAClickedFolderKeepsTheKeys)
{
    ASSERT_TRUE(PumpUntil([&] { return Pane()->IsInitComplete() != FALSE; }, 15000));
    // The wrapped pane leaves the explorer less than 300 pixels of height.
    ResizeMainWindow(800, 600);
    if (HasFatalFailure())
        return;
    LaunchComponentWindow(
        [&]
        {
            CRect client;
            m_frame->GetClientRect(&client);
            EXPECT_GE(m_tree->GetWidget()->width(), client.Width() / 5 - 10)
                << "the tree's share of the window's " << client.Width() << " pixels";
            // The root and then its libraries folder clicked and opened by keys, as a user does,
            // while the filter pane follows each selected folder.
            ASSERT_TRUE(PumpUntil([&] { return TreeWidget()->topLevelItemCount() > 0 && !m_tree->IsBusy(); }, 30000));
            const QString root = TreeWidget()->topLevelItem(0)->text(0);
            ClickTreeItemThroughWindow(root);
            if (HasFatalFailure())
                return;
            ASSERT_TRUE(PumpUntil([&] { return Selected() == root && QApplication::focusWidget(); }, 10000));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
            ASSERT_TRUE(PumpUntil([&] { return Find({root, "Libraries"}) != nullptr; }, 30000));
            ClickTreeItemThroughWindow("Libraries", m_tree->GetTreeCtrl().GetRootItem());
            if (HasFatalFailure())
                return;
            EXPECT_TRUE(PumpUntil([&] { return Selected() == "Libraries"; }, 10000)) << Selected().toStdString();
            QWidget* focus = QApplication::focusWidget();
            EXPECT_EQ(focus, TreeWidget()) << "the keys go to " << (focus ? focus->metaObject()->className() : "none");
        });
}

TEST_F(LibFilterPaneUserPathTest, ALibraryBookmarkFromTheTreesMenuPickedLaterOpensThatLibrarysFolder)
{
    QString root;
    const QStringList libraries = LaunchAndOpenLibraries(root);
    if (HasFatalFailure())
        return;
    ASSERT_GT(libraries.size(), 1);
    // The last library: a refresh that ignored the bookmark's library would open the first.
    const QString wanted = libraries.back();
    const CString link = BookmarkTheLibrary(root, wanted);
    if (HasFatalFailure())
        return;
    EXPECT_GE(link.Find("type=CFolderLib,"), 0) << link.GetString();

    // Later, from the first library: its menu offers the library bookmarks and picking this
    // one opens the bookmarked library.
    Open({root, "Libraries", libraries.front()});
    if (HasFatalFailure())
        return;
    ASSERT_NE(Selected(), wanted);
    PopupItemStates menu;
    ChooseFromPopupWhenShown(ID_BOOKMARK_FIRST, &menu);
    RightClickTreeItem({root, "Libraries", libraries.front()});
    ASSERT_TRUE(PumpUntil([&] { return !menu.enabled.empty(); }, 15000)) << "the library's menu shows";
    EXPECT_TRUE(menu.enabled[ID_BOOKMARK_FIRST]) << "the library's menu offers the bookmark";
    EXPECT_TRUE(PumpUntil([&] { return Selected() == wanted && !m_tree->IsBusy(); }, 30000))
        << "selected: " << Selected().toStdString() << "\n"
        << Logged().right(2000).toStdString();
    EXPECT_EQ(Children({root, "Libraries"}), QStringList{wanted}) << "the libraries folder lists that library";
    EXPECT_EQ(m_window->FindComponentView(kSystem, kJobWaitComponent), m_frame) << "in the same window";
    for (const CString& text : m_window->GetMessageBarTexts())
        EXPECT_NE(text, "Bookmark failed to open");
    CComboBox* box = Pane()->GetComboBox(kLibrariesBox);
    CString shown;
    box->GetWindowText(shown);
    EXPECT_EQ(shown.Q(), wanted.section(' ', 0, 0).toUpper()) << "the pane shows the bookmark's library";
}

TEST_F(LibFilterPaneUserPathTest, ALibraryTypedWithEnterListsOnlyItAndARefusedNameChangesNothing)
{
    QString root;
    const QStringList libraries = LaunchAndOpenLibraries(root);
    if (HasFatalFailure())
        return;
    ASSERT_GT(libraries.size(), 1);
    const QString wanted = libraries.back().section(' ', 0, 0);

    TypeLibraries(wanted.toLower());
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            const QStringList names = Children({root, "Libraries"});
            return names.size() == 1 && names.front().startsWith(wanted) && !m_tree->IsBusy();
        },
        30000))
        << Children({root, "Libraries"}).join(",").toStdString() << "\n"
        << Logged().right(2000).toStdString();
    EXPECT_TRUE(Selected().startsWith(wanted)) << Selected().toStdString();
    CString saved;
    QFile history(GetLibraryFilterPath("VK").Q());
    ASSERT_TRUE(history.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(history.readAll()).startsWith("1" + wanted.toUpper() + "\n"))
        << "the search keeps the filter first in the history";

    TypeLibraries("1BAD");
    EXPECT_TRUE(PumpUntil(
        [&]
        {
            for (const CString& text : m_window->GetMessageBarTexts())
                if (text.Find("Libraries value contains an invalid name.") == 0)
                    return true;
            return false;
        },
        10000));
    EXPECT_EQ(Children({root, "Libraries"}).size(), 1) << "the folder stays as the last search left it";
    QFile again(GetLibraryFilterPath("VK").Q());
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(again.readAll()).startsWith("1" + wanted.toUpper() + "\n"))
        << "a refused name saves nothing";
}

// The component "Bookmarks Manager", chosen from the component box: after Reset the window
// box names the saved bookmark and the link box shows its link; Open opens it. A link
// without the program's scheme is refused, and the filter typed with Enter is what the
// bookmark folders filter by, trimmed and upper-cased, and what its window lists.
TEST_F(LibFilterPaneUserPathTest, TheBookmarksManagerOpensTheShownBookmarkAndRefusesALinkWithoutTheScheme)
{
    QString root;
    const QStringList libraries = LaunchAndOpenLibraries(root);
    if (HasFatalFailure())
        return;
    ASSERT_GT(libraries.size(), 1);
    const QString wanted = libraries.back();
    const CString link = BookmarkTheLibrary(root, wanted);
    if (HasFatalFailure())
        return;
    Open({root, "Libraries", libraries.front()});
    if (HasFatalFailure())
        return;
    ASSERT_NE(Selected(), wanted);

    ASSERT_TRUE(PumpUntil([&] { return Pane()->IsInitComplete() != FALSE; }, 15000));
    auto* components = qobject_cast<QComboBox*>(Control(1208));
    ASSERT_NE(components, nullptr);
    ChooseEntry(components, "Bookmarks Manager (BM)");
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(PumpUntil([&] { return Control(1131) && Control(1131)->isVisible(); }, 10000))
        << "the bookmark controls show for the bookmarks manager";
    EXPECT_EQ(components->currentText(), "Bookmarks Manager (BM)");
    // Reset reads the bookmark folder again.
    Click(2402);
    auto* window = qobject_cast<QComboBox*>(Control(1254));
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return window->count() == 1 && !Pane()->IsBusy(); }, 10000)) << window->count();
    EXPECT_EQ(window->currentText(), g_vecBookmarks[0].m_strName.Q());
    auto* linkEdit = qobject_cast<QLineEdit*>(Control(7412));
    ASSERT_NE(linkEdit, nullptr);
    EXPECT_EQ(linkEdit->text(), link.Q());

    // The link with its scheme in capitals: refused, nothing opens.
    const QString front = Selected();
    linkEdit->setFocus();
    QTest::keyClick(linkEdit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(linkEdit, "VANTREL" + link.Q().mid(7));
    Click(1131);
    EXPECT_TRUE(PumpUntil([&] { return BarShows("Bookmark invalid.  It must begin with vantrel://"); }, 10000));
    EXPECT_EQ(Selected(), front);
    EXPECT_GT(Children({root, "Libraries"}).size(), 1) << "the libraries folder is not refreshed";

    // The link typed behind blanks opens the bookmarked library.
    QTest::keyClick(linkEdit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(linkEdit, "  " + link.Q());
    Click(1131);
    EXPECT_TRUE(PumpUntil([&] { return Selected() == wanted && !m_tree->IsBusy(); }, 30000))
        << "selected: " << Selected().toStdString() << "\n"
        << Logged().right(2000).toStdString();
    EXPECT_FALSE(BarShows("Bookmark failed to open"));

    // The filter box of the bookmarks manager: what the bookmark folders list by. The
    // opened library bookmark made the pane's component the library's.
    ChooseEntry(components, "Bookmarks Manager (BM)");
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(PumpUntil([&] { return Control(1131)->isVisible(); }, 10000));
    TypeLibraries("  my jobs ");
    EXPECT_TRUE(PumpUntil([] { return CVantrelPreferences::GetString("CFolderBookmarks_Filter", "") == "MY JOBS"; },
                          10000))
        << CVantrelPreferences::GetString("CFolderBookmarks_Filter", "").GetString() << " / "
        << Pane()->m_strLastError.GetString();
    // The search opened the manager's own window with its root selected, whose groups list
    // by the filter and carry it.
    auto* manager = dynamic_cast<CVantrelSplitterChildWnd*>(m_window->FindComponentView(kSystem, 21));
    ASSERT_NE(manager, nullptr);
    auto* tree = dynamic_cast<CVantrelTreeView*>(manager->GetLeftPane());
    auto* list = dynamic_cast<CVantrelListView*>(manager->GetRightPane());
    ASSERT_TRUE(tree && list);
    const auto listed = [&]
    {
        QStringList names;
        if (tree->IsBusy() || list->IsListBusy())
            return QStringList{"busy"};
        for (CFolder* row : list->GetFolderArray())
            if (CFolder::IsValidFolder(row))
                names << CString(row->GetValue(0)).Trim().Q();
        return names;
    };
    const auto rootSelected = [&]
    { return tree->GetSelectedFolder() && tree->GetSelectedFolder() == tree->GetRootFolder(); };
    const auto filtered = [&](const QStringList& names)
    { return !names.isEmpty() && names != QStringList{"busy"} && names.filter(": MY JOBS").size() == names.size(); };
    EXPECT_TRUE(PumpUntil([&] { return rootSelected() && filtered(listed()); }, 30000))
        << listed().join("|").toStdString();
    TypeLibraries("*all");
    EXPECT_TRUE(PumpUntil([] { return CVantrelPreferences::GetString("CFolderBookmarks_Filter", "").IsEmpty(); },
                          10000))
        << "*ALL filters nothing";
    EXPECT_TRUE(PumpUntil(
        [&]
        {
            const QStringList names = listed();
            return rootSelected() && !names.isEmpty() && names != QStringList{"busy"} &&
                   names.filter("MY JOBS").isEmpty();
        },
        30000))
        << listed().join("|").toStdString();
    EXPECT_EQ(m_window->FindComponentView(kSystem, 21), manager) << "the same window";
}

// Copy bookmark from the tree's own menu on the window's caption bar: with the focus in the
// filter pane (the frame's first pane) the pane's bookmark is saved, with the focus in the
// tree the selected folder's.
TEST_F(LibFilterPaneUserPathTest, CopyBookmarkWithTheFocusInThePaneIsThePanesNotTheTreesFolders)
{
    constexpr UINT kTabsStandard = 36969;
    m_window->SendMessage(WM_COMMAND, kTabsStandard, 0);
    QString root;
    LaunchAndOpenLibraries(root);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(PumpUntil([&] { return Pane()->IsInitComplete() != FALSE; }, 15000));
    QWidget* caption = m_frame->m_wndCaptionBar.GetWidget();
    ASSERT_NE(caption, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return caption->isVisible() && caption->width() > 100; }))
        << "the window keeps its caption bar with the standard tab style";
    const auto copyFromCaption = [&]
    {
        PopupItemStates states;
        ChooseFromNextPopup(ID_TREE_COPY_BOOKMARK, &states);
        RightClickThroughWindow(caption, QPoint(caption->width() / 3, caption->height() / 2));
        ASSERT_TRUE(PumpUntil([&] { return states.enabled.count(ID_TREE_COPY_BOOKMARK) > 0; }, 60000))
            << "the caption's right click shows the tree's menu";
        EXPECT_TRUE(states.enabled[ID_TREE_COPY_BOOKMARK]);
    };

    auto* combo = qobject_cast<QComboBox*>(Pane()->GetComboBox(kLibrariesBox)->GetWidget());
    ASSERT_TRUE(combo && combo->lineEdit());
    QTest::mouseClick(combo->lineEdit(), Qt::LeftButton, Qt::NoModifier, combo->lineEdit()->rect().center());
    ASSERT_TRUE(PumpUntil([&] { return combo->lineEdit()->hasFocus(); }, 5000))
        << "the click puts the focus in the pane";
    copyFromCaption();
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(PumpUntil([] { return g_vecBookmarks.size() == 1; }, 10000)) << "the pane's bookmark is written";
    EXPECT_EQ(g_vecBookmarks[0].m_strLink.Find("vantrel:///viewinfo1[type=CVantrelLibFilterPane,"), 0)
        << "the pane's, not the tree folder's: " << g_vecBookmarks[0].m_strLink.GetString();

    // The focus in the tree: the same item saves the selected folder's bookmark. The offscreen
    // platform leaves no window active after a menu; a window manager activates it on the click.
    QWidget* main = m_window->GetWidget();
    main->activateWindow();
    ASSERT_TRUE(PumpUntil([&] { return main->isActiveWindow(); }, 5000));
    ClickTreeItemThroughWindow(root);
    ASSERT_TRUE(PumpUntil([&] { return m_tree->GetTreeCtrl().GetWidget()->hasFocus() && !m_tree->IsBusy(); }, 10000));
    copyFromCaption();
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(PumpUntil([] { return g_vecBookmarks.size() == 2; }, 10000)) << "the tree's bookmark is written";
    EXPECT_EQ(std::count_if(g_vecBookmarks.begin(), g_vecBookmarks.end(),
                            [](const BookmarkEntry& entry)
                            { return entry.m_strLink.Find("vantrel:///viewinfo1[type=CFolderVorsker,") == 0; }),
              1);
}

// A collection's bookmark copied from the tree's menu and picked later from another
// library's menu selects that collection in its library, and the pane shows its own filter
// again: a collection's values are the bookmark's alone.
TEST_F(LibFilterPaneUserPathTest, ACollectionBookmarkPickedLaterSelectsThatCollectionAndKeepsThePanesFilter)
{
    QString root;
    const QStringList libraries = LaunchAndOpenLibraries(root);
    if (HasFatalFailure())
        return;
    // The demo's job-wait collections library, its last collection.
    const auto named =
        std::find_if(libraries.begin(), libraries.end(),
                     [](const QString& name) { return name.startsWith("Vkdata1", Qt::CaseInsensitive); });
    ASSERT_NE(named, libraries.end()) << libraries.join(",").toStdString();
    const QString library = *named;
    Open({root, "Libraries", library});
    if (HasFatalFailure())
        return;
    QStringList children;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            children = Children({root, "Libraries", library});
            return !m_tree->IsBusy() && !children.isEmpty() && !children.contains(QString());
        },
        30000));
    // Its first and last collections.
    QStringList collections;
    for (const QString& child : children)
    {
        Open({root, "Libraries", library, child}, false);
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(PumpUntil([&] { return !m_tree->IsBusy(); }, 30000));
        if (dynamic_cast<CFolderCollection*>(m_tree->GetSelectedFolder()))
            collections << child;
    }
    ASSERT_GT(collections.size(), 1) << children.join(",").toStdString();
    const QString collection = collections.back();
    Open({root, "Libraries", library, collection}, false);
    if (HasFatalFailure())
        return;
    // The window made tall enough for the space below the tree's items to be in sight.
    TreeWidget()->window()->resize(TreeWidget()->window()->width(), 1600);
    ChooseBesideTheItems(ID_TREE_COPY_BOOKMARK);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(PumpUntil([] { return g_vecBookmarks.size() == 1; }, 10000)) << "the bookmark file is written";
    const CString link = g_vecBookmarks[0].m_strLink;
    EXPECT_GE(link.Find("col="), 0) << link.GetString();

    // Later, from the library's first collection: the bookmarks manager in the pane shows
    // the bookmark after Reset, and Open opens it.
    Open({root, "Libraries", library, collections.front()}, false);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(PumpUntil([&] { return Pane()->IsInitComplete() != FALSE && !m_tree->IsBusy(); }, 15000));
    auto* components = qobject_cast<QComboBox*>(Control(1208));
    ASSERT_NE(components, nullptr);
    ChooseEntry(components, "Bookmarks Manager (BM)");
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(PumpUntil([&] { return Control(1131) && Control(1131)->isVisible(); }, 10000));
    Click(2402);
    auto* linkEdit = qobject_cast<QLineEdit*>(Control(7412));
    ASSERT_NE(linkEdit, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return linkEdit->text() == link.Q() && !Pane()->IsBusy(); }, 10000))
        << linkEdit->text().toStdString();
    Click(1131);
    ASSERT_TRUE(PumpUntil([&] { return Selected() == collection && !m_tree->IsBusy(); }, 30000))
        << "selected: " << Selected().toStdString() << "\n"
        << link.GetString() << "\n"
        << collections.join(",").toStdString() << "\n"
        << Logged().right(2000).toStdString();
    QTreeWidgetItem* item = TreeWidget()->currentItem();
    ASSERT_NE(item->parent(), nullptr);
    EXPECT_EQ(item->parent()->text(0), library) << "the collection of the bookmarked library";
    EXPECT_FALSE(BarShows("Bookmark failed to open"));
    EXPECT_EQ(m_window->FindComponentView(kSystem, kJobWaitComponent), m_frame) << "in the same window";
    CString shown;
    Pane()->GetComboBox(kLibrariesBox)->GetWindowText(shown);
    EXPECT_EQ(shown, "*ALL") << "the pane's own filter is back";
}

// "Reports (RS)" chosen in the pane and searched opens the saved-reports window over the
// reports directory's files; the filter typed with Enter lists only the report whose
// heading names that component, in the same window.
TEST_F(LibFilterPaneUserPathTest, SearchingTheReportsComponentOpensTheSavedReportsAndTheFilterNarrowsThem)
{
    QTemporaryDir reports;
    ASSERT_TRUE(reports.isValid());
    CVantrelPreferences::SetString("RGReportDir", CString(reports.path()), TRUE);
    CVantrelPreferences::SetString("CFolderReports_Filter", "", TRUE);
    const auto write = [&](const QString& name, const QByteArray& text)
    {
        QFile file(reports.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    };
    write("VantrelReport_A.html", "<html><H3>Job waits (QX) OTHERSYS, QXDISK (QXC1)<BR><B>1 Only</B>");
    write("VantrelReport_B.html", "<html><H3>Summary (VK) SIMHOST, VKDATA1 (Q001)<BR><B>1 Overview</B>");

    ASSERT_TRUE(PumpUntil([&] { return Pane()->IsInitComplete() != FALSE; }, 15000));
    auto* components = qobject_cast<QComboBox*>(Control(1208));
    ASSERT_NE(components, nullptr);
    ChooseEntry(components, "Reports (RS)");
    if (HasFatalFailure())
        return;
    auto* window = SearchOpens(23);
    ASSERT_NE(window, nullptr);
    auto* tree = dynamic_cast<CVantrelTreeView*>(window->GetLeftPane());
    ASSERT_NE(tree, nullptr);
    auto* widget = qobject_cast<QTreeWidget*>(tree->GetTreeCtrl().GetWidget());
    ASSERT_NE(widget, nullptr);
    const auto reportsShown = [&]
    {
        QStringList names;
        if (QTreeWidgetItem* root = widget->topLevelItem(0))
            for (int i = 0; i < root->childCount(); ++i)
                names << root->child(i)->text(0);
        return names;
    };
    EXPECT_TRUE(PumpUntil(
        [&]
        {
            return reportsShown() == QStringList{"VantrelReport_A.html", "VantrelReport_B.html"} && !tree->IsBusy();
        },
        15000))
        << reportsShown().join(",").toStdString();

    TypeLibraries(" vk");
    EXPECT_TRUE(PumpUntil([] { return CVantrelPreferences::GetString("CFolderReports_Filter", "") == "VK"; }, 10000));
    // A filtered report's name carries the filter.
    EXPECT_TRUE(
        PumpUntil([&] { return reportsShown() == QStringList{"VantrelReport_B.html: VK"} && !tree->IsBusy(); }, 15000))
        << reportsShown().join(",").toStdString();
    EXPECT_EQ(m_window->FindComponentView(kSystem, 23), window) << "the same window is refreshed";
}

// The pane's own context menu, from a right click on the pane beside its controls: Copy
// window puts the pane's text and HTML on the clipboard and leaves the thousands separators
// as they were, Copy screen its picture; a library bookmark of its bookmarks submenu opens
// through the filter pane.
TEST_F(LibFilterPaneUserPathTest, ThePanesContextMenuCopiesItsWindowAndItsBookmarksOpenThroughTheFilterPane)
{
    QString root;
    const QStringList libraries = LaunchAndOpenLibraries(root);
    if (HasFatalFailure())
        return;
    ASSERT_GT(libraries.size(), 1);
    ASSERT_TRUE(PumpUntil([&] { return Pane()->IsInitComplete() != FALSE && Pane()->IsPaneReady(); }, 15000));
    QWidget* pane = Pane()->GetWidget();
    const QPoint beside = BesideTheControls();
    ASSERT_FALSE(beside.isNull()) << "the pane has room beside its controls";
    const auto choose = [&](UINT command)
    {
        PopupItemStates states;
        ChooseFromPopupWhenShown(command, &states);
        RightClickThroughWindow(pane, beside);
        EXPECT_TRUE(PumpUntil([&] { return !states.enabled.empty(); }, 15000)) << "the pane's menu shows";
        EXPECT_TRUE(states.enabled[command]) << command;
    };

    CVantrelPreferences::SetInt("Thousands", 1, FALSE);
    QGuiApplication::clipboard()->clear();
    choose(ID_COPY_AS_HTML);
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    ASSERT_TRUE(PumpUntil([&] { return (copied = QGuiApplication::clipboard()->mimeData()) && copied->hasHtml(); },
                          10000));
    EXPECT_TRUE(copied->text().contains("Libraries:")) << copied->text().toStdString();
    EXPECT_TRUE(copied->html().contains("Libraries:"));
    EXPECT_EQ(CVantrelPreferences::GetInt("Thousands", 0), 1) << "restored after the copy";

    // Copy screen: the pane's picture.
    QGuiApplication::clipboard()->clear();
    choose(ID_COPY_SCREEN);
    EXPECT_TRUE(PumpUntil([] { return !QGuiApplication::clipboard()->image().isNull(); }, 10000));

    // The pane's bookmark of one library's filter; another library typed after it.
    const QString wanted = libraries.back().section(' ', 0, 0).toUpper();
    const QString other = libraries.front().section(' ', 0, 0).toUpper();
    ASSERT_NE(wanted, other);
    TypeLibraries(wanted);
    ASSERT_TRUE(PumpUntil([&] { return !Pane()->IsWorking() && !m_tree->IsBusy(); }, 30000));
    Pane()->SendMessage(WM_COMMAND, ID_COPY_BOOKMARK, 0);
    ASSERT_TRUE(PumpUntil([] { return g_vecBookmarks.size() == 1; }, 10000)) << "the pane's bookmark is written";
    TypeLibraries(other);
    ASSERT_TRUE(PumpUntil([&] { return !Pane()->IsWorking() && !m_tree->IsBusy(); }, 30000));

    choose(ID_BOOKMARK_FIRST);
    CComboBox* box = Pane()->GetComboBox(kLibrariesBox);
    CString shown;
    EXPECT_TRUE(PumpUntil(
        [&]
        {
            box->GetWindowText(shown);
            return shown.Q() == wanted && !Pane()->IsWorking();
        },
        30000))
        << "the pane shows the bookmark's library: " << shown.GetString();
    EXPECT_TRUE(PumpUntil([&] { return Children({root, "Libraries"}) == QStringList{libraries.back()}; }, 30000))
        << "the libraries folder lists the bookmark's library";
}

// The same text set twice in a row shows once in the main window's message bar; a click in
// the pane clears the line, and the text shows again.
TEST_F(LibFilterPaneUserPathTest, ARepeatedMessageShowsOnceUntilAClickInThePaneClearsIt)
{
    ASSERT_TRUE(PumpUntil([&] { return Pane() && Pane()->IsInitComplete() != FALSE; }, 15000));
    const CString text = "Library list refreshed";
    m_window->ClearMessageBarTexts();
    Pane()->SetError(text, 1, 0, 0, FALSE, FALSE);
    Pane()->SetError(text, 1, 0, 0, FALSE, FALSE);
    ASSERT_TRUE(PumpUntil([&] { return TimesShown(text) == 1; }, 10000));
    QCoreApplication::processEvents();
    EXPECT_EQ(TimesShown(text), 1) << "the same text again is not shown again";

    const QPoint beside = BesideTheControls();
    ASSERT_FALSE(beside.isNull());
    QWidget* top = m_window->GetWidget();
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier, Pane()->GetWidget()->mapTo(top, beside));
    Pane()->SetError(text, 1, 0, 0, FALSE, FALSE);
    EXPECT_TRUE(PumpUntil([&] { return TimesShown(text) == 2; }, 10000)) << "shown again after the click";
}

// Open as SQL lists, as a report of its own, exactly the rows of the library-list statement
// that the saved filter gives, run directly on the host, titled with the filter.
TEST_F(LibFilterPaneUserPathTest, OpenAsSQLListsTheRowsOfTheSavedFiltersLibraryStatement)
{
    QString root;
    const QStringList libraries = LaunchAndOpenLibraries(root);
    if (HasFatalFailure())
        return;
    ASSERT_GT(libraries.size(), 1);
    const QString wanted = libraries.back().section(' ', 0, 0).toUpper();
    TypeLibraries(wanted);
    ASSERT_TRUE(PumpUntil([&] { return !Pane()->IsWorking() && !m_tree->IsBusy(); }, 30000));

    Click(5);
    CVantrelSQLChildWnd* report = LoadedWindow(*m_window);
    ASSERT_NE(report, nullptr);
    CVantrelDataView* view = report->GetDataView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->GetDefinition()->m_strReportDesc, "Filter report Vorsker (VK)  " + CString(wanted));

    CUtil util(kSystem, kJobWaitComponent);
    const CString sql = util.GetCollectionLibrariesSQL(CString(), FALSE) + " order by LIB";
    EXPECT_EQ(view->GetDefinition()->m_strSQL, sql);
    LookupRows rows;
    ASSERT_TRUE(RunLookupQueryOnDataManager(kSystem, sql, {}, 1000, m_window.get(), rows));
    ASSERT_FALSE(rows.rows.empty());
    QStringList direct;
    for (size_t i = 0; i < rows.rows.size(); ++i)
        direct << CString(rows.Value(i, "LIB")).Trim().Q();
    QAbstractItemModel* model = Model(*view);
    QStringList shown;
    for (int row = 0; row < model->rowCount(); ++row)
        shown << model->data(model->index(row, 0), Qt::DisplayRole).toString().trimmed();
    EXPECT_EQ(shown, direct);
    EXPECT_TRUE(direct.contains(wanted)) << direct.join(',').toStdString();
}

// Browse lists the libraries of the pane's filter as the library-list statement gives them;
// five rows chosen with Ctrl and OK make the pane's filter of their names in list order, and
// Update changes the first library's description on the host, its apostrophe kept.
TEST_F(LibFilterPaneUserPathTest, BrowseListsTheFiltersLibrariesAndItsChoiceBecomesThePanesFilter)
{
    QString root;
    LaunchAndOpenLibraries(root);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(PumpUntil([&] { return Pane()->IsInitComplete() != FALSE; }, 15000));
    CUtil util(kSystem, kJobWaitComponent);
    LookupRows direct;
    ASSERT_TRUE(RunLookupQueryOnDataManager(kSystem, util.GetCollectionLibrariesSQL("*ALL", FALSE) + " order by LIB",
                                            {}, 1000, m_window.get(), direct));
    QStringList expected;
    for (size_t i = 0; i < direct.rows.size(); ++i)
        expected << CString(direct.Value(i, "LIB")).Trim().Q();
    ASSERT_GE(expected.size(), 2) << expected.join(',').toStdString();

    const auto listed = [](CVantrelLibFilterBrowseDlg& dialog)
    {
        QStringList names;
        for (int row = 0; row < dialog.m_list.GetItemCount(); ++row)
            names << GetListCellText(&dialog.m_list, row, 0).Trim().Q();
        return names;
    };
    const auto loaded = [&](CVantrelLibFilterBrowseDlg& dialog)
    { return !dialog.IsAwaitingRows() && dialog.m_list.GetItemCount() == static_cast<int>(expected.size()); };
    const CString description = "Vorsker's data";
    const CString original = LibraryText(expected[0]);
    QStringList shownFirst;
    QString updated;
    ASSERT_TRUE(AnswerModalDuring<CVantrelLibFilterBrowseDlg>(
        [&](CVantrelLibFilterBrowseDlg& dialog)
        {
            shownFirst = listed(dialog);
            ListRowMouse::ClickRow(dialog.m_list, 0);
            auto* edit = qobject_cast<QLineEdit*>(dialog.GetDlgItem(4073)->GetWidget());
            ASSERT_NE(edit, nullptr);
            edit->setFocus();
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(edit, description.Q());
            ClickDialogControl(dialog, 1164);
            // The list is read again: the new description shows once its rows are in.
            PumpUntil(
                [&]
                {
                    updated = GetListCellText(&dialog.m_list, 0, 1).Trim().Q();
                    return !dialog.IsAwaitingRows() && updated == description.Q();
                },
                30000);
            // The second row clicked, Shift+Up takes the first as well.
            ListRowMouse::ClickRow(dialog.m_list, 1);
            QTest::keyClick(ListRowMouse::Table(dialog.m_list), Qt::Key_Up, Qt::ShiftModifier);
            ClickDialogControl(dialog, IDOK);
        },
        [&] { Click(1300); }, loaded));
    EXPECT_EQ(shownFirst, expected) << "the rows the statement gives, in its order";
    EXPECT_EQ(updated, description.Q()) << "the list read again shows the host's new description";
    EXPECT_EQ(LibraryText(expected[0]), description) << "on the host, with its apostrophe";
    CString error;
    if (CVantrelRPC* session = CVantrelRPCMgr::GetConnection(kSystem, m_window.get(), error, 0))
        session->RunCommand(kSystem, CVantrelLibFilterBrowseDlg::DescriptionCommand(expected[0], original));

    CComboBox* box = Pane()->GetComboBox(kLibrariesBox);
    CString shown;
    EXPECT_TRUE(PumpUntil(
        [&]
        {
            box->GetWindowText(shown);
            return shown.Q() == expected[0] + ", " + expected[1] && !Pane()->IsWorking();
        },
        30000))
        << shown.GetString();
}

// The knowledge base from the pane: a folder chosen in the status box and Search open the
// component with that folder's view selected and listing only its documents; "All
// Documents" after it lists every document in the same window.
TEST_F(LibFilterPaneUserPathTest, AKnowledgeBaseFolderChosenInTheStatusBoxOpensThatFoldersView)
{
    InstallKnowledgeBase();
    const std::shared_ptr<void> uninstall(nullptr,
                                          [](void*)
                                          {
                                              RegisterExplorerViewClasses(19, nullptr, nullptr);
                                              CFolderMakers::Register(FolderRole::ComponentRoot, "KB", nullptr);
                                              CVantrelPreferences::SetString("CFolderKBView_Filter", "", TRUE);
                                              CVantrelPreferences::SetString("CFolderKBView_Col", "", TRUE);
                                          });
    ASSERT_TRUE(PumpUntil([&] { return Pane()->IsInitComplete() != FALSE; }, 15000));
    auto* components = qobject_cast<QComboBox*>(Control(1208));
    ASSERT_NE(components, nullptr);
    ChooseEntry(components, "Knowledge Base (KB)");
    if (HasFatalFailure())
        return;
    auto* status = qobject_cast<QComboBox*>(Control(1190));
    ASSERT_NE(status, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return status->isVisible() && status->findText("VK Situations") > 0; }, 15000))
        << status->count();
    EXPECT_EQ(status->itemText(0), "All Documents");
    ChooseEntry(status, "VK Situations");
    if (HasFatalFailure())
        return;
    auto* window = SearchOpens(19);
    ASSERT_NE(window, nullptr);
    auto* tree = dynamic_cast<CVantrelTreeView*>(window->GetLeftPane());
    auto* list = dynamic_cast<CVantrelListView*>(window->GetRightPane());
    ASSERT_TRUE(tree && list);
    auto* widget = qobject_cast<QTreeWidget*>(tree->GetTreeCtrl().GetWidget());
    ASSERT_NE(widget, nullptr);
    const auto listed = [&]
    {
        QStringList names;
        if (tree->IsBusy() || list->IsListBusy())
            return names;
        for (CFolder* row : list->GetFolderArray())
            if (CFolder::IsValidFolder(row))
                names << CString(row->GetValue(0)).Trim().Q();
        return names;
    };
    const auto selected = [&]
    { return widget->currentItem() ? widget->currentItem()->text(0) : QString(); };
    EXPECT_TRUE(PumpUntil([&] { return selected() == "VK Situations" && listed().size() == 1; }, 30000))
        << selected().toStdString() << ": " << listed().join("|").toStdString();
    EXPECT_TRUE(listed().value(0).startsWith("Record lock waits")) << listed().join("|").toStdString();

    ChooseEntry(status, "All Documents");
    if (HasFatalFailure())
        return;
    Click(7058);
    CString documents;
    ASSERT_TRUE(RetrieveFirstValue(kSystem, m_window->GetSafeHwnd(), "SELECT COUNT(*) AS N FROM QUSRSYS/QAZKMKB1", 1,
                                   "N", documents));
    EXPECT_TRUE(PumpUntil(
        [&] { return selected() == "All Documents" && listed().size() == documents.Trim().Q().toInt(); }, 30000))
        << selected().toStdString() << ": " << listed().join("|").toStdString() << " of " << documents.GetString();
    EXPECT_EQ(m_window->FindComponentView(kSystem, 19), window) << "the same window";
}
