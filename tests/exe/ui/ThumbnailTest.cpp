// The tab-preview popup and its picture control: size, placement, the picture drawn,
// clicks, and files that do not load.
#include "DialogTestSupport.h"
#include "UiResourceIds.h"
#include "VantrelPreferences.h"
#include "VantrelThumbnail.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtGui/QPixmap>
#include <QtTest/QTest>
#include <QtWidgets/QWidget>

namespace
{
const QColor kTopLeft(200, 30, 30);
const QColor kTopRight(30, 200, 30);
const QColor kBottomLeft(30, 30, 200);
const QColor kBottomRight(220, 220, 40);

struct ThumbnailTest : DialogFixture
{
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }
    void TearDown() override { CVantrelPreferences::SetString("PreviewSize", "25", TRUE); }

    // A picture of four coloured quadrants.
    CString Quadrants(int width, int height, const char* name = "quadrants.png") const
    {
        QImage image(width, height, QImage::Format_RGB32);
        QPainter painter(&image);
        painter.fillRect(0, 0, width / 2, height / 2, kTopLeft);
        painter.fillRect(width / 2, 0, width - width / 2, height / 2, kTopRight);
        painter.fillRect(0, height / 2, width / 2, height - height / 2, kBottomLeft);
        painter.fillRect(width / 2, height / 2, width - width / 2, height - height / 2, kBottomRight);
        painter.end();
        const QString path = m_dir.filePath(name);
        EXPECT_TRUE(image.save(path, "PNG"));
        return CString(path);
    }
    CString WriteFile(const char* name, const QByteArray& bytes) const
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return CString(path);
    }
    static void Open(CVantrelThumbnail& popup)
    {
        ASSERT_TRUE(popup.DoModeless());
        ASSERT_TRUE(WaitFor([&popup] { return popup.m_bInitDone == TRUE; }));
    }
    static QImage Grab(CWnd& window)
    {
        return window.GetWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    QTemporaryDir m_dir;
};

// A BMP header that claims a 30000 x 30000 picture, with no pixels behind it.
QByteArray HugeBitmapHeader()
{
    QByteArray bytes(54, '\0');
    auto put32 = [&bytes](int at, quint32 value)
    {
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put32(2, 54u + 30000u * 30000u * 3u);
    put32(10, 54);
    put32(14, 40);
    put32(18, 30000);
    put32(22, 30000);
    bytes[26] = 1;
    bytes[28] = 24;
    return bytes;
}
} // namespace

TEST_F(ThumbnailTest, PopupSizeAndPlacementFollowPreviewSize)
{
    const CString picture = Quadrants(1200, 800);
    const struct
    {
        const char* previewSize;
        int x, y;
        CRect expected;
    } cases[] = {
        {"25", 1000, 600, CRect(850, 375, 1150, 575)},
        {"25", 100, 150, CRect(200, 250, 500, 450)}, // above and left would leave the screen
        {"5", 1000, 600, CRect(880, 415, 1120, 575)},
        {"150", 1000, 600, CRect(880, 415, 1120, 575)},
        {"abc", 1000, 600, CRect(880, 415, 1120, 575)},
        {"10", 1000, 600, CRect(940, 495, 1060, 575)},
    };
    CVantrelThumbnail popup(nullptr, CString());
    EXPECT_EQ(popup.m_nTemplateID, IDD_THUMBNAIL);
    Open(popup);
    EXPECT_FALSE(popup.IsWindowVisible()) << "the popup shows only for a preview";
    for (const auto& c : cases)
    {
        CVantrelPreferences::SetString("PreviewSize", c.previewSize, TRUE);
        popup.ShowPreview(picture, c.x, c.y);
        EXPECT_EQ(popup.m_strPreviewSize, c.previewSize);
        CRect window;
        popup.GetWindowRect(&window);
        EXPECT_EQ(window, c.expected) << c.previewSize << " at " << c.x << "," << c.y;
        CRect shown;
        popup.m_wndPicture.GetWindowRect(&shown);
        EXPECT_EQ(shown, c.expected) << "the picture fills the popup";
        EXPECT_TRUE(popup.IsWindowVisible());
    }
    popup.DestroyWindow();
}

TEST_F(ThumbnailTest, PictureIsDrawnScaledIntoThePopup)
{
    CVantrelPreferences::SetString("PreviewSize", "25", TRUE);
    CVantrelThumbnail popup(nullptr, CString());
    Open(popup);
    popup.ShowPreview(Quadrants(1200, 800), 1000, 600);
    QCoreApplication::processEvents();
    const QImage shot = Grab(popup);
    ASSERT_EQ(shot.size(), QSize(300, 200));
    // The quadrants meet at (150, 100), one pixel either way.
    EXPECT_EQ(QColor(shot.pixel(148, 98)), kTopLeft);
    EXPECT_EQ(QColor(shot.pixel(152, 98)), kTopRight);
    EXPECT_EQ(QColor(shot.pixel(148, 102)), kBottomLeft);
    EXPECT_EQ(QColor(shot.pixel(152, 102)), kBottomRight);
    EXPECT_EQ(QColor(shot.pixel(2, 2)), kTopLeft) << "no caption band over the picture";
    EXPECT_EQ(QColor(shot.pixel(297, 197)), kBottomRight);
    popup.DestroyWindow();
}

TEST_F(ThumbnailTest, ClickHidesThePreviewButNotTheFullSizePopup)
{
    const CString picture = Quadrants(400, 200);
    CVantrelThumbnail preview(nullptr, CString());
    Open(preview);
    preview.ShowPreview(picture, 300, 400);
    ASSERT_TRUE(preview.IsWindowVisible());
    QTest::mouseClick(preview.m_wndPicture.GetWidget(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_FALSE(preview.IsWindowVisible());
    preview.ShowPreview(picture, 300, 400);
    ASSERT_TRUE(preview.IsWindowVisible());
    QTest::mouseMove(preview.m_wndPicture.GetWidget(), QPoint(20, 20));
    EXPECT_TRUE(WaitFor([&preview] { return !preview.IsWindowVisible(); })) << "a mouse move hides it too";
    preview.DestroyWindow();

    CVantrelThumbnail full(nullptr, "100");
    EXPECT_EQ(full.m_nTemplateID, IDD_THUMBNAIL_FULL);
    Open(full);
    full.ShowPreview(picture, 300, 400);
    CRect shown;
    full.m_wndPicture.GetWindowRect(&shown);
    EXPECT_EQ(shown.Size(), CSize(400, 200)) << "full size";
    QTest::mouseClick(full.m_wndPicture.GetWidget(), Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QTest::mouseMove(full.m_wndPicture.GetWidget(), QPoint(30, 30));
    EXPECT_TRUE(full.IsWindowVisible());
    full.DestroyWindow();
}

TEST_F(ThumbnailTest, FilesThatDoNotLoadLeaveNoPicture)
{
    const CString good = Quadrants(120, 80);
    QFile source(good.Q());
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QByteArray png = source.readAll();
    const struct
    {
        const char* what;
        CString path;
    } cases[] = {
        {"missing", CString(m_dir.filePath("none.png"))},
        {"empty", WriteFile("empty.png", QByteArray())},
        {"truncated", WriteFile("truncated.png", png.left(png.size() / 2))},
        {"not a picture", WriteFile("text.png", "just some text")},
        {"30000 x 30000", WriteFile("huge.bmp", HugeBitmapHeader())},
    };
    CVantrelThumbnail popup(nullptr, "100");
    Open(popup);
    for (const auto& c : cases)
    {
        popup.ShowPreview(good, 300, 400);
        ASSERT_TRUE(popup.m_wndPicture.HasPicture());
        popup.m_wndPicture.SetImage(c.path);
        EXPECT_FALSE(popup.m_wndPicture.HasPicture()) << c.what;
        EXPECT_EQ(popup.m_wndPicture.m_nImageWidth, 0) << c.what;
        EXPECT_EQ(popup.m_wndPicture.m_nImageHeight, 0) << c.what;
        EXPECT_EQ(popup.m_wndPicture.m_strPath, c.path) << c.what;
        // The earlier picture is not shown for the file that failed.
        QCoreApplication::processEvents();
        const QImage shot = Grab(popup.m_wndPicture);
        EXPECT_EQ(QColor(shot.pixel(shot.width() / 4, shot.height() / 4)), QColor(Qt::white)) << c.what;
    }
    popup.DestroyWindow();
}
