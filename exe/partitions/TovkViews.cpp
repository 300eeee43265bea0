#include "TovkViews.h"

#include "FolderTovk.h"
#include "FrestelConnectionCommands.h"
#include "TovkConfig.h"
#include "TovkDialogIds.h"

#include <QtCore/QDir>

IMPLEMENT_DYNCREATE(CTovkListView, CVantrelDQListView)
IMPLEMENT_DYNCREATE(CTovkTreeView, CVantrelDQTreeView)

namespace
{
// The capture of the console's configuration; the capture goes on on its own thread.
void CaptureConsole(const CString& console)
{
    if (console.IsEmpty())
        return;
    CTovkConfig capture(console);
    capture.CollectTovkConfig(console);
}

bool IsCapture(UINT id, int code)
{
    return code == CN_COMMAND && id == TovkDialogIds::kCaptureConfigurationCommand;
}
} // namespace

BOOL CTovkListView::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo)
{
    if (IsCapture(id, code))
    {
        if (!handlerInfo)
            OnCaptureConfiguration();
        return TRUE;
    }
    return CVantrelDQListView::OnCmdMsg(id, code, extra, handlerInfo);
}

void CTovkListView::OnInitialUpdate()
{
    CVantrelDQListView::OnInitialUpdate();
    Helper().SetConnectionKind(kComponentType);
    Helper().SetSystem(GetListSystemName());
    if (GetListSystemName().IsEmpty())
        return;
    QDir folder(Helper().GetTovkDir().Q());
    for (const QString& file : folder.entryList(QDir::Files))
        folder.remove(file);
}

void CTovkListView::OnCaptureConfiguration()
{
    CaptureConsole(GetListSystemName());
}

BOOL CTovkTreeView::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo)
{
    if (IsCapture(id, code))
    {
        if (!handlerInfo)
            OnCaptureConfiguration();
        return TRUE;
    }
    // The console's root sets the rate of every managed system; other folders as the base.
    if (const int seconds = FrestelConnections::SampleRateOf(id); code == CN_COMMAND && seconds >= 0)
        if (auto* console = dynamic_cast<CFolderTovk*>(GetSelectedFolder()))
        {
            if (!handlerInfo)
                SetConsoleSampleRate(*console, seconds);
            return TRUE;
        }
    return CVantrelDQTreeView::OnCmdMsg(id, code, extra, handlerInfo);
}

void CTovkTreeView::SetConsoleSampleRate(CFolderTovk& console, int seconds)
{
    if (!BeginCommand("CTovkTreeView::SetConsoleSampleRate"))
        return;
    const HWND window = GetSafeHwnd();
    console.SetSampleRate(seconds);
    // The console is given a moment before the tree reads it again.
    Sleep(100);
    if (IsWindow(window))
        RefreshSelected();
}

void CTovkTreeView::OnInitialUpdate()
{
    Helper().SetConnectionKind(kComponentType);
    CVantrelDQTreeView::OnInitialUpdate();
}

void CTovkTreeView::OnCaptureConfiguration()
{
    CaptureConsole(GetSystemName());
}
