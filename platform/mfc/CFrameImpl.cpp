#include "CFrameImpl.h"

#include "CException.h"
#include "CFrameWnd.h"
#include "CMFCMenuBar.h"
#include "CMenu.h"

void CFrameImpl::SetMenuBar(CMFCMenuBar* menuBar)
{
    if (!menuBar || m_pMenuBar)
        AfxThrowInvalidArgException();
    m_pMenuBar = menuBar;
    if (m_pFrame)
    {
        if (CMenu* menu = m_pFrame->GetMenu())
            m_hDefaultMenu = menu->GetSafeHmenu();
        m_pFrame->SetMenu(nullptr);
    }
    if (menuBar->GetSafeHwnd() && m_hDefaultMenu)
        menuBar->CreateFromMenu(m_hDefaultMenu, TRUE, TRUE);
}
