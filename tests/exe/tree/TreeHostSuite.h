#pragma once
// The system-collection component's window of a real main window on a demo host, with
// the navigation tree in its left pane and a recording explorer list in its right.
#include "AppHostSuite.h"
#include "ExplorerViewClasses.h"
#include "ActiveExplorerLink.h"
#include "DrawingObjects.h"
#include "Folder.h"
#include "FoldersResourceIds.h"
#include "MessageCore.h"
#include "SqlMessages.h"
#include "FolderLib.h"
#include "FolderListView.h"
#include "PumpUntil.h"
#include "TestComponentCS.h"
#include "Util.h"
#include "VantrelSplitterChildWnd.h"
#include "TreeCommandIds.h"
#include "VantrelTreeView.h"
#include "CCmdUI.h"
#include "VantrelApp.h"
#include "VirtualListView.h"
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QTreeWidget>
#include <gtest/gtest.h>

// The explorer list beside the tree, recording the folders the tree shows in it.
class RecordingFolderList : public CVirtualListView, public IFolderListView
{
    DECLARE_DYNCREATE(RecordingFolderList)
public:
    IVantrelWindow* GetFolderViewWindow() override { return this; }
    std::vector<CFolder*>& GetFolderArray() override { return m_folders; }
    std::vector<CFolderField>& GetColumnDescriptors() override { return m_descriptors; }
    CUtil* GetListUtil(const CString& system, int componentType) override { return GetUtil(system, componentType); }
    int GetLastVisibleRow() override { return 30; }
    void OnUpdate(CView*, LPARAM, CObject* hint) override { m_shown.push_back(dynamic_cast<CFolder*>(hint)); }

    LRESULT OnSQLFinished(WPARAM, LPARAM)
    {
        ++m_iSQLFinished;
        return 0;
    }
    // Commands are recorded, then handled as the list handles them.
    BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) override
    {
        if (code == CN_COMMAND && !handlerInfo)
            m_commands.push_back(id);
        return CVirtualListView::OnCmdMsg(id, code, extra, handlerInfo);
    }

    std::vector<CFolder*> m_folders;
    std::vector<CFolderField> m_descriptors;
    std::vector<CFolder*> m_shown;
    std::vector<UINT> m_commands;
    int m_iSQLFinished = 0;

protected:
    DECLARE_MESSAGE_MAP()
};

// A component's tree that records the deletes its Delete key asks for, the properties it
// is asked to show, and the collection stops its own message map takes.
class RecordingTree : public CVantrelTreeView
{
    DECLARE_DYNCREATE(RecordingTree)
public:
    void OnFolderDelete() override { m_deleted.push_back(GetTreeCtrl().GetSelectedItem()); }
    void OnFolderProperties() override { m_properties.push_back(GetTreeCtrl().GetSelectedItem()); }
    void OnOwnStop() { ++m_iOwnStops; }
    std::vector<HTREEITEM> m_deleted;
    std::vector<HTREEITEM> m_properties;
    int m_iOwnStops = 0;

protected:
    DECLARE_MESSAGE_MAP()
};

class TreeHostSuite : public AppHostSuite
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
        m_component = std::make_unique<TestCSLibrariesList>(kSystem);
        RegisterSplitterChildWindowClass();
        ASSERT_TRUE(RegisterExplorerViewClasses(TestComponentCS::kComponentType, RUNTIME_CLASS(RecordingTree),
                                                RUNTIME_CLASS(RecordingFolderList)));
        m_frame = dynamic_cast<CVantrelSplitterChildWnd*>(m_window->CreateComponentView(
            m_window.get(), kSystem, TestComponentCS::kComponentType, 0, "TESTUSER", nullptr, "", "", "", "Halvos"));
        ASSERT_NE(m_frame, nullptr);
        m_tree = dynamic_cast<CVantrelTreeView*>(m_frame->GetLeftPane());
        m_list = dynamic_cast<RecordingFolderList*>(m_frame->GetRightPane());
        ASSERT_NE(m_tree, nullptr);
        ASSERT_NE(m_list, nullptr);
        // Room for three levels at the large indent.
        m_frame->MoveWindow(0, 0, 900, 600);
        m_frame->m_wndSplitter.SetColumnInfo(0, 400, 10);
        m_frame->m_wndSplitter.RecalcLayout();
        ASSERT_TRUE(PumpUntil([&] { return Widget()->viewport()->width() > 300; }));
    }
    void TearDown() override
    {
        if (m_frame && IsWindow(m_frame->GetSafeHwnd()))
            m_frame->DestroyWindow();
        RegisterExplorerViewClasses(TestComponentCS::kComponentType, nullptr, nullptr);
        m_component.reset();
        AppHostSuite::TearDown();
    }

    CTreeCtrl& Tree() { return m_tree->GetTreeCtrl(); }
    QTreeWidget* Widget() { return qobject_cast<QTreeWidget*>(Tree().GetWidget()); }
    QPoint Viewport(CPoint point) { return Widget()->viewport()->mapFrom(Widget(), QPoint(point.x, point.y)); }
    HTREEITEM Child(HTREEITEM parent, const CString& text)
    {
        for (HTREEITEM item = Tree().GetChildItem(parent); item; item = Tree().GetNextSiblingItem(item))
            if (Tree().GetItemText(item).CompareNoCase(text) == 0)
                return item;
        return nullptr;
    }
    HTREEITEM Libraries()
    {
        for (HTREEITEM item = Tree().GetChildItem(m_tree->GetRootItem()); item; item = Tree().GetNextSiblingItem(item))
            if (Tree().GetItemText(item).Find("Libraries") == 0)
                return item;
        return nullptr;
    }

    // A folder made under "Libraries" and selected as the tree's update after an add
    // selects it; null when the selection did not move to it.
    template <typename Make> auto AddUnderLibraries(Make make) -> decltype(make(static_cast<CFolder*>(nullptr)))
    {
        EXPECT_TRUE(m_frame->SelectFirstTreeItem());
        EXPECT_TRUE(PumpUntil([&] { return !m_tree->IsBusy(); }));
        CFolder* parent = m_tree->GetFolderFromItem(Libraries());
        auto* folder = make(parent);
        parent->AddChild(folder, -1);
        m_tree->OnUpdate(nullptr, 0, folder);
        EXPECT_TRUE(PumpUntil([&] { return !m_tree->IsBusy(); }));
        EXPECT_EQ(m_tree->GetSelectedFolder(), folder);
        return m_tree->GetSelectedFolder() == folder ? folder : nullptr;
    }

    std::unique_ptr<TestCSLibrariesList> m_component;
    CVantrelSplitterChildWnd* m_frame = nullptr;
    CVantrelTreeView* m_tree = nullptr;
    RecordingFolderList* m_list = nullptr;
};
