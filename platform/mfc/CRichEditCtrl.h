#pragma once
// The rich edit control ("RichEdit20A") on QTextEdit, with the edit control's text,
// selection and line members.
#include "CEdit.h"

class CDC;
struct CPrintInfo;

// Character ranges, find requests and character formats of the rich edit messages.
struct CHARRANGE
{
    LONG cpMin = 0;
    LONG cpMax = 0;
};
struct FINDTEXTEX
{
    CHARRANGE chrg;
    LPCSTR lpstrText = nullptr;
    CHARRANGE chrgText;
};
struct CHARFORMAT
{
    UINT cbSize = sizeof(CHARFORMAT);
    DWORD dwMask = 0;
    DWORD dwEffects = 0;
    LONG yHeight = 0;
    LONG yOffset = 0;
    COLORREF crTextColor = 0;
    BYTE bCharSet = 0;
    BYTE bPitchAndFamily = 0;
    char szFaceName[32] = {};
};
constexpr DWORD FR_DOWN = 0x1;
constexpr DWORD FR_WHOLEWORD = 0x2;
constexpr DWORD FR_MATCHCASE = 0x4;
constexpr DWORD CFM_COLOR = 0x40000000;
constexpr DWORD CFE_AUTOCOLOR = 0x40000000;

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
    // EM_CANPASTE: the clipboard holds the format (0: any text) and the control is
    // editable.
    BOOL CanPaste(UINT format = 0) const;
    // Paste-special of CF_TEXT: the clipboard's text at the selection, without formatting
    // or objects; other formats paste nothing.
    void PasteSpecial(UINT format);
    // EM_FINDTEXTEX: the first match inside chrg (cpMax -1: to the end), positions
    // counting a line break as two; without FR_MATCHCASE case is ignored, without
    // FR_WHOLEWORD a match may lie inside a word. The match's start, or -1.
    long FindText(DWORD flags, FINDTEXTEX* find) const;
    // The selection's colour: only CFM_COLOR of the mask counts (CFE_AUTOCOLOR: the
    // control's own colour); the other attributes stay as they are.
    BOOL SetSelectionCharFormat(const CHARFORMAT& format);
    // The colour of the selection, CFM_COLOR in the mask only when it is one colour
    // throughout (CFE_AUTOCOLOR when that is the control's own).
    DWORD GetSelectionCharFormat(CHARFORMAT& format) const;

    // Prints the text in the control's font onto the print job's pages, inside margins
    // given in twips (1/1440 inch), lines wrapped at the page width: EM_FORMATRANGE page
    // after page. The number of pages printed.
    int PrintRange(CDC* dc, CPrintInfo* info, const RECT& marginsTwips);

protected:
    QWidget* CreateWidget(QWidget* parent) override;
    // EM_EXLINEFROMCHAR, the point form of EM_POSFROMCHAR, EM_SETBKGNDCOLOR and
    // EM_AUTOURLDETECT (the links of the text in the control when it is switched on).
    BOOL HandleControlMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    COLORREF m_crBackground = RGB(255, 255, 255);
    BOOL m_bAutoUrlDetect = FALSE;
};
