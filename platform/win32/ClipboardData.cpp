#include "ClipboardData.h"

#include "Gdi.h"
#include "GdiImages.h"

#include <QtCore/QMimeData>
#include <QtCore/QtEndian>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>

#include <memory>
#include <vector>

struct ClipboardBlock
{
    QByteArray bytes;
};

namespace
{
struct OpenState
{
    bool open = false;
    HWND owner = nullptr;
    std::vector<std::unique_ptr<ClipboardBlock>> blocks;
    std::vector<HBITMAP> bitmaps;
};

OpenState& State()
{
    static OpenState state;
    return state;
}

const QMimeData* ClipboardMime()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return nullptr;
    return QGuiApplication::clipboard()->mimeData();
}

void PutLittle(QByteArray& bytes, quint32 value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes.append(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// The picture as a bottom-up 32-bit DIB with the 40-byte header and no colour table.
QByteArray PackedDib(const QImage& picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    QByteArray dib;
    const quint32 rowBytes = static_cast<quint32>(image.width()) * 4;
    PutLittle(dib, 40, 4);
    PutLittle(dib, static_cast<quint32>(image.width()), 4);
    PutLittle(dib, static_cast<quint32>(image.height()), 4);
    PutLittle(dib, 1, 2);
    PutLittle(dib, 32, 2);
    PutLittle(dib, 0, 4); // BI_RGB
    PutLittle(dib, rowBytes * static_cast<quint32>(image.height()), 4);
    PutLittle(dib, 2835, 4);
    PutLittle(dib, 2835, 4);
    PutLittle(dib, 0, 4);
    PutLittle(dib, 0, 4);
    for (int y = image.height() - 1; y >= 0; --y)
        dib.append(reinterpret_cast<const char*>(image.constScanLine(y)), static_cast<qsizetype>(rowBytes));
    return dib;
}

// Pictures beyond the image layer's limit are not handed out.
bool Fits(const QImage& image)
{
    return !image.isNull() && image.width() <= platform::kMaxImageSide && image.height() <= platform::kMaxImageSide;
}

QByteArray DibOf(const QMimeData& data)
{
    // A BMP file keeps its header, masks and colour table exactly as they were.
    const QByteArray file = data.data(QStringLiteral("image/bmp"));
    if (file.size() > 14 + 12 && file.startsWith("BM"))
        return file.mid(14);
    if (!data.hasImage())
        return QByteArray();
    const QImage image = qvariant_cast<QImage>(data.imageData());
    return Fits(image) ? PackedDib(image) : QByteArray();
}

QByteArray HtmlDocumentOf(const QMimeData& data)
{
    // The copy commands put the document itself on the clipboard; others give the HTML.
    const QByteArray own = data.data(QStringLiteral("application/x-vantrel-html-format"));
    if (!own.isEmpty())
        return own;
    if (!data.hasHtml())
        return QByteArray();
    const QByteArray fragment = data.html().toUtf8();
    const QByteArray before = "<html><body>\r\n<!--StartFragment-->";
    const QByteArray after = "<!--EndFragment-->\r\n</body></html>";
    const auto number = [](qsizetype value) { return QByteArray::number(value).rightJustified(8, '0'); };
    const QByteArray layout =
        "Version:0.9\r\nStartHTML:%1\r\nEndHTML:%2\r\nStartFragment:%3\r\nEndFragment:%4\r\n";
    const qsizetype header = layout.size() - 4 * 2 + 4 * 8;
    const qsizetype startFragment = header + before.size();
    const qsizetype endFragment = startFragment + fragment.size();
    QByteArray document = layout;
    document.replace("%1", number(header))
        .replace("%2", number(endFragment + after.size()))
        .replace("%3", number(startFragment))
        .replace("%4", number(endFragment));
    return document + before + fragment + after;
}

// One closing NUL, as the copy commands already store their own texts.
QByteArray Terminated(const QByteArray& bytes)
{
    return bytes.isEmpty() || bytes.endsWith('\0') ? bytes : bytes + '\0';
}

QByteArray BytesOf(UINT format, const QMimeData& data)
{
    if (format == CF_DIB)
        return DibOf(data);
    if (format == CF_TEXT || format == CF_UNICODETEXT)
        return data.hasText() ? data.text().toUtf8() + '\0' : QByteArray();
    if (format == RegisterClipboardFormat("HTML Format"))
        return Terminated(HtmlDocumentOf(data));
    if (format == RegisterClipboardFormat("Rich Text Format"))
        return Terminated(data.data(QStringLiteral("text/rtf")));
    return QByteArray();
}
} // namespace

BOOL OpenClipboard(HWND owner)
{
    OpenState& state = State();
    if (state.open && state.owner != owner)
        return FALSE;
    state.open = true;
    state.owner = owner;
    return TRUE;
}

BOOL CloseClipboard()
{
    OpenState& state = State();
    if (!state.open)
        return FALSE;
    state.blocks.clear();
    for (HBITMAP bitmap : state.bitmaps)
        DeleteObject(ToGdiObject(bitmap));
    state.bitmaps.clear();
    state.open = false;
    state.owner = nullptr;
    return TRUE;
}

HANDLE GetClipboardData(UINT format)
{
    OpenState& state = State();
    const QMimeData* data = ClipboardMime();
    if (!state.open || !data)
        return nullptr;
    if (format == CF_BITMAP)
    {
        if (!data->hasImage())
            return nullptr;
        const QImage image = qvariant_cast<QImage>(data->imageData());
        HBITMAP bitmap = Fits(image) ? platform::CreateBitmapFromImage(image) : nullptr;
        if (bitmap)
            state.bitmaps.push_back(bitmap);
        return reinterpret_cast<HANDLE>(bitmap);
    }
    QByteArray bytes = BytesOf(format, *data);
    if (bytes.isEmpty())
        return nullptr;
    state.blocks.push_back(std::make_unique<ClipboardBlock>(ClipboardBlock{std::move(bytes)}));
    return reinterpret_cast<HANDLE>(state.blocks.back().get());
}

LPVOID GlobalLock(HGLOBAL memory)
{
    auto* block = reinterpret_cast<ClipboardBlock*>(memory);
    return block ? block->bytes.data() : nullptr;
}

BOOL GlobalUnlock(HGLOBAL memory)
{
    return memory ? TRUE : FALSE;
}

SIZE_T GlobalSize(HGLOBAL memory)
{
    auto* block = reinterpret_cast<ClipboardBlock*>(memory);
    return block ? static_cast<SIZE_T>(block->bytes.size()) : 0;
}
