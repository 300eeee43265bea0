#pragma once
// What the frames that show an explorer tree and list do with their panes. The close
// rule: the list in the pane keeps its frame open, in this order, while a cancel is already under way (logged as the
// frame's abort), while it runs a statement (whose cancel starts now), while it is busy,
// and while it still loads (the frame is then asked again once the load ends).
#include "CString.h"
#include "Win32Types.h"

class CFrameWnd;
class CWnd;

// TRUE when the list keeps the frame open; function names the frame's close handler.
BOOL ExplorerListHoldsClose(CWnd* listPane, const char* function);

// The list's data manager is reset when it works on the system (names trimmed, without
// regard to case); the list is repainted.
void ReconnectExplorerList(CWnd* listPane, const CString& system);
// The list's heading type, and the tree's and the list's tooltip settings read again.
void SetExplorerListHeadingType(CWnd* listPane, int kind);
void ReloadExplorerTips(CWnd* treePane, CWnd* listPane);
// Before the frame's own first update: the tree becomes the active view (the list when
// there is no tree), and the list, which that update does not reach, runs its first update.
void PrepareExplorerFirstUpdate(CFrameWnd& frame, CWnd* treePane, CWnd* listPane);
