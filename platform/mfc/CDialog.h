#pragma once
// Dialogs from the resource library's templates ("#32770"). DoModal runs a nested event
// loop until EndDialog and returns its code; Create makes a modeless dialog. The
// template's controls are created in template order at the pixel rectangles of the
// dialog-unit rule (DialogUnits.h); Tab walks them in that order, Enter clicks the
// default button (IDOK) and Esc sends IDCANCEL. WM_CLOSE is IDCANCEL too, unless the
// IDCANCEL button is disabled. A modal dialog is modal to its owner's top-level window
// (ModalOwner.h); destroyed during its loop, it ends the loop.
#include "CDataExchange.h"
#include "CWnd.h"

class QEventLoop;
namespace resources
{
struct DialogTemplate;
}

class CDialog : public CWnd
{
    DECLARE_DYNAMIC(CDialog)
public:
    CDialog() = default;
    explicit CDialog(UINT templateId, CWnd* parent = nullptr) : m_nIDTemplate(templateId), m_pParentWnd(parent) {}

    virtual INT_PTR DoModal();
    // Runs the modal loop of a dialog made modal by CreateFromTemplate; EndDialog's code.
    INT_PTR RunModalLoop();
    virtual BOOL Create(UINT templateId, CWnd* parent = nullptr);
    void EndDialog(int result);
    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    virtual void DoDataExchange(CDataExchange*) {}
    BOOL UpdateData(BOOL saveAndValidate = TRUE);
    BOOL PreTranslateMessage(MSG* message) override;
    BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL IsEnding() const override { return m_bEnded || CWnd::IsEnding(); }

    CString GetWindowClassName() const override { return "#32770"; }
    UINT GetTemplateID() const { return m_nIDTemplate; }
    BOOL IsModal() const { return m_bModal ? TRUE : FALSE; }
    // Dialog units of this dialog's font to pixels.
    void MapDialogRect(LPRECT rect) const;
    void GotoDlgCtrl(CWnd* control);
    void NextDlgCtrl();
    void PrevDlgCtrl();
    // The id Enter sends: the BS_DEFPUSHBUTTON button's, else IDOK.
    UINT GetDefID() const;

    UINT m_nIDTemplate = 0;
    CWnd* m_pParentWnd = nullptr;

protected:
    // Builds the window and the controls of the template; modal dialogs are top-level,
    // templates with WS_CHILD (pages, form views) become children of the parent.
    BOOL CreateFromTemplate(UINT templateId, CWnd* parent, bool modal);
    // The same from a template the caller holds (the layer's own dialogs).
    BOOL CreateFromTemplate(const resources::DialogTemplate& dialog, CWnd* parent, bool modal);
    BOOL HandleMnemonic(UINT key);

    // Pages and form views are children of their parent whatever their template says.
    bool m_bChildDialog = false;
    // True while OnInitDialog runs (it may wait on events that other messages ride).
    bool m_bInInitDialog = false;

private:
    bool m_bModal = false;
    bool m_bEnded = false;
    int m_nResult = 0;
    QEventLoop* m_pLoop = nullptr;
    int m_nBaseX = 0;
    int m_nBaseY = 0;
};

class CDialogEx : public CDialog
{
    DECLARE_DYNAMIC(CDialogEx)
public:
    using CDialog::CDialog;
    void SetBackgroundColor(COLORREF color, BOOL repaint = TRUE);
};
