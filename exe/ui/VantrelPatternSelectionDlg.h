#pragma once
// Picks one of the fill patterns, with a preview of it in the chosen colour.
#include "VantrelDlg.h"

class CListCtrl;

class CVantrelPatternSelectionDlg : public CVantrelDlg
{
public:
    CVantrelPatternSelectionDlg(int pattern, COLORREF colour, CWnd* parent = nullptr);

    // Takes the selected pattern and repaints the preview.
    void UpdatePreview();
    CListCtrl* GetPatternList() const;

    int m_nPattern;
    COLORREF m_clrPattern;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void InitResizeLayout(BOOL bFirstPass) override;
    void OnPaint();
    void OnListChanged(NMHDR*, LRESULT* result);
    DECLARE_MESSAGE_MAP()
};
