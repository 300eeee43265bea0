#pragma once
// A dialog's drop-down list as a user works it: opened by keys (which sends CBN_DROPDOWN
// first), its items read once it shows, an item picked by a click (CBN_SELCHANGE).
#include "CString.h"
#include "CWnd.h"
#include "PumpUntil.h"

#include <QtTest/QTest>
#include <QtWidgets/QAbstractItemView>
#include <QtWidgets/QComboBox>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

struct ComboDropDown
{
    static QComboBox* Box(CWnd& dialog, int id)
    {
        CWnd* control = dialog.GetDlgItem(id);
        return control ? qobject_cast<QComboBox*>(control->GetWidget()) : nullptr;
    }
    // Opens the drop-down by keys, as a user does; its items once it shows.
    static std::vector<CString> DropDown(CWnd& dialog, int id)
    {
        QComboBox* box = Box(dialog, id);
        EXPECT_NE(box, nullptr);
        if (!box)
            return {};
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Down, Qt::AltModifier);
        PumpUntil([&] { return box->view()->isVisible(); }, 10000);
        std::vector<CString> items;
        for (int i = 0; i < box->count(); ++i)
            items.push_back(CString(box->itemText(i).toStdString().c_str()));
        return items;
    }
    static void CloseDropDown(CWnd& dialog, int id)
    {
        QComboBox* box = Box(dialog, id);
        ASSERT_NE(box, nullptr);
        if (box->view()->isVisible())
            QTest::keyClick(box->view(), Qt::Key_Escape);
        PumpUntil([&] { return !box->view()->isVisible(); }, 10000);
    }
    // Opens the drop-down and clicks the item.
    static void Pick(CWnd& dialog, int id, const CString& item)
    {
        const std::vector<CString> items = DropDown(dialog, id);
        const auto found = std::find(items.begin(), items.end(), item);
        ASSERT_NE(found, items.end()) << item.GetString();
        QComboBox* box = Box(dialog, id);
        QAbstractItemView* view = box->view();
        const QModelIndex index = view->model()->index(static_cast<int>(found - items.begin()), 0);
        view->scrollTo(index);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
        PumpUntil([&] { return !view->isVisible(); }, 10000);
    }
};
