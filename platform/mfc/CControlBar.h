#pragma once
// The bars of a frame (toolbars, status bars, panes): their items take their state from
// the frame's update handlers on the frame's idle timer, and the frame lays them out
// along its edges by their alignment, in creation order, before its client area.
#include "CSize.h"
#include "CWnd.h"

class CFrameWnd;

constexpr DWORD CBRS_ALIGN_LEFT = 0x1000;
constexpr DWORD CBRS_ALIGN_TOP = 0x2000;
constexpr DWORD CBRS_ALIGN_RIGHT = 0x4000;
constexpr DWORD CBRS_ALIGN_BOTTOM = 0x8000;
constexpr DWORD CBRS_ALIGN_ANY = 0xF000;
constexpr DWORD CBRS_BORDER_LEFT = 0x0100;
constexpr DWORD CBRS_BORDER_TOP = 0x0200;
constexpr DWORD CBRS_BORDER_RIGHT = 0x0400;
constexpr DWORD CBRS_BORDER_BOTTOM = 0x0800;
constexpr DWORD CBRS_TOP = CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM;
constexpr DWORD CBRS_BOTTOM = CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP;
constexpr DWORD CBRS_LEFT = CBRS_ALIGN_LEFT | CBRS_BORDER_RIGHT;
constexpr DWORD CBRS_RIGHT = CBRS_ALIGN_RIGHT | CBRS_BORDER_LEFT;

class CControlBar : public CWnd
{
    DECLARE_DYNAMIC(CControlBar)
public:
    virtual void OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler) = 0;

    DWORD GetBarStyle() const { return m_dwBarStyle; }
    void SetBarStyle(DWORD style) { m_dwBarStyle = style; }
    // The edge the frame puts the bar on (one CBRS_ALIGN_* bit); the bar's default when
    // its style names none.
    DWORD GetCurrentAlignment() const;
    // The edges the bar may be docked to.
    void EnableDocking(DWORD alignment) { m_dwDockStyle = alignment & CBRS_ALIGN_ANY; }
    DWORD GetEnabledAlignment() const { return m_dwDockStyle; }
    // The bar's extent across its edge: the height of a horizontal bar, the width of a
    // vertical one (the other extent is the frame's).
    virtual CSize CalcFixedLayout(BOOL stretch, BOOL horizontal);
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

protected:
    virtual DWORD DefaultAlignment() const { return CBRS_ALIGN_TOP; }
    DWORD m_dwBarStyle = 0;
    DWORD m_dwDockStyle = 0;
};

// The feature pack's name for any bar or pane the frame lays out.
using CBasePane = CControlBar;
