#include "HtmlRequestGuard.h"

#include "PlatformLog.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

namespace
{
// The canonical form of a path that may not exist yet: its nearest existing folder made
// canonical, the rest appended. Links and ".." are resolved, so they cannot lead out.
QString CanonicalPath(const QString& path)
{
    QFileInfo info(QDir::cleanPath(path));
    const QString canonical = info.canonicalFilePath();
    if (!canonical.isEmpty())
        return canonical;
    const QString parent = info.absolutePath();
    if (parent == info.absoluteFilePath())
        return QString();
    const QString canonicalParent = CanonicalPath(parent);
    return canonicalParent.isEmpty() ? QString() : canonicalParent + QLatin1Char('/') + info.fileName();
}
} // namespace

void CHtmlRequestGuard::SetAllowedFolders(const QStringList& folders)
{
    m_folders.clear();
    for (const QString& folder : folders)
    {
        const QString canonical = CanonicalPath(folder);
        if (!canonical.isEmpty())
            m_folders << canonical;
    }
}

bool CHtmlRequestGuard::Allows(const QUrl& url) const
{
    if (url.scheme() == QLatin1String("data"))
        return true;
    if (!url.isLocalFile())
        return false;
    const QString path = CanonicalPath(url.toLocalFile());
    if (path.isEmpty())
        return false;
    for (const QString& folder : m_folders)
        if (path == folder || path.startsWith(folder + QLatin1Char('/')))
            return true;
    return false;
}

void CHtmlRequestGuard::interceptRequest(QWebEngineUrlRequestInfo& info)
{
    if (Allows(info.requestUrl()))
        return;
    info.block(true);
    const QString url = info.requestUrl().toString();
    m_refused << url;
    platform::Log(platform::LogLevel::Warn, "HTML view refused " + url.toStdString(), __FILE__, __LINE__,
                  "CHtmlRequestGuard::interceptRequest");
}
