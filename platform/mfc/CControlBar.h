#pragma once
// The bars of a frame (toolbars, status bars): their items take their state from the
// frame's update handlers on the frame's idle timer.
#include "CWnd.h"

class CFrameWnd;

class CControlBar : public CWnd
{
    DECLARE_DYNAMIC(CControlBar)
public:
    virtual void OnUpdateCmdUI(CFrameWnd* target, BOOL disableIfNoHandler) = 0;
};
