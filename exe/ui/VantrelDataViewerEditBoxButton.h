#pragma once
// The data viewer's record-position box on its toolbar: drawn as an ordinary toolbar
// button under its edit, without a tooltip of its own.
#include "CMFCToolBarEditBoxButton.h"

class CVantrelDataViewerEditCtrl;

class CVantrelDataViewerEditBoxButton : public CMFCToolBarEditBoxButton
{
    DECLARE_DYNCREATE(CVantrelDataViewerEditBoxButton)
public:
    CVantrelDataViewerEditBoxButton();
    CVantrelDataViewerEditBoxButton(UINT id, int image, DWORD style = ES_AUTOHSCROLL, int width = 0);

    CEdit* CreateEdit(CWnd* parent, const CRect& rect) override;
    void OnDraw(CDC* dc, const CRect& rect, CMFCToolBarImages* images, BOOL horizontal = TRUE,
                BOOL customizeMode = FALSE, BOOL highlight = FALSE, BOOL drawBorder = TRUE,
                BOOL grayDisabledButtons = TRUE) override;
    BOOL OnUpdateToolTip(CWnd* parent, int buttonIndex, CToolTipCtrl& toolTip, CString& text) override;
    void SetContents(const CString& text) override;

    CVantrelDataViewerEditCtrl* GetRecordEdit() const { return m_pRecordEdit; }
    BOOL m_bHideToolbarTips;

private:
    // The edit made by CreateEdit; the library's button owns it as its edit window.
    CVantrelDataViewerEditCtrl* m_pRecordEdit = nullptr;
};
