#pragma once
// A window showing an HTML document on the web engine (one engine per process): the
// document's HTML set and read back, our own scripts run in an isolated world, and links
// the user clicks handed to the owner. Host HTML runs no script and loads nothing from
// outside its allowed folders (HtmlEditPage.h). User-interface thread only; the waits pump
// the thread's events.
#include "CString.h"
#include "CWnd.h"

#include <QtCore/QPointer>
#include <QtCore/QStringList>
#include <QtCore/QVariant>

#include <functional>

class CHtmlEditPage;
class QUrl;
class QWebEngineView;

class CHtmlEditCtrlBase : public CWnd
{
    DECLARE_DYNAMIC(CHtmlEditCtrlBase)
public:
    // How long a load, a read or a script may take before it counts as failed.
    static constexpr int kWaitMs = 60000;
    // Larger texts are loaded from a file: the engine's limit on a document set directly.
    static constexpr int kDirectHtmlLimit = 2 * 1024 * 1024 - 4096;

    CString GetWindowClassName() const override { return "Internet Explorer_Server"; }

    // Loads the text as the document, pictures resolving against the folder (a local path,
    // which the view may read below; empty: no local file). False when the load failed or
    // timed out, or for a text too large to set directly without a folder to load it from.
    bool SetHtml(const CString& html, const CString& folder);
    // The document as the engine serialises it now; false without a document.
    bool GetHtml(CString& html);
    // Folders besides the document's whose files the page may load (an import's folder).
    void SetExtraAllowedFolders(const QStringList& folders);
    // Runs the script in the view's own world and waits for its result; false without a
    // document or when it did not answer in time.
    bool RunIsolatedScript(const QString& script, QVariant* result = nullptr);
    bool HasDocument() const { return m_bHasDocument; }
    // The URLs the view refused to load so far.
    QStringList RefusedRequests() const;
    // The folder documents are loaded against; empty before the first load.
    const CString& DocumentFolder() const { return m_strFolder; }

    QWebEngineView* View() const;
    // Null once the view is gone.
    CHtmlEditPage* Page() const;

protected:
    QWidget* CreateWidget(QWidget* parent) override;
    // A link the user clicked in the document.
    virtual void OnLinkClicked(const QUrl& url);

private:
    bool WaitForLoad(const std::function<void()>& start);
    QStringList AllowedFolders() const;

    CHtmlEditPage* m_pPageObject = nullptr;
    QPointer<QObject> m_pageAlive;
    CString m_strFolder;
    QStringList m_extraFolders;
    bool m_bHasDocument = false;
};
