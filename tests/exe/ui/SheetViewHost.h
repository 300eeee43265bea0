#pragma once
// The test frames' property-sheet view: a child window over the frame's client area that
// the sheet is created in, deleted with its window. Null when either creation fails.
#include "AppPropertySheet.h"
#include "CWnd.h"

inline CWnd* HostSheetInClientArea(CWnd& frame, CAppPropertySheet* sheet)
{
    auto* host = new CWnd;
    CRect client;
    frame.GetClientRect(&client);
    if (!host->CreateEx(0, nullptr, "", WS_CHILD | WS_VISIBLE, client, &frame, 0))
    {
        delete host;
        return nullptr;
    }
    host->SetDeleteWithWindow(true);
    if (!sheet->CreateInView(host))
    {
        host->DestroyWindow();
        return nullptr;
    }
    sheet->MoveWindow(0, 0, client.Width(), client.Height(), TRUE);
    return host;
}
