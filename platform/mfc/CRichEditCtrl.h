#pragma once
// The rich edit control ("RichEdit20A") on QTextEdit, with the edit control's text,
// selection and line members.
#include "CEdit.h"

class CRichEditCtrl : public CEdit
{
    DECLARE_DYNAMIC(CRichEditCtrl)
public:
    CString GetWindowClassName() const override { return "RichEdit20A"; }
    // The selected text, "\r\n" line breaks.
    CString GetSelText() const;
    void SetBackgroundColor(BOOL useSystem, COLORREF color);
    long GetTextLength() const { return GetWindowTextLength(); }
    void HideSelection(BOOL hide, BOOL);

protected:
    QWidget* CreateWidget(QWidget* parent) override;
    // EM_EXLINEFROMCHAR, the point form of EM_POSFROMCHAR, EM_SETBKGNDCOLOR and
    // EM_AUTOURLDETECT (the links of the text in the control when it is switched on).
    BOOL HandleControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    COLORREF m_crBackground = RGB(255, 255, 255);
    BOOL m_bAutoUrlDetect = FALSE;
};
