#pragma once
// The system colour dialog: the colour to start from, and at OK the one chosen. The
// flags are accepted for the callers; the dialog always shows its full form.
#include "CWnd.h"

constexpr DWORD CC_RGBINIT = 0x00000001;
constexpr DWORD CC_FULLOPEN = 0x00000002;

class CColorDialog
{
public:
    explicit CColorDialog(COLORREF initial = 0, DWORD flags = 0, CWnd* parent = nullptr);
    // IDOK with the chosen colour kept, else IDCANCEL.
    INT_PTR DoModal();
    COLORREF GetColor() const { return m_clrColor; }

private:
    COLORREF m_clrColor;
    CWnd* m_pParentWnd;
};
