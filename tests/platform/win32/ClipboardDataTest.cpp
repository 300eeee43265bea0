// The clipboard read as Windows hands it out, over Qt's clipboard.
#include "ClipboardData.h"
#include "GdiImages.h"

#include <QtCore/QMimeData>
#include <QtCore/QtEndian>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>

#include <gtest/gtest.h>

namespace
{
HWND Owner(int n)
{
    return reinterpret_cast<HWND>(static_cast<quintptr>(0x1000 + n));
}

QByteArray Bytes(HANDLE data)
{
    if (!data)
        return QByteArray();
    QByteArray bytes(static_cast<const char*>(GlobalLock(data)), static_cast<qsizetype>(GlobalSize(data)));
    GlobalUnlock(data);
    return bytes;
}

class ClipboardDataTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        CloseClipboard();
        QGuiApplication::clipboard()->clear();
    }
};

TEST_F(ClipboardDataTest, OneOwnerAtATimeAndNoDataWhileClosed)
{
    QGuiApplication::clipboard()->setText("text");
    EXPECT_EQ(GetClipboardData(CF_TEXT), nullptr) << "not open";
    ASSERT_TRUE(OpenClipboard(Owner(1)));
    EXPECT_FALSE(OpenClipboard(Owner(2)));
    EXPECT_EQ(Bytes(GetClipboardData(CF_TEXT)), QByteArray("text", 5));
    EXPECT_EQ(GetClipboardData(CF_DIB), nullptr);
    EXPECT_TRUE(CloseClipboard());
    EXPECT_FALSE(CloseClipboard());
    EXPECT_TRUE(OpenClipboard(Owner(2)));
}

TEST_F(ClipboardDataTest, PicturesComeAsPackedDibsAndBitmapsWithinTheImageLimit)
{
    // A BMP file keeps its own header: here bit fields, which a re-encoding would lose.
    QByteArray file(14 + 40 + 12 + 4, '\0');
    file[0] = 'B';
    file[1] = 'M';
    qToLittleEndian(quint32(file.size()), file.data() + 2);
    qToLittleEndian(quint32(14 + 40 + 12), file.data() + 10);
    qToLittleEndian(quint32(40), file.data() + 14);
    qToLittleEndian(quint16(32), file.data() + 14 + 14);
    qToLittleEndian(quint32(3), file.data() + 14 + 16);
    auto* bmp = new QMimeData;
    bmp->setData("image/bmp", file);
    QGuiApplication::clipboard()->setMimeData(bmp);
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_DIB));
    ASSERT_TRUE(OpenClipboard(Owner(1)));
    EXPECT_EQ(Bytes(GetClipboardData(CF_DIB)), file.mid(14));
    CloseClipboard();

    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(qRgb(1, 2, 3));
    picture.setPixel(0, 0, qRgb(9, 8, 7));
    QGuiApplication::clipboard()->setImage(picture);
    ASSERT_TRUE(OpenClipboard(Owner(1)));
    const QByteArray dib = Bytes(GetClipboardData(CF_DIB));
    ASSERT_EQ(dib.size(), 40 + 3 * 2 * 4);
    EXPECT_EQ(qFromLittleEndian<quint32>(dib.constData()), 40u);
    EXPECT_EQ(qFromLittleEndian<quint16>(dib.constData() + 14), 32u);
    // Bottom-up rows: the picture's first pixel starts the second stored row.
    EXPECT_EQ(static_cast<unsigned char>(dib[40 + 12]), 7u);
    EXPECT_EQ(static_cast<unsigned char>(dib[40 + 12 + 2]), 9u);
    QImage bitmap;
    ASSERT_TRUE(platform::GetBitmapImage(reinterpret_cast<HBITMAP>(GetClipboardData(CF_BITMAP)), bitmap));
    EXPECT_EQ(bitmap.size(), QSize(3, 2));
    CloseClipboard();

    QGuiApplication::clipboard()->setImage(QImage(platform::kMaxImageSide + 1, 1, QImage::Format_RGB32));
    ASSERT_TRUE(OpenClipboard(Owner(1)));
    EXPECT_EQ(GetClipboardData(CF_DIB), nullptr) << "beyond the image layer's limit";
    EXPECT_EQ(GetClipboardData(CF_BITMAP), nullptr);
}

TEST_F(ClipboardDataTest, HtmlComesAsTheClipboardDocumentWhoseOffsetsFindTheFragment)
{
    auto* html = new QMimeData;
    html->setHtml(QString::fromUtf8("<b>caf\u00e9</b>"));
    html->setData("text/rtf", "{\\rtf1 x}");
    QGuiApplication::clipboard()->setMimeData(html);
    const UINT htmlFormat = RegisterClipboardFormat("HTML Format");
    EXPECT_TRUE(IsClipboardFormatAvailable(htmlFormat));
    ASSERT_TRUE(OpenClipboard(Owner(1)));
    QByteArray document = Bytes(GetClipboardData(htmlFormat));
    ASSERT_TRUE(document.endsWith('\0'));
    document.chop(1);
    ASSERT_TRUE(document.startsWith("Version:0.9\r\n")) << document.toStdString();
    const auto offset = [&document](const char* name)
    {
        const qsizetype at = document.indexOf(name) + qsizetype(qstrlen(name));
        return document.mid(at, 8).toInt();
    };
    const int start = offset("StartFragment:");
    const int end = offset("EndFragment:");
    EXPECT_EQ(document.mid(start, end - start), QString::fromUtf8("<b>caf\u00e9</b>").toUtf8());
    EXPECT_EQ(offset("EndHTML:"), document.size());
    EXPECT_EQ(document.mid(offset("StartHTML:"), 6), "<html>");
    EXPECT_EQ(Bytes(GetClipboardData(RegisterClipboardFormat("Rich Text Format"))), QByteArray("{\\rtf1 x}", 10));
    CloseClipboard();

    // The copy commands' own document, stored with its NUL, comes as it is.
    auto* own = new QMimeData;
    own->setData("application/x-vantrel-html-format", QByteArray("Version:0.9\r\n") + '\0');
    QGuiApplication::clipboard()->setMimeData(own);
    ASSERT_TRUE(OpenClipboard(Owner(1)));
    EXPECT_EQ(Bytes(GetClipboardData(htmlFormat)), QByteArray("Version:0.9\r\n") + '\0');
}
} // namespace
