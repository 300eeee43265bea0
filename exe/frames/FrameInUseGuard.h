#pragma once
// Marks a main frame busy, with the wait cursor, for a scope; the frame is re-found
// from its handle when the scope ends.
#include "BusyGuard.h"
#include "MainFrm.h"

class FrameInUseGuard : public CBusyGuard<CMainFrame>
{
public:
    explicit FrameInUseGuard(CMainFrame* pFrame) : CBusyGuard<CMainFrame>(pFrame, 0) {}
};
