// A list's scroll bars paint from their grooves' pictures with the pixels of a plain
// scroll bar, on the window and in a grab, at every position and state.
#include "ListScrollBar.h"
#include "CListCtrl.h"
#include "ListCtrlView.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollBar>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace
{
constexpr UINT IDC_SCROLLED_LIST = 1210;

struct ListScrollBarTest : ::testing::Test
{
    void SetUp() override
    {
        ASSERT_TRUE(
            host.CreateEx(0, nullptr, "host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 600, 400), nullptr, 0));
        ASSERT_TRUE(list.Create(nullptr, "", WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 300, 200), &host,
                                IDC_SCROLLED_LIST));
        // Wider and longer than the list: both bars show.
        list.InsertColumn(0, "A", LVCFMT_LEFT, 250);
        list.InsertColumn(1, "B", LVCFMT_LEFT, 250);
        for (int row = 0; row < 300; ++row)
            list.InsertItem(row, CString::Formatted("row %d", row).GetString());
        view = dynamic_cast<ListCtrlView*>(list.GetWidget());
        ASSERT_TRUE(view);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(host.GetWidget(), 20000));
        QApplication::processEvents();
    }
    void TearDown() override
    {
        if (host.GetSafeHwnd())
            host.DestroyWindow();
    }

    // A plain bar beside the list, set as the list's bar is.
    QScrollBar* PlainLike(const QScrollBar* bar)
    {
        auto* plain = new QScrollBar(bar->orientation(), host.GetWidget());
        const bool vertical = bar->orientation() == Qt::Vertical;
        plain->setGeometry(QRect(vertical ? QPoint(320, 10) : QPoint(10, 300), bar->size()));
        plain->setPalette(bar->palette());
        plain->setRange(bar->minimum(), bar->maximum());
        plain->setPageStep(bar->pageStep());
        plain->setSingleStep(bar->singleStep());
        plain->setValue(bar->value());
        plain->setEnabled(bar->isEnabled());
        plain->show();
        return plain;
    }
    // The bar as the window shows it.
    QImage OnWindow(const QWidget* bar) const
    {
        const QPoint at = bar->mapTo(bar->window(), QPoint(0, 0));
        return QGuiApplication::primaryScreen()
            ->grabWindow(bar->window()->windowHandle()->winId(), at.x(), at.y(), bar->width(), bar->height())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    }

    CWnd host;
    CListCtrl list;
    ListCtrlView* view = nullptr;
};

TEST_F(ListScrollBarTest, BarsPaintTheirGroovesWithThePixelsOfAPlainBar)
{
    auto* vertical = dynamic_cast<ListScrollBar*>(view->verticalScrollBar());
    auto* horizontal = dynamic_cast<ListScrollBar*>(view->horizontalScrollBar());
    ASSERT_TRUE(vertical && horizontal);
    ASSERT_TRUE(vertical->isVisible() && horizontal->isVisible());
    struct Case
    {
        const char* what;
        ListScrollBar* bar;
        std::function<void()> change;
    };
    const Case cases[] = {
        {"top", vertical, [] {}},
        {"middle", vertical, [&] { vertical->setValue(vertical->maximum() / 2); }},
        {"bottom", vertical, [&] { vertical->setValue(vertical->maximum()); }},
        {"taller list", vertical, [&] { list.MoveWindow(0, 0, 300, 260, TRUE); }},
        {"disabled", vertical, [&] { vertical->setEnabled(false); }},
        {"enabled again", vertical, [&] { vertical->setEnabled(true); }},
        {"sideways, left", horizontal, [] {}},
        {"sideways, right", horizontal, [&] { horizontal->setValue(horizontal->maximum()); }},
    };
    for (const Case& c : cases)
    {
        c.change();
        QApplication::processEvents();
        QScrollBar* plain = PlainLike(c.bar);
        // The first paint makes the picture; the ones after copy it.
        host.GetWidget()->repaint();
        c.bar->repaint();
        EXPECT_TRUE(c.bar->PaintedFromPicture()) << c.what;
        const QImage shown = OnWindow(c.bar);
        ASSERT_FALSE(shown.isNull()) << c.what;
        EXPECT_TRUE(shown == OnWindow(plain)) << c.what;
        EXPECT_TRUE(c.bar->grab().toImage() == plain->grab().toImage()) << c.what;
        delete plain;
    }
}

// The bar's steps still move the rows, as those of the bar it replaced did.
TEST_F(ListScrollBarTest, TheBarsStepsScrollTheList)
{
    QScrollBar* bar = view->verticalScrollBar();
    ASSERT_EQ(list.GetTopIndex(), 0);
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() / 2, bar->height() - 40));
    QApplication::processEvents();
    EXPECT_GT(list.GetTopIndex(), 0);
    EXPECT_EQ(list.GetTopIndex(), bar->value());
    auto* ours = dynamic_cast<ListScrollBar*>(bar);
    ASSERT_TRUE(ours);
    // Released, the bar paints from its picture again.
    bar->repaint();
    EXPECT_TRUE(ours->PaintedFromPicture() || bar->underMouse());
}
} // namespace
