#pragma once
// A view that is an edit control: a multi-line edit fills the view and scrolls both
// ways; the view's own styles (ES_READONLY and the like) reach the edit. A view created
// read-only only shows its text, however long, and lays out only the lines in view. Text, font,
// selection and find go to the edit, as the class library's edit view's do.
#include "CEdit.h"
#include "CView.h"

class CEditView : public CView
{
    DECLARE_DYNCREATE(CEditView)
public:
    static constexpr UINT kEditId = 1;
    CEdit& GetEditCtrl() const { return m_wndEdit; }

    // Selects the next occurrence of the text after the selection (before it when not
    // next), wrapping round once; FALSE when the text is not there.
    BOOL FindText(const CString& text, BOOL next = TRUE, BOOL matchCase = TRUE);

    int OnCreate(LPCREATESTRUCT create);
    void OnSize(UINT type, int cx, int cy);
    void OnSetFocus(CWnd* previous);

protected:
    DECLARE_MESSAGE_MAP()
    mutable CEdit m_wndEdit;
};
