#pragma once
// A component that shows a text: its annotation in its own font (face, point size,
// style bits: 1 bold, 2 italic, 4 underline) and colour.
#include "SRGraphComponent.h"

#include "CString.h"
#include "GdiObjects.h"

class SRGraphTitle : public SRGraphComponent
{
public:
    SRGraphTitle();

    void SetAnnotation(const CString& text) { m_strAnnotation = text; }
    const CString& GetAnnotation() const { return m_strAnnotation; }
    void SetFaceName(const CString& face);
    const CString& GetFaceName() const { return m_strFace; }
    void SetFontSize(int points);
    int GetFontSize() const { return m_nFontSize; }
    void SetFontStyle(int style);
    int GetFontStyle() const { return m_nFontStyle; }
    // The text's direction in tenths of a degree, counter-clockwise: 900 reads upwards,
    // 2700 downwards.
    void SetTextAngle(int tenths);
    int GetTextAngle() const { return m_nAngle; }
    void SetTextColor(COLORREF color) { m_crText = color; }
    COLORREF GetTextColor() const { return m_crText; }
    // Makes the font again when its settings changed; FALSE when it cannot be made.
    BOOL UpdateFont();
    CFont* GetFont();

    void DrawForeground() override;

protected:
    CString m_strAnnotation;
    CString m_strFace = "DejaVu Sans";
    int m_nFontSize = 10;
    int m_nFontStyle = 0;
    int m_nAngle = 0;
    COLORREF m_crText = 0;
    CFont m_font;
    bool m_bFontStale = true;
};
