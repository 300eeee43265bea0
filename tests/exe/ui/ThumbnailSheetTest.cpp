// The thumbnail sheet and its pages: pages by picture record, the empty sheet, pictures
// at their own size, and a text file scrolled to a line.
#include "RoutingTestSupport.h"
#include "SheetTestSupport.h"
#include "VantrelThumbnailPage.h"
#include "VantrelThumbnailSheet.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QColor>
#include <QtGui/QImage>

#include <vector>

namespace
{
struct ThumbnailSheetTest : SheetFixture
{
    void SetUp() override
    {
        SheetFixture::SetUp();
        ASSERT_TRUE(dir.isValid());
    }
    void TearDown() override
    {
        CAppPropertySheet::CleanupMap(&map);
        SheetFixture::TearDown();
    }
    ReportImageRecord Picture(const char* name, const char* caption, int width, int height)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(QColor(40, 90, 160));
        EXPECT_TRUE(image.save(dir.filePath(name), "PNG"));
        ReportImageRecord record;
        record.strTexts[0] = CString(dir.path());
        record.strTexts[2] = caption;
        record.strTexts[4] = name;
        return record;
    }
    CString WriteFile(const char* name, const QByteArray& bytes)
    {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return CString(dir.filePath(name));
    }
    bool Open(CVantrelThumbnailSheet& sheet)
    {
        if (!sheet.OpenPropertySheet(&m_sheetFrame, &map))
            return false;
        return WaitFor(
            [&sheet]
            {
                auto* page = sheet.GetCurrentPage();
                return page && page->m_bInitDone;
            });
    }
    static CSize SizeOf(CWnd& window)
    {
        CRect rect;
        window.GetWindowRect(rect);
        return rect.Size();
    }

    QTemporaryDir dir;
    SheetMap map;
    // Pages show pictures only with a main frame to belong to: the application window.
    TestAppWnd app;
};
} // namespace

TEST_F(ThumbnailSheetTest, EachPictureIsAPageTitledByItsCaptionAndShownAtItsOwnSize)
{
    const std::vector<ReportImageRecord> pictures = {Picture("first.png", "Graph of jobs", 320, 180),
                                                     Picture("second.png", "Waits", 200, 150),
                                                     Picture("third.png", "Disk", 120, 90)};
    auto* sheet = new CVantrelThumbnailSheet(&m_sheetFrame, &pictures);
    ASSERT_EQ(sheet->GetPageCount(), 3);
    const char* captions[] = {"Graph of jobs", "Waits", "Disk"};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(sheet->GetPage(i)->GetCaption(), captions[i]) << i;
    EXPECT_EQ(sheet->m_vecPages.size(), 3u);
    ASSERT_TRUE(Open(*sheet));
    CString title;
    sheet->GetWindowText(title);
    EXPECT_EQ(title, "first.png");

    auto* page = dynamic_cast<CVantrelThumbnailPage*>(sheet->GetActivePage());
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->m_wndPicture.HasPicture());
    EXPECT_EQ(SizeOf(page->m_wndPicture), CSize(320, 180));
    EXPECT_FALSE(page->m_wndText.IsWindowVisible());

    // A file that is no picture, or is cut short, shows an empty page.
    const CString notAnImage = WriteFile("text.png", "not a picture");
    QFile full(dir.filePath("second.png"));
    ASSERT_TRUE(full.open(QIODevice::ReadOnly));
    const CString cut = WriteFile("cut.png", full.read(40));
    for (const CString& path : {notAnImage, cut})
    {
        sheet->ShowPictureOnActivePage(path);
        EXPECT_FALSE(page->m_wndPicture.HasPicture());
    }
    sheet->ShowPictureOnActivePage(CString(dir.filePath("third.png")));
    EXPECT_EQ(SizeOf(page->m_wndPicture), CSize(120, 90));
}

TEST_F(ThumbnailSheetTest, WithoutPicturesTheSheetHasOneEmptyScreenshotPage)
{
    const std::vector<ReportImageRecord> none;
    for (const std::vector<ReportImageRecord>* list : {static_cast<const std::vector<ReportImageRecord>*>(nullptr), &none})
    {
        auto* sheet = new CVantrelThumbnailSheet(&m_sheetFrame, list);
        ASSERT_EQ(sheet->GetPageCount(), 1);
        EXPECT_EQ(sheet->GetPage(0)->GetCaption(), "Screenshot 1");
        ASSERT_TRUE(Open(*sheet));
        auto* page = dynamic_cast<CVantrelThumbnailPage*>(sheet->GetActivePage());
        ASSERT_NE(page, nullptr);
        EXPECT_FALSE(page->m_wndPicture.HasPicture());
        CAppPropertySheet::CleanupMap(&map);
    }

    // Session pictures: the record titles the sheet, each entry's fourth text its page.
    SessionImageRecord session;
    session.strTexts[2] = "Session 12";
    std::vector<SessionImageRecord> entries(2);
    entries[0].strTexts[3] = "Before";
    entries[1].strTexts[3] = "After";
    CVantrelThumbnailSheet sheet(&m_sheetFrame, session, &entries);
    ASSERT_EQ(sheet.GetPageCount(), 2);
    EXPECT_EQ(sheet.GetPage(0)->GetCaption(), "Before");
    EXPECT_EQ(sheet.GetPage(1)->GetCaption(), "After");
}

TEST_F(ThumbnailSheetTest, ShowTextSelectsTheLineAskedForOrNothingPastTheEnd)
{
    QByteArray lines;
    for (int i = 1; i <= 40; ++i)
        lines += "line " + QByteArray::number(i) + (i < 40 ? "\r\n" : "");
    const CString forty = WriteFile("forty.txt", lines);
    auto* sheet = new CVantrelThumbnailSheet(&m_sheetFrame, nullptr);
    ASSERT_TRUE(Open(*sheet));
    auto* page = dynamic_cast<CVantrelThumbnailPage*>(sheet->GetActivePage());
    ASSERT_NE(page, nullptr);
    CVantrelRichEditCtrl& text = page->m_wndText;

    const struct
    {
        int line;
        const char* selected;
    } cases[] = {{25, "line 25"}, {1, "line 1"}, {40, "line 40"}, {41, ""}, {0, ""}};
    for (const auto& c : cases)
    {
        text.SetSel(0, 0);
        sheet->ShowTextOnActivePage(forty, c.line);
        EXPECT_TRUE(text.IsWindowVisible());
        EXPECT_FALSE(page->m_wndPicture.IsWindowVisible());
        EXPECT_EQ(text.GetSelText(), c.selected) << c.line;
    }
    // Line 25 leaves lines 16 to 25 in view.
    sheet->ShowTextOnActivePage(forty, 25);
    const int firstVisible = text.GetFirstVisibleLine();
    EXPECT_LE(firstVisible, 15);
    EXPECT_GE(text.LineFromChar(text.LineIndex(24)), firstVisible);

    // Bytes that are no UTF-8 still show, and the line past their end selects nothing.
    const CString broken = WriteFile("broken.txt", QByteArray("first\r\n\xff\xfe\xc3(\r\nthird"));
    sheet->ShowTextOnActivePage(broken, 5);
    EXPECT_EQ(text.GetLineCount(), 3);
    EXPECT_EQ(text.GetSelText(), "");
}
