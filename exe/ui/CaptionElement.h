#pragma once
// A button of a caption or message bar beside the class library's one button.
#include "CRect.h"
#include "CString.h"

struct CCaptionElement
{
    CString m_strLabel;
    UINT m_nCommand = 0;
    CRect m_rect;
    BOOL m_bEnabled = TRUE;
    BOOL m_bHighlighted = FALSE;
    BOOL m_bPressed = FALSE;
};
