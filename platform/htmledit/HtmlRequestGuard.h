#pragma once
// What a view of host HTML may load: data URLs and files below its allowed folders, nothing
// else (no remote request, no other local file). What it refused is kept for the log.
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QUrl>
#include <QtWebEngineCore/QWebEngineUrlRequestInterceptor>

class CHtmlRequestGuard : public QWebEngineUrlRequestInterceptor
{
public:
    // Folders as local paths; a file is allowed when its canonical path lies below one.
    void SetAllowedFolders(const QStringList& folders);
    const QStringList& AllowedFolders() const { return m_folders; }
    bool Allows(const QUrl& url) const;
    // The URLs refused so far, oldest first.
    const QStringList& Refused() const { return m_refused; }

    void interceptRequest(QWebEngineUrlRequestInfo& info) override;

private:
    QStringList m_folders;
    QStringList m_refused;
};
