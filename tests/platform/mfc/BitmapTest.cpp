// Bitmaps: monochrome rows as pattern brushes give them, resource bitmaps by id and by
// name, handles freed by DeleteObject, and resource data that must not load.
#include "CBitmap.h"
#include "CDC.h"
#include "CImageList.h"
#include "GdiImages.h"
#include "ResourceImages.h"
#include "ResourceLibrary.h"

#include <QtCore/QBuffer>
#include <QtCore/QtEndian>
#include <QtGui/QPainter>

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

QImage Filled(int width, int height, QColor colour)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(colour);
    return image;
}

// An ICO file whose frames are PNG data, as icon editors write them.
QByteArray Ico(const std::vector<QImage>& frames)
{
    QByteArray header(6, '\0');
    header[2] = 1;
    header[4] = static_cast<char>(frames.size());
    QByteArray directory;
    QByteArray data;
    const int offset = 6 + 16 * static_cast<int>(frames.size());
    for (const QImage& frame : frames)
    {
        const QByteArray png = Png(frame);
        QByteArray entry(16, '\0');
        entry[0] = static_cast<char>(frame.width());
        entry[1] = static_cast<char>(frame.height());
        entry[4] = 1;
        entry[6] = 32;
        qToLittleEndian<quint32>(static_cast<quint32>(png.size()), entry.data() + 8);
        qToLittleEndian<quint32>(static_cast<quint32>(offset + data.size()), entry.data() + 12);
        directory += entry;
        data += png;
    }
    return header + directory + data;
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
        set->icons[4854] = Ico({Filled(16, 16, Qt::red), Filled(32, 32, Qt::green), Filled(48, 48, Qt::blue)});
        // A strip of three 16 x 15 cells, the last one short by a pixel of a fourth.
        QImage strip(63, 15, QImage::Format_RGB32);
        QPainter painter(&strip);
        painter.fillRect(0, 0, 16, 15, Qt::red);
        painter.fillRect(16, 0, 16, 15, Qt::magenta);
        painter.fillRect(32, 0, 16, 15, Qt::blue);
        painter.fillRect(48, 0, 15, 15, Qt::yellow);
        painter.end();
        set->bitmaps[404] = Png(strip);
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
    const size_t before = platform::GdiObjectCount();
    {
        CBitmap byId;
        ASSERT_TRUE(byId.LoadBitmap(401u));
        EXPECT_EQ(byId.GetSize(), CSize(20, 10));
        EXPECT_EQ(byId.GetImage().pixel(3, 4), qRgb(255, 0, 0));
        CBitmap byName;
        EXPECT_TRUE(byName.LoadBitmap("#401"));
        EXPECT_FALSE(byName.LoadBitmap("#40x"));
        EXPECT_FALSE(byName.LoadBitmap(999u));
        EXPECT_EQ(platform::GdiObjectCount(), before + 2);
    }
    EXPECT_EQ(platform::GdiObjectCount(), before);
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

TEST_F(BitmapTest, IconsLoadTheFrameOfTheSizeAndSharedLoadsGiveOneHandle)
{
    const auto load = [](int size, UINT flags)
    { return reinterpret_cast<HICON>(LoadImage(nullptr, MAKEINTRESOURCE(4854), IMAGE_ICON, size, size, flags)); };
    HICON small = load(16, 0);
    QImage image;
    ASSERT_TRUE(platform::GetIconImage(small, image));
    EXPECT_EQ(image.size(), QSize(16, 16));
    EXPECT_EQ(image.pixelColor(8, 8), QColor(Qt::red));
    EXPECT_EQ(platform::GdiObjectKind(ToGdiObject(small)), platform::GdiKind::Icon);
    EXPECT_FALSE(DeleteObject(ToGdiObject(small))) << "icons are freed by DestroyIcon alone";
    EXPECT_TRUE(DestroyIcon(small));
    EXPECT_FALSE(DestroyIcon(small));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.LoadBitmap(401u));
    EXPECT_FALSE(DestroyIcon(reinterpret_cast<HICON>(bitmap.m_hObject)));

    HICON shared = load(48, LR_SHARED);
    EXPECT_EQ(load(48, LR_SHARED), shared);
    ASSERT_TRUE(platform::GetIconImage(shared, image));
    EXPECT_EQ(image.pixelColor(20, 20), QColor(Qt::blue));
    ASSERT_TRUE(platform::GetIconImage(LoadIcon(4854u), image));
    EXPECT_EQ(image.pixelColor(1, 1), QColor(Qt::green));
    EXPECT_EQ(LoadImage(nullptr, MAKEINTRESOURCE(4855), IMAGE_ICON, 16, 16, 0), nullptr);
    EXPECT_EQ(LoadImage(nullptr, "#4854", IMAGE_ICON, 16, 16, LR_SHARED),
              LoadImage(nullptr, MAKEINTRESOURCE(4854), IMAGE_ICON, 16, 16, LR_SHARED));
}

TEST_F(BitmapTest, ImageListCutsStripsAndDrawsAtThePoint)
{
    CImageList list;
    ASSERT_TRUE(list.Create(16, 15, ILC_COLOR32 | ILC_MASK, 4, 4));
    CBitmap strip;
    ASSERT_TRUE(strip.LoadBitmap(404u));
    EXPECT_EQ(list.Add(&strip, RGB(255, 0, 255)), 0);
    ASSERT_EQ(list.GetImageCount(), 3) << "the short fourth cell is dropped";
    EXPECT_EQ(list.GetImage(2).pixelColor(5, 5), QColor(Qt::blue));
    EXPECT_EQ(list.GetImage(1).pixelColor(5, 5).alpha(), 0) << "the mask colour is transparent";

    HICON icon = reinterpret_cast<HICON>(LoadImage(nullptr, MAKEINTRESOURCE(4854), IMAGE_ICON, 16, 16, 0));
    const int index = list.Add(icon);
    EXPECT_EQ(index, 3);
    QImage canvas(100, 80, QImage::Format_ARGB32);
    canvas.fill(Qt::white);
    {
        QPainter painter(&canvas);
        CDC dc(&painter);
        EXPECT_TRUE(list.Draw(&dc, index, POINT{30, 20}, ILD_NORMAL));
        EXPECT_FALSE(list.Draw(&dc, 9, POINT{0, 0}, ILD_NORMAL));
    }
    EXPECT_EQ(canvas.pixelColor(30, 20), QColor(Qt::red));
    EXPECT_EQ(canvas.pixelColor(45, 34), QColor(Qt::red));
    EXPECT_EQ(canvas.pixelColor(29, 20), QColor(Qt::white));
    EXPECT_EQ(canvas.pixelColor(46, 20), QColor(Qt::white));
    DestroyIcon(icon);

    CBitmap narrow;
    ASSERT_TRUE(narrow.CreateFromImage(Filled(10, 15, Qt::red)));
    EXPECT_EQ(list.Add(&narrow, RGB(0, 0, 0)), -1);
}
