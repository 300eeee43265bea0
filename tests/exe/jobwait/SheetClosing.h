#pragma once
// A modeless sheet closed as its frame's close does, or the sheet itself when it stands in
// the main window; whether its window went.
#include "AppPropertySheet.h"
#include "PumpUntil.h"

inline bool CloseSheetWindow(CAppPropertySheet* sheet, CWnd* mainWindow)
{
    if (!sheet)
        return true;
    const HWND handle = sheet->GetSafeHwnd();
    CWnd* host = sheet->GetHostWindow();
    CWnd* frame = host ? host->GetParentFrame() : nullptr;
    if (frame && frame != mainWindow)
        frame->SendMessage(WM_CLOSE, 0, 0);
    else
        sheet->DestroyWindow();
    return PumpUntil([&] { return !IsWindow(handle); }, 15000);
}
