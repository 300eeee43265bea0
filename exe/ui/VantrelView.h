#pragma once
// The view mixin of the program's windows: it knows the window it belongs to and holds
// the window's busy state.
#include "CString.h"
#include "Win32Types.h"

class CWnd;
class CMainFrameLink;

class CVantrelView
{
public:
    // Kinds of window, as the busy log line names them.
    enum ViewKind
    {
        kViewTable = 1,
        kViewGraph = 5,
        kViewPage = 9,
        kViewWizardPage = 13,
        kViewDialog = 17,
        kViewTreeTable = 21,
        kViewOther = 22
    };

    CVantrelView() = default;
    virtual ~CVantrelView() = default;
    CVantrelView(const CVantrelView&) = delete;
    CVantrelView& operator=(const CVantrelView&) = delete;

    void SetOwnWnd(CWnd* pWnd);
    // The own window while its handle is still a window, else null.
    CWnd* GetOwnWnd() const;
    virtual CMainFrameLink* GetMainFrame();
    virtual BOOL IsValid() const;
    virtual BOOL IsBusy() const { return m_bBusy; }
    virtual BOOL IsDataBusy() const { return m_bBusy; }
    // Sets the flag; with bLog a start of work is logged with the kind of window.
    virtual void SetBusy(BOOL bBusy, BOOL bLog);

    CString m_strName;
    BOOL m_bBusy = FALSE;
    int m_nViewKind = kViewOther;

private:
    CWnd* m_pOwnWnd = nullptr;
    HWND m_hOwnWnd = nullptr;
};
