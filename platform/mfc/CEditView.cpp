#include "CEditView.h"

#include "ControlMessages.h"

IMPLEMENT_DYNCREATE(CEditView, CView)

BEGIN_MESSAGE_MAP(CEditView, CView)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_SETFOCUS()
END_MESSAGE_MAP()

int CEditView::OnCreate(LPCREATESTRUCT create)
{
    // The view's low style word holds the edit's own styles.
    const DWORD editStyle = create ? static_cast<DWORD>(create->style) & 0xFFFF : 0;
    CRect client;
    GetClientRect(client);
    const DWORD style = WS_CHILD | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL | ES_MULTILINE | ES_AUTOHSCROLL |
                        ES_AUTOVSCROLL | ES_NOHIDESEL | editStyle;
    // A view made read-only only shows its text: the edit lays out just the lines in view.
    m_wndEdit.SetShowOnly((editStyle & ES_READONLY) != 0);
    return m_wndEdit.Create(nullptr, "", style, client, this, kEditId) ? 0 : -1;
}

void CEditView::OnSize(UINT, int cx, int cy)
{
    if (m_wndEdit.GetSafeHwnd())
        m_wndEdit.MoveWindow(0, 0, cx, cy);
}

void CEditView::OnSetFocus(CWnd*)
{
    if (m_wndEdit.GetSafeHwnd())
        m_wndEdit.SetFocus();
}

BOOL CEditView::FindText(const CString& text, BOOL next, BOOL matchCase)
{
    if (text.IsEmpty() || !m_wndEdit.GetSafeHwnd())
        return FALSE;
    CString content;
    m_wndEdit.GetWindowText(content);
    CString haystack = content;
    CString needle = text;
    if (!matchCase)
    {
        haystack.MakeUpper();
        needle.MakeUpper();
    }
    int start = 0;
    int end = 0;
    m_wndEdit.GetSel(start, end);
    int found = -1;
    if (next)
    {
        found = haystack.Find(needle, end);
        if (found < 0)
            found = haystack.Find(needle);
    }
    else
    {
        for (int at = haystack.Find(needle); at >= 0 && at < start; at = haystack.Find(needle, at + 1))
            found = at;
        if (found < 0)
            for (int at = haystack.Find(needle); at >= 0; at = haystack.Find(needle, at + 1))
                found = at;
    }
    if (found < 0)
        return FALSE;
    m_wndEdit.SetSel(found, found + needle.GetLength());
    return TRUE;
}
