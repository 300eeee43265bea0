#pragma once
// The frames' layout rules as plain arithmetic: where a restored main frame goes, how
// wide MDI tabs get, and which border part a point hits.
#include "CRect.h"
#include "CString.h"

// A restored frame narrower than this goes to the middle of the desktop.
constexpr int kNarrowFrameWidth = 500;

// The rectangle of a restored frame before its side edges go back (see the main frame's
// RestoreWindowPosition); moved tells whether the rule moved it.
CRect RestoredFrameRect(const CRect& frame, const CRect& desktop, bool& moved);

// The maximum tab width of a strip with the share text ("TabbedMinWidthPct2", percent),
// the strip's window width and its tab count; FALSE when the rule sets none.
BOOL ComputeTabMaxWidth(const CString& shareText, int windowWidth, int tabCount, int& maxWidth);

// The main frame's hit test with 8-pixel resize borders (no caption: HTCLIENT inside).
LRESULT MainFrameHitTest(const CRect& window, CPoint point);
// A child frame's hit test with its border width and caption height.
LRESULT ChildFrameHitTest(const CRect& window, CPoint point, int border, int captionHeight);
// The child frames' border width: the preference text when it is 1 … 8, else 3.
int ChildBorderWidth(const CString& text);
