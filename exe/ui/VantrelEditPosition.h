#pragma once
// An edit-box toolbar button for the record position made by class name: command 33172,
// width 75, its edit the program's edit control.
#include "CMFCToolBarEditBoxButton.h"

class CVantrelEditPosition : public CMFCToolBarEditBoxButton
{
    DECLARE_DYNCREATE(CVantrelEditPosition)
public:
    static constexpr UINT kEditId = 90;
    CVantrelEditPosition();
    CEdit* CreateEdit(CWnd* parent, const CRect& rect) override;
};
