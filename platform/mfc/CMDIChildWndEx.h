#pragma once
// The extended MDI child frame: the tab group it belongs to and the state the extended
// client area and frame read (being destroyed, maximised before, minimised, the
// rectangle it was made with, the layout's re-entrancy flag).
#include "CFrameImpl.h"
#include "CMDIChildWnd.h"

class CMFCTabCtrl;
class CMDIFrameWndEx;

class CMDIChildWndEx : public CMDIChildWnd
{
    DECLARE_DYNCREATE(CMDIChildWndEx)
public:
    CMDIChildWndEx();
    CMFCTabCtrl* GetRelatedTabGroup() const { return m_pRelatedTabGroup; }
    void SetRelatedTabGroup(CMFCTabCtrl* group) { m_pRelatedTabGroup = group; }
    CMDIFrameWndEx* GetMDIFrameEx() const;
    // The name the saved MDI state keeps the window by: its document's path, else the
    // frame's text; empty keeps it out of the state. A child may also hand back a new
    // object (the caller's) that the state stores and gives to CreateDocumentWindow.
    virtual CString GetDocumentName(CObject** object);
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;

    CFrameImpl m_Impl;
    CMFCTabCtrl* m_pRelatedTabGroup = nullptr;
    CMDIFrameWndEx* m_pMDIFrame = nullptr;
    BOOL m_bWasMaximized = FALSE;
    BOOL m_bIsMinimized = FALSE;
    BOOL m_bInRecalcLayout = FALSE;
    BOOL m_bInCreate = FALSE;
    CRect m_rectOriginal;
};
