// The edit view: an edit filling the view and following its size, the view's edit styles
// reaching it, read-only text typed at in vain, its font, find forwards and backwards with
// the wrap round, and scrolling of a text longer and wider than the view. Created read-only,
// the view shows its text in the lines view: lines, selection by mouse and keys, copy.
#include "CEditView.h"
#include "ControlMessages.h"
#include "GdiObjects.h"

#include "EditLinesView.h"

#include <QtGui/QClipboard>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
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
    EditLinesView* Widget() const { return dynamic_cast<EditLinesView*>(view.GetEditCtrl().GetWidget()); }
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
    ASSERT_NE(Widget(), nullptr) << "a read-only view shows its text in the lines view";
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
    EditLinesView* edit = Widget();
    ASSERT_NE(edit, nullptr);
    EXPECT_GT(edit->verticalScrollBar()->maximum(), 0);
    EXPECT_GT(edit->horizontalScrollBar()->maximum(), 0) << "long lines are not wrapped";
    view.GetEditCtrl().LineScroll(50);
    EXPECT_EQ(view.GetEditCtrl().GetFirstVisibleLine(), 50);
}

TEST_F(EditViewTest, AWritableViewKeepsTheEditableEdit)
{
    CEditView writable;
    ASSERT_TRUE(writable.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &top, 2));
    auto* edit = qobject_cast<QPlainTextEdit*>(writable.GetEditCtrl().GetWidget());
    ASSERT_NE(edit, nullptr);
    QTest::keyClicks(edit, "typed");
    CString text;
    writable.GetEditCtrl().GetWindowText(text);
    EXPECT_EQ(text, "typed");
}

// The edit's line and position answers over the lines view count each line end as two.
TEST_F(EditViewTest, TheLinesViewAnswersLinesAndPositionsAsTheEditDoes)
{
    CEdit& edit = view.GetEditCtrl();
    edit.SetWindowText("ab\r\ncde\r\n\r\nf");
    EXPECT_EQ(edit.GetLineCount(), 4);
    struct Case
    {
        int line, index, length;
    };
    for (const Case& c : {Case{0, 0, 2}, Case{1, 4, 3}, Case{2, 9, 0}, Case{3, 11, 1}})
    {
        EXPECT_EQ(edit.LineIndex(c.line), c.index) << c.line;
        EXPECT_EQ(edit.LineFromChar(c.index), c.line) << c.line;
        EXPECT_EQ(edit.LineLength(c.index), c.length) << c.line;
    }
    EXPECT_EQ(edit.LineIndex(4), -1);
    edit.SetSel(4, 7);
    int start = 0;
    int end = 0;
    edit.GetSel(start, end);
    EXPECT_EQ(start, 4);
    EXPECT_EQ(end, 7);
    edit.Copy();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("cde"));
    edit.SetSel(-1, 0);
    edit.GetSel(start, end);
    EXPECT_EQ(start, end) << "no selection left";
    EXPECT_EQ(edit.PosFromChar(100), CPoint(-1, -1));
}

// A text of many lines: the bar counts lines, a selection far down scrolls to it, and a
// drag with the mouse selects what it passes; Ctrl+A and Ctrl+C copy everything.
TEST_F(EditViewTest, ALongTextIsSelectedByMouseAndKeysAndCopied)
{
    CString text;
    for (int line = 0; line < 20000; ++line)
        text += CString::Formatted("line %05d", line) + "\r\n";
    view.GetEditCtrl().SetWindowText(text);
    EditLinesView* lines = Widget();
    ASSERT_NE(lines, nullptr);
    EXPECT_GT(lines->verticalScrollBar()->maximum(), 19900);
    // "line 15000" selected: the view comes down to it.
    const int at = view.GetEditCtrl().LineIndex(15000);
    view.GetEditCtrl().SetSel(at, at + 10);
    EXPECT_LE(view.GetEditCtrl().GetFirstVisibleLine(), 15000);
    EXPECT_GT(view.GetEditCtrl().GetFirstVisibleLine() + 30, 15000);
    const CPoint shown = view.GetEditCtrl().PosFromChar(static_cast<UINT>(at));
    EXPECT_GE(shown.y, 0);
    EXPECT_LT(shown.y, 200);

    // A drag over the top line's first word, from its start to the start of its fifth character.
    view.GetEditCtrl().LineScroll(-view.GetEditCtrl().GetFirstVisibleLine());
    ASSERT_EQ(view.GetEditCtrl().GetFirstVisibleLine(), 0);
    QWidget* area = lines->viewport();
    const QPoint from(lines->CharRect(0).left(), lines->CharRect(0).center().y());
    const QPoint to(lines->CharRect(4).left(), lines->CharRect(4).center().y());
    QTest::mousePress(area, Qt::LeftButton, {}, from);
    QMouseEvent move(QEvent::MouseMove, to, area->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(area, &move);
    QTest::mouseRelease(area, Qt::LeftButton, {}, to);
    CString selected;
    int start = 0;
    int end = 0;
    view.GetEditCtrl().GetSel(start, end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 4);
    QTest::keySequence(lines, QKeySequence::Copy);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("line"));
    QTest::keySequence(lines, QKeySequence::SelectAll);
    QTest::keySequence(lines, QKeySequence::Copy);
    EXPECT_EQ(QApplication::clipboard()->text().size(), 20000 * 11);
    // The selection shows in the highlight behind the top line's text.
    const QImage shot = area->grab().toImage();
    const QRect first = lines->CharRect(0).united(lines->CharRect(8));
    const QColor highlight = lines->palette().color(QPalette::Highlight);
    int highlighted = 0;
    for (int x = first.left(); x <= first.right(); ++x)
        highlighted += shot.pixelColor(x, first.top() + 1) == highlight;
    EXPECT_GT(highlighted, first.width() / 2);
    // The keys move the view by lines and pages.
    QTest::keyClick(lines, Qt::Key_PageDown);
    EXPECT_GT(view.GetEditCtrl().GetFirstVisibleLine(), 1);
    QTest::keyClick(lines, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(view.GetEditCtrl().GetFirstVisibleLine(), lines->verticalScrollBar()->maximum());
}
