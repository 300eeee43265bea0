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
    // A stacked series' two numbers kept from its first appearance, and its value's number.
    int m_iStackedKey1 = 0;
    int m_iStackedKey2 = 0;
    int m_iStackedValue = -1;
    // Stored by the user as the column's own description (the column options).
    bool m_bUserDefined = false;
    // Spares, kept and copied with the record.
    CString m_strExtra1;
    int m_iExtra2 = -1;
    CString m_strExtra3;
    int m_iExtra4 = 0;
    double m_dExtra5 = 0.0;

    bool operator==(const CGraphField&) const = default;
};
