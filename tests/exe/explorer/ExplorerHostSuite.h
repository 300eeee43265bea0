#pragma once
// A component window of the test system-collection component on a real main window, with
// the program's tree and explorer list installed, and helpers that drive it by real events.
#include "AppHostSuite.h"
#include "VantrelAppWnd.h"
#include "ExplorerViewClasses.h"
#include "ExplorerViews.h"
#include "Folder.h"
#include "FolderLib.h"
#include "ListCtrlView.h"
#include "PumpUntil.h"
#include "TestComponentCS.h"
#include "TreeViews.h"
#include "VantrelListView.h"
#include "VantrelSplitterChildWnd.h"
#include "VantrelTreeView.h"

#include <QtTest/QTest>
#include <QtWidgets/QTreeWidget>

#include <gtest/gtest.h>

class ExplorerHostSuite : public AppHostSuite
{
protected:
    void SetUp() override
    {
        AppHostSuite::SetUp();
        m_component = std::make_unique<TestCSLibrariesList>(kSystem);
        RegisterSplitterChildWindowClass();
        // As the program starts: the tree's pairs, then the explorer list wins the list slot.
        InstallTreeViews();
        InstallExplorerViews();
        m_frame = dynamic_cast<CVantrelSplitterChildWnd*>(m_window->CreateComponentView(
            m_window.get(), kSystem, TestComponentCS::kComponentType, 0, "TESTUSER", nullptr, "", "", "", "Halvos"));
        ASSERT_NE(m_frame, nullptr);
        m_tree = dynamic_cast<CVantrelTreeView*>(m_frame->GetLeftPane());
        m_list = dynamic_cast<CVantrelListView*>(m_frame->GetRightPane());
        ASSERT_NE(m_tree, nullptr);
        ASSERT_NE(m_list, nullptr);
        m_frame->MoveWindow(0, 0, 900, 600);
        m_frame->m_wndSplitter.SetColumnInfo(0, 300, 10);
        m_frame->m_wndSplitter.RecalcLayout();
        ASSERT_TRUE(PumpUntil([&] { return ListWidget()->viewport()->width() > 300; }));
        // The opening ends with the list showing the tree's root; a later test's own rows
        // would be replaced by it when that arrives after them (so on a loaded machine).
        ASSERT_TRUE(PumpUntil(
            [&] { return m_tree->GetRootFolder() && m_list->GetCurrentFolder() == m_tree->GetRootFolder() &&
                         !m_list->IsFilling(); },
            60000))
            << "the list shows the tree's root";
    }
    void TearDown() override
    {
        // The connections the window's opening precreates are made on a worker: the host
        // and the driver stay until it has ended.
        PumpUntil([] { return !CVantrelAppWnd::IsPrecreatingConnections(); }, 60000);
        if (m_frame && IsWindow(m_frame->GetSafeHwnd()))
            m_frame->DestroyWindow();
        for (int type = 0; type <= 24; ++type)
            if (IsExplorerComponentType(type))
                RegisterExplorerViewClasses(type, nullptr, nullptr);
        m_component.reset();
        AppHostSuite::TearDown();
    }

    ListCtrlView* ListWidget() { return dynamic_cast<ListCtrlView*>(m_list->GetListCtrl().GetWidget()); }
    QTreeWidget* TreeWidget() { return qobject_cast<QTreeWidget*>(m_tree->GetTreeCtrl().GetWidget()); }
    CString Cell(int row, int column)
    {
        return CString(ListWidget()->model()->index(row, column).data().toString());
    }
    std::vector<CString> FirstColumn()
    {
        std::vector<CString> texts;
        for (int row = 0; row < m_list->GetListCtrl().GetItemCount(); ++row)
            texts.push_back(Cell(row, 0));
        return texts;
    }
    static std::vector<CString> ChildNames(CFolder* folder)
    {
        std::vector<CString> names;
        for (int i = 0; folder && i < folder->GetChildCount(); ++i)
            if (CFolder* child = folder->GetChild(i))
                names.push_back(child->GetValue(0));
        return names;
    }
    void ClickTreeItem(HTREEITEM item)
    {
        CRect label;
        ASSERT_TRUE(m_tree->GetTreeCtrl().GetItemRect(item, label, TRUE));
        const QPoint at =
            TreeWidget()->viewport()->mapFrom(TreeWidget(), QPoint(label.CenterPoint().x, label.CenterPoint().y));
        QTest::mouseClick(TreeWidget()->viewport(), Qt::LeftButton, {}, at);
    }
    // The row's centre once the view has laid the row out (a slow start can click before).
    QPoint RowCentre(int row)
    {
        const QModelIndex index = ListWidget()->model()->index(row, 0);
        PumpUntil([&] { return !ListWidget()->visualRect(index).isEmpty(); });
        return ListWidget()->visualRect(index).center();
    }
    // A click on the tree's "Libraries" folder, until the list shows its children.
    CFolder* OpenLibraries()
    {
        if (!m_frame->SelectFirstTreeItem())
            return nullptr;
        const HTREEITEM item = LibrariesItem();
        if (!item)
            return nullptr;
        ClickTreeItem(item);
        CFolder* libraries = m_tree->GetFolderFromItem(item);
        const bool shown = PumpUntil([&]
                                     { return m_list->GetCurrentFolder() == libraries && !m_list->IsFilling(); });
        return shown ? libraries : nullptr;
    }
    HTREEITEM LibrariesItem()
    {
        CTreeCtrl& tree = m_tree->GetTreeCtrl();
        for (HTREEITEM item = tree.GetChildItem(m_tree->GetRootItem()); item; item = tree.GetNextSiblingItem(item))
            if (tree.GetItemText(item).Find("Libraries") == 0)
                return item;
        return nullptr;
    }

    std::unique_ptr<TestCSLibrariesList> m_component;
    CVantrelSplitterChildWnd* m_frame = nullptr;
    CVantrelTreeView* m_tree = nullptr;
    CVantrelListView* m_list = nullptr;
};
