#pragma once
// The dialog a list sits on in the list tests, with the error line the list's messages
// go to; every text it is given is kept in order.
#include "CWnd.h"
#include "VantrelWindow.h"

#include <vector>

class ListHostWindow : public CWnd, public IVantrelWindow, public IErrorLine
{
public:
    HWND GetWindowHandle() const override { return GetSafeHwnd(); }
    WindowKind GetWindowKind() const override { return WindowKind::Dialog; }
    IErrorLine* GetErrorLine() override { return this; }
    int ShowMessageBox(HWND, const CString& text, UINT, const CString&, int, int, BOOL) override
    {
        m_vecTexts.push_back(text);
        return 0;
    }
    int SetError(const CString& text, int, int, UINT, BOOL, BOOL) override
    {
        m_vecTexts.push_back(text);
        return 0;
    }
    std::vector<CString> m_vecTexts;
};
