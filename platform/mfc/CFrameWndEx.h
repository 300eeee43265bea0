#pragma once
// The extended frame: a frame with a frame implementation (menu bar, full screen).
#include "CFrameImpl.h"
#include "CFrameWnd.h"

class CFrameWndEx : public CFrameWnd
{
    DECLARE_DYNCREATE(CFrameWndEx)
public:
    CFrameWndEx() : m_Impl(this) {}
    CFrameImpl m_Impl;
};
