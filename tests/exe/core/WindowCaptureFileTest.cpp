// A window's picture written as a Windows bitmap file, byte by byte, and turned into a JPEG:
// the sizes it takes, the names that convert, and the files that cannot be written.
#include "AppLog.h"
#include "CWnd.h"
#include "CoreTestSupport.h"
#include "RoutingTestSupport.h"
#include "TopmostWindow.h"
#include "VantrelWindowCapture.h"
#include "WindowStyles.h"

#include <QtCore/QDir>
#include <QtCore/QEventLoop>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtWidgets/QWidget>

#include <memory>

namespace
{
std::uint32_t Word(const QByteArray& bytes, int at, int size)
{
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

class WindowCaptureFileTest : public CoreTest
{
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        ASSERT_TRUE(m_folder.isValid());
        m_app = std::make_unique<TestAppWnd>();
    }
    void TearDown() override
    {
        for (auto& window : m_windows)
            window->DestroyWindow();
        m_windows.clear();
        m_app.reset();
        CoreTest::TearDown();
    }

    // A shown window of that size in one colour, with a band of another colour at its bottom.
    CWnd& Window(int width, int height, QColor colour = QColor(200, 10, 20), int band = 0,
                 QColor bandColour = QColor(10, 20, 220))
    {
        auto window = std::make_unique<CWnd>();
        EXPECT_TRUE(window->CreateEx(0, nullptr, "capture", WS_POPUP | WS_VISIBLE, CRect(0, 0, width, height), nullptr, 0));
        QWidget* widget = window->GetWidget();
        widget->setAutoFillBackground(true);
        QPalette palette = widget->palette();
        palette.setColor(QPalette::Window, colour);
        widget->setPalette(palette);
        if (band > 0)
        {
            auto* bottom = new QWidget(widget);
            bottom->setAutoFillBackground(true);
            QPalette bandPalette = bottom->palette();
            bandPalette.setColor(QPalette::Window, bandColour);
            bottom->setPalette(bandPalette);
            bottom->setGeometry(0, height - band, width, band);
            bottom->show();
        }
        widget->resize(width, height);
        m_windows.push_back(std::move(window));
        return *m_windows.back();
    }

    CString Path(const QString& name) const { return CString(m_folder.filePath(name)); }

    static QByteArray Read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_folder;
    std::unique_ptr<TestAppWnd> m_app;
    std::vector<std::unique_ptr<CWnd>> m_windows;
};
} // namespace

TEST(WindowCaptureBitmapInfo, TheBitCountIsRoundedUpAndBelow24BitsATableOfColoursFollows)
{
    struct Case
    {
        int planes, bits;
        int bitCount;
        std::uint32_t colours;
        std::uint32_t image;
    };
    // A 10 × 3 bitmap: rows padded to whole 4-byte words.
    const Case cases[] = {
        {1, 0, 1, 2, 12},        {1, 1, 1, 2, 12},         {1, 3, 4, 16, 24},   {1, 5, 8, 256, 36},
        {2, 8, 16, 65536, 60},   {1, 15, 16, 65536, 60},   {1, 24, 24, 0, 96},  {1, 30, 32, 0, 120},
        {1, 32, 32, 0, 120},
    };
    for (const Case& c : cases)
    {
        const CVantrelWindowCapture::BitmapInfo info = CVantrelWindowCapture::CreateBitmapInfo(10, 3, c.planes, c.bits);
        EXPECT_EQ(info.size, 40u);
        EXPECT_EQ(info.width, 10);
        EXPECT_EQ(info.height, 3);
        EXPECT_EQ(info.planes, c.planes);
        EXPECT_EQ(info.bitCount, c.bitCount) << c.planes << " x " << c.bits;
        EXPECT_EQ(info.compression, 0u);
        EXPECT_EQ(info.colorsUsed, c.colours) << c.bits;
        EXPECT_EQ(info.colors.size(), c.colours);
        EXPECT_EQ(info.sizeImage, c.image) << c.bits;
    }
}

// A 4 × 4 window gives a 1 × 1 bitmap: the file header, the info header and one pixel of
// the window's colour, as blue, green, red and a zero byte.
TEST_F(WindowCaptureFileTest, AFourByFourWindowGivesAOneByOneBitmapInThePublishedLayout)
{
    CWnd& window = Window(4, 4, QColor(200, 10, 20));
    const CString path = Path("tiny.bmp");
    ASSERT_TRUE(CVantrelWindowCapture::CaptureWindowToFile(window.GetSafeHwnd(), path, FALSE, TRUE, nullptr));
    const QByteArray bytes = Read(path.Q());
    ASSERT_EQ(bytes.size(), 58);
    EXPECT_EQ(bytes.left(2), QByteArray("BM"));
    const struct
    {
        int at, size;
        std::uint32_t value;
        const char* field;
    } fields[] = {
        {2, 4, 58, "file size"},   {6, 2, 0, "reserved"},      {8, 2, 0, "reserved"},   {10, 4, 54, "pixel offset"},
        {14, 4, 40, "header size"}, {18, 4, 1, "width"},        {22, 4, 1, "height"},    {26, 2, 1, "planes"},
        {28, 2, 32, "bit count"},  {30, 4, 0, "compression"},  {34, 4, 4, "image size"}, {38, 4, 0, "x resolution"},
        {42, 4, 0, "y resolution"}, {46, 4, 0, "colours used"}, {50, 4, 0, "colours important"},
    };
    for (const auto& field : fields)
        EXPECT_EQ(Word(bytes, field.at, field.size), field.value) << field.field;
    EXPECT_EQ(bytes.mid(54), QByteArray("\x14\x0a\xc8\x00", 4)) << "blue, green, red, zero";
}

// A 60 × 40 window, red over a blue band of 20: 55 × 28 pixels, rows bottom up, so the file's
// first row is blue and its last red; an area wider than the window is cut to the window's
// width less 5, wherever it starts.
TEST_F(WindowCaptureFileTest, TheSizeLeavesFiveColumnsAndTwelveRowsAndAnAreaWiderThanTheWindowIsCut)
{
    CWnd& window = Window(60, 40, QColor(255, 0, 0), 20, QColor(0, 0, 255));
    struct Case
    {
        const char* name;
        bool area;
        RECT rect;
        int width, height;
        QColor first, last;
    };
    const Case cases[] = {
        {"whole.bmp", false, {}, 55, 28, QColor(0, 0, 255), QColor(255, 0, 0)},
        {"wide.bmp", true, {10, 25, 500, 38}, 55, 1, QColor(0, 0, 255), QColor(0, 0, 255)},
        {"low.bmp", true, {0, 0, 3, 40}, 1, 28, QColor(0, 0, 255), QColor(255, 0, 0)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const CString path = Path(c.name);
        ASSERT_TRUE(CVantrelWindowCapture::CaptureWindowToFile(window.GetSafeHwnd(), path, FALSE, FALSE,
                                                              c.area ? &c.rect : nullptr));
        const QByteArray bytes = Read(path.Q());
        ASSERT_GE(bytes.size(), 54);
        EXPECT_EQ(static_cast<int>(Word(bytes, 18, 4)), c.width);
        EXPECT_EQ(static_cast<int>(Word(bytes, 22, 4)), c.height);
        const int stride = c.width * 4;
        ASSERT_EQ(bytes.size(), 54 + stride * c.height);
        const auto colour = [&](int row)
        {
            const int at = 54 + row * stride;
            return QColor(static_cast<unsigned char>(bytes[at + 2]), static_cast<unsigned char>(bytes[at + 1]),
                          static_cast<unsigned char>(bytes[at]));
        };
        EXPECT_EQ(colour(0), c.first);
        EXPECT_EQ(colour(c.height - 1), c.last);
    }
}

// With conversion a name ending ".bmp" in any case becomes a JPEG ending ".JPG" and the
// bitmap goes; another ending, or no conversion, keeps the bitmap and makes no JPEG.
TEST_F(WindowCaptureFileTest, OnlyABmpNameConvertsAndTheJpegDecodesAtThePicturesSize)
{
    CWnd& window = Window(60, 40, QColor(255, 0, 0), 20, QColor(0, 0, 255));
    struct Case
    {
        const char* name;
        bool convert;
        const char* kept;
        const char* jpeg;
    };
    const Case cases[] = {
        {"lower.bmp", true, nullptr, "lower.JPG"},
        {"upper.BMP", true, nullptr, "upper.JPG"},
        {"other.png", true, "other.png", nullptr},
        {"plain.bmp", false, "plain.bmp", nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(CVantrelWindowCapture::CaptureWindowToFile(window.GetSafeHwnd(), Path(c.name), c.convert, FALSE,
                                                              nullptr));
        QStringList expected;
        if (c.kept)
        {
            expected << c.kept;
            EXPECT_EQ(Read(m_folder.filePath(c.kept)).left(2), QByteArray("BM")) << "bitmap data under its name";
        }
        if (c.jpeg)
        {
            expected << c.jpeg;
            const QImage jpeg(m_folder.filePath(c.jpeg), "JPG");
            EXPECT_EQ(jpeg.size(), QSize(55, 28));
            EXPECT_GT(jpeg.pixelColor(10, 5).red(), 200);
            EXPECT_GT(jpeg.pixelColor(10, 25).blue(), 200);
        }
        EXPECT_EQ(QDir(m_folder.path()).entryList(QDir::Files), expected);
        for (const QString& name : expected)
            QFile::remove(m_folder.filePath(name));
    }
}

// A bitmap that cannot be written is told in a message box with the step and the error, and
// the capture fails; a JPEG that cannot be saved keeps its bitmap, is logged and fails.
TEST_F(WindowCaptureFileTest, AFileThatCannotBeWrittenIsReportedAndTheCaptureFails)
{
    CWnd& window = Window(60, 40);
    const CString missing = Path("no-such-folder/picture.bmp");
    EXPECT_FALSE(CVantrelWindowCapture::CaptureWindowToFile(window.GetSafeHwnd(), missing, TRUE, FALSE, nullptr));
    const std::vector<TestAppWnd::Shown> shown = m_app->ShownTexts();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0].text.Q().startsWith(
        "Unable to capture screen image to " + missing.Q() +
        ". \r\nCreateFile(strFileName, GENERIC_READ | GENERIC_WRITE, (DWORD) 0, NULL, CREATE_ALWAYS, "
        "FILE_ATTRIBUTE_NORMAL, (HANDLE) NULL) failed! \r\n"))
        << shown[0].text.GetString();
    EXPECT_GT(shown[0].text.GetLength(), 200) << "the error's text follows";
    EXPECT_FALSE(QFileInfo::exists(m_folder.filePath("no-such-folder")));

    // A folder where the JPEG should go.
    ASSERT_TRUE(QDir(m_folder.path()).mkdir("blocked.JPG"));
    EXPECT_FALSE(CVantrelWindowCapture::CaptureWindowToFile(window.GetSafeHwnd(), Path("blocked.bmp"), TRUE, FALSE,
                                                           nullptr));
    EXPECT_EQ(Read(m_folder.filePath("blocked.bmp")).left(2), QByteArray("BM")) << "the bitmap is kept";
    CVantrelLog::Close();
    EXPECT_TRUE(LogText().contains("Unable to save the JPEG image " + m_folder.filePath("blocked.JPG")));
    EXPECT_EQ(m_app->ShownTexts().size(), 1u) << "no second box";
}

// A window whose modal loop ends when it hides stays on top for the capture only: above
// the others while the capture pumps, back in its place after, shown all the while, and
// its loop goes on until it is ended.
TEST_F(WindowCaptureFileTest, TheWindowStaysOnTopForTheCaptureWithoutEndingItsModalLoop)
{
    CWnd& window = Window(40, 30);
    QWidget* widget = window.GetWidget();
    QEventLoop loop;
    struct HideEnds : QObject
    {
        explicit HideEnds(QEventLoop& ending) : loop(ending) {}
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Hide)
                loop.exit(1);
            return false;
        }
        QEventLoop& loop;
    } hideEnds(loop);
    widget->installEventFilter(&hideEnds);
    widget->setWindowModality(Qt::ApplicationModal);
    BOOL before = TRUE, during = FALSE, after = TRUE, captured = FALSE;
    bool shownDuring = false;
    QTimer::singleShot(0, widget,
                       [&]
                       {
                           before = platform::IsWindowTopmost(window.GetSafeHwnd());
                           // Runs while the capture pumps.
                           QTimer::singleShot(0, widget,
                                              [&]
                                              {
                                                  during = platform::IsWindowTopmost(window.GetSafeHwnd());
                                                  shownDuring = widget->isVisible();
                                              });
                           captured = CVantrelWindowCapture::CaptureWindowToFile(window.GetSafeHwnd(), Path("top.bmp"),
                                                                                 FALSE, TRUE, nullptr);
                           after = platform::IsWindowTopmost(window.GetSafeHwnd());
                           QTimer::singleShot(0, widget, [&] { loop.exit(0); });
                       });
    EXPECT_EQ(loop.exec(), 0) << "the capture did not end the loop";
    widget->removeEventFilter(&hideEnds);
    EXPECT_TRUE(captured);
    EXPECT_FALSE(before);
    EXPECT_TRUE(during);
    EXPECT_TRUE(shownDuring);
    EXPECT_FALSE(after);
    EXPECT_TRUE(widget->isVisible());
}
