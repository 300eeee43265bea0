#include "DocumentOpener.h"

#include "ErrorTexts.h"
#include "KernelObjects.h"
#include "WindowRouting.h"
#include "WindowStyles.h"

#include <QtCore/QFileInfo>
#include <QtCore/QProcess>
#include <QtCore/QUrl>

#include <mutex>

namespace
{
constexpr DWORD kErrorFileNotFound = 2;
constexpr DWORD kErrorAccessDenied = 5;

std::mutex& OpenerMutex()
{
    static std::mutex mutex;
    return mutex;
}

DocumentOpener& CurrentOpener()
{
    static DocumentOpener opener;
    return opener;
}

DWORD OpenWithDesktop(const CString& target)
{
    CString argument;
    if (!IsOpenableTarget(target, &argument))
        return kErrorAccessDenied;
    return QProcess::startDetached(QStringLiteral("xdg-open"), {argument.Q()}) ? 0 : kErrorFileNotFound;
}
} // namespace

void SetDocumentOpener(DocumentOpener opener)
{
    std::lock_guard<std::mutex> lock(OpenerMutex());
    CurrentOpener() = std::move(opener);
}

bool IsOpenableTarget(const CString& target, CString* localOrLink)
{
    CString text = target;
    text.Trim();
    if (text.GetLength() >= 2 && text.Left(1) == "\"" && text.Right(1) == "\"")
        text = text.Mid(1, text.GetLength() - 2);
    const QUrl url(text.Q());
    const QString scheme = url.scheme().toLower();
    QString local;
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
    {
        if (!url.isValid() || url.host().isEmpty())
            return false;
        if (localOrLink)
            *localOrLink = text;
        return true;
    }
    if (scheme == QLatin1String("file"))
        local = url.toLocalFile();
    else if (text.Left(1) == "/")
        local = text.Q();
    else
        return false;
    if (local.isEmpty() || !QFileInfo::exists(local))
        return false;
    if (localOrLink)
        *localOrLink = CString(local);
    return true;
}

int OpenURLOrFile(IVantrelWindow* window, const CString& target)
{
    DocumentOpener opener;
    {
        std::lock_guard<std::mutex> lock(OpenerMutex());
        opener = CurrentOpener();
    }
    const DWORD error = opener ? opener(target) : OpenWithDesktop(target);
    if (error == 0)
        return 1;
    SetLastError(error);
    MsgBox(window,
           "Unable to open the URL or local file specified.  The URL or file to open was '" + target + "'.\r\n\r\n" +
               GetLastErrorText(),
           MB_ICONWARNING, "Unable to open URL or local file");
    return 0;
}
