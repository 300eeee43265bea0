#pragma once
// The Frestel connections window as a user opens it: View -> Frestel Connections clicked in
// the main window's menu bar, its two panes, and tree items found by their texts and opened
// by a click and Return.
#include "AppCommandIds.h"
#include "AppHostSuite.h"
#include "MenuBarClick.h"
#include "PumpUntil.h"
#include "TovkConnectionsListView.h"
#include "TovkConnectionsTreeView.h"
#include "VantrelSplitterChildWnd.h"

#include <QtTest/QTest>
#include <QtWidgets/QTreeWidget>

#include <gtest/gtest.h>

struct FrestelWindowDriver
{
    CTovkConnectionsTreeView* tree = nullptr;
    CTovkConnectionsListView* list = nullptr;

    // Opens the window with the tree that wide; done once the root's list is shown.
    void Open(RecordingAppWnd& window, int treeWidth)
    {
        ASSERT_TRUE(ClickMenuBarCommand(window, "&View", ID_VIEW_FRESTEL_CONNECTIONS));
        ASSERT_TRUE(PumpUntil([&] { return window.GetFrestelConnectionsFrame() != nullptr; }));
        auto* frame = dynamic_cast<CVantrelSplitterChildWnd*>(window.GetFrestelConnectionsFrame());
        ASSERT_NE(frame, nullptr);
        tree = dynamic_cast<CTovkConnectionsTreeView*>(frame->GetLeftPane());
        list = dynamic_cast<CTovkConnectionsListView*>(frame->GetRightPane());
        ASSERT_NE(tree, nullptr) << "the window's own tree";
        ASSERT_NE(list, nullptr) << "the window's own list";
        frame->MoveWindow(0, 0, 1200, 800);
        frame->m_wndSplitter.SetColumnInfo(0, treeWidth, 10);
        frame->m_wndSplitter.RecalcLayout();
        ASSERT_TRUE(PumpUntil(
            [&] { return Tree()->topLevelItemCount() > 0 && list->GetCurrentFolder() && !list->IsListBusy(); }));
    }
    QTreeWidget* Tree() const { return qobject_cast<QTreeWidget*>(tree->GetTreeCtrl().GetWidget()); }
    // The root (an empty path) or the item at the path of texts below it, found again each
    // time: the tree rebuilds its items.
    QTreeWidgetItem* Item(const QStringList& path) const
    {
        QTreeWidgetItem* item = Tree()->topLevelItem(0);
        for (const QString& text : path)
        {
            QTreeWidgetItem* found = nullptr;
            for (int i = 0; item && i < item->childCount() && !found; ++i)
                if (item->child(i)->text(0) == text)
                    found = item->child(i);
            item = found;
        }
        return item;
    }
    // The item clicked and opened with Return, as a user opens a folder.
    void OpenItem(const QStringList& path)
    {
        SelectItem(path);
        QTest::keyClick(Tree(), Qt::Key_Return);
    }
    // The item clicked only: the selection opens its folder.
    void SelectItem(const QStringList& path)
    {
        ASSERT_TRUE(PumpUntil(
            [&]
            {
                QTreeWidgetItem* item = Item(path);
                if (!item)
                    return false;
                // Scrolling opens the item's closed parent.
                Tree()->scrollToItem(item);
                if (!(item = Item(path)))
                    return false;
                const QRect shown = Tree()->visualItemRect(item).intersected(Tree()->viewport()->rect());
                if (shown.isEmpty())
                    return false;
                if (Tree()->currentItem() != item)
                    QTest::mouseClick(Tree()->viewport(), Qt::LeftButton, Qt::NoModifier, shown.center(), 50);
                return Tree()->currentItem() == item;
            }))
            << path.join(" / ").toStdString();
    }
};
