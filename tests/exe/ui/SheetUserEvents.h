#pragma once
// A modeless sheet worked as a user works it: a click on a page's tab, and its frame closed.
#include "AppPropertySheet.h"
#include "CTabCtrl.h"
#include "PumpUntil.h"

#include <QtTest/QTest>
#include <gtest/gtest.h>

// A click on the tab of the sheet's page; the page must be in the sheet.
inline void ClickSheetTab(CAppPropertySheet& sheet, CPropertyPage& page)
{
    const int index = sheet.GetPageIndex(&page);
    ASSERT_GE(index, 0);
    CTabCtrl* tabs = sheet.GetTabControl();
    ASSERT_NE(tabs, nullptr);
    CRect tab;
    ASSERT_TRUE(tabs->GetItemRect(index, &tab));
    QTest::mouseClick(tabs->GetWidget(), Qt::LeftButton, {}, QPoint(tab.CenterPoint().x, tab.CenterPoint().y));
}

// The frame that shows the sheet closed; returns once the sheet's window is gone.
inline void CloseSheetFrame(CAppPropertySheet& sheet)
{
    CWnd* host = sheet.GetHostWindow();
    CWnd* frame = host ? host->GetParentFrame() : nullptr;
    ASSERT_NE(frame, nullptr);
    const HWND handle = sheet.GetSafeHwnd();
    ::SendMessage(frame->GetSafeHwnd(), WM_CLOSE, 0, 0);
    ASSERT_TRUE(PumpUntil([&] { return !IsWindow(handle); }, 30000));
}
