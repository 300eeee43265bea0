#pragma once
// The console window (component 3): the partition-data views over a management console's
// folders, with the configuration capture of the window's console. The console rows'
// commands (sample rates, allow and disallow, open) are the partition-data views' own.
#include "VantrelDQListView.h"
#include "VantrelDQTreeView.h"

class CFolderTovk;

class CTovkListView : public CVantrelDQListView
{
    DECLARE_DYNCREATE(CTovkListView)
public:
    static constexpr int kComponentType = 3;
    BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) override;
    // After the base: the helper on the window's console, and the files an earlier capture
    // left in the console's folder deleted.
    void OnInitialUpdate() override;
    void OnCaptureConfiguration();
};

class CTovkTreeView : public CVantrelDQTreeView
{
    DECLARE_DYNCREATE(CTovkTreeView)
public:
    static constexpr int kComponentType = 3;
    BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) override;
    // Before the base, so that the root's first listing already uses the kind.
    void OnInitialUpdate() override;
    void OnCaptureConfiguration();
    // The console-wide rate, then a moment's wait and a refresh.
    void SetConsoleSampleRate(CFolderTovk& console, int seconds);
};
