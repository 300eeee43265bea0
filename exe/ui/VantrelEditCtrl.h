#pragma once
// The program's edit control: its own context menu (edit commands, knowledge-base and
// web search, "Open" for a selected link), the caret and line position texts of the
// status bar, the program's wheel speed, its colours, Enter in a toolbar's edit box
// as the toolbar's command, and in the statement box of the job-wait interval SQL
// page (kind 1) the whole statement on double-click.
#include "CEdit.h"
#include "VantrelEditState.h"

class CVantrelEditCtrl : public CEdit, public CVantrelEditState
{
    DECLARE_DYNAMIC(CVantrelEditCtrl)
public:
    // Kind 1 marks the statement box of the job-wait interval SQL page; the owner (a
    // page or dialog, or null) shows the messages of the opened link or search.
    explicit CVantrelEditCtrl(int nKind = 0, CObject* pOwner = nullptr);
    ~CVantrelEditCtrl() override;

    void UpdatePositionText() { ReadPositions(*this, false); }
    // Opens the web search for the selected text; FALSE without a web-search address.
    BOOL SearchWeb();
    // Replaces a shortened statement by the whole one (kind 1 only).
    virtual void LoadFullStatement();
    BOOL PreTranslateMessage(MSG* message) override;

    int m_nKind;
    CObject* m_pOwner;
    // Set by the owner page while the statement it shows is shorter than the whole one.
    bool m_bStatementShortened = false;
    COLORREF m_clrBack = 0;
    COLORREF m_clrText;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    HBRUSH CtlColor(CDC* dc, UINT kind) override;
    void OnContextMenu(CWnd* window, CPoint point);
    BOOL OnMouseWheel(UINT flags, short delta, CPoint point);
    void OnLButtonDown(UINT flags, CPoint point);
    void OnLButtonUp(UINT flags, CPoint point);
    void OnLButtonDblClk(UINT flags, CPoint point);
    void OnKeyDown(UINT key, UINT repeat, UINT flags);
    void OnVScroll(UINT code, UINT position, CWnd* bar);
    void OnHScroll(UINT code, UINT position, CWnd* bar);
    void OnKillFocus(CWnd* next);
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    // The position texts once the widget has handled the event in progress.
    void UpdatePositionTextAfterWidget();
};
