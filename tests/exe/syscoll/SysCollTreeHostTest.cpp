// The system-collection component window of a real main window on the demo host: the
// tree shows the component's own root as "Zyvanth", its libraries, and the collector's
// library with its collections newest first, the running one active.
#include "AppHostSuite.h"
#include "CodeLookups.h"
#include "ExplorerViewClasses.h"
#include "FolderCollection.h"
#include "FolderMakers.h"
#include "FolderZYV.h"
#include "FolderZYVLib.h"
#include "FoldersResourceIds.h"
#include "HostApi.h"
#include "InputDialogAnswer.h"
#include "ModalDialogRun.h"
#include "PopupChooser.h"
#include "PumpUntil.h"
#include "RemoteCommand.h"
#include "RemoteCommandQueue.h"
#include "RightClick.h"
#include "ServerRoutineMgr.h"
#include "SqlDataManagerFactory.h"
#include "StoredProcedureMgrLink.h"
#include "SysColl.h"
#include "SysCollTestSupport.h"
#include "VantrelAppWnd.h"
#include "VantrelPreferences.h"
#include "VantrelSplitterChildWnd.h"
#include "VirtualListView.h"
#include "ZYVCreateColDlg.h"
#include "ZYVListView.h"
#include "ZYVTreeView.h"

#include <QtCore/QTimer>
#include <QtGui/QCursor>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QTreeWidget>

#include <gtest/gtest.h>

namespace
{
class SysCollTreeHostTest : public AppHostSuite
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 1;
        options.allServerLibraries = true;
        StartHost(options);
    }
    void SetUp() override
    {
        AppHostSuite::SetUp();
        CRemoteCommandQueue::Install().Clear();
        CSqlDataManagerFactory::Install();
        ResetSysCollFilters(kSystem);
        RegisterSplitterChildWindowClass();
        // A pair registered before gives way to the component's own.
        RegisterExplorerViewClasses(5, RUNTIME_CLASS(CVirtualListView), RUNTIME_CLASS(CVirtualListView));
        InstallSysColl();
    }
    void TearDown() override
    {
        // The connections the window's opening precreates come from a worker: the host and
        // the driver stay until it has ended.
        PumpUntil([] { return !CVantrelAppWnd::IsPrecreatingConnections(); }, 60000);
        PumpUntil([] { return !CRemoteCommand::m_bRunning; }, 120000);
        CRemoteCommandQueue::Install().Clear();
        if (m_frame && IsWindow(m_frame->GetSafeHwnd()))
            m_frame->DestroyWindow();
        RegisterExplorerViewClasses(5, nullptr, nullptr);
        CFolderMakers::Register(FolderRole::ComponentRoot, "CS", nullptr);
        AppHostSuite::TearDown();
    }

    CTreeCtrl& Tree() { return m_tree->GetTreeCtrl(); }
    QTreeWidget* Widget() { return qobject_cast<QTreeWidget*>(Tree().GetWidget()); }
    HTREEITEM Child(HTREEITEM parent, const CString& prefix)
    {
        for (HTREEITEM item = Tree().GetChildItem(parent); item; item = Tree().GetNextSiblingItem(item))
            if (Tree().GetItemText(item).Find(prefix) == 0)
                return item;
        return nullptr;
    }

    // The component window of type 5, sized, and the collector's library opened by Enter.
    void OpenCollectorLibrary(HTREEITEM& current, CFolderZYVLib*& library)
    {
        m_frame = dynamic_cast<CVantrelSplitterChildWnd*>(
            m_window->CreateComponentView(m_window.get(), kSystem, 5, 0, "TESTUSER", nullptr, "", "", "", "Halvos"));
        ASSERT_NE(m_frame, nullptr);
        m_tree = dynamic_cast<CZYVTreeView*>(m_frame->GetLeftPane());
        ASSERT_NE(m_tree, nullptr);
        m_frame->MoveWindow(0, 0, 900, 600);
        m_frame->m_wndSplitter.SetColumnInfo(0, 400, 10);
        m_frame->m_wndSplitter.RecalcLayout();
        ASSERT_TRUE(PumpUntil([&] { return Widget()->viewport()->width() > 300; }));
        ASSERT_TRUE(m_frame->SelectFirstTreeItem());
        const HTREEITEM libraries = Child(m_tree->GetRootItem(), "Libraries");
        ASSERT_NE(libraries, nullptr);
        current = Child(libraries, "Qpfrdata");
        ASSERT_NE(current, nullptr);
        library = dynamic_cast<CFolderZYVLib*>(m_tree->GetFolderFromItem(current));
        ASSERT_NE(library, nullptr);
        Tree().SelectItem(current);
        Widget()->setFocus();
        QTest::keyClick(Widget(), Qt::Key_Return);
    }

    CVantrelSplitterChildWnd* m_frame = nullptr;
    CZYVTreeView* m_tree = nullptr;
};
} // namespace

TEST_F(SysCollTreeHostTest, TheComponentWindowShowsZyvanthAndTheCollectorsLibraryWithItsActiveCollection)
{
    m_frame = dynamic_cast<CVantrelSplitterChildWnd*>(
        m_window->CreateComponentView(m_window.get(), kSystem, 5, 0, "TESTUSER", nullptr, "", "", "", "Halvos"));
    ASSERT_NE(m_frame, nullptr);
    m_tree = dynamic_cast<CZYVTreeView*>(m_frame->GetLeftPane());
    ASSERT_NE(m_tree, nullptr) << "type 5 opens the component's own tree";
    EXPECT_NE(dynamic_cast<CZYVListView*>(m_frame->GetRightPane()), nullptr) << "and its own list";
    m_frame->MoveWindow(0, 0, 900, 600);
    m_frame->m_wndSplitter.SetColumnInfo(0, 400, 10);
    m_frame->m_wndSplitter.RecalcLayout();
    ASSERT_TRUE(PumpUntil([&] { return Widget()->viewport()->width() > 300; }));
    const HTREEITEM root = m_tree->GetRootItem();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(Tree().GetItemText(root), "Zyvanth");
    EXPECT_NE(dynamic_cast<CFolderZYV*>(m_tree->GetRootFolder()), nullptr);

    // The first child, "Libraries", opens into the host's libraries.
    ASSERT_TRUE(m_frame->SelectFirstTreeItem());
    const HTREEITEM libraries = Child(root, "Libraries");
    ASSERT_NE(libraries, nullptr);
    ASSERT_NE(Child(root, "CS objects"), nullptr);
    const HTREEITEM current = Child(libraries, "Qpfrdata");
    ASSERT_NE(current, nullptr);
    auto* library = dynamic_cast<CFolderZYVLib*>(m_tree->GetFolderFromItem(current));
    ASSERT_NE(library, nullptr);
    EXPECT_EQ(library->GetFolderType(), 261);

    // Enter on the library opens it, as a user would.
    Tree().SelectItem(current);
    Widget()->setFocus();
    QTest::keyClick(Widget(), Qt::Key_Return);
    ASSERT_TRUE(PumpUntil([&] { return library->GetChildCount() > 2; }, 60000));
    auto* newest = dynamic_cast<CFolderCollection*>(library->GetChild(2));
    ASSERT_NE(newest, nullptr);
    EXPECT_TRUE(newest->IsActive());
    EXPECT_EQ(newest->GetFolderType(), 268);
    for (int i = 3; i < library->GetChildCount(); ++i)
    {
        auto* older = dynamic_cast<CFolderCollection*>(library->GetChild(i));
        ASSERT_NE(older, nullptr);
        EXPECT_FALSE(older->IsActive());
        EXPECT_LE(older->m_strCollectionStart, newest->m_strCollectionStart);
    }
}

TEST_F(SysCollTreeHostTest, CreateOnACollectionOfTheTreeOpensItsDialog)
{
    HTREEITEM current = nullptr;
    CFolderZYVLib* library = nullptr;
    OpenCollectorLibrary(current, library);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(PumpUntil([&] { return library->GetChildCount() > 2; }, 60000));
    // On a library the command has nothing to create from.
    EXPECT_TRUE(m_tree->SelectedObjectEntry().empty());
    // The user opens the library's branch; its expansion rebuilds the collections, so the
    // newest one's item is looked up once the rebuild has ended.
    QTest::keyClick(Widget(), Qt::Key_Right);
    HTREEITEM item = nullptr;
    ASSERT_TRUE(PumpUntil(
        [&]
        {
            item = nullptr;
            if (!(Tree().GetItemState(current, TVIS_EXPANDED) & TVIS_EXPANDED) || library->IsSQLRunning() ||
                m_tree->IsBusy() || library->GetChildCount() <= 2)
                return false;
            CFolder* newest = library->GetChild(2);
            for (HTREEITEM child = Tree().GetChildItem(current); child; child = Tree().GetNextSiblingItem(child))
                if (m_tree->GetFolderFromItem(child) == newest)
                    item = child;
            return item != nullptr;
        },
        60000));
    ASSERT_TRUE(Tree().SelectItem(item));
    const std::vector<CString> entry = m_tree->SelectedObjectEntry();
    ASSERT_EQ(entry.size(), 1u);
    EXPECT_EQ(entry.front().GetLength(), 20);
    EXPECT_EQ(entry.front().Left(10), "QPFRDATA  ");
    CString collection = entry.front().Mid(10);
    collection.Trim();
    // The frame's command reaches the tree: the create dialog opens for the collection's object.
    CString name;
    const bool shown = AnswerModalDuring<CZYVCreateColDlg>(
        [&](CZYVCreateColDlg& dialog) { name = dialog.m_strMgtColLibrary + "/" + dialog.m_strMgtColName; },
        [&] { m_tree->SendMessage(WM_COMMAND, 33274, 0); });
    ASSERT_TRUE(shown);
    EXPECT_EQ(name, "QPFRDATA/" + collection);
}

TEST_F(SysCollTreeHostTest, TheLibrarysMenuCopiesEachCollectionIntoALibraryOfItsOwn)
{
    HTREEITEM current = nullptr;
    CFolderZYVLib* library = nullptr;
    OpenCollectorLibrary(current, library);
    if (HasFatalFailure())
        return;
    ASSERT_TRUE(PumpUntil([&] { return library->GetChildCount() > 3 && !library->IsSQLRunning(); }, 60000));
    std::vector<CString> names;
    for (int i = 2; i < library->GetChildCount(); ++i)
        if (auto* collection = dynamic_cast<CFolderCollection*>(library->GetChild(i)))
            names.push_back(collection->m_strCollectionName);
    ASSERT_GE(names.size(), 2u);
    ASSERT_LT(names.size(), 8u) << "one digit after the library's name";

    // A right click on the library, then its menu's command.
    CRect rect;
    ASSERT_TRUE(Tree().GetItemRect(current, &rect, TRUE));
    PopupItemStates states;
    ChooseFromNextPopup(ID_FOLDER_COPY_ONE_PER_LIBRARY, &states);
    RightClickThroughWindow(Widget()->viewport(), Widget()->viewport()->mapFrom(
                                                      Widget(), QPoint(rect.CenterPoint().x, rect.CenterPoint().y)));
    ASSERT_EQ(states.enabled.count(ID_FOLDER_COPY_ONE_PER_LIBRARY), 1u) << "the library's menu shows";
    EXPECT_TRUE(states.enabled.at(ID_FOLDER_COPY_ONE_PER_LIBRARY));

    // Each collection goes to QPFRDATA1, QPFRDATA2, ... and the worker copies them there.
    ASSERT_TRUE(PumpUntil([&] { return CRemoteCommand::GetCommandCount() == static_cast<int>(names.size()); }));
    for (size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(CRemoteCommand::GetCommandInfoAt(static_cast<int>(i)).m_strCommand,
                  "ROVADEZ/CPYCSCOL FROMCOL(" + names[i] + ") FROMLIB(QPFRDATA) TOCOL(" + names[i] + ") TOLIB(QPFRDATA" +
                      CString::Formatted("%d", static_cast<int>(i) + 1) + ") ");
    const int last = CRemoteCommand::GetCommandCount() - 1;
    ASSERT_TRUE(PumpUntil(
        [last]
        { return !CRemoteCommand::m_bRunning && !CRemoteCommand::GetCommandInfoAt(last).m_strCompleted.IsEmpty(); },
        120000));
    for (size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(CheckObject_CHKOBJ(Session(), "QPFRDATA" + CString::Formatted("%d", static_cast<int>(i) + 1),
                                     "QAPMCONF", "*FILE", names[i], TRUE),
                  TRUE)
            << names[i] << ": " << CRemoteCommand::GetCommandInfoAt(static_cast<int>(i)).m_strErrorText;
}

TEST_F(SysCollTreeHostTest, TheLibrarysMenuPreparesALibraryOfEmptyCollectorFilesThroughTheServerRoutine)
{
    CServerRoutineMgr::Install();
    HTREEITEM current = nullptr;
    CFolderZYVLib* library = nullptr;
    OpenCollectorLibrary(current, library);
    if (HasFatalFailure())
    {
        SetStoredProcedureMgrFactory(nullptr);
        return;
    }
    ASSERT_TRUE(PumpUntil([&] { return library->GetChildCount() > 2 && !library->IsSQLRunning(); }, 60000));
    CRect rect;
    ASSERT_TRUE(Tree().GetItemRect(current, &rect, TRUE));
    CString title;
    AnswerInputDialogThen(
        " prepcs", false, [] {}, &title);
    PopupItemStates states;
    ChooseFromPopupWhenShown(ID_FOLDER_PREPARE_LIBRARY, &states);
    RightClickThroughWindow(Widget()->viewport(), Widget()->viewport()->mapFrom(
                                                      Widget(), QPoint(rect.CenterPoint().x, rect.CenterPoint().y)));
    ASSERT_EQ(states.enabled.count(ID_FOLDER_PREPARE_LIBRARY), 1u) << "the library's menu shows";
    EXPECT_TRUE(states.enabled.at(ID_FOLDER_PREPARE_LIBRARY));
    // The routine runs at once: the new library holds the collector's files without members.
    const auto count = [](const CString& sql)
    {
        LookupRows rows;
        if (!RunLookupQueryOnDataManager(kSystem, sql, {}, 10, nullptr, rows) || rows.rows.empty())
            return -1;
        return std::atoi(rows.Value(0, "N").GetString());
    };
    const CString files =
        "SELECT COUNT(*) AS N FROM QSYS2/SYSTABLES WHERE TABLE_SCHEMA = 'PREPCS' AND TABLE_NAME LIKE 'QAPM%'";
    EXPECT_TRUE(PumpUntil([&] { return count(files) > 0; }, 60000));
    EXPECT_EQ(title, "Prepare Library");
    EXPECT_GT(count(files), 10);
    EXPECT_EQ(count("SELECT COUNT(*) AS N FROM QSYS2/SYSPARTITIONSTAT WHERE TABLE_SCHEMA = 'PREPCS'"), 0)
        << "no members, so no rows";
    EXPECT_EQ(CRemoteCommand::GetCommandCount(), 0) << "no DLTF or CRTDUPOBJ for a system collection library";
    SetStoredProcedureMgrFactory(nullptr);
}
