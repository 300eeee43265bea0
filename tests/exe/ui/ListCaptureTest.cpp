// A list view's pages captured for a report of its window: the zoom, one JPEG and one
// image tag per page over a 500-row result of the simulated host, the tree-table's lower
// list without its first tag, an empty list and a busy view.
#include "OwnerDataViewFixture.h"

#include "BusyGuard.h"
#include "ListCapture.h"
#include "VantrelPaths.h"
#include "VantrelWindowCapture.h"
#include "Workstation.h"

#include <QtCore/QBuffer>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtGui/QImage>
#include <QtGui/QPainter>

namespace
{
CString PageFile(const CString& base, int page)
{
    return CVantrelWindowCapture::JpegPathOf(CVantrelPaths::MapWindowsPath(
        CString::Formatted("%s\\%s%d.bmp", GetAppDataDir().GetString(), base.GetString(), page)));
}

std::vector<int> TaggedPages(const CString& html, const CString& base)
{
    std::vector<int> pages;
    const QRegularExpression tag("<img src=\"" + QRegularExpression::escape(base.Q()) + "(\\d+)\\.jpg\"><BR>");
    for (auto match = tag.globalMatch(html.Q()); match.hasNext();)
        pages.push_back(match.next().captured(1).toInt());
    return pages;
}
} // namespace

// An empty frame's picture (its border drawn, nothing inside) counts as one colour even after
// JPEG's noise; one drawn stroke inside does not, nor a picture with text in it.
TEST(WindowCaptureTest, APictureWithNothingDrawnInsideItsBorderIsOneColour)
{
    QImage frame(200, 120, QImage::Format_RGB32);
    frame.fill(QColor(239, 239, 239));
    QPainter border(&frame);
    border.setPen(QPen(QColor(180, 210, 240), 3));
    border.drawRect(frame.rect().adjusted(1, 1, -2, -2));
    border.end();
    const auto throughJpeg = [](const QImage& image)
    {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "JPG");
        return QImage::fromData(bytes, "JPG");
    };
    EXPECT_TRUE(CVantrelWindowCapture::IsOneColour(throughJpeg(frame)));
    QImage drawn = frame;
    QPainter bar(&drawn);
    bar.fillRect(QRect(60, 40, 8, 30), QColor(204, 0, 0));
    bar.end();
    EXPECT_FALSE(CVantrelWindowCapture::IsOneColour(throughJpeg(drawn)));
    QImage text = frame;
    QPainter writer(&text);
    writer.drawText(QPoint(20, 60), "Interval");
    writer.end();
    EXPECT_FALSE(CVantrelWindowCapture::IsOneColour(throughJpeg(text)));
    EXPECT_TRUE(CVantrelWindowCapture::IsOneColour(QImage(10, 10, QImage::Format_RGB32))) << "no inside at all";
}

TEST(ListCaptureZoomTest, TheColumnRangeShows650PixelsWideAndAPageAtMost650High)
{
    struct Case
    {
        int columns, width, height;
        bool paging;
        int zoom;
    };
    for (const Case& c :
         {Case{650, 1920, 1080, false, 100}, Case{650, 1920, 800, true, 60}, Case{650, 2400, 1300, true, 50},
          Case{3000, 2500, 900, false, 26}, Case{0, 1920, 1080, false, 65000}})
        EXPECT_EQ(ListCaptureZoom(c.columns, c.width, c.height, c.paging), c.zoom)
            << c.columns << " " << c.width << " " << c.height << " " << c.paging;
}

TEST_F(OwnerDataViewTest, FiveHundredRowsAreCapturedPageByPageWithOneTagPerPage)
{
    auto* manager = Start("SELECT N, N * 2 AS M FROM QGPL/BIG WHERE N < 500 ORDER BY N");
    ASSERT_TRUE(WaitForRuns(1)) << manager->GetMessageLog().ToStdString();
    CListCtrl& list = m_pView->GetListCtrl();
    ASSERT_EQ(list.GetItemCount(), 500);
    Paint();
    const int perPage = list.GetCountPerPage();
    ASSERT_GT(perPage, 5);
    ASSERT_LT(perPage, 500);

    CString viewName;
    CString html = "<body>";
    ASSERT_TRUE(m_pView->GenerateReportHelper(TRUE, FALSE, viewName, "paged", html)) << viewName.ToStdString();
    EXPECT_TRUE(viewName.IsEmpty());
    const std::vector<int> pages = TaggedPages(html, "paged");
    ASSERT_EQ(static_cast<int>(pages.size()), (500 + perPage - 1) / perPage) << html.ToStdString();
    for (size_t n = 0; n < pages.size(); ++n)
    {
        EXPECT_EQ(pages[n], static_cast<int>(n));
        EXPECT_TRUE(QFile::exists(PageFile("paged", static_cast<int>(n)).Q())) << n;
    }
    EXPECT_FALSE(QFile::exists(PageFile("paged", static_cast<int>(pages.size())).Q()));
    // Two narrow columns: the height (at least 1080) sets the zoom.
    EXPECT_TRUE(html.Q().startsWith("<body><div class = \"capture\" style=\"zoom:60%\">\r\n<img src=\"paged0.jpg\">"))
        << html.ToStdString();
    EXPECT_TRUE(html.Q().endsWith("<BR></div>\r\n"));
    EXPECT_EQ(m_pView->GetTopRow(), 0) << "back at the top";
    EXPECT_FALSE(m_pView->IsBusy());

    // The tree-table's lower list: its first page is captured but not placed.
    CString compView = "CompView";
    CString lower;
    ASSERT_TRUE(m_pView->GenerateReportHelper(TRUE, FALSE, compView, "lower", lower));
    const std::vector<int> lowerPages = TaggedPages(lower, "lower");
    ASSERT_EQ(lowerPages.size() + 1, pages.size());
    EXPECT_EQ(lowerPages.front(), 1);
    EXPECT_TRUE(QFile::exists(PageFile("lower", 0).Q()));

    // Without paging: the frame window once, one tag, no line end after the division.
    CString single;
    ASSERT_TRUE(m_pView->GenerateReportHelper(FALSE, TRUE, viewName, "whole", single));
    EXPECT_THAT(
        single.ToStdString(),
        ::testing::MatchesRegex("<div class = \"capture\" style=\"zoom:[0-9]+%\">\r\n<img src=\"whole0.jpg\"></div>"));
    EXPECT_TRUE(QFile::exists(PageFile("whole", 0).Q()));
}

TEST_F(OwnerDataViewTest, AnEmptyListAppendsNothingAndABusyViewRefusesTheCapture)
{
    auto* manager = Start("SELECT N, N * 2 AS M FROM QGPL/BIG WHERE N < 0");
    ASSERT_TRUE(WaitForRuns(1)) << manager->GetMessageLog().ToStdString();
    ASSERT_EQ(m_pView->GetListCtrl().GetItemCount(), 0);
    CString viewName;
    CString html = "kept";
    EXPECT_TRUE(m_pView->GenerateReportHelper(TRUE, FALSE, viewName, "empty", html));
    EXPECT_EQ(html, "kept");
    EXPECT_FALSE(QFile::exists(PageFile("empty", 0).Q()));

    CBusyGuard<CVirtualListView> busy(m_pView, TRUE);
    EXPECT_FALSE(m_pView->GenerateReportHelper(FALSE, FALSE, viewName, "busy", html));
    EXPECT_EQ(html, "kept");
    EXPECT_TRUE(m_main.Said("Interface already in use.CVirtualListView::GenerateReportHelper"));
}
