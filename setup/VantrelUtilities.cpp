#include "VantrelUtilities.h"

#include "CWnd.h"
#include "InstallerLinks.h"
#include "MessageCore.h"
#include "ODBCDataManager.h"
#include "Shell.h"
#include "SystemCache.h"
#include "VantrelQueryDefinition.h"
#include "VantrelSetupApp.h"
#include "WindowHelpers.h"
#include "WindowStyles.h"
#include "WindowWidget.h"
#include "globals.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QImageWriter>
#include <QtWidgets/QWidget>

namespace
{
constexpr const char* kCopyScreen = "CUtil::CopyScreen";
constexpr UINT kWarningType = 48;
const char* const kUnableToOpenCaption = "Unable to open URL or local file";

void LogCopyScreen(const CString& text, int level)
{
    CVantrelSetupApp::AddToLog(text, level, __FILE__, __LINE__, kCopyScreen);
}

QImage ClientArea(HWND window)
{
    QWidget* widget = platform::WidgetOfWindow(window);
    return widget ? widget->grab(widget->rect()).toImage().convertToFormat(QImage::Format_ARGB32) : QImage();
}
} // namespace

CUtil::CUtil(CWnd* owner)
{
    SetWindow(owner);
}

CUtil::CUtil(const CString& system, int componentType, CWnd* owner)
    : m_strSystemName(system), m_nComponentType(componentType)
{
    SetWindow(owner);
}

CUtil::~CUtil() = default;

CODBCDataManager* CUtil::GetODBCDataManager()
{
    if (m_pDataManager || m_pQueryDefinition)
        return m_pDataManager.get();
    if (m_strSystemName.IsEmpty() || !IsHalvosSystem(m_strSystemName))
        return nullptr;
    m_pQueryDefinition = std::make_unique<CVantrelQueryDefinition>();
    m_pDataManager = std::make_unique<CODBCDataManager>(m_strSystemName, GetOwner(), FALSE);
    m_pDataManager->SetDefinition(m_pQueryDefinition.get());
    return m_pDataManager.get();
}

void CUtil::SetWindow(CWnd* owner)
{
    const bool usable = owner && ::IsWindow(owner->GetSafeHwnd());
    m_pOwner = usable ? owner : nullptr;
    m_hOwner = usable ? owner->GetSafeHwnd() : nullptr;
}

CWnd* CUtil::GetOwner() const
{
    // The object behind the pointer may have gone with its window; the handle tells.
    return m_pOwner ? GetValidWnd(m_pOwner, m_hOwner, TRUE) : nullptr;
}

BOOL CUtil::CopyScreen(HWND window, BOOL toFile, const CString& path)
{
    if (!window || !::IsWindow(window))
    {
        LogCopyScreen("CopyScreen failed - Hwnd invalid", LOG_ERROR);
        return FALSE;
    }
    if (!toFile)
    {
        const QImage picture = ClientArea(window);
        if (picture.isNull())
        {
            LogCopyScreen("CopyScreen CreateCompatibleBitmap failed", LOG_ERROR);
            return FALSE;
        }
        QClipboard* clipboard = QGuiApplication::clipboard();
        if (!clipboard)
        {
            LogCopyScreen("CopyScreen CreateCompatibleDC failed", LOG_ERROR);
            return FALSE;
        }
        clipboard->setImage(picture);
        return TRUE;
    }
    // The window paints what is pending first; it may close meanwhile.
    PeekAndPump();
    if (!::IsWindow(window))
    {
        LogCopyScreen("CopyScreen failed after PeekAndPump() - Hwnd invalid", LOG_ERROR);
        return FALSE;
    }
    const QImage picture = ClientArea(window);
    if (picture.isNull())
    {
        LogCopyScreen("CopyScreen CreateCompatibleBitmap failed", LOG_ERROR);
        return FALSE;
    }
    const CString target = MapInstallerPath(path);
    QImageWriter writer(target.Q(), "bmp");
    if (!writer.write(picture))
    {
        LogCopyScreen("CopyScreen CFile.Open failed", LOG_ERROR);
        return FALSE;
    }
    LogCopyScreen("CopyScreen - " + target, LOG_DEBUG);
    return TRUE;
}

int CUtil::ShowMessage(CWnd* target, const CString& text, UINT type, const CString& caption, int option1, int option2,
                       int option3)
{
    CWnd* window = target ? target : GetOwner();
    if (!window || !::IsWindow(window->GetSafeHwnd()))
        return 2;
    int answer = 2;
    if (!installer_links::ShowInMessageLine(window, text, type, caption, option1, option2, option3, answer))
        return 2;
    return answer;
}

BOOL CUtil::SetError(CWnd*, const CString& text, int)
{
    CVantrelSetupApp::AddToLog(text, LOG_ERROR, __FILE__, __LINE__, "CUtil::SetError");
    return TRUE;
}

BOOL CUtil::WriteFileText(const CString& path, const CString& text)
{
    const CString mapped = MapInstallerPath(path);
    const QFileInfo place(mapped.Q());
    const QString file = place.path() + QLatin1Char('/') + SanitizeFileName(CString(place.fileName())).Q();
    CString content = text;
    content.Replace("\r\r\n", "\n");
    content.Replace("\r\n", "\n");
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
    {
        m_strFileError = "Unable to create " + CString(file) + ": " + CString(out.errorString());
        return FALSE;
    }
    const QByteArray bytes = content.ToUtf8();
    if (out.write(bytes) != bytes.size())
    {
        m_strFileError = "Unable to write " + CString(file) + ": " + CString(out.errorString());
        return FALSE;
    }
    m_strFileError.Empty();
    return TRUE;
}

BOOL CUtil::SaveTabPreview(HWND, const CString&, int)
{
    return FALSE;
}

BOOL OpenURLOrFile(CWnd* window, const CString& target)
{
    if (!window)
        return FALSE;
    // The desktop's opener with the user's own rights; nothing is waited for.
    if (ShellExecute(window->GetSafeHwnd(), "open", target.GetString(), nullptr, nullptr, SW_SHOWNORMAL) > 32)
        return TRUE;
    const DWORD error = GetLastError();
    CUtil util(window);
    const int dot = target.ReverseFind('.');
    CString extension = dot >= 0 ? target.Mid(dot + 1) : CString();
    extension.Trim();
    extension.MakeUpper();
    if (error == ERROR_NO_ASSOCIATION && extension == "NMON")
        return RunProcess("notepad.exe", {target}, "", SW_SHOWNORMAL, nullptr, nullptr, FALSE);
    SetLastError(error);
    util.ShowMessage(window,
                     "Unable to open the URL or local file specified.  The URL or file to open was '" + target +
                         "'.\r\n\r\n" + GetLastErrorText(),
                     kWarningType, kUnableToOpenCaption);
    return FALSE;
}
