#pragma once
// The frame's command tables: each runs the command (ui null) or gives its menu state,
// and answers FALSE for an id it does not know. With probe set it only answers.
#include "Win32Types.h"

#include <vector>

class CCmdUI;
class CMainFrame;

BOOL DispatchPreferenceCommand(CMainFrame& frame, UINT id, CCmdUI* ui, BOOL probe);
BOOL DispatchFrameAppCommand(CMainFrame& frame, UINT id, CCmdUI* ui, BOOL probe);

// Every data viewer frame of the program that is a live window, by frame number.
std::vector<CMainFrame*> LiveDataViewerFrames();
