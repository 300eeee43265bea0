#include "HtmlEditCtrlBase.h"

#include "HtmlEditPage.h"
#include "MessageCore.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QPointer>
#include <QtCore/QTemporaryFile>
#include <QtCore/QUrl>
#include <QtWebEngineCore/QWebEngineScript>
#include <QtWebEngineWidgets/QWebEngineView>

#include <memory>

IMPLEMENT_DYNAMIC(CHtmlEditCtrlBase, CWnd)

namespace
{
// Pumps until the flag is set or the time is up.
bool PumpUntilSet(const std::shared_ptr<bool>& done, int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (!*done && timer.elapsed() < ms)
        platform::PumpEvents(nullptr, 10);
    return *done;
}

// No folder: no base, so that nothing local resolves.
QUrl FolderUrl(const CString& folder)
{
    if (folder.IsEmpty())
        return QUrl();
    QString path = QDir::cleanPath(folder.Q());
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return QUrl::fromLocalFile(path);
}
} // namespace

QWidget* CHtmlEditCtrlBase::CreateWidget(QWidget* parent)
{
    auto* view = new QWebEngineView(parent);
    m_pPageObject = new CHtmlEditPage(view);
    m_pageAlive = m_pPageObject;
    m_pPageObject->m_onLinkClicked = [this](const QUrl& url) { OnLinkClicked(url); };
    view->setPage(m_pPageObject);
    view->setContextMenuPolicy(Qt::NoContextMenu);
    return view;
}

CHtmlEditPage* CHtmlEditCtrlBase::Page() const
{
    return m_pageAlive ? m_pPageObject : nullptr;
}

QWebEngineView* CHtmlEditCtrlBase::View() const
{
    return qobject_cast<QWebEngineView*>(GetWidget());
}

void CHtmlEditCtrlBase::OnLinkClicked(const QUrl&) {}

void CHtmlEditCtrlBase::SetExtraAllowedFolders(const QStringList& folders)
{
    m_extraFolders = folders;
    if (Page())
        Page()->Guard().SetAllowedFolders(AllowedFolders());
}

QStringList CHtmlEditCtrlBase::AllowedFolders() const
{
    QStringList folders = m_extraFolders;
    if (!m_strFolder.IsEmpty())
        folders.prepend(m_strFolder.Q());
    return folders;
}

bool CHtmlEditCtrlBase::WaitForLoad(const std::function<void()>& start)
{
    auto done = std::make_shared<bool>(false);
    auto ok = std::make_shared<bool>(false);
    const QMetaObject::Connection connection = QObject::connect(Page(), &QWebEnginePage::loadFinished, Page(),
                                                                [done, ok](bool loaded)
                                                                {
                                                                    *ok = loaded;
                                                                    *done = true;
                                                                });
    Page()->ExpectLoad(true);
    start();
    const bool finished = PumpUntilSet(done, kWaitMs);
    QObject::disconnect(connection);
    if (Page())
        Page()->ExpectLoad(false);
    return finished && *ok;
}

bool CHtmlEditCtrlBase::SetHtml(const CString& html, const CString& folder)
{
    if (!Page())
        return false;
    m_strFolder = folder;
    Page()->Guard().SetAllowedFolders(AllowedFolders());
    const QByteArray text = html.Q().toUtf8();
    bool loaded = false;
    if (text.size() <= kDirectHtmlLimit || folder.IsEmpty())
        loaded = WaitForLoad([this, &html, &folder] { Page()->setHtml(html.Q(), FolderUrl(folder)); });
    else
    {
        // Beside the document, so that its relative pictures resolve as they would.
        QTemporaryFile file(QDir(folder.Q()).filePath(QStringLiteral("load-XXXXXX.html")));
        if (!file.open() || file.write(text) != text.size() || !file.flush())
            return false;
        const QUrl url = QUrl::fromLocalFile(file.fileName());
        loaded = WaitForLoad([this, &url] { Page()->load(url); });
    }
    m_bHasDocument = loaded;
    return loaded;
}

bool CHtmlEditCtrlBase::GetHtml(CString& html)
{
    if (!Page() || !m_bHasDocument)
        return false;
    auto done = std::make_shared<bool>(false);
    auto text = std::make_shared<QString>();
    Page()->toHtml(
        [done, text](const QString& serialised)
        {
            *text = serialised;
            *done = true;
        });
    if (!PumpUntilSet(done, kWaitMs))
        return false;
    html = CString(*text);
    return true;
}

bool CHtmlEditCtrlBase::RunIsolatedScript(const QString& script, QVariant* result)
{
    if (!Page() || !m_bHasDocument)
        return false;
    auto done = std::make_shared<bool>(false);
    auto value = std::make_shared<QVariant>();
    Page()->runJavaScript(script, QWebEngineScript::ApplicationWorld,
                           [done, value](const QVariant& answer)
                           {
                               *value = answer;
                               *done = true;
                           });
    if (!PumpUntilSet(done, kWaitMs))
        return false;
    if (result)
        *result = *value;
    return true;
}

QStringList CHtmlEditCtrlBase::RefusedRequests() const
{
    return Page() ? Page()->Guard().Refused() : QStringList();
}
