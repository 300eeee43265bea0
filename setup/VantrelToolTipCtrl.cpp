#include "VantrelToolTipCtrl.h"

#include "CMenu.h"
#include "VantrelSetupApp.h"

#include <QtWidgets/QApplication>

IMPLEMENT_DYNAMIC(CVantrelToolTipCtrl, CMFCToolTipCtrl)

BOOL CVantrelToolTipCtrl::MayShowTip(BOOL guiTip)
{
    if (CMenu::IsPopupMenuActive() || QApplication::activePopupWidget() != nullptr)
        return FALSE;
    return guiTip && g_bHideGUITips == 1 ? FALSE : TRUE;
}

void CVantrelToolTipCtrl::RelayEvent(LPMSG message)
{
    if (!GetSafeHwnd() || !MayShowTip(m_bGuiTip))
        return;
    CMFCToolTipCtrl::RelayEvent(message);
}
