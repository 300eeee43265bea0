#pragma once
// The editor the HTML document dialogs host: a document loaded from its local file, design
// mode, the editing commands, links the user clicks opened when they are web links, and
// Ctrl+V of a clipboard picture saved as a bitmap file in the document's picture folder
// ("0/" and the document's id beside the file) and inserted. Pictures pasted or inserted
// here are remembered: only they are the session's own (a loaded document's local picture
// sources are not). User-interface thread only.
#include "CString.h"
#include "HtmlEditCtrl.h"

#include <QtCore/QByteArray>

#include <vector>

class CVantrelHtmlEditCtrl : public CHtmlEditCtrl
{
    DECLARE_DYNAMIC(CVantrelHtmlEditCtrl)
public:
    static constexpr HRESULT kFailed = static_cast<HRESULT>(0x80004005);
    static constexpr UINT kEditPasteCommand = 57637;

    CVantrelHtmlEditCtrl() = default;
    ~CVantrelHtmlEditCtrl() override;

    // In place of the parent's placeholder control of that id: its rectangle and id.
    BOOL CreateFromStatic(UINT id, CWnd* parent);
    // The file's text, loaded as the document against the file's folder; scrolled to the
    // end when asked. Empty when the file cannot be read.
    CString LoadDocument(const CString& path, BOOL scrollToBottom);
    virtual HRESULT GetDocumentHTML(CString& html);
    virtual HRESULT SetDocumentHTML(const CString& html);
    BOOL SetDesignMode(BOOL on, BOOL rememberOnly = FALSE);
    virtual void ApplyDesignMode();
    virtual void SetHoverLink(const CString& link) { m_strHoverLink = link; }

    HRESULT ExecCommand(UINT command, long options = 0);
    HRESULT ExecCommandText(UINT command, const CString& text, DWORD required, long options = 0);
    HRESULT Bold() { return ExecCommand(kBold); }
    HRESULT Italic() { return ExecCommand(kItalic); }
    HRESULT Underline() { return ExecCommand(kUnderline); }
    HRESULT Strikethrough() { return ExecCommand(kStrikethrough); }
    HRESULT Paste() { return ExecCommand(kPaste); }
    HRESULT ClearSelection() { return ExecCommand(kClearSelection); }
    void OnEditPaste();
    void ScrollToPosition(int x, int y);
    void ScrollToBottom() { ScrollToPosition(0, 9999999); }
    // The caret at the end of the document's body, the view focused, so that a paste lands
    // there; FALSE without a document.
    BOOL PlaceCaretAtEnd();
    // TRUE when the paste is done and the key must not reach the view.
    BOOL PasteFromClipboard();
    // Handles what a paste left for later (pictures still to insert, an HTML paste to
    // repair); the view calls it on a mouse move.
    void HandlePendingPaste();
    // Ctrl+V: the pending pictures dropped and the clipboard pasted; TRUE when the key is
    // done with.
    BOOL OnPasteKey();
    // The key is up: the next Ctrl+V pastes again.
    void EndPasteKey();

    BOOL PreTranslateMessage(MSG* message) override;

    // The bitmap file of a packed DIB: the 14-byte header (type "BM", size, pixel offset
    // after the header, masks and colour table) and the DIB; empty for a DIB too short for
    // its header or colour table.
    static QByteArray BitmapFile(const QByteArray& dib);

    const CString& DocumentDirectory() const { return m_strDocumentDirectory; }
    const CString& DocumentFileName() const { return m_strDocumentFileName; }
    const CString& HoverLink() const { return m_strHoverLink; }
    const std::vector<CString>& SessionPictures() const { return m_vecSessionPictures; }
    const std::vector<CString>& PendingPictures() const { return m_vecPendingPictures; }
    BOOL IsReloadPending() const { return m_bReloadPending; }
    HRESULT LastResult() const { return m_hrLastResult; }

protected:
    DECLARE_MESSAGE_MAP()
    void OnLinkClicked(const QUrl& url) override;
    void OnWidgetCreated() override;

private:
    // Saves the clipboard's picture in the folder; its path, or empty with the error.
    CString SavePicture(const CString& folder, CString& error);
    BOOL InsertPicture(const CString& path);

    CString m_strDocumentDirectory;
    CString m_strDocumentFileName;
    CString m_strHoverLink;
    std::vector<CString> m_vecPendingPictures;
    std::vector<CString> m_vecSessionPictures;
    BOOL m_bDesignMode = FALSE;
    HRESULT m_hrLastResult = kFailed;
    BOOL m_bReloadPending = FALSE;
    // A Ctrl+V already pasted at the view's shortcut check, and whether it kept the key.
    BOOL m_bPasteKeyHandled = FALSE;
    BOOL m_bPasteKeyConsumed = FALSE;
    QObject* m_pMouseWatch = nullptr;
};
