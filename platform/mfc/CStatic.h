#pragma once
// The static control ("Static") on QLabel: text with "&" mnemonics (unless SS_NOPREFIX),
// alignment from SS_LEFT/SS_CENTER/SS_RIGHT, STN_CLICKED with SS_NOTIFY.
#include "CWnd.h"

class CStatic : public CWnd
{
    DECLARE_DYNAMIC(CStatic)
public:
    CString GetWindowClassName() const override { return "Static"; }
    UINT ControlColorKind() const override { return CTLCOLOR_STATIC; }

protected:
    QWidget* CreateWidget(QWidget* parent) override;
    void ApplyStyle() override;
    CString GetWidgetText() const override { return m_strText; }
    void SetWidgetText(const CString& text) override;
    BOOL HandleControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    CString m_strText;
};
