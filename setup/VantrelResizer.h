#pragma once
// The control-resizer part of the installer's pages: each control is anchored by four
// factors, the share of the window's growth in width (left and right edge) or height (top
// and bottom edge) by which that edge moves. 0 0 0 0 keeps a control in place, 1 0 1 0 moves
// it with the right edge, 0 0 1 1 grows it with the window. A window smaller than its
// template keeps its controls where the template put them.
#include "CString.h"
#include "CWnd.h"

#include <vector>

class CVantrelResizer
{
public:
    explicit CVantrelResizer(CWnd* window) : m_pResizeWindow(window) {}
    virtual ~CVantrelResizer() = default;
    CVantrelResizer(const CVantrelResizer&) = delete;
    CVantrelResizer& operator=(const CVantrelResizer&) = delete;

    // Registers the anchoring of the window's controls; each window overrides it.
    virtual void InitResizeLayout() {}
    // A control missing from the window is left out.
    void AnchorControl(UINT id, double left, double top, double right, double bottom);
    // A control on the window's row grid: from row top to row bottom of rows that share the
    // client area's height, between the shares left and right of its width (inside a margin).
    void PlaceInRows(UINT id, double left, double right, double topRow, double bottomRow, double rows);
    // Runs the window's layout and takes its client area and its controls' places as the base.
    void InitResizer();
    // Moves the anchored controls for a client area of that size.
    void MoveControls(int cx, int cy);
    BOOL IsResizerInitialized() const { return m_bResizerInitialized; }
    // A control's tip; two blanks in the text break its line. A user-interface tip (option
    // 1) is not shown while the program-wide HideGUITips is 1; no tip shows over a popup menu.
    void AddToolTip(UINT id, const CString& text, int option = 1);

private:
    struct Anchor
    {
        UINT id = 0;
        CRect place;
        double left = 0;
        double top = 0;
        double right = 0;
        double bottom = 0;
        // On the row grid: the factors are shares of the client area, not of its growth.
        bool grid = false;
    };
    CWnd* m_pResizeWindow;
    std::vector<Anchor> m_anchors;
    CSize m_baseSize;
    BOOL m_bResizerInitialized = FALSE;
};
