#pragma once
// The program's tooltip, for the toolbar and for every dialog, page, pane and wizard
// page through the resizer: a bold label, a separator and a description whose lines
// wrap to the tip's maximum width and whose marked lines get a bold heading
// (TipDescriptionLayout). Its colours, margins and delays follow the preferences.
#include "CMFCToolTipCtrl.h"
#include "TipDescriptionLayout.h"

class CVantrelToolTipCtrl : public CMFCToolTipCtrl
{
    DECLARE_DYNAMIC(CVantrelToolTipCtrl)
public:
    CVantrelToolTipCtrl();

    BOOL Create(CWnd* parent, DWORD style = 0) override;
    BOOL CreateEx(CWnd* parent, DWORD style = 0, DWORD exStyle = 0) override;
    virtual void SetTitle(UINT icon, const CString& text);
    // One leading CR LF is dropped.
    virtual void SetLabel(const CString& text);
    virtual void SetToolRect(CWnd* window, UINT_PTR id, LPCRECT rect);
    // Deletes every tool, last first, after stopping the tip; with the flag the window
    // goes too. Nothing without a window.
    void RemoveAllTools(BOOL destroy);
    // Relays only while the window is valid, no popup menu is open and, for a dialog's
    // tip, the tooltips of dialogs are not switched off (HideGUITips).
    void RelayEvent(LPMSG message);
    BOOL PreTranslateMessage(MSG* message) override;
    // The preferences' margins, colours, widths and delays; a toolbar's tip keeps the
    // class library's look apart from a narrower description.
    void ApplySettings(BOOL toolbar);
    // The three delays of the preferences on any tooltip.
    static void ApplyDelays(CToolTipCtrl& tip);

    // The layout the tip draws its description with, in its own client coordinates.
    TipDescriptionLayout LayoutDescription();
    CString GetLabel() const { return m_strLabel; }

    CString m_strLabel;
    BOOL m_bDialogParent = FALSE;

protected:
    void OnFillBackground(CDC* dc, CRect rect, COLORREF& text, COLORREF& line) override;
    CSize OnDrawLabel(CDC* dc, CRect rect, BOOL calcOnly) override;
    CSize OnDrawDescription(CDC* dc, CRect rect, BOOL calcOnly) override;
    CSize GetTipSize() override;
    void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    // Whether the parent is a dialog, page, sheet, pane or wizard window.
    static BOOL IsDialogParent(CWnd* parent);
    BOOL AfterCreate(BOOL created, CWnd* parent);
    int m_nLabelHeight = 0;
};
