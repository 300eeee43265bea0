#pragma once
// The extended frame: a frame with a frame implementation (menu bar, full screen) and a
// docking manager, in use once created.
#include "CDockingManager.h"
#include "CFrameImpl.h"
#include "CFrameWnd.h"

class CFrameWndEx : public CFrameWnd
{
    DECLARE_DYNCREATE(CFrameWndEx)
public:
    CFrameWndEx() : m_Impl(this) {}
    CDockingManager* GetDockingManager() const override
    {
        return m_dockManager.GetDockSiteFrameWnd() ? const_cast<CDockingManager*>(&m_dockManager) : nullptr;
    }
    CFrameImpl m_Impl;
    CDockingManager m_dockManager;
};
