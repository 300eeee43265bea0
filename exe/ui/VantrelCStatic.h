#pragma once
// The coloured static control of the message bars: its own text and background colours.
#include "CStatic.h"
#include "GdiObjects.h"

class CVantrelCStatic : public CStatic
{
    DECLARE_DYNAMIC(CVantrelCStatic)
public:
    CVantrelCStatic();

    // -1 gives the system's button face, respectively button text colour.
    void SetBkColor(COLORREF color);
    void SetTextColor(COLORREF color);
    CString GetText() const;
    COLORREF GetBkColor() const { return m_crBk; }
    COLORREF GetTextColor() const { return m_crText; }
    // The colours are the control's own, not its parent's.
    UINT ControlColorKind() const override { return kNoColorHook; }

    COLORREF m_crText;
    COLORREF m_crBk;
    CBrush m_brBk;

protected:
    void OnWidgetCreated() override;

private:
    void ApplyColors();
};

// The ground of a message bar for a message of the kind: 0 an error, 1 information,
// 2 progress, any other a notice.
COLORREF MessageBarKindColor(int kind);
