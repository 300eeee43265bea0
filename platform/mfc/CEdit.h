#pragma once
// The edit control ("Edit"): single-line on QLineEdit, multi-line on QPlainTextEdit, or,
// for a multi-line edit that only shows a text, on a lines view that lays out only the
// lines in view. Positions count "\r\n" as two characters, as the edit control's do, and
// the window text carries "\r\n" line breaks.
#include "CPoint.h"
#include "CWnd.h"

class CEdit : public CWnd
{
    DECLARE_DYNAMIC(CEdit)
public:
    CString GetWindowClassName() const override { return "Edit"; }

    // Before Create: the multi-line edit only shows its text, read-only for good, in a view
    // that lays out only the lines in sight (a text of many thousand lines).
    void SetShowOnly(bool showOnly = true) { m_bShowOnly = showOnly; }

    // The whole text, as WM_SETTEXT sets it, handed over without a trip through UTF-8 (a
    // text of megabytes).
    void SetText(const CString& text);
    void SetReadOnly(BOOL readOnly = TRUE);
    void GetSel(int& start, int& end) const;
    DWORD GetSel() const;
    void SetSel(int start, int end, BOOL noScroll = FALSE);
    void SetSel(DWORD selection, BOOL noScroll = FALSE) { SetSel(LOWORD(selection), HIWORD(selection), noScroll); }
    void ReplaceSel(const char* text, BOOL canUndo = FALSE);
    int GetLineCount() const;
    int LineIndex(int line = -1) const;
    int LineFromChar(int index = -1) const;
    int LineLength(int index = -1) const;
    void LimitText(int maxChars = 0);
    void SetLimitText(UINT maxChars) { LimitText(static_cast<int>(maxChars)); }
    BOOL GetModify() const;
    void SetModify(BOOL modified = TRUE);
    void Clear();
    void Copy();
    void Cut();
    void Paste();
    BOOL Undo();
    BOOL CanUndo() const;
    int GetFirstVisibleLine() const;
    void GetRect(LPRECT rect) const;
    // The client point of the character at the index; (-1, -1) past the end of the text.
    CPoint PosFromChar(UINT index) const;
    void LineScroll(int lines, int characters = 0);

    UINT ControlColorKind() const override;
    bool WidgetHandlesContextMenu() const override { return true; }

protected:
    QWidget* CreateWidget(QWidget* parent) override;
    void ApplyStyle() override;
    CString GetWidgetText() const override;
    void SetWidgetText(const CString& text) override;
    BOOL HandleControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    void OnWidgetCreated() override;

    // The text as the widget holds it ("\n" breaks) and positions between the two counts.
    QString PlainText() const;
    int ToWidgetPosition(int position) const;
    int FromWidgetPosition(int position) const;
    // One scroll-bar request of WM_VSCROLL or WM_HSCROLL, in lines or characters.
    void Scroll(bool vertical, UINT request);
    // Lines down (up for a negative count), a whole line at the top of the view.
    void ScrollLines(int lines);

private:
    bool m_bShowOnly = false;
};
