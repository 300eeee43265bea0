// The explorer list in the system-collection component's window of a real main window on
// a demo host: the installed pair, the root's children as rows, a tree click filling the
// list, a library row click following the frame and main window, a close while filling.
#include "ExplorerHostSuite.h"

#include "ActiveExplorerLink.h"
#include "CCmdUI.h"
#include "CEdit.h"
#include "ExplorerIds.h"
#include "FolderTestSupport.h"
#include "ListCommandIds.h"
#include "QueueMessages.h"
#include "SheetIds.h"
#include "Bookmarks.h"
#include "UiIds.h"
#include "Util.h"
#include "FocusedBookmarkPane.h"
#include "VantrelPane.h"
#include "VantrelPreferences.h"
#include "FolderLib.h"
#include "MessageCore.h"
#include "VantrelQueryDefinition.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QCursor>
#include <QtTest/QTest>
#include <QtWidgets/QHeaderView>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace
{
class ListViewHostTest : public ExplorerHostSuite
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 7;
        StartHost(options);
    }
};
} // namespace

TEST_F(ListViewHostTest, TheInstalledListSitsBesideTheTreeAndListsTheRootsChildren)
{
    const CExplorerViewClasses classes = FindExplorerViewClasses(TestComponentCS::kComponentType);
    EXPECT_EQ(classes.pTreeView, RUNTIME_CLASS(CVantrelTreeView));
    EXPECT_EQ(classes.pListView, RUNTIME_CLASS(CVantrelListView));
    EXPECT_EQ(m_frame->m_wndSplitter.GetPane(0, 0), static_cast<CWnd*>(m_tree));
    EXPECT_EQ(m_frame->m_wndSplitter.GetPane(0, 1), static_cast<CWnd*>(m_list));

    CFolder* root = m_tree->GetRootFolder();
    ASSERT_NE(root, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return m_list->GetListCtrl().GetItemCount() > 0; }));
    const std::vector<CString> expected = ChildNames(root);
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(FirstColumn(), expected);
    EXPECT_EQ(m_list->GetFolderArray().size(), expected.size());
    EXPECT_EQ(m_list->GetFolderAt(0), root->GetChild(0));
    EXPECT_EQ(m_list->GetFolderAt(-1), nullptr) << "nothing selected";
    EXPECT_EQ(m_list->GetFolderAt(static_cast<int>(expected.size())), nullptr) << "past the rows";
}

TEST_F(ListViewHostTest, ATreeClickFillsTheListAndALibraryRowClickSetsTheFrameAndTheMainWindowsSystem)
{
    ASSERT_TRUE(m_frame->SelectFirstTreeItem());
    const HTREEITEM libraries = LibrariesItem();
    ASSERT_NE(libraries, nullptr);
    ClickTreeItem(libraries);
    CFolder* folder = m_tree->GetFolderFromItem(libraries);
    ASSERT_NE(folder, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return m_list->GetCurrentFolder() == folder; }));
    EXPECT_EQ(FirstColumn(), ChildNames(folder));
    int row = -1;
    for (int i = 0; i < static_cast<int>(m_list->GetFolderArray().size()); ++i)
        if (auto* library = dynamic_cast<CFolderLib*>(m_list->GetFolderArray()[static_cast<size_t>(i)]);
            library && library->GetLibraryName() == "MIXEDLIB")
            row = i;
    ASSERT_GE(row, 0) << "the demo host's libraries are the rows";

    m_frame->m_strLibrary.Empty();
    m_window->m_strSystem.Empty();
    QTest::mouseClick(ListWidget()->viewport(), Qt::LeftButton, {}, RowCentre(row));
    EXPECT_EQ(m_list->GetFolderAt(-1), m_list->GetFolderArray()[static_cast<size_t>(row)]);
    EXPECT_EQ(m_frame->m_strLibrary, "MIXEDLIB");
    EXPECT_EQ(m_frame->m_strSystem.CompareNoCase(kSystem), 0) << m_frame->m_strSystem.GetString();
    EXPECT_EQ(m_window->m_strSystem.CompareNoCase(kSystem), 0) << m_window->m_strSystem.GetString();
    EXPECT_EQ(GetActiveExplorer(), static_cast<IActiveExplorer*>(m_tree));
}

TEST_F(ListViewHostTest, CellsAreEmptyAndRowsUnreachableWhileFillingAndACloseWaitsForTheFill)
{
    ASSERT_TRUE(PumpUntil([&] { return m_list->GetListCtrl().GetItemCount() > 0; }));
    m_tree->RegisterActiveViews();
    ASSERT_NE(GetActiveExplorer(), nullptr);
    ASSERT_FALSE(Cell(0, 0).IsEmpty());

    m_list->SetFilling(TRUE);
    EXPECT_TRUE(Cell(0, 0).IsEmpty());
    EXPECT_EQ(m_list->GetFolderAt(0), nullptr);
    const HWND frame = m_frame->GetSafeHwnd();
    m_frame->SendMessage(WM_CLOSE);
    EXPECT_TRUE(IsWindow(frame)) << "the frame stays while the list fills";
    EXPECT_TRUE(m_list->IsStopFilling());

    m_list->SetFilling(FALSE);
    EXPECT_FALSE(m_list->IsStopFilling());
    ASSERT_TRUE(PumpUntil([&] { return !IsWindow(frame); })) << "the frame closes once the fill ends";
    m_frame = nullptr;
    EXPECT_EQ(GetActiveExplorer(), nullptr);
}

namespace
{
// The list's sort state as the Libraries folder's statement shows it.
CString LastStatement(CFolder* folder)
{
    CVantrelQueryDefinition* definition = folder ? folder->GetQueryDefinition() : nullptr;
    return definition ? definition->m_strSQL : CString();
}
} // namespace

TEST_F(ListViewHostTest, ADoubleClickOpensTheRowsFolderAndWhileFillingShowsTheBusyText)
{
    ASSERT_TRUE(PumpUntil([&] { return m_list->GetListCtrl().GetItemCount() > 0; }));
    int row = -1;
    for (int i = 0; i < static_cast<int>(m_list->GetFolderArray().size()); ++i)
        if (m_list->GetFolderArray()[static_cast<size_t>(i)]->GetValue(0).Find("Libraries") == 0)
            row = i;
    ASSERT_GE(row, 0);
    CFolder* libraries = m_list->GetFolderArray()[static_cast<size_t>(row)];
    std::vector<CString> explorableRows;
    for (CFolder* folder : m_list->GetFolderArray())
        if (CFolder::IsValidFolder(folder) && folder->IsExplorable())
            explorableRows.push_back(folder->GetValue(0));

    m_list->SetFilling(TRUE);
    QTest::mouseDClick(ListWidget()->viewport(), Qt::LeftButton, {}, RowCentre(row));
    m_list->SetFilling(FALSE);
    EXPECT_TRUE(Logged().contains("Interface already in use.CVantrelListView::OnLButtonDblClk"))
        << Logged().right(800).toStdString();
    EXPECT_NE(m_list->GetCurrentFolder(), libraries) << "nothing opened while filling";

    // A fill the list started meanwhile ends first, or the next double click is refused too.
    ASSERT_TRUE(PumpUntil([&] { return !m_list->IsListBusy(); }));
    const qsizetype refusals = Logged().count("Interface already in use.CVantrelListView::OnLButtonDblClk");
    QTest::mouseDClick(ListWidget()->viewport(), Qt::LeftButton, {}, RowCentre(row));
    const bool opened = PumpUntil([&] { return m_list->GetCurrentFolder() == libraries; });
    EXPECT_EQ(Logged().count("Interface already in use.CVantrelListView::OnLButtonDblClk"), refusals);
    ASSERT_TRUE(opened);
    EXPECT_EQ(FirstColumn(), ChildNames(libraries));
    EXPECT_EQ(m_tree->GetSelectedFolder(), libraries) << "the tree follows the opened folder";
    std::vector<CString> treeItems;
    CTreeCtrl& tree = m_tree->GetTreeCtrl();
    for (HTREEITEM item = tree.GetChildItem(m_tree->GetRootItem()); item; item = tree.GetNextSiblingItem(item))
        treeItems.push_back(tree.GetItemText(item));
    EXPECT_EQ(treeItems, explorableRows) << "the tree shows the folder among the rows it was opened from";
}

TEST_F(ListViewHostTest, HeaderClicksRunTheFoldersStatementInTheColumnsOrderAndAltClickGoesToTheBase)
{
    CFolder* libraries = OpenLibraries();
    ASSERT_NE(libraries, nullptr);
    ASSERT_FALSE(m_list->GetFolderArray().empty());
    ASSERT_TRUE(libraries->IsVirtualList());
    const std::vector<CString> ascending = FirstColumn();
    ASSERT_GT(ascending.size(), 2u);
    QHeaderView* header = ListWidget()->horizontalHeader();
    auto headerPoint = [&](int column)
    { return QPoint(header->sectionViewportPosition(column) + header->sectionSize(column) / 2, header->height() / 2); };

    struct Step
    {
        const char* what;
        bool descending;
    };
    // The folder lists by its key ascending: a click on that column reverses, the next restores.
    const Step steps[] = {{"first click", true}, {"second click", false}};
    for (const Step& step : steps)
    {
        const int before = StatementsRun();
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, headerPoint(0));
        CFolder* shown = nullptr;
        ASSERT_TRUE(PumpUntil(
            [&]
            {
                shown = m_list->GetCurrentFolder();
                return shown && !m_list->IsFilling() && m_list->GetFolderArray().size() == ascending.size() &&
                       StatementsRun() > before;
            }))
            << step.what;
        const CString sql = LastStatement(shown);
        EXPECT_NE(sql.Find(step.descending ? "order by LIB DESC" : "order by LIB "), -1) << step.what << ": " << sql.GetString();
        std::vector<CString> expected = ascending;
        if (step.descending)
            std::reverse(expected.begin(), expected.end());
        EXPECT_EQ(FirstColumn(), expected) << step.what;
    }

    // With Alt held the base hides the column instead of sorting.
    const int before = StatementsRun();
    const int columns = m_list->GetListCtrl().GetColumnCount();
    ASSERT_GT(columns, 1);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::AltModifier, headerPoint(1));
    platform::PumpEvents(nullptr, 50);
    EXPECT_EQ(StatementsRun(), before) << "no statement ran";
    EXPECT_EQ(m_list->GetListCtrl().GetColumnWidth(1), 0) << "the base hid the column";
}

namespace
{
class RecordingCmdUI : public CCmdUI
{
public:
    void Enable(BOOL on) override { m_iEnabled = on ? 1 : 0; }
    int m_iEnabled = -1;
};

int CommandState(CVantrelListView& list, UINT id)
{
    RecordingCmdUI ui;
    ui.m_nID = id;
    list.OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &ui, nullptr);
    return ui.m_iEnabled;
}

// A folder of test rows that the list may open.
class RowsFolder : public TestFolder
{
public:
    using TestFolder::TestFolder;
    bool IsExplorable() override { return true; }
};

QStringList FileLines(const CString& path)
{
    QFile file(path.Q());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}
} // namespace

TEST_F(ListViewHostTest, CommandsAreEnabledByTheRowsFlagsAndTheBusyState)
{
    struct Case
    {
        const char* when;
        UINT id;
        BOOL bookmark;
        BOOL busy;
        int enabled;
    };
    const Case cases[] = {
        {"bookmark flag off", ID_COPY_BOOKMARK, FALSE, FALSE, 0},
        {"bookmark flag on", ID_COPY_BOOKMARK, TRUE, FALSE, 1},
        {"bookmark while busy", ID_COPY_BOOKMARK, TRUE, TRUE, 1},
        {"copy idle", ID_EDIT_COPY, FALSE, FALSE, 1},
        {"copy while busy", ID_EDIT_COPY, FALSE, TRUE, 0},
        {"refresh while busy", ID_LIST_VIEW_REFRESH, FALSE, TRUE, 1},
    };
    for (const Case& c : cases)
    {
        m_list->m_bHasBookmark = c.bookmark;
        m_list->SetBusy(c.busy, FALSE);
        EXPECT_EQ(CommandState(*m_list, c.id), c.enabled) << c.when;
        m_list->SetBusy(FALSE, FALSE);
    }
}

TEST_F(ListViewHostTest, CopyBookmarkSavesTheSelectedFoldersBookmarkFileNamedByTheWindow)
{
    ASSERT_TRUE(PumpUntil([&] { return m_list->GetListCtrl().GetItemCount() > 0; }));
    QTest::mouseClick(ListWidget()->viewport(), Qt::LeftButton, {}, RowCentre(0));
    ASSERT_NE(m_list->GetFolderAt(-1), nullptr);
    CString description;
    const CString viewInfo = m_list->GetBookmark(description);
    ASSERT_FALSE(viewInfo.IsEmpty());
    CString title;
    m_frame->GetWindowText(title);
    m_list->SendMessage(WM_COMMAND, ID_COPY_BOOKMARK, 0);
    const QDir bookmarks(GetBookmarksFolder().Q());
    const QStringList files = bookmarks.entryList({QStringLiteral("Bookmark_*.txt")}, QDir::Files);
    ASSERT_FALSE(files.isEmpty()) << bookmarks.path().toStdString();
    QFile file(bookmarks.filePath(files.front()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(file.readAll()).contains(viewInfo.Q())) << files.front().toStdString();

    // With the focus in the main window's first pane, the pane's bookmark is saved instead.
    FocusedBookmarkPane pane;
    ASSERT_TRUE(pane.DockAndFocus(*m_window));
    ASSERT_TRUE(PumpUntil([&] { return GetFocusedFirstPane(m_list->GetMainFrame()) == &pane; }));
    for (const QString& name : files)
        QFile::remove(bookmarks.filePath(name));
    m_list->SendMessage(WM_COMMAND, ID_COPY_BOOKMARK, 0);
    QFile paneFile(bookmarks.filePath(QStringLiteral("Bookmark_Find.txt")));
    ASSERT_TRUE(paneFile.open(QIODevice::ReadOnly)) << paneFile.fileName().toStdString();
    EXPECT_TRUE(QString::fromUtf8(paneFile.readAll()).contains(QStringLiteral("type=PaneBookmark")));
    EXPECT_EQ(bookmarks.entryList({QStringLiteral("Bookmark_*.txt")}, QDir::Files),
              QStringList{QStringLiteral("Bookmark_Find.txt")})
        << "the list saves nothing of its own";
    m_window->RemovePaneFromDockManager(&pane);
    QFile::remove(paneFile.fileName());
}

TEST_F(ListViewHostTest, RowLinesTakeTheFoldersValuesAndDropCommasOnlyAcrossSeveralColumns)
{
    RowsFolder root(nullptr, kSystem, 12, "Rows");
    root.m_childNames = {"a,b", "<c>"};
    root.SetListView(m_list);
    m_list->OnUpdate(nullptr, 0, &root);
    ASSERT_EQ(m_list->GetFolderArray().size(), 2u);
    m_list->GetFolderArray()[0]->SetValue(1, "d,e");
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Case
    {
        const char* file;
        int row;
        int first;
        int last;
        const char* contains;
        const char* absent;
    };
    const Case cases[] = {
        {"rows.csv", 0, -1, -1, "ab", "a,b"},
        {"rows.csv", 0, -1, -1, "de", "d,e"},
        {"rows.csv", 0, 0, 0, "a,b", nullptr},
        {"rows.html", 1, -1, -1, "&lt;c&gt;", "<c>"},
    };
    for (const Case& c : cases)
    {
        const CString path = CString(dir.filePath(c.file));
        ASSERT_TRUE(m_list->ExportToFile(path, FALSE)) << c.file;
        const CString line = m_list->GetRowLine(c.row, c.first, c.last, FALSE);
        EXPECT_NE(line.Find(c.contains), -1) << c.file << " " << line.GetString();
        if (c.absent)
        {
            EXPECT_EQ(line.Find(c.absent), -1) << c.file << " " << line.GetString();
            EXPECT_TRUE(FileLines(path).join("\n").contains(c.contains)) << c.file;
        }
        EXPECT_EQ(line.Find("[x]"), -1);
        EXPECT_EQ(line.Find("[  ]"), -1);
    }
    m_list->OnUpdate(nullptr, 0, m_tree->GetRootFolder());
}

TEST_F(ListViewHostTest, ACellLongerThanTheControlsBufferEndsInAnEllipsisInsideIt)
{
    ASSERT_TRUE(PumpUntil([&] { return m_list->GetListCtrl().GetItemCount() > 0; }));
    CFolder* folder = m_list->GetFolderArray()[0];
    const CString saved = folder->GetValue(0);
    folder->SetValue(0, CString(QString(300, QChar('x'))));
    struct Case
    {
        int room;
        const char* expected;
    };
    const Case cases[] = {{8, "xxxx..."}, {4, "..."}, {2, "."}};
    for (const Case& c : cases)
    {
        char buffer[16];
        std::memset(buffer, '#', sizeof buffer);
        NMLVDISPINFO info{};
        info.hdr.code = LVN_GETDISPINFO;
        info.item.mask = LVIF_TEXT;
        info.item.iItem = 0;
        info.item.iSubItem = 0;
        info.item.pszText = buffer;
        info.item.cchTextMax = c.room;
        LRESULT result = 1;
        ASSERT_TRUE(m_list->OnNotifyOwnerData(&info.hdr, &result));
        EXPECT_STREQ(buffer, c.expected) << c.room;
        EXPECT_EQ(buffer[c.room], '#') << "nothing written past the buffer";
    }
    folder->SetValue(0, saved);
}

TEST_F(ListViewHostTest, AQueueEndRefreshesTheListThroughTheActiveExplorer)
{
    CFolder* libraries = OpenLibraries();
    ASSERT_NE(libraries, nullptr);
    ASSERT_FALSE(m_list->GetFolderArray().empty());
    m_list->SetActiveViews();
    ASSERT_EQ(GetActiveExplorer(), static_cast<IActiveExplorer*>(m_tree));
    const size_t rows = m_list->GetFolderArray().size();
    const int statements = StatementsRun();
    m_window->PostMessage(WM_VANTREL_QUEUE_ENDED, 0, 0);
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            return StatementsRun() > statements && !m_list->IsFilling() && m_list->GetCurrentFolder() == libraries &&
                   m_list->GetFolderArray().size() == rows;
        }))
        << "the list shows the rebuilt children";
    EXPECT_EQ(FirstColumn(), ChildNames(libraries));
}

TEST_F(ListViewHostTest, AHeaderRightClickWithoutTheColumnMenuSortsThatColumnDescending)
{
    CFolder* libraries = OpenLibraries();
    ASSERT_NE(libraries, nullptr);
    ASSERT_FALSE(m_list->GetFolderArray().empty());
    CVantrelPreferences::SetInt("ShowColumnMenu", 0, TRUE);
    QHeaderView* header = ListWidget()->horizontalHeader();
    const QPoint at(header->sectionViewportPosition(0) + header->sectionSize(0) / 2, header->height() / 2);
    const int before = StatementsRun();
    QCursor::setPos(header->viewport()->mapToGlobal(at));
    QTest::mouseMove(header->viewport(), at);
    QTest::mouseClick(header->viewport(), Qt::RightButton, {}, at);
    CFolder* shown = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            shown = m_list->GetCurrentFolder();
            return shown && !m_list->IsFilling() && StatementsRun() > before;
        }));
    const CString sql = LastStatement(shown);
    EXPECT_NE(sql.Find("order by LIB DESC"), -1) << sql.GetString();
    CVantrelPreferences::SetInt("ShowColumnMenu", 1, TRUE);
}

TEST_F(ListViewHostTest, TheTipOfAnOldLibrarysNameExplainsItsAge)
{
    CFolder* libraries = OpenLibraries();
    ASSERT_NE(libraries, nullptr);
    int row = -1;
    for (int i = 0; i < static_cast<int>(m_list->GetFolderArray().size()) && row < 0; ++i)
        if (dynamic_cast<CFolderLib*>(m_list->GetFolderArray()[static_cast<size_t>(i)]))
            row = i;
    ASSERT_GE(row, 0);
    auto* library = dynamic_cast<CFolderLib*>(m_list->GetFolderArray()[static_cast<size_t>(row)]);
    library->m_bOld = true;
    library->SetValueByName("AGE", "13");
    QTest::mouseMove(ListWidget()->viewport(), RowCentre(row));
    EXPECT_EQ(m_list->GetCellTipText(FALSE), "Data is 1 years, 1 months old");
    library->m_bOld = false;
    EXPECT_NE(m_list->GetCellTipText(FALSE), "Data is 1 years, 1 months old") << "a library that is not old";
}

TEST_F(ListViewHostTest, ReportAndTableCommandsAreOfferedDecodedAndRefusedWhileBusy)
{
    std::vector<std::pair<int, int>> opened;
    CVantrelListView::SetTableOpener([&](CVantrelListView&, int kind, int index) { opened.emplace_back(kind, index); });
    struct Case
    {
        UINT id;
        const char* handler;
        int kind;
        int index;
    };
    const Case cases[] = {
        {25000, "OnOpenUserReport", -1, 0},      {28999, "OnOpenUserGraph", -1, 0},
        {40001, "OnOpenSummaryGraph", -1, 0},    {55999, "OnOpenSummaryReport", -1, 0},
        {33374, "OnOpenMergedTable", -1, 0},     {33375, "OnCreateMergedTable", -1, 0},
        {38230, "TableReportHelper", -1, 0},     {38246, "TableReportHelper", -1, 0},
        {33836, "OpenMergedTables", 0, -2},      {33838, "OpenMergedTables", 2, -2},
        {33206, "OpenMergedTables", 3, -2},      {33839, "OpenMergedTables", 3, -2},
        {36100, "OpenMergedTables", 0, 0},       {36205, "OpenMergedTables", 1, 5},
        {36599, "OpenMergedTables", 4, 99},
    };
    // A menu item is offered when the list has a handler and no rule turns it off.
    const auto offered = [&](UINT id)
    {
        RecordingCmdUI ui;
        ui.m_nID = id;
        ui.DoUpdate(m_list, TRUE);
        return ui.m_iEnabled != 0;
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.id);
        EXPECT_TRUE(offered(c.id));
        m_list->SetBusy(TRUE, FALSE);
        m_list->SendMessage(WM_COMMAND, c.id, 0);
        m_list->SetBusy(FALSE, FALSE);
        EXPECT_TRUE(Logged().contains(QString("Interface already in use.CVantrelListView::") + c.handler));
        if (c.kind < 0)
            continue;
        opened.clear();
        m_list->SendMessage(WM_COMMAND, c.id, 0);
        EXPECT_EQ(opened, (std::vector<std::pair<int, int>>{{c.kind, c.index}}));
    }
    // Just past the table ranges and below the bookmarks' range: not the list's.
    EXPECT_FALSE(offered(36600));
    EXPECT_FALSE(offered(22999));
    CVantrelListView::SetTableOpener(nullptr);
}
