#include "VantrelClipboard.h"

#include "AppLog.h"
#include "CopyOptions.h"
#include "HtmlHelpers.h"
#include "ResourceIds.h"
#include "VantrelPaths.h"
#include "VantrelPreferences.h"

#include "ClipboardFormats.h"
#include "MessageCore.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMimeData>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>

#include <cerrno>
#include <cstring>
#include <memory>
#include <mutex>
#include <unistd.h>

namespace
{
std::mutex g_copySinkMutex;
CopyMessageSink g_copySink;

void Report(HWND window, const CString& text, int kind)
{
    CopyMessageSink sink;
    {
        std::lock_guard<std::mutex> lock(g_copySinkMutex);
        sink = g_copySink;
    }
    if (sink)
        sink(window, text, kind);
    else
        CVantrelLog::AddToLog(text, kind == 0 ? LOG_ERROR : LOG_INFO, __FILE__, __LINE__, "VantrelClipboard::Report",
                              window);
}

UINT HtmlFormat()
{
    static const UINT format = RegisterClipboardFormat(kHtmlClipboardFormatName);
    return format;
}

QByteArray Terminated(QByteArray bytes)
{
    bytes.append('\0');
    return bytes;
}

// One data set for the clipboard, as the class library's data source caches formats.
void AddFormat(QMimeData& data, UINT format, const CString& text)
{
    if (format == CF_TEXT || format == CF_UNICODETEXT)
        data.setText(text.Q());
    else
        data.setData(ClipboardMimeType(format), Terminated(text.ToUtf8()));
}

bool SetClipboard(std::unique_ptr<QMimeData> data)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return false;
    clipboard->setMimeData(data.release());
    return true;
}

CString EightDigits(qsizetype value) { return CString::Formatted("%08lld", static_cast<long long>(value)); }

DWORD WindowsErrorOf(int error)
{
    switch (error)
    {
    case ENOENT:
        return ERROR_FILE_NOT_FOUND;
    case ENOTDIR:
        return ERROR_PATH_NOT_FOUND;
    default:
        return ERROR_ACCESS_DENIED;
    }
}
} // namespace

void SetCopyMessageSink(CopyMessageSink sink)
{
    std::lock_guard<std::mutex> lock(g_copySinkMutex);
    g_copySink = std::move(sink);
}

QString ClipboardMimeType(UINT format)
{
    if (format == CF_TEXT || format == CF_UNICODETEXT)
        return QStringLiteral("text/plain");
    if (format == CF_BITMAP)
        return QStringLiteral("application/x-qt-image");
    if (format == HtmlFormat())
        return QString::fromLatin1(kHtmlFormatMimeType);
    if (format == RegisterClipboardFormat(kRtfClipboardFormatName))
        return QStringLiteral("text/rtf");
    char name[256] = {};
    if (GetClipboardFormatName(format, name, sizeof name) > 0)
        return QStringLiteral("application/x-vantrel-format;name=\"%1\"").arg(QString::fromUtf8(name));
    return QStringLiteral("application/x-vantrel-format;id=%1").arg(format);
}

QByteArray ClipboardPayload(UINT format)
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
    if (!data)
        return QByteArray();
    if (format == CF_TEXT || format == CF_UNICODETEXT)
        return data->hasText() ? Terminated(data->text().toUtf8()) : QByteArray();
    return data->data(ClipboardMimeType(format));
}

QByteArray BuildHtmlClipboardDocument(const CString& fragment)
{
    const QByteArray crlf("\r\n");
    const QByteArray zeros("00000000");
    QByteArray document = "Version:0.9" + crlf;
    const qsizetype startHtmlField = document.size() + 10;
    document += "StartHTML:" + zeros + crlf;
    const qsizetype endHtmlField = document.size() + 8;
    document += "EndHTML:" + zeros + crlf;
    const qsizetype startFragmentField = document.size() + 14;
    document += "StartFragment:" + zeros + crlf;
    const qsizetype endFragmentField = document.size() + 12;
    document += "EndFragment:" + zeros + crlf;
    document += "<!DOCTYPE html>" + crlf;
    document += GetHTMLFontTag().ToUtf8() + crlf;
    const qsizetype startHtml = document.size();
    document += "<html>" + crlf;
    document += "<body>" + crlf;
    const qsizetype startFragment = document.size();
    document += "<!--StartFragment -->" + crlf;
    document += fragment.ToUtf8() + crlf;
    const qsizetype endFragment = document.size();
    document += "<!--EndFragment-->" + crlf;
    document += "</Font>" + crlf;
    document += "</body>" + crlf;
    const qsizetype endHtml = document.size() + 7;
    document += "</html>";
    // Every number keeps its eight digits, so no offset moves when it is filled in.
    document.replace(startHtmlField, 8, EightDigits(startHtml).ToUtf8());
    document.replace(endHtmlField, 8, EightDigits(endHtml).ToUtf8());
    document.replace(startFragmentField, 8, EightDigits(startFragment).ToUtf8());
    document.replace(endFragmentField, 8, EightDigits(endFragment).ToUtf8());
    return document;
}

BOOL CopyFormattedTextToClipboard(HWND window, const CString& text)
{
    if (!window || !IsWindow(window))
    {
        Report(nullptr, "Copy to clipboard failed; parent window invalid", 0);
        return FALSE;
    }
    if (text.IsEmpty())
        return FALSE;
    CCopyOptions options;
    CVantrelPreferences::GetTextOutputFormat(options);
    const CString payload = options.m_strDocumentStart + text + options.m_strDocumentEnd;
    if (payload.IsEmpty())
    {
        Report(window, "Copy to clipboard failed - Shared file empty", 0);
        return FALSE;
    }
    auto data = std::make_unique<QMimeData>();
    AddFormat(*data, options.m_nClipboardFormat, payload);
    if (!SetClipboard(std::move(data)))
    {
        Report(window, "Copy to clipboard failed - Shared file Detach()", 0);
        return FALSE;
    }
    Report(window, CString::Formatted("Copied to clipboard OK (%s format)", options.m_strFormatName), 1);
    return TRUE;
}

BOOL CopyToClipboardAllFormats(HWND window, const CString& plainText, const CString& htmlText, const CString&)
{
    auto data = std::make_unique<QMimeData>();
    CString names;
    if (!plainText.IsEmpty())
    {
        data->setText(plainText.Q());
        names = "TXT";
    }
    if (!htmlText.IsEmpty())
    {
        const QByteArray document = BuildHtmlClipboardDocument(htmlText);
        data->setData(ClipboardMimeType(HtmlFormat()), Terminated(document));
        // Programs that read text/html get the document from "<html>" on.
        const qsizetype start = document.indexOf("<html>");
        data->setHtml(QString::fromUtf8(document.mid(start)));
        names += names.IsEmpty() ? "HTML" : " HTML";
    }
    if (names.IsEmpty())
    {
        Report(window, "Copy failed!", 1);
        return FALSE;
    }
    if (!SetClipboard(std::move(data)))
    {
        Report(window, "Copy failed!", 1);
        return FALSE;
    }
    Report(window, "Copy (" + names + ") success!", 1);
    return TRUE;
}

BOOL CopyTextToClipboard(HWND window, const CString& text, UINT format)
{
    if (text.IsEmpty())
    {
        Report(window, "Copy failed!", 1);
        return FALSE;
    }
    auto data = std::make_unique<QMimeData>();
    AddFormat(*data, format, text);
    if (!SetClipboard(std::move(data)))
    {
        Report(window, "Copy failed! - Shared file Detach()", 1);
        return FALSE;
    }
    Report(window, "Copied!", 1);
    return TRUE;
}

BOOL WriteTextFile(const CString& path, const CString& text)
{
    QFile file(CVantrelPaths::MapWindowsPath(path).Q());
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return FALSE;
    QByteArray bytes = text.ToUtf8();
    bytes.replace("\n", "\r\n");
    const bool written = file.write(bytes) == bytes.size() && file.flush();
    file.close();
    if (!written)
    {
        if (platform::IsMainThread())
            Report(nullptr, "An error occurred while writing " + path + ".", 0);
        return FALSE;
    }
    return TRUE;
}

BOOL CreateDirectoryPath(const CString& path)
{
    const CString folder = CVantrelPaths::MapWindowsPath(path);
    if (!folder.IsEmpty())
        QDir().mkpath(folder.Q());
    return TRUE;
}

DWORD DeleteFiles(const CString& pattern, CString& errorText)
{
    const CString mapped = CVantrelPaths::MapWindowsPath(pattern);
    CString folder = CVantrelPaths::FolderPart(mapped);
    if (folder.IsEmpty())
        folder = ".";
    const QDir dir(folder.Q());
    const QFileInfoList entries =
        dir.entryInfoList({CVantrelPaths::FileNamePart(mapped).Q()},
                          QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    DWORD lastError = 0;
    for (const QFileInfo& entry : entries)
    {
        const QByteArray name = QFile::encodeName(entry.absoluteFilePath());
        // A folder cannot be deleted as a file, as on Windows.
        const int error = entry.isDir() && !entry.isSymLink() ? EISDIR : (::unlink(name.constData()) == 0 ? 0 : errno);
        if (error == 0)
            continue;
        lastError = WindowsErrorOf(error);
        errorText = "Error: " + CString(std::strerror(error)) + " occurred when attempting to delete file " +
                    CString(entry.absoluteFilePath());
    }
    return lastError;
}
