#pragma once
// The system-collection component's window of a real main window on a demo host with the
// navigation tree and a plain explorer list, for the tree's command families: the queues
// read before their workers run, and host look-ups after.
#include "AppHostSuite.h"
#include "CodeLookups.h"
#include "ConnectionListHost.h"
#include "ExplorerViewClasses.h"
#include "Folder.h"
#include "FolderListView.h"
#include "FolderKinds.h"
#include "FolderLib.h"
#include "FolderMonitor.h"
#include "FolderSubRoot.h"
#include "InputDialogAnswer.h"
#include "MonitorResourceIds.h"
#include "PopupChooser.h"
#include "PumpUntil.h"
#include "QueueRuns.h"
#include "RemoteCommandQueue.h"
#include "RemoteDBCommand.h"
#include "RightClick.h"
#include "TestComponentCS.h"
#include "TreeCommandFamilies.h"
#include "TreeCommandIds.h"
#include "TreeLinks.h"
#include "Quoting.h"
#include "VantrelPreferences.h"
#include "VantrelSplitterChildWnd.h"
#include "VantrelTreeView.h"
#include "VirtualListView.h"

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QTreeWidget>

#include <gtest/gtest.h>

// The explorer list beside the tree: only what the tree needs of it.
class CommandsFolderList : public CVirtualListView, public IFolderListView
{
    DECLARE_DYNCREATE(CommandsFolderList)
public:
    IVantrelWindow* GetFolderViewWindow() override { return this; }
    std::vector<CFolder*>& GetFolderArray() override { return m_folders; }
    std::vector<CFolderField>& GetColumnDescriptors() override { return m_descriptors; }
    CUtil* GetListUtil(const CString& system, int componentType) override { return GetUtil(system, componentType); }
    int GetLastVisibleRow() override { return 30; }

    std::vector<CFolder*> m_folders;
    std::vector<CFolderField> m_descriptors;
};

// What a handler queued: the command or statement and its completion text.
struct Queued
{
    CString command;
    CString completion;
    bool operator==(const Queued&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Queued& queued);

class TreeCommandsHostTest : public AppHostSuite
{
protected:
    static void SetUpTestSuite()
    {
        HostSimFixture::Options options;
        options.demoSeed = 7;
        options.allServerLibraries = true;
        StartHost(options);
    }

    void SetUp() override
    {
        AppHostSuite::SetUp();
        CRemoteCommandQueue::Install().Clear();
        CRemoteDBCommand::Clear();
        m_component = std::make_unique<TestCSLibrariesList>(kSystem);
        RegisterSplitterChildWindowClass();
        ASSERT_TRUE(RegisterExplorerViewClasses(TestComponentCS::kComponentType, RUNTIME_CLASS(CVantrelTreeView),
                                                RUNTIME_CLASS(CommandsFolderList)));
        m_frame = dynamic_cast<CVantrelSplitterChildWnd*>(m_window->CreateComponentView(
            m_window.get(), kSystem, TestComponentCS::kComponentType, 0, "TESTUSER", nullptr, "", "", "", "Halvos"));
        ASSERT_NE(m_frame, nullptr);
        m_tree = dynamic_cast<CVantrelTreeView*>(m_frame->GetLeftPane());
        ASSERT_NE(m_tree, nullptr);
        m_frame->MoveWindow(0, 0, 900, 600);
        m_frame->m_wndSplitter.SetColumnInfo(0, 400, 10);
        m_frame->m_wndSplitter.RecalcLayout();
        ASSERT_TRUE(PumpUntil([&] { return Widget()->viewport()->height() > 300; }));
        ASSERT_TRUE(m_frame->SelectFirstTreeItem());
    }
    void TearDown() override
    {
        PumpUntil([] { return !CRemoteCommand::m_bRunning && !CRemoteDBCommand::m_bRunning; }, 60000);
        CRemoteCommandQueue::Install().Clear();
        CRemoteDBCommand::Clear();
        if (m_frame && IsWindow(m_frame->GetSafeHwnd()))
            m_frame->DestroyWindow();
        RegisterExplorerViewClasses(TestComponentCS::kComponentType, nullptr, nullptr);
        m_component.reset();
        AppHostSuite::TearDown();
    }

    CTreeCtrl& Tree() { return m_tree->GetTreeCtrl(); }
    QTreeWidget* Widget() { return qobject_cast<QTreeWidget*>(Tree().GetWidget()); }
    HTREEITEM Child(HTREEITEM parent, const CString& prefix)
    {
        Tree().Expand(parent, TVE_EXPAND);
        for (HTREEITEM item = Tree().GetChildItem(parent); item; item = Tree().GetNextSiblingItem(item))
            if (Tree().GetItemText(item).Left(prefix.GetLength()).CompareNoCase(prefix) == 0)
                return item;
        return nullptr;
    }
    // The monitor's item after the monitors were listed afresh.
    HTREEITEM RelistedMonitor(const CString& name)
    {
        const HTREEITEM monitors = Child(m_tree->GetRootItem(), "Monitors");
        if (!monitors)
            return nullptr;
        Tree().SelectItem(monitors);
        EXPECT_TRUE(m_tree->RefreshSelected());
        return Child(monitors, name);
    }
    HTREEITEM Monitor(const CString& name)
    {
        const HTREEITEM monitors = Child(m_tree->GetRootItem(), "Monitors");
        return monitors ? Child(monitors, name) : nullptr;
    }
    // Runs the command on the selected item as the menu sends it, answering its question.
    void Command(UINT id, int answer)
    {
        m_window->m_iAnswer = answer;
        m_window->m_questions.clear();
        m_tree->SendMessage(WM_COMMAND, id, 0);
    }
    static std::vector<Queued> RemoteQueue()
    {
        std::vector<Queued> queued;
        for (int i = 0; i < CRemoteCommand::GetCommandCount(); ++i)
            queued.push_back({CRemoteCommand::GetCommandInfoAt(i).m_strCommand,
                              CRemoteCommand::GetCommandInfoAt(i).m_strExpectedResult});
        return queued;
    }
    static std::vector<Queued> SqlQueue()
    {
        std::vector<Queued> queued;
        for (int i = 0; i < CRemoteDBCommand::GetCommandCount(); ++i)
            queued.push_back({CRemoteDBCommand::GetCommandInfoAt(i).m_strCommand,
                              CRemoteDBCommand::GetCommandInfoAt(i).m_strExpectedResult});
        return queued;
    }
    // The handler started the worker: every queued record completes without the test
    // starting it, and each succeeded.
    static void ExpectRemoteQueueRan() { ExpectQueueRan<CRemoteCommand>(); }
    static void ExpectSqlQueueRan() { ExpectQueueRan<CRemoteDBCommand>(); }
    static CString Lookup(const CString& sql, const char* column)
    {
        LookupRows rows;
        if (!RunLookupQueryOnDataManager(kSystem, sql, {}, 100, nullptr, rows) || rows.rows.empty())
            return "<none>";
        return rows.Value(0, column).Trim();
    }
    static int Count(const CString& sql)
    {
        LookupRows rows;
        EXPECT_TRUE(RunLookupQueryOnDataManager(kSystem, sql, {}, 100, nullptr, rows)) << sql.GetString();
        return rows.rows.empty() ? -1 : std::atoi(rows.Value(0, "N").GetString());
    }

    std::unique_ptr<TestCSLibrariesList> m_component;
    CVantrelSplitterChildWnd* m_frame = nullptr;
    CVantrelTreeView* m_tree = nullptr;
};
