#pragma once
// The edit control of a toolbar edit box, bound to its button: Enter makes the text the
// button's contents and sends the button's command to the toolbar's owner, Escape gives
// the focus back to the frame.
#include "CEdit.h"

class CMFCToolBarEditBoxButton;

class CMFCToolBarEditCtrl : public CEdit
{
    DECLARE_DYNAMIC(CMFCToolBarEditCtrl)
public:
    explicit CMFCToolBarEditCtrl(CMFCToolBarEditBoxButton& edit);
    BOOL PreTranslateMessage(MSG* message) override;

protected:
    CMFCToolBarEditBoxButton& m_buttonEdit;
};
