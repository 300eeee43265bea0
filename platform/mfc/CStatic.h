#pragma once
// The static control ("Static") on QLabel: text with "&" mnemonics (unless SS_NOPREFIX),
// alignment from SS_LEFT/SS_CENTER/SS_RIGHT, STN_CLICKED with SS_NOTIFY. An SS_ICON or
// SS_BITMAP static shows a picture (STM_SETIMAGE, STM_SETICON; a template's text "#id" or
// "id" names it in the resource library), at its top left unless SS_CENTERIMAGE.
#include "CWnd.h"

class CStatic : public CWnd
{
    DECLARE_DYNAMIC(CStatic)
public:
    CString GetWindowClassName() const override { return "Static"; }
    UINT ControlColorKind() const override { return CTLCOLOR_STATIC; }
    // The previous picture of that kind; the control does not own the handles.
    HICON SetIcon(HICON icon);
    HICON GetIcon() const;
    HBITMAP SetBitmap(HBITMAP bitmap);
    HBITMAP GetBitmap() const;

protected:
    QWidget* CreateWidget(QWidget* parent) override;
    void ApplyStyle() override;
    CString GetWidgetText() const override { return m_strText; }
    void SetWidgetText(const CString& text) override;
    BOOL HandleControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    void ShowImage();

    CString m_strText;
    HANDLE m_hImage = nullptr;
    UINT m_nImageType = 0;
};
