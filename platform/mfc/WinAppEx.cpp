// The extended application object's managers.
#include "CContextMenuManager.h"
#include "CKeyboardManager.h"
#include "CTooltipManager.h"
#include "WinApp.h"

CWinAppEx::CWinAppEx(BOOL resourceSmartUpdate) : m_bResourceSmartUpdate(resourceSmartUpdate) {}

CWinAppEx::~CWinAppEx()
{
    delete m_pContextMenuManager;
    delete m_pKeyboardManager;
    delete m_pTooltipManager;
}

BOOL CWinAppEx::InitContextMenuManager()
{
    if (m_pContextMenuManager)
        return FALSE;
    m_pContextMenuManager = new CContextMenuManager;
    return TRUE;
}

BOOL CWinAppEx::InitKeyboardManager()
{
    if (m_pKeyboardManager)
        return FALSE;
    m_pKeyboardManager = new CKeyboardManager;
    return TRUE;
}

BOOL CWinAppEx::InitTooltipManager()
{
    if (m_pTooltipManager)
        return FALSE;
    m_pTooltipManager = new CTooltipManager;
    return TRUE;
}
