#pragma once
// An MDI child frame: a frame that lives in the MDI client of its MDI frame. Closing it
// goes through WM_MDIDESTROY to the client; activation comes as WM_MDIACTIVATE
// (wParam the window losing activation, lParam the one gaining it).
#include "CFrameWnd.h"

class CMDIFrameWnd;
class CMDIClientWnd;

class CMDIChildWnd : public CFrameWnd
{
    DECLARE_DYNCREATE(CMDIChildWnd)
public:
    // Creates the child in the MDI client of the frame (the application's main window
    // when null); FALSE without an MDI frame.
    virtual BOOL Create(const char* className, const char* title,
                        DWORD style = WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW,
                        const RECT& rect = RECT{0, 0, 400, 300}, CMDIFrameWnd* parent = nullptr,
                        CCreateContext* context = nullptr);
    // The title of the resource id's string and its icon; no menu of its own (the
    // template's shared menu serves).
    BOOL LoadFrame(UINT id, DWORD style = WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE,
                   CWnd* parent = nullptr, CCreateContext* context = nullptr) override;
    CMDIFrameWnd* GetMDIFrame() const;
    CMDIClientWnd* GetMDIClient() const;
    void MDIActivate();
    void MDIMaximize();
    void MDIRestore();
    void MDIDestroy();
    void ActivateFrame(int showCommand = -1) override;
    CString GetWindowClassName() const override { return "AfxMDIFrame"; }

    // The frame's text as a tab shows it.
    virtual CString GetFrameText() const;
    // The icon its MDI tab shows: the small icon, else the large one; null for none.
    virtual HICON GetFrameIcon() const;
    // FALSE keeps the window off the MDI tabs.
    virtual BOOL CanShowOnMDITabs() const { return TRUE; }
    // The menu of the child's template, shown by the frame's menu bar while it is active.
    HMENU GetSharedMenu() const { return m_hMenuShared; }
    void SetSharedMenu(HMENU menu) { m_hMenuShared = menu; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnMDIActivate(BOOL activate, CWnd* activated, CWnd* deactivated);
    BOOL m_bToBeDestroyed = FALSE;
    // The client hears of a later show or hide, once it took the child in.
    void OnVisibleStyleChanged() override;

protected:
    HMENU m_hMenuShared = nullptr;

private:
    bool m_bTakenInByClient = false;
};
