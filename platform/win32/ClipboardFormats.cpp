#include "ClipboardFormats.h"

#include <QtCore/QMimeData>
#include <QtCore/QString>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>

#include <cstring>
#include <map>
#include <mutex>
#include <vector>

namespace
{
constexpr UINT kFirstRegistered = 0xC000;
constexpr UINT kDibFormat = 8; // CF_DIB

struct FormatTable
{
    std::mutex mutex;
    std::map<QString, UINT> ids; // case-folded name → id
    std::vector<QString> names;  // by id - kFirstRegistered, as first registered
};

FormatTable& Table()
{
    static FormatTable table;
    return table;
}
} // namespace

UINT RegisterClipboardFormat(LPCSTR name)
{
    if (!name || !*name)
        return 0;
    const QString text = QString::fromUtf8(name);
    const QString key = text.toCaseFolded();
    FormatTable& table = Table();
    std::lock_guard<std::mutex> lock(table.mutex);
    if (auto it = table.ids.find(key); it != table.ids.end())
        return it->second;
    const UINT id = kFirstRegistered + static_cast<UINT>(table.names.size());
    table.names.push_back(text);
    table.ids.emplace(key, id);
    return id;
}

int GetClipboardFormatName(UINT format, LPSTR buffer, int bufferSize)
{
    if (!buffer || bufferSize <= 0 || format < kFirstRegistered)
        return 0;
    FormatTable& table = Table();
    std::lock_guard<std::mutex> lock(table.mutex);
    const size_t index = format - kFirstRegistered;
    if (index >= table.names.size())
        return 0;
    const QByteArray bytes = table.names[index].toUtf8();
    const int length = std::min(static_cast<int>(bytes.size()), bufferSize - 1);
    std::memcpy(buffer, bytes.constData(), static_cast<size_t>(length));
    buffer[length] = '\0';
    return length;
}

BOOL IsClipboardFormatAvailable(UINT format)
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return FALSE;
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (!data)
        return FALSE;
    if (format == CF_TEXT || format == CF_UNICODETEXT)
        return data->hasText() ? TRUE : FALSE;
    if (format == CF_BITMAP || format == kDibFormat)
        return data->hasImage() || data->hasFormat(QStringLiteral("image/bmp")) ? TRUE : FALSE;
    if (format == RegisterClipboardFormat("HTML Format"))
        return data->hasHtml() || data->hasFormat(QStringLiteral("application/x-vantrel-html-format")) ? TRUE : FALSE;
    if (format == RegisterClipboardFormat("Rich Text Format"))
        return data->hasFormat(QStringLiteral("text/rtf")) ? TRUE : FALSE;
    return FALSE;
}
