#pragma once
// The installer's tooltip: mouse messages reach its tip unless a popup menu is up, or,
// for a user-interface tip, while the program hides those (HideGUITips 1).
#include "CMFCToolTipCtrl.h"

class CVantrelToolTipCtrl : public CMFCToolTipCtrl
{
    DECLARE_DYNAMIC(CVantrelToolTipCtrl)
public:
    // The rule every tip of the installer follows, the controls' own tips included.
    static BOOL MayShowTip(BOOL guiTip);
    void RelayEvent(LPMSG message) override;

    BOOL m_bGuiTip = TRUE;
};
