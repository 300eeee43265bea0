#pragma once
// The program's combo box. In combos that hold a list (simple combos and drop-down
// lists) Delete removes the chosen entry, and Ctrl+V or Ctrl+F7 replace the edit text
// with the clipboard's.
#include "CComboBox.h"

class CVantrelComboBox : public CComboBox
{
    DECLARE_DYNAMIC(CVantrelComboBox)
public:
    BOOL PreTranslateMessage(MSG* pMsg) override;
};
