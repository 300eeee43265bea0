#pragma once
// The button control ("Button"): the low bits of the style (BS_TYPEMASK) pick a push
// button, check box, radio button or group box. Automatic radio buttons are grouped
// from one WS_GROUP button to the next, in creation order.
#include "CWnd.h"

class CButton : public CWnd
{
    DECLARE_DYNAMIC(CButton)
public:
    CString GetWindowClassName() const override { return "Button"; }

    UINT GetButtonStyle() const { return m_dwStyle & BS_TYPEMASK; }
    void SetButtonStyle(UINT style, BOOL redraw = TRUE);
    int GetCheck() const;
    void SetCheck(int check);
    // Clicks the button as the user would: it checks itself when automatic and notifies
    // its parent.
    void Click();
    // The bitmap the button shows beside its text (BM_SETIMAGE); the one before, or null.
    HBITMAP SetBitmap(HBITMAP bitmap);
    HBITMAP GetBitmap() const;
    UINT ControlColorKind() const override;

protected:
    QWidget* CreateWidget(QWidget* parent) override;
    void ApplyStyle() override;
    void OnWidgetCreated() override;
    BOOL HandleControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    CString GetWidgetText() const override;
    void SetWidgetText(const CString& text) override;

private:
    void UncheckGroupSiblings();
    void ShowImage();

    HANDLE m_hImage = nullptr;
    UINT m_nImageType = 0;
};
