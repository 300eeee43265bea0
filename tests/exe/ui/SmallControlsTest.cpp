// The small controls on real windows: the combo box's Delete key by combo kind, and the
// inline question's Yes button answering a program window or commanding any other.
#include "PumpUntil.h"
#include "VantrelButton.h"
#include "VantrelComboBox.h"
#include "VantrelProgressCtrl.h"
#include "VantrelResizer.h"

#include "RoutingTestSupport.h"

#include "CWnd.h"
#include "CoreMessages.h"

#include <QtTest/QTest>
#include <QtWidgets/QComboBox>

#include <gtest/gtest.h>

#include <array>

namespace
{
// A plain window that records its commands.
class CommandHost : public CWnd
{
public:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_COMMAND)
            m_vecCommands.push_back(LOWORD(wParam));
        return CWnd::WindowProc(message, wParam, lParam);
    }
    std::vector<UINT> m_vecCommands;
};

// A program window with the resizer's answers.
class AnsweringHost : public CommandHost, public CVantrelResizer
{
public:
    AnsweringHost() : CVantrelResizer(this, 0) {}
    void OnYes() override { ++m_nYes; }
    void OnNo() override { ++m_nNo; }
    int m_nYes = 0;
    int m_nNo = 0;
};

// The main window, recording the progress shown on its taskbar button.
class TaskbarAppWnd : public TestAppWnd
{
public:
    void SetTaskbarProgress(int state, int lower, int upper, int position) override
    {
        m_vecProgress.push_back({state, lower, upper, position});
    }
    std::vector<std::array<int, 4>> m_vecProgress;
};

struct SmallControlsTest : ::testing::Test
{
    void SetUp() override
    {
        ASSERT_TRUE(host.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 200), nullptr, 0));
    }
    void TearDown() override { host.DestroyWindow(); }
    static void Release(CWnd& button)
    {
        QWidget* widget = button.GetWidget();
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }
    CommandHost host;
};

TEST_F(SmallControlsTest, DeleteRemovesTheChosenEntryOfADropDownListOnly)
{
    struct Case
    {
        DWORD style;
        int countAfter;
    };
    for (const Case& c : {Case{CBS_DROPDOWNLIST, 2}, Case{CBS_DROPDOWN, 3}})
    {
        CVantrelComboBox combo;
        ASSERT_TRUE(combo.Create("ComboBox", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP | c.style, CRect(5, 5, 200, 120),
                                 &host, 500));
        for (const char* text : {"one", "two", "three"})
            combo.AddString(text);
        combo.SetCurSel(1);
        combo.SetFocus();
        QWidget* target = CWnd::GetFocus() ? CWnd::GetFocus()->GetWidget() : combo.GetWidget();
        QTest::keyClick(target, Qt::Key_Delete);
        EXPECT_EQ(combo.GetCount(), c.countAfter) << c.style;
        if (c.countAfter == 2)
        {
            CString first;
            CString second;
            combo.GetLBText(0, first);
            combo.GetLBText(1, second);
            EXPECT_EQ(first, "one");
            EXPECT_EQ(second, "three");
        }
        combo.DestroyWindow();
    }
}

TEST_F(SmallControlsTest, YesAnswersAProgramWindowAndCommandsAPlainOne)
{
    CVantrelButton yes;
    ASSERT_TRUE(yes.Create("Yes", WS_CHILD | WS_VISIBLE, CRect(10, 10, 60, 30), &host, ID_MESSAGE_BAR_YES));
    Release(yes);
    EXPECT_EQ(host.m_vecCommands, std::vector<UINT>{ID_MESSAGE_BAR_YES}) << "one command, no click after it";

    AnsweringHost program;
    ASSERT_TRUE(program.CreateEx(0, nullptr, "program", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 100), nullptr, 0));
    CVantrelButton answerYes;
    CVantrelButton answerNo;
    ASSERT_TRUE(answerYes.Create("Yes", WS_CHILD | WS_VISIBLE, CRect(10, 10, 60, 30), &program, ID_MESSAGE_BAR_YES));
    ASSERT_TRUE(answerNo.Create("No", WS_CHILD | WS_VISIBLE, CRect(70, 10, 120, 30), &program, ID_MESSAGE_BAR_NO));
    Release(answerYes);
    Release(answerNo);
    EXPECT_EQ(program.m_nYes, 1);
    EXPECT_EQ(program.m_nNo, 1);
    EXPECT_TRUE(program.m_vecCommands.empty());
    program.DestroyWindow();
}

TEST_F(SmallControlsTest, ProgressMirrorsItsPositionOnTheTaskbarOnlyWhenAsked)
{
    TaskbarAppWnd app;
    CVantrelProgressCtrl progress;
    ASSERT_TRUE(progress.Create("msctls_progress32", "", WS_CHILD | WS_VISIBLE, CRect(5, 5, 200, 20), &host, 600));
    progress.SetRange32(0, 50);
    progress.SetPos(10);
    EXPECT_TRUE(app.m_vecProgress.empty()) << "no mirror unless asked";

    progress.m_bTaskbar = TRUE;
    progress.SetPos(20);
    progress.SetStep(5);
    progress.StepIt();
    progress.SetPos(80);
    using Shown = std::array<int, 4>;
    EXPECT_EQ(app.m_vecProgress, (std::vector<Shown>{Shown{TBPF_NORMAL, 0, 50, 20}, Shown{TBPF_NORMAL, 0, 50, 25},
                                                     Shown{TBPF_NORMAL, 0, 50, 50}}))
        << "state, range and the position the control took";
    progress.DestroyWindow();
}

TEST_F(SmallControlsTest, ComboEditTakesTheCombosBackground)
{
    CVantrelComboBox combo;
    ASSERT_TRUE(combo.Create("ComboBox", "", WS_CHILD | WS_VISIBLE | CBS_DROPDOWN, CRect(5, 5, 200, 120), &host, 501));
    CWnd* edit = combo.GetDlgItem(static_cast<int>(kComboEditId));
    ASSERT_NE(edit, nullptr);
    for (const COLORREF colour : {RGB(255, 255, 0), RGB(0, 128, 255)})
    {
        combo.SetBkColor(colour);
        edit->GetWidget()->grab();
        EXPECT_EQ(edit->GetWidget()->palette().color(QPalette::Base),
                  QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour)));
    }
    EXPECT_EQ(combo.m_pEdit, edit) << "the edit asked the combo for its colours";
    combo.DestroyWindow();
}

} // namespace
