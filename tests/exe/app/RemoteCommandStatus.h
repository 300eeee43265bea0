#pragma once
// The main window's Remote Command Status view, as its frame holds it.
#include "CFrameWnd.h"
#include "VantrelAppWnd.h"
#include "VantrelRCStatusListView.h"

// Null while the view is not open.
inline CVantrelRCStatusListView* RemoteCommandStatusView(CVantrelAppWnd& window)
{
    auto* frame = dynamic_cast<CFrameWnd*>(CWnd::FromHandle(window.GetRemoteCmdStatusFrame()));
    return frame ? dynamic_cast<CVantrelRCStatusListView*>(frame->GetActiveView()) : nullptr;
}
