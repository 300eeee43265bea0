#pragma once
// The program's combo box: its edit and list take the combo's background colour
// (ColorWindow until set). In combos that hold a list (simple combos and drop-down lists)
// Delete removes the chosen entry, and Ctrl+V or Ctrl+F7 replace the edit text with the
// clipboard's.
#include "CComboBox.h"
#include "GdiObjects.h"

class CDC;

class CVantrelComboBox : public CComboBox
{
    DECLARE_DYNAMIC(CVantrelComboBox)
public:
    CVantrelComboBox();

    BOOL PreTranslateMessage(MSG* pMsg) override;
    void SetBkColor(COLORREF color);
    COLORREF GetBkColor() const { return m_crBk; }
    HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);

    // The edit and list children once they have asked for their colours; not owned.
    CWnd* m_pEdit = nullptr;
    CWnd* m_pListBox = nullptr;
    COLORREF m_crBk;
    CBrush m_brBk;

protected:
    DECLARE_MESSAGE_MAP()
};
