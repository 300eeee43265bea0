// Bitmaps: monochrome rows as pattern brushes give them, resource bitmaps by id and by
// name, handles freed by DeleteObject, and resource data that must not load.
#include "CBitmap.h"
#include "GdiImages.h"
#include "ResourceLibrary.h"

#include <QtCore/QBuffer>

#include <gtest/gtest.h>

namespace
{
QByteArray Png(const QImage& image)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return data;
}

quint32 Crc32(const QByteArray& bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char c : bytes)
    {
        crc ^= static_cast<quint8>(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void PutBigEndian(QByteArray& data, int at, quint32 value)
{
    for (int i = 0; i < 4; ++i)
        data[at + i] = static_cast<char>((value >> (24 - 8 * i)) & 0xFF);
}

// A valid small PNG whose header claims the size.
QByteArray PngClaiming(int width, int height)
{
    QImage small(4, 4, QImage::Format_RGB32);
    small.fill(Qt::red);
    QByteArray data = Png(small);
    // Signature (8), IHDR length (4), "IHDR" (4), width, height, …, CRC over type and data.
    PutBigEndian(data, 16, static_cast<quint32>(width));
    PutBigEndian(data, 20, static_cast<quint32>(height));
    PutBigEndian(data, 29, Crc32(data.mid(12, 17)));
    return data;
}

struct BitmapTest : ::testing::Test
{
    void SetUp() override
    {
        auto set = std::make_shared<resources::ResourceSet>();
        QImage picture(20, 10, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        picture.setPixel(3, 4, qRgb(255, 0, 0));
        set->bitmaps[401] = Png(picture);
        set->bitmaps[402] = QByteArray("not an image at all");
        set->bitmaps[403] = PngClaiming(30000, 30000);
        resources::SetResources(set);
    }
    void TearDown() override { resources::UnloadResourceLibrary(); }
};
} // namespace

TEST_F(BitmapTest, MonochromeRowsGiveTheirPixels)
{
    // The rows of a diagonal, padded to 16 bits as CreateBitmap takes them.
    const WORD rows[8] = {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01};
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateBitmap(8, 8, 1, 1, rows));
    const QImage image = bitmap.GetImage();
    ASSERT_EQ(image.size(), QSize(8, 8));
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(image.pixel(x, y), x == y ? qRgb(255, 255, 255) : qRgb(0, 0, 0)) << x << "," << y;
    BITMAP description;
    ASSERT_EQ(bitmap.GetBitmap(&description), static_cast<int>(sizeof description));
    EXPECT_EQ(description.bmWidth, 8);
    EXPECT_EQ(description.bmBitsPixel, 1);
    EXPECT_FALSE(bitmap.CreateBitmap(8, 8, 1, 4, rows));
}

TEST_F(BitmapTest, ResourceBitmapsLoadByIdAndNameAndAreFreed)
{
    const size_t before = platform::ImageObjectCount();
    {
        CBitmap byId;
        ASSERT_TRUE(byId.LoadBitmap(401u));
        EXPECT_EQ(byId.GetSize(), CSize(20, 10));
        EXPECT_EQ(byId.GetImage().pixel(3, 4), qRgb(255, 0, 0));
        CBitmap byName;
        EXPECT_TRUE(byName.LoadBitmap("#401"));
        EXPECT_FALSE(byName.LoadBitmap("#40x"));
        EXPECT_FALSE(byName.LoadBitmap(999u));
        EXPECT_EQ(platform::ImageObjectCount(), before + 2);
    }
    EXPECT_EQ(platform::ImageObjectCount(), before);
}

TEST_F(BitmapTest, UndecodableAndHugeDataLoadNothing)
{
    CBitmap bitmap;
    EXPECT_FALSE(bitmap.LoadBitmap(402u));
    EXPECT_FALSE(bitmap.LoadBitmap(403u));
    EXPECT_EQ(bitmap.GetSafeHandle(), nullptr);
    EXPECT_TRUE(platform::DecodeImage(PngClaiming(30000, 30000)).isNull());
    EXPECT_FALSE(platform::DecodeImage(PngClaiming(4, 4)).isNull()) << "the patched header itself is sound";
}
