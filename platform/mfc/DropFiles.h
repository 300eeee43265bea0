#pragma once
// Files dropped on a window from the desktop: a window that accepts them (DragAcceptFiles)
// receives WM_DROPFILES with the drop's handle in wParam, reads the names with
// DragQueryFile and ends with DragFinish. Only local files count; a drag of anything
// else is refused. The handle is valid until the handler returns. User-interface thread.
#include "MessageMap.h"
#include "WinMessages.h"

struct DropFilesList;
using HDROP = DropFilesList*;

void DragAcceptFiles(HWND hWnd, BOOL accept);
// index 0xFFFFFFFF: the number of files. With no buffer: the name's length without its end;
// else the name copied (cut to fit, always ended) and the characters copied.
UINT DragQueryFile(HDROP drop, UINT index, char* file, UINT size);
// The drop point in the window's client coordinates; TRUE when it lies in the client area.
BOOL DragQueryPoint(HDROP drop, POINT* point);
void DragFinish(HDROP drop);

#define ON_WM_DROPFILES() AFX_MSG_ENTRY_(WM_DROPFILES, self_->OnDropFiles(reinterpret_cast<HDROP>(wParam_)); return 0;)
