#pragma once
// The feature pack's tooltip: a bold label (the tip's text), an optional separator and
// a description below it, drawn through virtual steps that the program's tooltip
// replaces. The parameters choose what is drawn and in which colours.
#include "CToolTipCtrl.h"

class CDC;

struct CMFCToolTipInfo
{
    BOOL m_bBoldLabel = TRUE;
    BOOL m_bDrawDescription = TRUE;
    BOOL m_bDrawIcon = TRUE;
    BOOL m_bRoundedCorners = FALSE;
    BOOL m_bBalloonTooltip = FALSE;
    BOOL m_bDrawSeparator = FALSE;
    BOOL m_bVislManagerTheme = FALSE;
    int m_nMaxDescrWidth = 200;
    // -1: the tip's own colours (TTM_SETTIPBKCOLOR, TTM_SETTIPTEXTCOLOR), a black border.
    COLORREF m_clrFill = static_cast<COLORREF>(-1);
    // With a fill: the fill runs into this colour along the angle (-1: top to bottom).
    COLORREF m_clrFillGradient = static_cast<COLORREF>(-1);
    int m_nGradientAngle = -1;
    COLORREF m_clrText = static_cast<COLORREF>(-1);
    COLORREF m_clrBorder = static_cast<COLORREF>(-1);
};

class CMFCToolTipCtrl : public CToolTipCtrl
{
    DECLARE_DYNAMIC(CMFCToolTipCtrl)
public:
    explicit CMFCToolTipCtrl(const CMFCToolTipInfo* params = nullptr);

    void SetParams(const CMFCToolTipInfo* params);
    const CMFCToolTipInfo& GetParams() const { return m_Params; }
    virtual void SetDescription(const CString& description) { m_strDescription = description; }
    CString GetDescription() const { return m_strDescription; }
    // The image beside the label; none unless a caller gives one.
    virtual CSize GetIconSize() { return m_sizeImage; }

    CPoint m_ptMargin{6, 4};
    CSize m_sizeImage{0, 0};

protected:
    virtual void OnFillBackground(CDC* dc, CRect rect, COLORREF& text, COLORREF& line);
    virtual CSize OnDrawLabel(CDC* dc, CRect rect, BOOL calcOnly);
    virtual CSize OnDrawDescription(CDC* dc, CRect rect, BOOL calcOnly);
    virtual BOOL OnDrawIcon(CDC* dc, CRect rect);
    virtual void OnDrawBorder(CDC* dc, CRect rect, COLORREF line);
    virtual void OnDrawSeparator(CDC* dc, int x1, int x2, int y);
    // Label above description, both measured by their drawing steps.
    CSize GetTipSize() override;
    void OnPaint();
    DECLARE_MESSAGE_MAP()

    CMFCToolTipInfo m_Params;
    CString m_strDescription;
};
