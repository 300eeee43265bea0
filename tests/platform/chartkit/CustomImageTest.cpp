// Image files for fills: decoded by content into the component's image cache, drawn from
// its device bitmap, and refused (nothing loaded, nothing leaked) when missing or bad.
#include "CDC.h"
#include "SRGraphDisplay.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QPainter>

#include <gtest/gtest.h>

#include <memory>

namespace
{
// Six by four pixels, each column and row its own colour.
QImage CustomImageSample()
{
    QImage image(6, 4, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(40 * x, 60 * y, 200));
    return image;
}

void WriteCustomImageBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray CustomImageEncoded(const char* format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(CustomImageSample().save(&buffer, format));
    return bytes;
}

struct CustomImageTest : ::testing::Test
{
    QTemporaryDir dir;
    QString Path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
};

TEST_F(CustomImageTest, DecodesByContentAndDrawsTiledAndStretched)
{
    ASSERT_TRUE(dir.isValid());
    const QImage sample = CustomImageSample();
    // BMP and JPEG have readers of their own before this one; a PNG named like a JPEG
    // is still found by its content.
    const struct
    {
        const char* name;
        const char* format;
    } files[] = {{"fill.png", "PNG"}, {"named.jpg", "PNG"}, {"fill.bmp", "BMP"}};
    for (const auto& file : files)
    {
        SCOPED_TRACE(file.name);
        WriteCustomImageBytes(Path(file.name), CustomImageEncoded(file.format));
        const size_t before = platform::GdiObjectCount();
        {
            SRGraphDisplay display;
            ASSERT_TRUE(display.LoadCustomImage(CString(Path(file.name))));
            SRGImageCache& cache = display.GetImageCache();
            ASSERT_TRUE(cache.IsLoaded());
            EXPECT_EQ(cache.GetSize(), CSize(6, 4));

            QImage target(16, 10, QImage::Format_ARGB32_Premultiplied);
            target.fill(Qt::white);
            {
                QPainter painter(&target);
                CDC dc(&painter);
                CDC memory;
                ASSERT_TRUE(memory.CreateCompatibleDC(&dc));
                CGdiObject* old = memory.SelectObject(cache.GetBitmap());
                // Two tiles side by side, and the image stretched to twice its size below.
                ASSERT_TRUE(dc.BitBlt(0, 0, 6, 4, &memory, 0, 0, SRCCOPY));
                ASSERT_TRUE(dc.BitBlt(6, 0, 6, 4, &memory, 0, 0, SRCCOPY));
                ASSERT_TRUE(dc.StretchBlt(0, 4, 12, 6, &memory, 0, 0, 6, 3, SRCCOPY));
                memory.SelectObject(old);
            }
            for (int y = 0; y < 4; ++y)
                for (int x = 0; x < 12; ++x)
                    ASSERT_EQ(target.pixel(x, y), sample.pixel(x % 6, y)) << x << "," << y;
            EXPECT_EQ(target.pixel(8, 6), sample.pixel(4, 1));
            EXPECT_EQ(target.pixel(13, 2), qRgb(255, 255, 255));
        }
        EXPECT_EQ(platform::GdiObjectCount(), before) << "the display deletes its image";
    }
}

TEST_F(CustomImageTest, MissingOrBadFilesLoadNothing)
{
    ASSERT_TRUE(dir.isValid());
    const QByteArray png = CustomImageEncoded("PNG");
    WriteCustomImageBytes(Path("empty.png"), QByteArray());
    WriteCustomImageBytes(Path("text.png"), QByteArray("these bytes are no image at all"));
    WriteCustomImageBytes(Path("cut.png"), png.left(png.size() / 2));
    // A PNG header that claims 9000 x 9000 pixels.
    static const char kHugeHeader[] = "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x23"
                                      "\x28\x00\x00\x23\x28\x08\x06\x00\x00\x00\x6d\xd5\x72\xba";
    WriteCustomImageBytes(Path("huge.png"), QByteArray(kHugeHeader, sizeof kHugeHeader - 1));
    WriteCustomImageBytes(Path("good.png"), png);
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.png"));

    const char* refused[] = {"missing.png", "empty.png", "text.png", "cut.png", "huge.png", "folder.png"};
    const size_t before = platform::GdiObjectCount();
    auto display = std::make_unique<SRGraphDisplay>();
    for (const char* name : refused)
    {
        SCOPED_TRACE(name);
        // A loaded image is released by a load that fails.
        ASSERT_TRUE(display->LoadCustomImage(CString(Path("good.png"))));
        EXPECT_FALSE(display->LoadCustomImage(CString(Path(name))));
        EXPECT_FALSE(display->GetImageCache().IsLoaded());
        EXPECT_EQ(display->GetImageCache().GetBitmap(), nullptr);
        EXPECT_EQ(platform::GdiObjectCount(), before);
    }
    EXPECT_FALSE(display->LoadCustomImage(CString()));
    display.reset();
    EXPECT_EQ(platform::GdiObjectCount(), before);
}
} // namespace
