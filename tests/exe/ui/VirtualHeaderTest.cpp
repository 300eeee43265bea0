// The owner-drawn header of the lists over a list of own rows: wrapping, widths, presets,
// marker columns, the height, and the rendered sort arrow and Alt hover colour.
#include "ListHostWindow.h"
#include "CWnd.h"
#include "ListCtrlView.h"
#include "VantrelPreferences.h"
#include "VirtualListCtrl.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QImage>
#include <QtGui/QWindow>
#include <QtTest/QTest>
#include <QtWidgets/QHeaderView>

#include <gtest/gtest.h>

namespace
{
class VirtualHeaderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CVantrelPreferences::Cleanup();
        ASSERT_TRUE(m_host.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, CRect(0, 0, 900, 400), nullptr, 0));
        ASSERT_TRUE(m_list.Create(nullptr, "", WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 880, 380), &m_host, 9));
        ASSERT_TRUE(m_list.Init(&m_host));
    }
    void TearDown() override
    {
        m_host.DestroyWindow();
        CVantrelPreferences::SetInt("MaxWidth", 95, FALSE);
        CVantrelPreferences::Cleanup();
    }
    // Columns with the headings, every row holding the cell texts.
    void Fill(const std::vector<CString>& headings, const std::vector<CString>& cells, int rows = 5)
    {
        for (const CString& heading : headings)
            m_list.AddColumn(heading, LVCFMT_LEFT);
        for (int row = 0; row < rows; ++row)
        {
            m_list.InsertItem(row, cells[0].GetString());
            for (size_t column = 1; column < cells.size(); ++column)
                m_list.SetItemText(row, static_cast<int>(column), cells[column].GetString());
        }
        m_list.SizeColumns(TRUE, TRUE);
        QCoreApplication::processEvents();
    }
    CVirtualHeaderCtrl& Header() { return *m_list.GetHeaderCtrl(); }
    QHeaderView* HeaderView() { return dynamic_cast<ListCtrlView*>(m_list.GetWidget())->horizontalHeader(); }
    static int Lines(const CString& text) { return static_cast<int>(text.Q().count('\n')) + 1; }

    ListHostWindow m_host;
    CVirtualListCtrl m_list;
};

TEST_F(VirtualHeaderTest, HeadingsWrapByTheirCellsAndAreCappedByMaxWidth)
{
    struct Case
    {
        const char* heading;
        const char* cell;
        int lines;
    };
    const CString wide(QString(60, 'W'));
    const Case cases[] = {
        {"Name", "x", 1},
        {"Total CPU seconds used", "1", 3},
        {"Total CPU seconds used", wide.GetString(), 1},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(std::string(test.heading) + " over " + test.cell);
        m_list.DeleteAllColumns();
        m_list.DeleteAllItems();
        Fill({"Key", test.heading}, {"k", test.cell});
        EXPECT_EQ(Lines(Header().GetHeadingText(1)), test.lines) << Header().GetHeadingText(1).ToStdString();
        EXPECT_EQ(HeaderView()->model()->headerData(1, Qt::Horizontal).toString().count('\n') + 1, test.lines)
            << "the native heading carries the wrapped text";
        EXPECT_GT(m_list.GetColumnWidth(1), 0);
    }

    CVantrelPreferences::SetInt("MaxWidth", 10, FALSE);
    m_list.DeleteAllColumns();
    m_list.DeleteAllItems();
    Fill({"Key", "Wide"}, {"k", wide});
    CRect window;
    m_list.GetWindowRect(&window);
    EXPECT_EQ(Header().GetMaxWidth(), window.Width() / 10);
    EXPECT_LE(m_list.GetColumnWidth(1), window.Width() / 10);
}

TEST_F(VirtualHeaderTest, PresetsMarkersAndTheHeightOfTheHeader)
{
    Fill({"Key", "Hidden by preset", "TREETABLEKEY", "Shown"}, {"k", "abc", "1", "def"});
    EXPECT_GT(m_list.GetColumnWidth(1), 0);
    EXPECT_EQ(m_list.GetColumnWidth(2), 0) << "a TREETABLE column gets no width";
    EXPECT_TRUE(Header().IsHiddenColumn(2));
    Header().AutoFitColumn(2);
    EXPECT_EQ(m_list.GetColumnWidth(2), 0) << "and is never auto-fitted";

    Header().SetColumnPreset(1, -1, FALSE);
    m_list.SizeColumns(TRUE, TRUE);
    EXPECT_EQ(m_list.GetColumnWidth(1), 0);
    Header().SetColumnPreset(3, 77, FALSE);
    m_list.SizeColumns(TRUE, TRUE);
    EXPECT_EQ(m_list.GetColumnWidth(3), 77);

    // The height follows the lines, never more than five of them.
    const int lineHeight = QFontMetrics(m_list.GetWidget()->font()).height();
    EXPECT_GE(Header().GetLineCount(), 1);
    EXPECT_LE(Header().GetLineCount(), CVirtualHeaderCtrl::kMaxLines);
    EXPECT_EQ(Header().GetHeadingHeight(), lineHeight * Header().GetLineCount() + 6);
    EXPECT_LE(Header().GetHeadingHeight(), lineHeight * 5 + 6);
    QCoreApplication::processEvents();
    EXPECT_EQ(HeaderView()->height(), Header().GetHeadingHeight()) << "the list lays its header out at that height";
}

TEST_F(VirtualHeaderTest, TheRenderedHeaderShowsTheArrowInTheSortColumnAndAltHover)
{
    Fill({"First", "Second", "Third"}, {"a", "b", "c"});
    for (int column = 0; column < 3; ++column)
        m_list.SetColumnWidth(column, 150);
    Header().SetSortMark(1, TRUE);
    QHeaderView* header = HeaderView();
    const auto darkNearRight = [&](const QImage& image, int column)
    {
        const int right = header->sectionViewportPosition(column) + header->sectionSize(column);
        int dark = 0;
        for (int x = right - 30; x < right - 2; ++x)
            for (int y = 2; y < image.height() - 2; ++y)
                dark += qGray(image.pixel(x, y)) < 100 ? 1 : 0;
        return dark;
    };
    QImage image = header->grab().toImage();
    EXPECT_GT(darkNearRight(image, 1), 0) << "the arrow";
    EXPECT_EQ(darkNearRight(image, 0), 0);
    EXPECT_EQ(darkNearRight(image, 2), 0);

    // The mouse over the third heading, then Alt held: the hover colour.
    const QPoint over(header->sectionViewportPosition(2) + 140, 3);
    QTest::mouseMove(header->viewport(), over);
    QCoreApplication::processEvents();
    ASSERT_EQ(Header().GetHoverHeading(), 2);
    QWindow* window = m_list.GetWidget()->window()->windowHandle();
    ASSERT_TRUE(window);
    QTest::keyPress(window, Qt::Key_Alt, Qt::AltModifier);
    image = header->grab().toImage();
    EXPECT_EQ(QColor(image.pixel(over)), QColor(0xFF, 0x80, 0x80));
    EXPECT_NE(QColor(image.pixel(header->sectionViewportPosition(0) + 140, 3)), QColor(0xFF, 0x80, 0x80));
    QTest::keyRelease(window, Qt::Key_Alt, Qt::NoModifier);
    image = header->grab().toImage();
    EXPECT_NE(QColor(image.pixel(over)), QColor(0xFF, 0x80, 0x80)) << "without Alt the plain hover colour";
}
} // namespace

namespace
{
TEST(VirtualListStatusTextTest, StatesGiveTheirTextsInTheirOrder)
{
    using States = CVirtualList::StatusStates;
    struct Case
    {
        const char* name;
        States states;
        const char* text;
        BOOL errorGroup;
    };
    const auto with = [](auto set)
    {
        States states;
        set(states);
        return states;
    };
    const Case cases[] = {
        {"moving before reconnecting", with([](States& s) { s.bMovingReport = s.bReconnecting = TRUE; }),
         "MOVING OR COPYING REPORT TO NEW DATA VIEWER.  PLEASE WAIT...", TRUE},
        {"connection lost", with([](States& s) { s.bConnectionLost = s.bFailed = TRUE; }),
         "CONNECTION LOST!  Press F10 to attempt to reconnect and refresh the view.", TRUE},
        {"failed shows the error", with([](States& s) { s.bFailed = TRUE, s.strErrorText = "Error: SQL0204"; }),
         "Error: SQL0204", TRUE},
        {"canceling with a manager", with([](States& s) { s.bCanceling = s.bHasManager = TRUE, s.strStatement = "SELECT 1"; }),
         "Canceling SQL: SELECT 1", FALSE},
        {"connecting, wide list", with([](States& s) { s.bConnecting = TRUE, s.nListWidth = 1000; }),
         "Connecting to Halvos, please wait.  If connection has been LOST, it may take a minute to reestablish "
         "connection.",
         FALSE},
        {"connecting", with([](States& s) { s.bConnecting = TRUE, s.nListWidth = 999; }), "Connecting.  Please wait.",
         FALSE},
        {"not ready, empty, busy", with([](States& s) { s.bReady = FALSE, s.bEmpty = s.bBusy = TRUE; }),
         "Running SQL statement, please wait...", FALSE},
        {"not ready, empty", with([](States& s) { s.bReady = FALSE, s.bEmpty = TRUE; }), "No data found.", FALSE},
        {"canceled before busy", with([](States& s) { s.bCanceled = s.bBusy = TRUE; }),
         "Query execution canceled by the user", FALSE},
        {"busy with rows", with([](States& s) { s.bBusy = TRUE; }),
         "The query behind this report is running, please wait...", FALSE},
        {"resizing", with([](States& s) { s.bResizing = TRUE; }), "Resizing columns", FALSE},
        {"empty without manager", with([](States& s) { s.bEmpty = TRUE; }), "No data found.", FALSE},
        {"empty while the manager runs", with([](States& s) { s.bEmpty = s.bHasManager = s.bManagerRunning = TRUE; }),
         "Loading results...", FALSE},
        {"empty, the manager failed", with([](States& s) { s.bEmpty = s.bHasManager = s.bManagerFailed = TRUE; }),
         "The fetch of data failed.", FALSE},
        {"empty, no statement yet", with([](States& s) { s.bEmpty = s.bHasManager = TRUE; }),
         "Creating connection...", FALSE},
        {"rows and no state", States{}, "", FALSE},
    };
    for (const Case& test : cases)
    {
        BOOL errorGroup = -1;
        EXPECT_EQ(CVirtualList::GetStatusMessageText(test.states, &errorGroup).ToStdString(), test.text) << test.name;
        EXPECT_EQ(errorGroup, test.errorGroup) << test.name;
    }
}
} // namespace
