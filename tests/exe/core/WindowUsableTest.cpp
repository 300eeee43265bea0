// Usable windows by their state, and status panes that a docking pane under the cursor
// fills.
#include "CCmdUI.h"
#include "CWnd.h"
#include "PumpUntil.h"
#include "WindowUsable.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QWidget>

#include <gtest/gtest.h>

#include <string>

namespace
{
TEST(WindowUsableTest, OnlyAShownEnabledWindowIsUsableAndTheForegroundAsksForTheActiveOne)
{
    EXPECT_FALSE(IsWindowUsable(nullptr, FALSE));
    CWnd top;
    ASSERT_TRUE(top.CreateEx(0, nullptr, "top", WS_POPUP | WS_VISIBLE, CRect(0, 0, 200, 100), nullptr, 0));
    CWnd child;
    ASSERT_TRUE(child.CreateEx(0, nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 50, 50), &top, 10));
    CWnd other;
    ASSERT_TRUE(other.CreateEx(0, nullptr, "other", WS_POPUP | WS_VISIBLE, CRect(300, 0, 500, 100), nullptr, 0));
    top.GetWidget()->activateWindow();
    ASSERT_TRUE(PumpUntil([&] { return QApplication::activeWindow() == top.GetWidget(); }, 5000));

    struct Case
    {
        CWnd* window;
        BOOL foreground;
        BOOL usable;
    };
    const Case cases[] = {
        {&top, FALSE, TRUE}, {&top, TRUE, TRUE}, {&child, TRUE, TRUE}, {&other, FALSE, TRUE}, {&other, TRUE, FALSE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsWindowUsable(c.window, c.foreground), c.usable) << c.window->GetSafeHwnd() << " " << c.foreground;
    child.EnableWindow(FALSE);
    EXPECT_FALSE(IsWindowUsable(&child, FALSE)) << "disabled";
    other.ShowWindow(SW_HIDE);
    EXPECT_FALSE(IsWindowUsable(&other, FALSE)) << "hidden";
    other.DestroyWindow();
    EXPECT_FALSE(IsWindowUsable(&other, FALSE)) << "gone";
    top.DestroyWindow();
}

// A status pane item that keeps what it is told.
class RecordingCmdUI : public CCmdUI
{
public:
    void Enable(BOOL on) override { m_nEnabled = on ? 1 : 0; }
    void SetText(const char* text) override { m_strText = text; }
    int m_nEnabled = -1;
    std::string m_strText;
};

class DockingPane : public IStatusTextPane
{
public:
    void UpdateStatusPane(UINT nPaneId, CCmdUI* pCmdUI) override
    {
        pCmdUI->SetText(("pane " + std::to_string(nPaneId)).c_str());
    }
};

TEST(WindowUsableTest, AStatusPaneIsEnabledAndFilledByThePaneUnderTheCursorOnly)
{
    DockingPane pane;
    IStatusTextPane* underCursor = nullptr;
    SetPaneUnderCursorSource([&underCursor] { return underCursor; });
    RecordingCmdUI item;
    EXPECT_FALSE(UpdateStatusFromPaneUnderCursor(235, &item));
    EXPECT_EQ(item.m_nEnabled, 1);
    EXPECT_TRUE(item.m_strText.empty());
    underCursor = &pane;
    EXPECT_TRUE(UpdateStatusFromPaneUnderCursor(235, &item));
    EXPECT_EQ(item.m_strText, "pane 235");
    SetPaneUnderCursorSource(nullptr);
    EXPECT_FALSE(UpdateStatusFromPaneUnderCursor(235, &item));
}
} // namespace
