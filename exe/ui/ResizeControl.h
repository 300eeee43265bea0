#pragma once
// One control registered with the resizer: its anchoring fractions, its rectangles and
// the grid cell it was placed in.
#include "CRect.h"
#include "CString.h"

class CWnd;

struct CResizeControl
{
    CString m_strClass;
    int m_nID = 0;
    // Share of a change of the owner's client width (left, right) or height (top, bottom)
    // that moves each edge.
    double m_dLeft = 0;
    double m_dTop = 0;
    double m_dRight = 0;
    double m_dBottom = 0;
    CRect m_rectCurrent;
    CRect m_rectInitial;
    CRect m_rectSnapshot;
    int m_bOwnedWnd = 0;
    int m_bHiddenByMaxList = 0;
    int m_nOption = 0;
    int m_nColumn = 0;
    int m_nRow = 0;
    int m_nColumnSpan = 1;
    CWnd* m_pWnd = nullptr;
    HWND m_hCtrlWnd = nullptr;
};
