#pragma once
// A text at a point: the anchor (text position), the sector around it where the text
// goes (0 right, 1 lower right, 2 below, 3 lower left, 4 left, 5 upper left, 6 above,
// 7 upper right), the direction vector of pie labels, and the label standard (0 plain,
// 1 and 3 upright titles at the left and right, TRUE for scale labels).
#include "SRGraphTitle.h"

#include <QtGui/QFont>

class SRGraphLabel : public SRGraphTitle
{
public:
    SRGraphLabel();

    void SetTextPosition(CPoint point) { m_ptText = point; }
    void SetTextPosition(int x, int y) { m_ptText = CPoint(x, y); }
    void SetTextPosX(int x) { m_ptText.x = x; }
    void SetTextPosY(int y) { m_ptText.y = y; }
    CPoint GetTextPosition() const { return m_ptText; }
    void SetLabelStandard(int standard) { m_nStandard = standard; }
    int GetLabelStandard() const { return m_nStandard; }
    void SetSector(int sector) { m_nSector = ((sector % 8) + 8) % 8; }
    int GetSector() const { return m_nSector; }
    void SetVector(double degrees) { m_dVector = degrees; }
    double GetVector() const { return m_dVector; }
    void SetLabelPosition(int code) { m_nPositionCode = code; }
    int GetLabelPosition() const { return m_nPositionCode; }
    SRGraphStyle* GetStyle() { return &m_style; }

    // The text's rectangle for its anchor, sector and extent, in the context's font.
    virtual CRect CalcPos();
    CPoint GetTextOrigin() const { return m_rcText.TopLeft(); }
    CRect GetTextRect() const { return m_rcText; }

    void Draw(CDC* dc, CWnd* window) override;
    void DrawForeground() override;

protected:
    // The label's font as Qt's, made again when the font's description changed.
    const QFont& QtFont();

    CPoint m_ptText;
    int m_nStandard = 0;
    int m_nSector = 0;
    double m_dVector = 0;
    int m_nPositionCode = 0;
    CRect m_rcText;
    SRGraphStyle m_style;
    CString m_strMeasured;
    HGDIOBJ m_hMeasuredFont = nullptr;
    CSize m_sizeMeasured;
    LOGFONT m_qtFontDescription{};
    HGDIOBJ m_hQtFontHandle = nullptr;
    QFont m_qtFont;
    bool m_bHaveQtFont = false;
    // Counts the Qt fonts made; the painter's measure holds for the text and the font
    // it was taken in.
    int m_nQtFonts = 0;
    CString m_strMeasuredQt;
    int m_nMeasuredQtFont = 0;
    CSize m_sizeMeasuredQt;
};
