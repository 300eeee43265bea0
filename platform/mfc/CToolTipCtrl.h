#pragma once
// The tooltip control ("tooltips_class32"). Tools are windows (TTF_IDISHWND) or
// rectangles of a window's client area. Mouse moves relayed to the control start the
// initial delay over a tool; then the tip shows its text for the auto-pop time. A tool
// whose text is LPSTR_TEXTCALLBACK asks its window for it each time with TTN_NEEDTEXT.
// The tip is a top-level window of its own; the classes paint it on WM_PAINT.
#include "CWnd.h"

#include <vector>

class CToolTipCtrl : public CWnd
{
    DECLARE_DYNAMIC(CToolTipCtrl)
public:
    // The timer of the initial and reshow delays, and that of the auto-pop time.
    static constexpr UINT_PTR kShowTimer = 3862;
    static constexpr UINT_PTR kPopTimer = 3863;

    CString GetWindowClassName() const override { return "tooltips_class32"; }
    virtual BOOL Create(CWnd* parent, DWORD style = 0);
    virtual BOOL CreateEx(CWnd* parent, DWORD style = 0, DWORD exStyle = 0);

    BOOL AddTool(CWnd* window, LPCSTR text = LPSTR_TEXTCALLBACK, LPCRECT rect = nullptr, UINT_PTR id = 0);
    void DelTool(CWnd* window, UINT_PTR id = 0);
    int GetToolCount() const;
    void Activate(BOOL activate);
    void SetDelayTime(DWORD kind, int milliseconds);
    int GetDelayTime(DWORD kind) const;
    int SetMaxTipWidth(int width);
    int GetMaxTipWidth() const;
    void SetTipBkColor(COLORREF color);
    void SetTipTextColor(COLORREF color);
    COLORREF GetTipBkColor() const;
    COLORREF GetTipTextColor() const;
    void SetMargin(LPRECT rect);
    void GetMargin(LPRECT rect) const;
    BOOL SetTitle(UINT icon, LPCSTR title);
    void SetToolRect(CWnd* window, UINT_PTR id, LPCRECT rect);
    virtual void RelayEvent(LPMSG message);
    void Pop();
    // Tracking: the tip of the tool at a screen point, shown until switched off. A window
    // tool's id is its handle.
    void TrackPosition(int x, int y);
    void TrackActivate(BOOL activate, CWnd* window, UINT_PTR id);
    void UpdateTipText(const CString& text, CWnd* window, UINT_PTR id);
    BOOL IsActive() const { return m_bActive; }

    // The text of the tip on show, and whether it shows.
    CString GetTipText() const { return m_strTipText; }
    BOOL IsTipShown() const;
    CString GetTitleText() const { return m_strTitle; }

protected:
    void OnWidgetCreated() override;
    BOOL HandleControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    // The size of the tip window for the text on show; the owner-drawn classes measure.
    virtual CSize GetTipSize();
    void OnPaint();
    DECLARE_MESSAGE_MAP()

    struct Tool
    {
        TOOLINFO info;
        CString text; // unless the window gives it
    };
    // The index of the tool under the relayed point, of the tool, or -1.
    int HitTool(HWND window, POINT client) const;
    int FindTool(HWND window, UINT_PTR id) const;
    void ShowTip();
    void HideTip();

    std::vector<Tool> m_tools;
    // The tool the mouse is over: its window and id.
    HWND m_hCurrentWindow = nullptr;
    UINT_PTR m_nCurrentId = 0;
    BOOL m_bActive = TRUE;
    int m_nDelays[4] = {0, 500, 5000, 500}; // by TTDT_*: automatic, reshow, auto-pop, initial
    int m_nMaxTipWidth = -1;
    COLORREF m_crBk = RGB(255, 255, 225);
    COLORREF m_crText = 0;
    RECT m_rectMargin;
    CString m_strTitle;
    UINT m_nTitleIcon = TTI_NONE;
    CString m_strTipText;
    bool m_bShownBefore = false;
    POINT m_ptTrack{0, 0};
    bool m_bTracking = false;
};
