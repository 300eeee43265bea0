#pragma once
// Frameless top-level windows: a window that loses WS_CAPTION draws its own frame, and
// the layer turns its Qt events into the non-client messages (NonClientMessages.h). The
// default processing of those messages hit-tests the border and the caption, starts the
// window system's move or resize from a press on them (QWindow::startSystemMove and
// startSystemResize) and maximises to the work area of the window's monitor on a caption
// double click. Where a window manager refuses frameless windows, the setting of native
// decorations (VANTREL_NATIVE_DECORATIONS=1, or SetNativeDecorations) keeps the system's
// frame.
//
// The layer draws the caption of a frameless window in its non-client band through the
// visual manager (DrawNcText, then DrawNcBtn per button: close with WS_SYSMENU, maximise
// and minimise with their boxes) and hit-tests the buttons (HTCLOSE, HTMAXBUTTON,
// HTMINBUTTON); a press and release on the same button is its WM_SYSCOMMAND.
#include "CRect.h"
#include "Hook.h"

#include <QtCore/QMargins>
#include <QtCore/QPoint>
#include <QtCore/Qt>

#include <vector>

class CWnd;
class QWidget;

namespace platform
{
// The corner or edge hit-test code of the border zones a point lies in; HTNOWHERE in none.
int EdgeHitCode(bool left, bool right, bool top, bool bottom);
// The hit-test code of a screen point for a window rectangle with the border width and
// caption height (the caption lies inside the top border): HTNOWHERE outside.
int NonClientHitTest(const CRect& window, POINT point, int border, int captionHeight);

// The caption buttons of a frameless window, right to left: square, inside the caption
// (the caption lies inside the top border), none without WS_SYSMENU.
struct CaptionButton
{
    UINT command;
    int hit;
    CRect rect;
};
std::vector<CaptionButton> CaptionButtons(const CRect& window, int border, int captionHeight, DWORD style);
// The hit test with the caption buttons on top of NonClientHitTest.
int CaptionHitTest(const CRect& window, POINT point, int border, int captionHeight, DWORD style);

// Called whenever the layer starts a system move (edges 0) or resize; tests record it.
using SystemMoveHook = std::function<void(HWND, bool move, Qt::Edges edges)>;
Hook<void(HWND, bool, Qt::Edges)>& SystemMoveResizeObserver();

void SetNativeDecorations(bool native);
bool NativeDecorations();

// Turns a top-level window frameless or back, as its WS_CAPTION bits say (a caption takes
// both); CreateEx does it for a top-level dialog frame without a caption.
void ApplyFrameStyle(CWnd* window);
// The border and caption a frameless window's default hit test uses (default: the
// size frame, kFramelessBorder, and the caption height, 23). A window that draws its
// caption itself sets the height 0: the layer then draws no caption and no buttons.
constexpr int kFramelessBorder = 4;
void SetFramelessMetrics(CWnd* window, int border, int captionHeight);
// A child window with a sizing frame (WS_CHILD | WS_THICKFRAME), as an MDI child frame,
// gets WM_NCCALCSIZE on each resize and WM_NCPAINT before each paint; its answer to
// WM_NCCALCSIZE is its client area, as for a frameless window. A left press on a border
// edge that its WM_NCHITTEST names drags that edge until the release.
void ApplyChildFrameStyle(CWnd* window);
// Asks a frameless or framed child window for its client area again (a style change,
// SWP_FRAMECHANGED); nothing for other windows.
void RecalcNonClientArea(CWnd* window);
// What a frameless or framed child window's last WM_NCCALCSIZE answer took off each
// side of its rectangle: the client area is the rest, client coordinates start at its
// top left. None for other windows.
QMargins NonClientInsets(const QWidget* widget);
// The client origin of a widget in its own coordinates (the insets' top left).
QPoint ClientOrigin(const QWidget* widget);
// Sets a window's non-client insets itself, for a window that keeps a band of its own
// outside its client area (the MDI client's tab strip); its children keep their client
// coordinates.
void SetNonClientInsets(CWnd* window, const QMargins& insets);

// The default processing of a non-client message; `handled` FALSE for others. The
// default WM_NCPAINT frames the non-client band in the bar face and shadow colours.
LRESULT DefNonClientMessage(CWnd* window, UINT message, WPARAM wParam, LPARAM lParam, bool& handled);
// SC_MAXIMIZE and SC_RESTORE of a frameless window: the work area of its monitor and
// back; false for other windows and commands.
bool FramelessSysCommand(CWnd* window, UINT command);
} // namespace platform
