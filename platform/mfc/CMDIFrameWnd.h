#pragma once
// An MDI frame: its client is the MDI client window (id AFX_IDW_PANE_FIRST), whose
// children are the MDI child frames.
#include "CFrameWnd.h"

class CMDIChildWnd;
class CMDIClientWnd;

class CMDIFrameWnd : public CFrameWnd
{
    DECLARE_DYNCREATE(CMDIFrameWnd)
public:
    BOOL OnCreateClient(LPCREATESTRUCT create, CCreateContext* context) override;
    virtual BOOL CreateClient(LPCREATESTRUCT create, CMenu* windowMenu);
    CWnd* GetLayoutClient() const override;
    BOOL OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo) override;

    CMDIChildWnd* MDIGetActive(BOOL* maximized = nullptr) const;
    void MDIActivate(CWnd* child);
    void MDINext();
    void MDIPrev();
    void MDIMaximize(CWnd* child);
    void MDIRestore(CWnd* child);
    CMDIClientWnd* GetMDIClientWnd() const;
    // The active child's frame, or this one.
    CFrameWnd* GetActiveFrame();

    // The client tells the frame which child became active (null: none).
    virtual void OnMDIChildActivate(CMDIChildWnd* child);

    HWND m_hWndMDIClient = nullptr;
};
