// The owner-data list's cell texts straight from the row cache, against the display
// notification, and the painting of cells that no owner draws.
#include "CListCtrl.h"
#include "ListCellDelegate.h"
#include "ListCtrlModel.h"
#include "ListCtrlView.h"
#include "ListHostWindow.h"
#include "ODBCDataManager.h"
#include "VantrelQueryDefinition.h"
#include "VirtualListCtrl.h"

#include <QtGui/QColor>
#include <QtGui/QImage>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QScrollBar>

#include <algorithm>
#include <cstdlib>
#include <functional>

#include <gtest/gtest.h>

namespace
{
// Rows 0 and 1 cached, rows 2..4 not.
class CellTextTestManager : public CODBCDataManager
{
public:
    CellTextTestManager(CVantrelQueryDefinition* definition, const QString& longText)
        : CODBCDataManager(definition, nullptr, FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, FALSE)
    {
        m_lRecordCount = 5;
        m_vecColumnNames = {"A", "B", "C"};
        m_mapRowCache.emplace(0, CCachedRow{"12", CString(longText), "far"});
        m_mapRowCache.emplace(1, CCachedRow{"x", ""});
    }
    void PrepareCache(long, long, BOOL, BOOL, BOOL) override {}
};

struct ListCellTextTest : ::testing::Test
{
    void SetUp() override
    {
        ASSERT_TRUE(host.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0));
        ASSERT_TRUE(list.Create(nullptr, "", WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_OWNERDATA, CRect(0, 0, 260, 180),
                                &host, 2348));
        for (int column = 0; column < 3; ++column)
            list.InsertColumn(column, CString::Formatted("C%d", column).GetString(), LVCFMT_LEFT, 140);
        // Bound as the owner-data list of its manager, without a connection to run on.
        list.ModifyStyle(0, LVS_OWNERDATA);
        list.AttachListWindow(&list);
        list.SetDataManager(&manager);
        list.SetColumnsSized(TRUE);
        list.SetItemCountEx(5, LVSICF_NOINVALIDATEALL | LVSICF_NOSCROLL);
        QApplication::processEvents();
        model = dynamic_cast<ListCtrlView*>(list.GetWidget())->model();
    }
    void TearDown() override
    {
        list.SetDataManager(nullptr);
        if (host.GetSafeHwnd())
            host.DestroyWindow();
    }
    QString Shown(int row, int column) const { return model->data(model->index(row, column)).toString(); }

    // 600 two-byte characters: more than the display buffer holds.
    const QString longText = QString(600, QChar(0xE9));
    CVantrelQueryDefinition definition{"", "", "", ""};
    CellTextTestManager manager{&definition, longText};
    ListHostWindow host;
    CVirtualListCtrl list;
    QAbstractItemModel* model = nullptr;
};

TEST_F(ListCellTextTest, CellsFromTheCacheAnswerAsTheNotificationDoes)
{
    auto* rows = dynamic_cast<ListCtrlModel*>(model);
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->CellText(), static_cast<IListCellText*>(&list));
    struct Case
    {
        int row, column;
        QString text;
    };
    // The third column lies right of the 260-pixel list: it is not asked of the cache.
    const Case cases[] = {
        {0, 0, "12"},
        {0, 1, QString(510, QChar(0xE9)) + "..."},
        {0, 2, ""},
        {1, 0, "x"},
        {1, 1, ""},
        {3, 0, ""},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(Shown(c.row, c.column), c.text) << c.row << "," << c.column;
        EXPECT_EQ(list.GetItemText(c.row, c.column).Q(), c.text) << c.row << "," << c.column;
    }
    // A row asked for gets an empty entry by either path.
    EXPECT_EQ(manager.m_mapRowCache.count(3), 1u);

    // Without columns sized, the request goes to the owner as a notification again.
    list.SetColumnsSized(FALSE);
    QString text = "kept";
    EXPECT_FALSE(list.ListCellText(0, 0, text));
    EXPECT_EQ(text, "kept");
    list.SetColumnsSized(TRUE);

    list.DetachListWindow();
    EXPECT_EQ(rows->CellText(), nullptr);
    EXPECT_EQ(Shown(0, 0), "") << "an unbound list answers nothing";
}

// A row the cache let go and fetched again is read afresh, though the cache holds as many
// rows as before.
TEST_F(ListCellTextTest, ARowFetchedAgainIsReadAfresh)
{
    EXPECT_EQ(Shown(0, 0), "12");
    const size_t cached = manager.m_mapRowCache.size();
    manager.FreeCacheRows(1, 4);
    manager.m_mapRowCache.emplace(0, CCachedRow{"13", "b"});
    ASSERT_EQ(manager.m_mapRowCache.size(), cached);
    EXPECT_EQ(Shown(0, 0), "13");
    EXPECT_EQ(Shown(0, 1), "b");
    EXPECT_EQ(Shown(1, 0), "x");
}

// Rows asked one after another are found beside the last one's entry: a row missing from
// the cache gets its entry there, and a row added in between is read as it is.
TEST_F(ListCellTextTest, RowsAskedInTurnReadTheirOwnEntries)
{
    // The first paint gave every shown row an entry: rows 2 to 4 go again.
    manager.FreeCacheRows(0, 1);
    manager.m_mapRowCache.emplace(4, CCachedRow{"r4"});
    EXPECT_EQ(Shown(0, 0), "12");
    EXPECT_EQ(Shown(1, 0), "x");
    EXPECT_EQ(Shown(2, 0), "");
    EXPECT_EQ(manager.m_mapRowCache.count(2), 1u) << "the missing row got its entry";
    manager.m_mapRowCache.emplace(3, CCachedRow{"late"});
    EXPECT_EQ(Shown(3, 0), "late");
    EXPECT_EQ(Shown(4, 0), "r4");
    EXPECT_EQ(Shown(3, 0), "late") << "a row asked again after the next one";
}

TEST_F(ListCellTextTest, TheColumnsAskedForFollowScrollingSizingAndHiding)
{
    auto* view = dynamic_cast<ListCtrlView*>(list.GetWidget());
    ASSERT_TRUE(view);
    struct Step
    {
        const char* what;
        std::function<void()> change;
        QString first, third;
    };
    QScrollBar* bar = view->horizontalScrollBar();
    const Step steps[] = {
        {"as made", [] {}, "12", ""},
        {"wider window", [&] { list.MoveWindow(0, 0, 440, 180, TRUE); }, "12", "far"},
        {"narrow again", [&] { list.MoveWindow(0, 0, 260, 180, TRUE); }, "12", ""},
        {"first column narrowed", [&] { list.SetColumnWidth(0, 20); }, "12", "far"},
        {"first column widened", [&] { list.SetColumnWidth(0, 140); }, "12", ""},
        {"second column hidden", [&] { list.HideColumn(1); }, "12", "far"},
        {"second column shown", [&] { list.SetColumnWidth(1, 140); }, "12", ""},
        {"scrolled right by a click on the bar",
         [&] { QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(bar->width() - 30, bar->height() / 2)); }, "", "far"},
        {"scrolled back by a click on the bar",
         [&] { QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(30, bar->height() / 2)); }, "12", ""},
    };
    for (const Step& step : steps)
    {
        step.change();
        QApplication::processEvents();
        EXPECT_EQ(Shown(0, 0), step.first) << step.what;
        EXPECT_EQ(Shown(0, 2), step.third) << step.what;
        // The notification's answer is the same.
        EXPECT_EQ(list.GetItemText(0, 2).Q(), step.third) << step.what;
    }
}

TEST_F(ListCellTextTest, TheListAsksTheCacheNoMoreOnceItIsGone)
{
    auto* second = new CVirtualListCtrl;
    ASSERT_TRUE(second->Create(nullptr, "", WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_OWNERDATA,
                               CRect(0, 0, 100, 100), &host, 2349));
    second->InsertColumn(0, "C0", LVCFMT_LEFT, 60);
    // The second list binds the first one's window, then goes before it.
    second->AttachListWindow(&list);
    auto* rows = dynamic_cast<ListCtrlModel*>(model);
    ASSERT_EQ(rows->CellText(), static_cast<IListCellText*>(second));
    delete second;
    EXPECT_EQ(rows->CellText(), nullptr);
    EXPECT_EQ(Shown(0, 0), "12") << "the notification still reaches the first list";
}

// The dark pixels of a rectangle of the image.
int ListCellDarkPixels(const QImage& image, const QRect& area)
{
    int dark = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            dark += qGray(image.pixel(x, y)) < 110 ? 1 : 0;
    return dark;
}

// How many pixels of two images of one size differ, and by how much a channel at most.
struct PixelChanges
{
    int differing = 0;
    int most = 0;
};

PixelChanges ListCellPixelChanges(const QImage& was, const QImage& is)
{
    PixelChanges changes;
    for (int y = 0; y < was.height(); ++y)
        for (int x = 0; x < was.width(); ++x)
        {
            const QRgb a = was.pixel(x, y);
            const QRgb b = is.pixel(x, y);
            changes.differing += a != b ? 1 : 0;
            changes.most = std::max({changes.most, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                     std::abs(qBlue(a) - qBlue(b))});
        }
    return changes;
}

TEST(ListCellPaintTest, TextsStayInTheirCellsOnTheirSide)
{
    ListHostWindow host;
    CListCtrl list;
    ASSERT_TRUE(host.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0));
    ASSERT_TRUE(list.Create(nullptr, "", WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 280, 180), &host, 2350));
    list.InsertColumn(0, "A", LVCFMT_LEFT, 80);
    list.InsertColumn(1, "B", LVCFMT_RIGHT, 80);
    list.InsertColumn(2, "C", LVCFMT_LEFT, 80);
    list.InsertItem(0, "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW");
    list.SetItemText(0, 1, "7");
    list.InsertItem(1, "\u00e9t\u00e9 \u0915\u093f \u0645\u0631\u062d\u0628\u0627 WWWWWWWWWWWWWWWWWWWWWWWW");
    list.InsertItem(2, "");
    list.SetItemState(2, LVIS_SELECTED, LVIS_SELECTED);
    auto* view = dynamic_cast<ListCtrlView*>(list.GetWidget());
    ASSERT_TRUE(view);
    QApplication::processEvents();
    const QImage image = view->viewport()->grab().toImage();

    for (int row = 0; row < 2; ++row)
    {
        const QRect first = view->visualRect(view->model()->index(row, 0));
        const QRect third = view->visualRect(view->model()->index(row, 2));
        EXPECT_GT(ListCellDarkPixels(image, first), 20) << "row " << row;
        // A text too wide for its cell is cut there, with or without shaping.
        EXPECT_EQ(ListCellDarkPixels(image, view->visualRect(view->model()->index(row, 1)).adjusted(0, 0, -30, 0)), 0)
            << "row " << row;
        EXPECT_EQ(ListCellDarkPixels(image, third), 0) << "row " << row;
    }
    // A right-aligned text ends at the right of its cell.
    const QRect right = view->visualRect(view->model()->index(0, 1));
    EXPECT_EQ(ListCellDarkPixels(image, right.adjusted(0, 0, -right.width() / 2, 0)), 0);
    EXPECT_GT(ListCellDarkPixels(image, right.adjusted(right.width() / 2, 0, 0, 0)), 3);
    // A selected row is filled across its cells.
    const QRect selected = view->visualRect(view->model()->index(2, 2));
    const QColor highlight = view->palette().color(QPalette::Active, QPalette::Highlight);
    const QColor fill = image.pixelColor(selected.center());
    EXPECT_TRUE(fill == highlight || fill == view->palette().color(QPalette::Inactive, QPalette::Highlight))
        << fill.name().toStdString();
    host.DestroyWindow();
}
// The cell a find landed on is painted yellow, or its whole row when the find names no
// column; the others keep the list's background, and a cleared find leaves none.
TEST(ListCellPaintTest, TheCellAFindLandedOnStandsOut)
{
    ListHostWindow host;
    CListCtrl list;
    ASSERT_TRUE(host.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0));
    ASSERT_TRUE(list.Create(nullptr, "", WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 280, 180), &host, 2353));
    list.InsertColumn(0, "A", LVCFMT_LEFT, 80);
    list.InsertColumn(1, "B", LVCFMT_LEFT, 80);
    // The first row holds the current cell, which the view marks over its background.
    for (int row = 0; row < 3; ++row)
    {
        list.InsertItem(row, "x");
        list.SetItemText(row, 1, "y");
    }
    auto* view = dynamic_cast<ListCtrlView*>(list.GetWidget());
    ASSERT_TRUE(view);
    // Whether each cell is yellow at its right, away from its text and its focus frame.
    auto yellow = [&]
    {
        QApplication::processEvents();
        const QImage image = view->viewport()->grab().toImage();
        std::vector<bool> cells;
        for (int row = 1; row < 3; ++row)
            for (int column = 0; column < 2; ++column)
            {
                const QRect cell = view->visualRect(view->model()->index(row, column));
                cells.push_back(image.pixelColor(cell.right() - 4, cell.center().y()) == QColor(255, 255, 0));
            }
        return cells;
    };
    const struct
    {
        int row;
        int column;
        std::vector<bool> cells;
    } cases[] = {{2, 1, {false, false, false, true}},
                 {1, -1, {true, true, false, false}},
                 {-1, -1, {false, false, false, false}}};
    for (const auto& c : cases)
    {
        list.SetFindCell(c.row, c.column);
        EXPECT_EQ(yellow(), c.cells) << c.row << " / " << c.column;
    }
    host.DestroyWindow();
}

// Texts painted again are copied from their pictures: the pixels stay those of the glyphs
// drawn one by one, for plain, cut, right-aligned and selected texts.
TEST(ListCellPaintTest, RepaintedTextsKeepTheirPixels)
{
    ListHostWindow host;
    CListCtrl list;
    ASSERT_TRUE(host.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 200), nullptr, 0));
    ASSERT_TRUE(list.Create(nullptr, "", WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 380, 180), &host, 2351));
    list.InsertColumn(0, "A", LVCFMT_LEFT, 90);
    list.InsertColumn(1, "B", LVCFMT_RIGHT, 70);
    list.InsertColumn(2, "C", LVCFMT_LEFT, 60);
    auto* view = dynamic_cast<ListCtrlView*>(list.GetWidget());
    ASSERT_TRUE(view);
    QApplication::processEvents();
    // Filled after the first paint: the grabs below are the texts' first paints.
    const char* texts[][3] = {
        {"JOB0042", "1234.50", "Text of prepared row 42"},
        {"fjWAVy Tf", "7", "*BATCH"},
        {"USER12", "2026-12-01-10.00.00", "ok"},
        {"selected row", "99", "WWWWWWWWWWWW"},
    };
    for (int row = 0; row < 4; ++row)
    {
        list.InsertItem(row, texts[row][0]);
        list.SetItemText(row, 1, texts[row][1]);
        list.SetItemText(row, 2, texts[row][2]);
    }
    list.SetItemState(3, LVIS_SELECTED, LVIS_SELECTED);
    const QImage drawn = view->viewport()->grab().toImage();
    EXPECT_GT(ListCellDarkPixels(drawn, view->visualRect(view->model()->index(1, 0))), 20);
    // The second paint makes the pictures, the third only copies them.
    // The second paint makes the pictures, the third only copies them. Where two glyphs of
    // one text overlap, the copy may round a channel the other way.
    const QImage second = view->viewport()->grab().toImage();
    ASSERT_EQ(second.size(), drawn.size());
    const PixelChanges changes = ListCellPixelChanges(drawn, second);
    EXPECT_LE(changes.most, 1);
    EXPECT_LT(changes.differing, 10);
    EXPECT_TRUE(view->viewport()->grab().toImage() == second) << "the third paint copies the same pictures";
    host.DestroyWindow();
}
// A list whose texts need more pictures than their room keeps the ones it made and draws
// the others from their glyphs: painting the same pages again makes no picture anew, and
// a page of pictures has the pixels of its glyphs.
TEST(ListCellPaintTest, TextsBeyondThePicturesRoomAreNotPicturedAnew)
{
    ListHostWindow host;
    CListCtrl list;
    ASSERT_TRUE(host.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, CRect(0, 0, 420, 240), nullptr, 0));
    ASSERT_TRUE(list.Create(nullptr, "", WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 400, 220), &host, 2352));
    list.InsertColumn(0, "A", LVCFMT_LEFT, 380);
    constexpr int kRows = 2500;
    for (int row = 0; row < kRows; ++row)
        list.InsertItem(row, CString::Formatted("Row %04d of a list that outgrows its pictures", row).GetString());
    auto* view = dynamic_cast<ListCtrlView*>(list.GetWidget());
    ASSERT_TRUE(view);
    auto* delegate = dynamic_cast<ListCellDelegate*>(view->itemDelegate());
    ASSERT_TRUE(delegate);
    QApplication::processEvents();
    QScrollBar* bar = view->verticalScrollBar();
    const int pageRows = std::max(1, bar->pageStep());
    QImage firstPage;
    auto paintAll = [&](bool grabFirst)
    {
        for (int top = 0; top <= bar->maximum(); top += pageRows)
        {
            bar->setValue(top);
            if (top == 0)
                firstPage = grabFirst ? view->viewport()->grab().toImage() : firstPage;
            else
                view->viewport()->repaint();
        }
    };
    paintAll(true);
    const QImage drawn = firstPage;
    paintAll(false);
    const int made = delegate->PicturesMade();
    EXPECT_GT(made, 0);
    EXPECT_GT(delegate->PictureBytes(), ListCellDelegate::PictureRoom / 2) << "the room is used";
    EXPECT_LE(delegate->PictureBytes(), ListCellDelegate::PictureRoom);
    EXPECT_LT(made, kRows) << "the texts need more than the room";

    bar->setValue(0);
    const QImage pictured = view->viewport()->grab().toImage();
    paintAll(false);
    EXPECT_EQ(delegate->PicturesMade(), made) << "texts painted again are not pictured anew";
    ASSERT_EQ(pictured.size(), drawn.size());
    const PixelChanges changes = ListCellPixelChanges(drawn, pictured);
    EXPECT_LE(changes.most, 1);
    EXPECT_LT(changes.differing, 40);
    host.DestroyWindow();
}
} // namespace
