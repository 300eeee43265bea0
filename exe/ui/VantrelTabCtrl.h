#pragma once
// The tab control of the program's property sheets: owner-drawn, the selected tab in the
// bold font on the highlight colour inside a 3-D frame, the others in the program font.
#include "CTabCtrl.h"
#include "MessageMap.h"
#include "VantrelResizer.h"

class CVantrelTabCtrl : public CTabCtrl, public CVantrelResizer
{
    DECLARE_DYNAMIC(CVantrelTabCtrl)
public:
    CVantrelTabCtrl();

    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) override;
    BOOL CreateEx(DWORD exStyle, DWORD style, const RECT& rect, CWnd* parent, UINT id) override;
    void DrawItem(LPDRAWITEMSTRUCT item) override;
    void ApplyFont(CVantrelFont* pFont) override;

protected:
    int OnCreate(LPCREATESTRUCT create);
    void OnSize(UINT type, int cx, int cy);
    void OnGetMinMaxInfo(MINMAXINFO* info);
    void OnMouseMove(UINT flags, CPoint point);
    DECLARE_MESSAGE_MAP()
};
