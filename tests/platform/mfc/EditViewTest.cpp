// The edit view: an edit filling the view and following its size, the view's edit styles
// reaching it, read-only text typed at in vain, its font, find forwards and backwards with
// the wrap round, and scrolling of a text longer and wider than the view.
#include "CEditView.h"
#include "ControlMessages.h"
#include "GdiObjects.h"

#include <QtTest/QTest>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QScrollBar>

#include <gtest/gtest.h>

namespace
{
struct EditViewTest : ::testing::Test
{
    void SetUp() override
    {
        ASSERT_TRUE(top.Create(nullptr, "top", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
        ASSERT_TRUE(view.Create(nullptr, "", WS_CHILD | WS_VISIBLE | ES_READONLY, CRect(0, 0, 300, 200), &top, 1));
    }
    QPlainTextEdit* Widget() const { return qobject_cast<QPlainTextEdit*>(view.GetEditCtrl().GetWidget()); }
    int Selected(CString& text) const
    {
        int start = 0;
        int end = 0;
        view.GetEditCtrl().GetSel(start, end);
        CString all;
        view.GetEditCtrl().GetWindowText(all);
        text = all.Mid(start, end - start);
        return start;
    }

    CWnd top;
    CEditView view;
};
} // namespace

TEST_F(EditViewTest, TheEditFillsTheViewAndKeepsItsTextReadOnly)
{
    ASSERT_NE(Widget(), nullptr) << "a multi-line edit";
    CRect edit;
    view.GetEditCtrl().GetWindowRect(edit);
    EXPECT_EQ(edit.Width(), 300);
    EXPECT_EQ(edit.Height(), 200);
    view.MoveWindow(0, 0, 350, 250);
    view.GetEditCtrl().GetWindowRect(edit);
    EXPECT_EQ(edit.Width(), 350);
    EXPECT_EQ(edit.Height(), 250);

    view.GetEditCtrl().SetWindowText("first line\r\nsecond line");
    EXPECT_EQ(view.GetEditCtrl().GetLineCount(), 2);
    EXPECT_TRUE(view.GetEditCtrl().GetStyle() & ES_READONLY);
    QTest::keyClicks(Widget(), "typed");
    CString text;
    view.GetEditCtrl().GetWindowText(text);
    EXPECT_EQ(text, "first line\r\nsecond line");

    CFont font;
    ASSERT_TRUE(font.CreatePointFont(120, "Monospace"));
    view.GetEditCtrl().SetFont(&font);
    EXPECT_EQ(Widget()->font().family(), QStringLiteral("Monospace"));
}

TEST_F(EditViewTest, FindSelectsTheNextOrPreviousHitAndWrapsRound)
{
    view.GetEditCtrl().SetWindowText("Job ended\r\njob started\r\nJOB ended");
    CString found;
    ASSERT_TRUE(view.FindText("ended"));
    EXPECT_EQ(Selected(found), 4);
    EXPECT_EQ(found, "ended");
    ASSERT_TRUE(view.FindText("ended"));
    EXPECT_EQ(Selected(found), 28) << "past the line ends, counted as two characters each";
    ASSERT_TRUE(view.FindText("ended")) << "wraps round to the first";
    EXPECT_EQ(Selected(found), 4);
    ASSERT_TRUE(view.FindText("ended", FALSE)) << "backwards from the first wraps to the last";
    EXPECT_EQ(Selected(found), 28);

    // Case: only the exact spelling unless told otherwise.
    view.GetEditCtrl().SetSel(0, 0);
    ASSERT_TRUE(view.FindText("JOB"));
    EXPECT_EQ(Selected(found), 24);
    ASSERT_TRUE(view.FindText("job", TRUE, FALSE));
    EXPECT_EQ(Selected(found), 0) << "wrapped round to the first, any case";
    EXPECT_EQ(found, "Job");
    EXPECT_FALSE(view.FindText("missing"));
    EXPECT_FALSE(view.FindText(""));
}

TEST_F(EditViewTest, ALongAndWideTextScrollsBothWays)
{
    CString text;
    for (int line = 0; line < 200; ++line)
        text += CString::Formatted("%03d ", line) + CString(std::string(300, 'x').c_str()) + "\r\n";
    view.GetEditCtrl().SetWindowText(text);
    QPlainTextEdit* edit = Widget();
    EXPECT_GT(edit->verticalScrollBar()->maximum(), 0);
    EXPECT_GT(edit->horizontalScrollBar()->maximum(), 0) << "long lines are not wrapped";
    view.GetEditCtrl().LineScroll(50);
    EXPECT_EQ(view.GetEditCtrl().GetFirstVisibleLine(), 50);
}
