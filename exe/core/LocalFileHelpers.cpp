#include "LocalFileHelpers.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "Clock.h"
#include "Hook.h"
#include "MessageCore.h"
#include "ScreenCapture.h"
#include "TextHelpers.h"
#include "TextVariables.h"
#include "VantrelPaths.h"
#include "WindowRouting.h"
#include "WindowStyles.h"
#include "WindowWidget.h"
#include "Workstation.h"

#include <QtCore/QDateTime>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtWidgets/QFileDialog>

#include <atomic>
#include <filesystem>

namespace
{
platform::Hook<bool(HWND, const CString&, CString&)> g_picker;

constexpr int kOpenAttempts = 11;
constexpr DWORD kOpenRetryMs = 100;
constexpr qint64 kReadChunk = 49999;

void WaitBeforeRetry()
{
    if (platform::IsMainThread())
        platform::PumpEvents(nullptr, kOpenRetryMs);
    else
        Sleep(kOpenRetryMs);
}

bool PickWithDialog(HWND owner, const CString& title, CString& folder)
{
    const QString chosen =
        QFileDialog::getExistingDirectory(platform::WidgetOfWindow(owner), title.Q(), folder.Q(),
                                          QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    if (chosen.isEmpty())
        return false;
    folder = chosen;
    return true;
}

void EmptyFolder(const std::filesystem::path& folder)
{
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    {
        std::error_code ignored;
        const auto status = it->symlink_status(ignored);
        if (std::filesystem::is_directory(status))
            EmptyFolder(it->path());
        std::filesystem::remove(it->path(), ignored);
    }
}
} // namespace

void SetFolderPicker(FolderPicker picker)
{
    g_picker.Set(std::move(picker));
}

BOOL BrowseForFolder(IVantrelWindow* window, CString& folder, const CString& title)
{
    if (!window || !IsWindow(window->GetWindowHandle()))
        return FALSE;
    const FolderPicker picker = g_picker.Get();
    CString chosen = folder;
    if (picker ? picker(window->GetWindowHandle(), title, chosen)
               : PickWithDialog(window->GetWindowHandle(), title, chosen))
        folder = chosen;
    return TRUE;
}

CString MakeTabPreviewName(const CString& session, const CString& title, int number)
{
    CString cleanTitle = title;
    ReplaceText(cleanTitle, "\\", "-");
    CString name = "TabPreview_" + session + CString::Formatted("%d", number) + "_" + cleanTitle + ".bmp";
    ReplaceText(name, " ", "_");
    ReplaceText(name, "\r\n", "");
    ReplaceText(name, "\n", "");
    ReplaceText(name, "/", "-");
    ReplaceText(name, ":", "");
    for (const char* odd : {"<", ">", "*", "[", "]"})
        ReplaceText(name, odd, "-");
    return name;
}

CString MakeTabPreviewPath(const CString& title, int number)
{
    return CVantrelPaths::JoinPath(GetAppDataDir(), MakeTabPreviewName(g_strSessionStamp, title, number));
}

BOOL SaveTabPreview(HWND window, const CString& title, int number)
{
    if (!IsWindow(window))
        return FALSE;
    return CScreenCapture::CopyScreen(window, TRUE, MakeTabPreviewPath(title, number));
}

void DeleteFolderContents(const CString& folder)
{
    if (!folder.IsEmpty())
        EmptyFolder(std::filesystem::path(folder.GetString()));
}

CString MakeFreshLocalFileName(const CString& folder, const CString& name, const CString& extension)
{
    CString base = name;
    CString full = CVantrelPaths::JoinPath(folder, base + extension);
    QFile::remove(full.Q());
    for (int attempt = 0; attempt < 99 && QFileInfo::exists(full.Q()); ++attempt)
    {
        base += "1";
        full = CVantrelPaths::JoinPath(folder, base + extension);
        QFile::remove(full.Q());
    }
    return full;
}

CString MakeUseStamp()
{
    static std::atomic<unsigned> counter{0};
    return CString(QDateTime::currentDateTime().toString("yyyyMMddhhmmsszzz")) +
           CString::Formatted("_%u", counter++ % 1000);
}

void ReportFileError(const CString& text)
{
    if (platform::IsMainThread() && GetAppWnd())
        MsgBox(GetAppWnd(), text, MB_ICONERROR, "KVD Vantrel for Halvos");
    else
        VANTREL_LOG(text, LOG_ERROR, "ReportFileError");
}

BOOL ReadLocalTextFile(const CString& path, CString& text)
{
    text.Empty();
    const QFileInfo found(path.Q());
    if (path.IsEmpty() || (!found.exists() && !found.isSymLink()))
        return FALSE;
    QFile file(path.Q());
    bool opened = file.open(QIODevice::ReadOnly);
    for (int attempt = 1; !opened && attempt < kOpenAttempts; ++attempt)
    {
        WaitBeforeRetry();
        opened = file.open(QIODevice::ReadOnly);
    }
    if (!opened)
    {
        ReportFileError("Unable to open the file " + path + " - " + CString(file.errorString()));
        return FALSE;
    }
    QByteArray bytes;
    bool failed = false;
    for (;;)
    {
        const QByteArray chunk = file.read(kReadChunk);
        if (chunk.isEmpty())
        {
            failed = file.error() != QFileDevice::NoError;
            break;
        }
        bytes += chunk;
    }
    if (failed)
        ReportFileError("Unable to read the file " + path + " - " + CString(file.errorString()));
    bytes.replace("\r\n", "\n");
    text = CString(QString::fromUtf8(bytes));
    return failed ? FALSE : TRUE;
}

CString ReadLocalTextFile(const CString& path)
{
    CString text;
    ReadLocalTextFile(path, text);
    return text;
}
