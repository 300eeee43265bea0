#pragma once
// The main frame's toolbar: the program's tooltip with the tooltip preferences, the
// command string's short tip as the tip's label, and the hovered button's whole
// command string in the first pane of the frame's status bar.
#include "CMFCToolBar.h"

class CCmdUI;
class CVantrelToolTipCtrl;

class CMFCToolBarEx : public CMFCToolBar
{
    DECLARE_DYNAMIC(CMFCToolBarEx)
public:
    CMFCToolBarEx();

    // FALSE without the class library's extended application object; the tooltip then
    // gets the program's widths, delays, colours and font choice.
    BOOL CreateEx(CWnd* parent, DWORD controlStyle = TBSTYLE_FLAT, DWORD style = WS_CHILD | WS_VISIBLE | CBRS_TOP,
                  CRect borders = CRect(1, 1, 1, 1), UINT id = AFX_IDW_TOOLBAR) override;
    // Puts a copy of the button in place of the one with the command (each one when all
    // is set), counting from index 0; the number replaced, 0 when an insertion failed.
    int ReplaceButton(UINT commandId, const CMFCToolBarButton& button, BOOL all = FALSE);

    BOOL m_bHideTips = FALSE;
    int m_nLastHotButton = -1;
    CString m_strHotPrompt;

protected:
    virtual int OnCreate(LPCREATESTRUCT create);
    virtual BOOL OnNeedTipText(UINT id, NMHDR* header, LRESULT* result) override;
    void OnMouseMove(UINT flags, CPoint point);
    void OnLButtonDown(UINT flags, CPoint point);
    void OnClose();
    void OnUpdatePrompt(CCmdUI* cmdUI);
    DECLARE_MESSAGE_MAP()

private:
    CVantrelToolTipCtrl* GetVantrelToolTip() const;
    // The tooltip's widths and delays from the preferences.
    void ApplyTipLimits();
};
