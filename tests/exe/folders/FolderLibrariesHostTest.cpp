// The system-collection component's folders on a demo host: the root's children, the
// "Libraries" list from the collection library statement with the collections cache's
// summaries, a library's collections, and paging over many cached libraries.
#include "AppHostSuite.h"
#include "ComponentTypes.h"
#include "CView.h"
#include "DockingPaneClasses.h"
#include "ExplorerViewClasses.h"
#include "FieldRegistry.h"
#include "FolderSubRoot.h"
#include "FolderTestSupport.h"
#include "FrameCommandHooks.h"
#include "MenuBarClick.h"
#include "MessageBarAnswer.h"
#include "ODBCDataManager.h"
#include "PaneDouble.h"
#include "PumpUntil.h"
#include "SqlDataManagerFactory.h"
#include "SystemPane.h"
#include "TestComponentCS.h"
#include "UiResourceIds.h"
#include "Util.h"
#include "VantrelDlg.h"
#include "FolderLinks.h"
#include "VantrelLibPropertiesSheet.h"
#include "VantrelPreferences.h"
#include "VantrelSplitterChildWnd.h"
#include "VirtualListView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <sstream>

namespace
{
class FolderLibrariesHostTest : public AppHostSuite
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 7;
                StartHost(options);
    }

    void SetUp() override
    {
        AppHostSuite::SetUp();
        // The library folders open their properties through the host object actions.
        CVantrelLibPropertiesSheet::Install();
        m_list = std::make_unique<TestCSLibrariesList>(kSystem);
    }
    void TearDown() override
    {
        m_list.reset();
        LibraryPropertiesSheetLink().Set(nullptr);
        AppHostSuite::TearDown();
    }

    // Statements the host ran since the last reset.
    static int Executions()
    {
        std::istringstream counter(s_host->Control("counter"));
        std::string word;
        int executions = -1;
        counter >> word >> executions;
        return executions;
    }

    CFolderSubRoot* Libraries(TestCSRoot& root) { return m_list->Libraries(root); }
    TestListView& View() { return m_list->m_view; }

    std::unique_ptr<TestCSLibrariesList> m_list;
};

class LibrariesTestTree : public CView
{
    DECLARE_DYNCREATE(LibrariesTestTree)
public:
    void OnDraw(CDC*) override {}
};
IMPLEMENT_DYNCREATE(LibrariesTestTree, CView)
class LibrariesTestList : public CVirtualListView
{
    DECLARE_DYNCREATE(LibrariesTestList)
};
IMPLEMENT_DYNCREATE(LibrariesTestList, CVirtualListView)

// The same host with a thousand more libraries, each with one cached collection.
class FolderPagingHostTest : public FolderLibrariesHostTest
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 7;
        options.demoCachedLibraries = 1000;
        StartHost(options);
    }
    // The "Libraries" list populated while the list shows rows 0 to last; null without
    // the list or its data manager.
    CFolderSubRoot* Populated(TestCSRoot& root, int last)
    {
        View().m_iLast = last;
        CFolderSubRoot* libraries = Libraries(root);
        if (libraries)
            libraries->Populate();
        return libraries && libraries->GetDataManager() ? libraries : nullptr;
    }
};

// The library filter pane as its subsystem makes one: it writes the bookmark of its current
// filter when it has one.
class BookmarkingFilterPane : public CVantrelPane, public ILibFilterPane
{
public:
    void SetSystem(const CString&) override {}
    BOOL IsWorking() const override { return FALSE; }
    void SetComponent(const CString&) override {}
    void SyncWithSelection() override {}
    void SetRememberedTexts(const CString&, const CString&) override {}
    BOOL Apply(BOOL) override { return TRUE; }
    BOOL UpdateData(BOOL) override { return TRUE; }
    BOOL GetViewInfo(CString& text, CString& caption) override
    {
        ++s_nAsked;
        if (s_strText.IsEmpty())
            return FALSE;
        text = s_strText;
        caption = "Filtered libraries";
        return TRUE;
    }
    static inline CString s_strText;
    static inline int s_nAsked = 0;
};

// A "Libraries" list over a statement of the test's own.
class StatementLibraries : public CFolderSubRoot
{
public:
    StatementLibraries(CFolder* parent, const CString& sql)
        : CFolderSubRoot(parent, kLibraries, TRUE, CString()), m_strSQL(sql)
    {
    }
    BOOL BuildCollectionLibs() override { return RetrievePagedList(m_strSQL, 100); }
    CString m_strSQL;
};

std::vector<CString> Names(CFolder& folder)
{
    std::vector<CString> names;
    for (int i = 0; i < folder.GetChildCount(); ++i)
        if (CFolder* child = folder.GetChild(i))
            names.push_back(child->GetValue(0));
    return names;
}
} // namespace

TEST_F(FolderLibrariesHostTest, RootListsTheDemoLibrariesWithTheirCacheSummaries)
{
    TestCSRoot root(kSystem);
    View().m_iLast = 5;
    CFolderSubRoot* libraries = Libraries(root);
    ASSERT_NE(libraries, nullptr);
    const std::vector<CString> rootChildren = Names(root);
    ASSERT_GE(rootChildren.size(), 3u);
    EXPECT_TRUE(rootChildren[0].Find("Libraries") == 0) << rootChildren[0];

    libraries->Populate();
    ASSERT_EQ(libraries->GetChildCount(), 4);
    std::map<CString, TestCSLib*> byName;
    std::vector<CString> order;
    for (int i = 0; i < 4; ++i)
        if (auto* library = dynamic_cast<TestCSLib*>(libraries->GetChild(i)))
        {
            byName[library->GetLibraryName()] = library;
            order.push_back(library->GetLibraryName());
        }
    ASSERT_TRUE(byName.count("CSHIST") && byName.count("MIXEDLIB") && byName.count("NEWCOLS") &&
                byName.count("QPFRDATA"))
        << ::testing::PrintToString(order);
    EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));

    TestCSLib* history = byName["CSHIST"];
    EXPECT_EQ(history->GetValue(0), "Cshist");
    EXPECT_EQ(history->GetFolderType(), CFolderLib::kOldFolderType);
    EXPECT_EQ(history->GetValueByName("LIBSTATUS"), "Old");
    EXPECT_FALSE(history->GetValueByName("COLCOUNT").IsEmpty());
    EXPECT_FALSE(history->GetValueByName("STARTTIME").IsEmpty());
    EXPECT_EQ(byName["NEWCOLS"]->GetValueByName("LIBSTATUS"), "N/A");
    EXPECT_EQ(byName["NEWCOLS"]->GetValueByName("COLCOUNT"), "");
    EXPECT_EQ(byName["MIXEDLIB"]->GetRow().m_strTexts[6], "VK, CS");
    EXPECT_EQ(byName["QPFRDATA"]->GetFolderType(), CFolderLib::kFolderType);
    EXPECT_FALSE(byName["QPFRDATA"]->GetRow().m_strTexts[12].IsEmpty()) << "the flags decoder's status text";

    // The library's collections, newest first; a second Populate asks the host nothing.
    TestCSLib* current = byName["QPFRDATA"];
    current->Populate();
    ASSERT_GT(current->GetChildCount(), 0);
    CString previous;
    for (int i = 0; i < current->GetChildCount(); ++i)
    {
        auto* collection = dynamic_cast<TestCSCollection*>(current->GetChild(i));
        ASSERT_NE(collection, nullptr);
        EXPECT_EQ(collection->m_strCollectionLib, "QPFRDATA");
        if (i > 0)
        {
            EXPECT_GE(previous, collection->m_strCollectionStart);
        }
        previous = collection->m_strCollectionStart;
    }
    ASSERT_EQ(s_host->Control("counter reset"), "ok");
    current->Populate();
    libraries->Populate();
    EXPECT_EQ(Executions(), 0);
    EXPECT_EQ(current->m_iListings, 1);
}

// A row without a library name ends the loading of its window: the folders before it stay,
// the places after it wait empty, nothing fails; a column the result lacks reads "". A
// cancel ends the loading too.
TEST_F(FolderLibrariesHostTest, ARowWithoutALibraryEndsTheLoadingOfItsWindow)
{
    TestCSRoot root(kSystem);
    ASSERT_NE(Libraries(root), nullptr);
    auto* libraries = new StatementLibraries(
        &root, "SELECT 'LIBA' AS LIB, 'OWNA' AS OWNER FROM SYSKVD/SYSDUMMY1 UNION ALL SELECT '', 'OWNB' FROM "
               "SYSKVD/SYSDUMMY1 UNION ALL SELECT 'LIBC', 'OWNC' FROM SYSKVD/SYSDUMMY1");
    root.AddChild(libraries, -1);
    libraries->SetListView(&View());
    View().m_iTop = 0;
    View().m_iLast = 2;
    libraries->Populate();
    ASSERT_EQ(libraries->GetChildCount(), 3) << "a place for every row";
    auto* first = dynamic_cast<CFolderLib*>(libraries->GetChild(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetLibraryName(), "LIBA");
    EXPECT_EQ(first->GetRow().m_strTexts[LibraryListEntry::Owner], "OWNA");
    EXPECT_EQ(first->GetRow().m_strTexts[3], "") << "no DESC column";
    EXPECT_EQ(first->GetRow().m_strTexts[5], "") << "no COLCOUNT column";
    EXPECT_EQ(libraries->GetChild(1), nullptr);
    EXPECT_EQ(libraries->GetChild(2), nullptr) << "the window ended at the nameless row";
    EXPECT_FALSE(Logged().contains("failed:"));

    // The list shown again loads the same way and keeps the folder it made.
    libraries->GetDataManager()->PrepareCache(0, 3);
    libraries->LoadNewRows();
    EXPECT_EQ(libraries->GetChild(0), first);
    EXPECT_EQ(libraries->GetChild(2), nullptr);

    // A cancel ends the loading with its line in the log; the folder made stays.
    CODBCDataManager* manager = libraries->GetDataManager();
    manager->m_bStop = true;
    EXPECT_FALSE(libraries->LoadNewRows());
    manager->m_bStop = false;
    EXPECT_TRUE(Logged().contains("List " + libraries->GetValue(0).Q() + ", canceled:"));
    EXPECT_EQ(libraries->GetChild(0), first);
    libraries->SetListView(nullptr);
}

// An empty list leaves a line in the log, naming the pane's filters only when one is set.
TEST_F(FolderLibrariesHostTest, AnEmptyListLogsThatItFoundNothingWithTheFiltersSet)
{
    struct Case
    {
        const char* owner;
        const char* filters;
    };
    const Case cases[] = {{"*ALL", nullptr}, {"QSYS", " using filters  OWNER=QSYS"}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.owner);
        CVantrelPreferences::SetString("CVantrelLibFilterPane_m_strOwner", c.owner, FALSE);
        TestCSRoot root(kSystem);
        ASSERT_NE(Libraries(root), nullptr);
        auto* libraries =
            new StatementLibraries(&root, "SELECT 'LIBA' AS LIB FROM SYSKVD/SYSDUMMY1 WHERE REQD = 'N'");
        root.AddChild(libraries, -1);
        libraries->SetListView(&View());
        const qsizetype before = Logged().size();
        libraries->Populate();
        EXPECT_EQ(libraries->GetChildCount(), 0);
        const QString logged = Logged().mid(before);
        const qsizetype line = logged.indexOf(" folder no data found");
        ASSERT_GE(line, 0) << logged.toStdString();
        const QString rest = logged.mid(line, logged.indexOf('\n', line) - line);
        if (c.filters)
            EXPECT_TRUE(rest.contains(c.filters)) << rest.toStdString();
        else
            EXPECT_FALSE(rest.contains("using filters")) << rest.toStdString();
        libraries->SetListView(nullptr);
    }
    CVantrelPreferences::SetString("CVantrelLibFilterPane_m_strOwner", "*ALL", FALSE);
}

// From 7.3 on the root lists the transfer definitions after the libraries, the SQL tables
// (described below a root) and the monitors.
TEST_F(FolderLibrariesHostTest, TheRootListsLibrariesTablesMonitorsAndTransferDefinitions)
{
    const std::vector<TestComponentCS::RootChild> children = TestComponentCS::RootChildren(kSystem);
    ASSERT_GE(children.size(), 4u);
    EXPECT_EQ(children[0].name.Find("Libraries"), 0) << children[0].name.GetString();
    EXPECT_EQ(children[1].name, "SQL tables");
    EXPECT_FALSE(children[1].description.IsEmpty()) << "described below a root";
    EXPECT_EQ(children[2].name, "Monitors");
    EXPECT_EQ(children[3].name, "FTP definitions");
}

// A bookmark of the root's "Libraries" is the library filter pane's while the pane writes
// one, else the sub-root's own keys; the root's other children never ask the pane.
TEST_F(FolderLibrariesHostTest, TheLibrariesBookmarkIsTheFilterPanesWhileItWritesOne)
{
    RegisterDockingPaneClass("CVantrelLibFilterPane", CreatePaneDouble<BookmarkingFilterPane>);
    m_window->CreatePanes();
    RegisterDockingPaneClass("CVantrelLibFilterPane", nullptr);
    ASSERT_NE(dynamic_cast<BookmarkingFilterPane*>(m_window->GetFilterPane()), nullptr);
    TestCSRoot root(kSystem);
    CFolderSubRoot* libraries = Libraries(root);
    ASSERT_NE(libraries, nullptr);
    libraries->m_iView = 1;
    struct Case
    {
        const char* paneText;
        CString text;
        CString title;
    };
    const CString own = "type=CFolderSubRoot,sys=" + CString(kSystem) + ",comp=CS,folderType=0,view=1";
    const CString ownTitle = GetComponentName(TestComponentCS::kComponentType) + " Libraries - " + kSystem;
    const Case cases[] = {
        {"type=CVantrelLibFilterPane,sys=S,lib=Q*", "type=CVantrelLibFilterPane,sys=S,lib=Q*", "Filtered libraries"},
        {"", own, ownTitle},
    };
    for (const Case& c : cases)
    {
        BookmarkingFilterPane::s_strText = c.paneText;
        CString title;
        EXPECT_EQ(libraries->GetViewInfo(title), c.text) << c.paneText;
        EXPECT_EQ(title, c.title) << c.paneText;
    }
    BookmarkingFilterPane::s_nAsked = 0;
    for (int i = 0; i < root.GetChildCount(); ++i)
        if (auto* sub = dynamic_cast<CFolderSubRoot*>(root.GetChild(i)); sub && sub != libraries)
        {
            CString title;
            EXPECT_EQ(sub->GetViewInfo(title).Find("type=CFolderSubRoot,sys=" + CString(kSystem) + ","), 0)
                << sub->GetValue(0).GetString();
        }
    EXPECT_EQ(BookmarkingFilterPane::s_nAsked, 0);
    BookmarkingFilterPane::s_strText = CString();
}

// Tools > "Restore field selections" on the main window, answered Yes on its message bar:
// the next "Libraries" folder shows its set's default columns again.
TEST_F(FolderLibrariesHostTest, RestoringFieldSelectionsFromTheToolsMenuShowsTheDefaultLibraryColumns)
{
    constexpr UINT kRestoreFieldSelections = 37228;
    CFieldRegistry::RegisterResetHook();
    auto shown = [this](int& all)
    {
        TestCSRoot root(kSystem);
        CFolderSubRoot* libraries = Libraries(root);
        if (libraries)
            libraries->InitFieldDefinitions();
        const FolderFieldList* fields = libraries ? libraries->GetFieldDefinitionsPointer() : nullptr;
        int count = 0;
        all = fields ? static_cast<int>(fields->size()) : 0;
        if (fields)
            for (const CFolderField& field : *fields)
                count += field.m_bShown ? 1 : 0;
        return count;
    };
    CString key;
    {
        TestCSRoot root(kSystem);
        CFolderSubRoot* libraries = Libraries(root);
        ASSERT_NE(libraries, nullptr);
        key = libraries->GetColumnSetVersion();
    }
    int all = 0;
    const int defaults = shown(all);
    ASSERT_GT(defaults, 2);
    CFieldRegistry::SetFieldList(key, "DESC", CFieldRegistry::kCurrentList);
    ASSERT_EQ(shown(all), 1);

    m_window->m_bAskInMessageBar = true;
    QWidget* top = m_window->GetWidget();
    top->show();
    ClickMessageBarYesWhenAsked(*m_window);
    ASSERT_TRUE(ClickMenuBarCommand(*m_window, "&Tools", kRestoreFieldSelections));
    ASSERT_TRUE(PumpUntil([&] { return CFieldRegistry::GetFieldList(key, CFieldRegistry::kCurrentList).IsEmpty(); }));
    EXPECT_EQ(shown(all), defaults) << "the set's own columns, as before the choice";
    m_window->m_bAskInMessageBar = false;
    SetFieldSelectionResetHook(nullptr);
}

TEST_F(FolderLibrariesHostTest, TheComponentWindowsDocumentGivesTheRootTheSameLibraries)
{
    RegisterSplitterChildWindowClass();
    ASSERT_TRUE(RegisterExplorerViewClasses(TestComponentCS::kComponentType, RUNTIME_CLASS(LibrariesTestTree),
                                            RUNTIME_CLASS(LibrariesTestList)));
    auto* frame = dynamic_cast<CVantrelSplitterChildWnd*>(m_window->CreateComponentView(
        m_window.get(), kSystem, TestComponentCS::kComponentType, 0, "TESTUSER", nullptr, "", "", "", "Halvos"));
    RegisterExplorerViewClasses(TestComponentCS::kComponentType, nullptr, nullptr);
    ASSERT_NE(frame, nullptr);
    auto* document = dynamic_cast<CVantrelComponentDoc*>(frame->m_pDocument.get());
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(frame->m_nComponentType, TestComponentCS::kComponentType);

    TestCSRoot root(kSystem);
    root.CopyComponentSettings(document);
    EXPECT_EQ(root.GetDocument().m_strComponentCode, "CS");
    EXPECT_EQ(root.GetDocument().m_strSystemName, document->m_strSystemName);
    View().m_iLast = 5;
    CFolderSubRoot* libraries = Libraries(root);
    ASSERT_NE(libraries, nullptr);
    libraries->Populate();
    std::vector<CString> names;
    for (int i = 0; i < libraries->GetChildCount(); ++i)
        if (auto* library = dynamic_cast<CFolderLib*>(libraries->GetChild(i)))
            names.push_back(library->GetLibraryName());
    EXPECT_EQ(names, (std::vector<CString>{"CSHIST", "MIXEDLIB", "NEWCOLS", "QPFRDATA"}));
}

TEST_F(FolderLibrariesHostTest, CollectionFilesComeFromTheHostsCatalogueThroughTheLibraryFilter)
{
    TestCSRoot root(kSystem);
    CFolderSubRoot* libraries = Libraries(root);
    ASSERT_NE(libraries, nullptr);
    std::vector<LibraryListEntry> rows(1);
    libraries->ListCollectionFiles(rows, "QAPMCONF");
    EXPECT_TRUE(rows.empty()) << "nothing is listed without a tree";

    TestTreeView tree;
    libraries->SetTreeView(&tree);
    libraries->ListCollectionFiles(rows, "QAPMCONF");
    std::vector<CString> found;
    for (const LibraryListEntry& row : rows)
    {
        EXPECT_EQ(row.m_strTexts[0], "QAPMCONF");
        EXPECT_EQ(row.m_strTexts[2], "*FILE");
        EXPECT_EQ(row.m_strTexts[3], "PF");
        found.push_back(row.m_strTexts[1]);
    }
    EXPECT_TRUE(std::is_sorted(found.begin(), found.end()));
    for (const char* library : {"CSHIST", "QPFRDATA"})
        EXPECT_NE(std::find(found.begin(), found.end(), CString(library)), found.end())
            << library << " in " << ::testing::PrintToString(found);

    // The pane's owner filter reaches the host's statement.
    CVantrelPreferences::SetString("CVantrelLibFilterPane_m_strOwner", "NOBODY", FALSE);
    libraries->ListCollectionFiles(rows, "QAPM*");
    CVantrelPreferences::SetString("CVantrelLibFilterPane_m_strOwner", "*ALL", FALSE);
    EXPECT_TRUE(rows.empty()) << rows.size() << " files owned by NOBODY";
    libraries->SetTreeView(nullptr);
}

TEST_F(FolderPagingHostTest, ThousandLibrariesComeInBlocksAsTheListScrolls)
{
    TestCSRoot root(kSystem);
    CFolderSubRoot* libraries = Populated(root, 20);
    ASSERT_NE(libraries, nullptr);
    CODBCDataManager* manager = libraries->GetDataManager();
    const long records = manager->GetRecordCount();
    ASSERT_GE(records, 1000);
    EXPECT_EQ(manager->GetCachedRowCount(), 100) << "the run brings the first block of 100 rows";
    ASSERT_EQ(libraries->GetChildCount(), records);
    auto made = [&](long row) { return (*libraries->m_pChildren)[static_cast<size_t>(row)] != nullptr; };
    EXPECT_TRUE(made(0) && made(20) && made(99));
    EXPECT_FALSE(made(100)) << "folders only for the rows in the cache";
    EXPECT_TRUE(Logged().contains(QString("Libraries, loaded (100/%1) rows (").arg(records)))
        << Logged().right(2000).toStdString();
    EXPECT_TRUE(Logged().contains("Use list scrollbar to load more data"));

    // The list jumps to rows 900-930: they come from the open cursor, and the rows passed
    // over get their folders too; the folders made before stay as they are.
    ASSERT_EQ(s_host->Control("counter reset"), "ok");
    CFolder* before = (*libraries->m_pChildren)[50];
    View().m_iTop = 900;
    View().m_iLast = 930;
    manager->PrepareCache(900, 931);
    libraries->LoadNewRows();
    EXPECT_EQ(Executions(), 0);
    EXPECT_EQ((*libraries->m_pChildren)[50], before) << "a filled place is never made twice";
    CString previous;
    for (long row = 0; row <= 930; ++row)
    {
        auto* library = dynamic_cast<CFolderLib*>((*libraries->m_pChildren)[static_cast<size_t>(row)]);
        ASSERT_NE(library, nullptr) << "no folder for row " << row;
        ASSERT_EQ(View().m_folders[static_cast<size_t>(row)], library) << "row " << row << " of the list";
        EXPECT_LT(previous, library->GetLibraryName()) << "row " << row;
        previous = library->GetLibraryName();
    }
    EXPECT_EQ(previous.Left(5), "CACHE");
}

// Scrolled window by window to the end, with the cache trimmed as the program trims it (past
// 300 rows here, so that a thousand rows show what many thousands would).
TEST_F(FolderPagingHostTest, EveryRowGetsItsFolderUpToTheLastShortBlock)
{
    constexpr long kWindow = 30;
    const int cacheSize = CVirtualDataManager::MaxCacheSize;
    CVirtualDataManager::SetMaxCacheSize(300);
    struct Restore
    {
        int size;
        ~Restore() { CVirtualDataManager::SetMaxCacheSize(size); }
    } restore{cacheSize};
    TestCSRoot root(kSystem);
    CFolderSubRoot* libraries = Populated(root, static_cast<int>(kWindow));
    ASSERT_NE(libraries, nullptr);
    CODBCDataManager* manager = libraries->GetDataManager();
    const long records = manager->GetRecordCount();
    ASSERT_GE(records, 1000);
    ASSERT_NE(records % 200, 0) << "the last block is short";
    ASSERT_EQ(s_host->Control("counter reset"), "ok");
    for (long top = kWindow; top < records; top += kWindow)
    {
        View().m_iTop = static_cast<int>(top);
        View().m_iLast = static_cast<int>(std::min(top + kWindow, records) - 1);
        manager->PrepareCache(top, View().m_iLast + 1);
        libraries->LoadNewRows();
        ASSERT_NE((*libraries->m_pChildren)[static_cast<size_t>(View().m_iLast)], nullptr)
            << "no folder for row " << View().m_iLast << " (" << manager->GetCachedRowCount() << " rows cached)";
    }
    EXPECT_EQ(Executions(), 0);
    EXPECT_LE(manager->GetCachedRowCount(), 300 + 200) << "the cache was trimmed";
    long missing = 0;
    for (CFolder* folder : *libraries->m_pChildren)
        missing += folder ? 0 : 1;
    EXPECT_EQ(missing, 0);
    auto* last = dynamic_cast<CFolderLib*>(libraries->m_pChildren->back());
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->GetLibraryName(), "QPFRDATA") << "LIB order puts the demo's QPFRDATA last";
}

// The library properties sheet a library folder opens: the host's description and
// attributes of the library on its General page; a library the host lacks shows the
// host's message and no rows.
TEST_F(FolderLibrariesHostTest, ALibraryFolderOpensItsPropertiesSheetWithTheHostsAttributes)
{
    ASSERT_EQ(Run("QSYS/CRTLIB LIB(LIBPROPS) TEXT('Sheet''s library')"), 0);
    TestCSRoot root(kSystem);
    CFolderSubRoot* libraries = Libraries(root);
    ASSERT_NE(libraries, nullptr);

    struct Case
    {
        const char* library;
        bool exists;
    };
    for (const Case& c : {Case{"LIBPROPS", true}, Case{"NOSUCHLIB", false}})
    {
        SCOPED_TRACE(c.library);
        LibraryListEntry row;
        row.m_strTexts[LibraryListEntry::Library] = c.library;
        TestCSLib library(libraries, row);
        library.m_strLibName = c.library;
        library.DisplayProperties(nullptr);
        ASSERT_EQ(library.GetOpenSheets()->size(), 1u);
        auto* sheet = dynamic_cast<CVantrelLibPropertiesSheet*>(library.GetOpenSheets()->begin()->second);
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(sheet->GetCaptionText().Find(CString("Library ") + c.library + " Properties"), 0)
            << sheet->GetCaptionText().ToStdString();
        CVantrelLibPageGen& page = sheet->m_pageGeneral;
        std::map<CString, CString> rows;
        CString bar;
        ASSERT_TRUE(PumpUntil([&] {
            if (!page.m_bInitDone || !page.m_list.GetSafeHwnd())
                return false;
            rows.clear();
            for (int i = 0; i < page.m_list.GetItemCount(); ++i)
                rows[page.m_list.GetItemText(i, 0)] = page.m_list.GetItemText(i, 1);
            if (CWnd* line = page.GetMessageBarWnd())
                line->GetWindowText(bar);
            return c.exists ? rows.count("Last save size") > 0 : bar.Find("CPF9801") >= 0;
        })) << bar.ToStdString() << " " << ::testing::PrintToString(rows);
        if (c.exists)
        {
            EXPECT_EQ(page.m_strDescription, "Sheet's library");
            EXPECT_EQ(rows["Type"], "PROD");
            EXPECT_FALSE(rows["Owner"].IsEmpty());
            EXPECT_EQ(rows["Object domain"], "System domain");
            EXPECT_EQ(rows["Overflowed"], "No");
            EXPECT_EQ(rows["------Save/Restore------"], CVantrelLibPageGen::kSeparator);
            EXPECT_NE(rows["Created by"].Find(" on system "), -1) << rows["Created by"].ToStdString();
            EXPECT_FALSE(rows["Created on"].IsEmpty());
            EXPECT_EQ(rows.count("Saved on"), 0u) << "never saved";
            EXPECT_EQ(rows["Save sequence number"], "0") << "a binary count, not blanks";
        }
        else
        {
            EXPECT_TRUE(rows.empty()) << ::testing::PrintToString(rows);
        }
        // A real close of the sheet's window leaves the folder's map.
        sheet->GetWidget()->close();
        EXPECT_TRUE(PumpUntil([&] { return library.GetOpenSheets()->empty(); }));
    }
    Run("QSYS/DLTLIB LIB(LIBPROPS)");
}

// A library folder that goes closes the properties sheet and the modeless dialog it opened.
TEST_F(FolderLibrariesHostTest, ALibraryFolderThatGoesClosesTheSheetAndDialogItOpened)
{
    TestCSRoot root(kSystem);
    CFolderSubRoot* libraries = Libraries(root);
    ASSERT_NE(libraries, nullptr);
    LibraryListEntry row;
    row.m_strTexts[LibraryListEntry::Library] = "QGPL";
    auto library = std::make_unique<TestCSLib>(libraries, row);
    library->m_strLibName = "QGPL";
    library->DisplayProperties(nullptr);
    ASSERT_EQ(library->GetOpenSheets()->size(), 1u);
    const HWND sheet = library->GetOpenSheets()->begin()->first;
    auto dialog = std::make_unique<CVantrelDlg>(IDD_INPUT_SINGLE_LINE);
    library->RegisterModelessDialog(dialog.get(), TRUE);
    const HWND shown = dialog->GetSafeHwnd();
    ASSERT_TRUE(IsWindow(sheet));
    ASSERT_TRUE(IsWindow(shown));

    library.reset();
    EXPECT_TRUE(PumpUntil([&] { return !IsWindow(sheet) && !IsWindow(shown); }));
}
