#pragma once
// Marks a view busy for a scope. The mark is cleared only on the user-interface thread and
// only while the window it was taken for still exists (re-found by its handle); no wait
// cursor is shown.
#include "Win32Types.h"

class CVantrelView;
class CWnd;

class CBusyGuard
{
public:
    CBusyGuard(CVantrelView& view, CWnd* window);
    ~CBusyGuard();
    CBusyGuard(const CBusyGuard&) = delete;
    CBusyGuard& operator=(const CBusyGuard&) = delete;

private:
    CVantrelView& m_view;
    HWND m_hWnd;
};
