#pragma once
// One field of a graph and the description of a result column: its caption and how a
// graph draws it. Column descriptions of the catalogues are held as these records and
// graph definitions keep lists of them.
#include "CString.h"
#include "Win32Types.h"

class CGraphField
{
public:
    CString m_strName;
    CString m_strDesc;
    int m_iLineStyle = 0; // index in the line-style list
    CString m_strColor;   // three decimal numbers or a palette name
    CString m_strPalette;
    CString m_strLineWidth;
    CString m_strSelOrder;
    int m_iBorderColor = 0; // code 0 to 5
    int m_iSavedBorderColor = -1;
    CString m_strBorderColor;
    int m_iBorderWidth = 1;
    int m_iHighlightWidth = 0;
    int m_bHasData = 0;
    int m_bHidden = 0;
    int m_nSeries = -1;
    int m_iFieldDefIndex = -1;
    int m_iPattern = 0;
    CString m_strFlatField;
    CString m_strFlatValue;
    CString m_strFlatText;
    double m_dFlatNumber = 0.0;
    CString m_strWidget; // "NONE" for none
    CString m_strWidgetColor;
    BYTE m_bEmphasis = 0;

    bool operator==(const CGraphField&) const = default;
};
