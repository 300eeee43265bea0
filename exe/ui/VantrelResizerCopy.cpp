// The resizer's maximised-list mode and the copy of its owner as text or HTML.
#include "CButton.h"
#include "ClipboardFormats.h"
#include "CopyOptions.h"
#include "CopyableList.h"
#include "HtmlHelpers.h"
#include "MainFrameLink.h"
#include "UiIds.h"
#include "VantrelPreferences.h"
#include "VantrelResizer.h"
#include "WindowRouting.h"

#include <algorithm>

namespace
{
constexpr const char* kMaximizedListText =
    "Ready.  Maximize list mode activated.  Press F9 or the toolbar button to restore the previous state.";
constexpr DWORD kValueTwoBit = 0x2;

// Texts of the window go into the HTML as text, never as markup.
CString EscapeHtml(const CString& text)
{
    CString out = text;
    out.Replace("&", "&amp;");
    out.Replace("<", "&lt;");
    out.Replace(">", "&gt;");
    out.Replace("\"", "&quot;");
    return out;
}

bool IsTicked(CWnd* window)
{
    auto* button = dynamic_cast<CButton*>(window);
    return button && button->GetCheck() == BST_CHECKED;
}

bool IsHtmlEdit(CWnd* window)
{
    return CString(window->GetRuntimeClass()->m_lpszClassName) == "CVantrelHtmlEditCtrl";
}

CString ComboText(const CString& text)
{
    CString out = text;
    out.Replace("\r\n", " ");
    out.Replace("\n", " ");
    out.Replace("<", "(");
    out.Replace(">", ")");
    return out;
}

// The markup of the copy options, or the fixed markup when the resource library does
// not name the format.
CCopyOptions CopyMarkup(bool html)
{
    CCopyOptions options;
    const BOOL found =
        html ? CVantrelPreferences::GetHTMLOutputFormat(options) : CVantrelPreferences::GetTextOutputFormat(options);
    if (!found)
    {
        options.m_strRowStart = html ? "<TR>" : "";
        options.m_strRowEnd = html ? "</TR>" : "\r\n";
        options.m_strCellStart = html ? "<TD>" : "";
        options.m_strCellEnd = html ? "</TD>" : "\t";
    }
    return options;
}
} // namespace

CString CVantrelResizer::GetBookmarkText()
{
    CString title;
    CString bookmark;
    GetBookmarkInfo(title, bookmark);
    return bookmark;
}

void CVantrelResizer::GetBookmarkInfo(CString& strTitle, CString& strBookmark)
{
    strTitle.Empty();
    strBookmark.Empty();
}

CString CVantrelResizer::GetCaptionText()
{
    CWnd* owner = GetOwnerWnd();
    CString caption;
    if (owner && owner->GetSafeHwnd() && owner->GetWindowClassName() == "#32770")
        owner->GetWindowText(caption);
    return caption;
}

void CVantrelResizer::ToggleMaximizedList(CWnd* pList)
{
    CWnd* owner = GetOwnerWnd();
    if (!owner || !owner->GetSafeHwnd() || !pList || !pList->GetSafeHwnd())
        return;
    CRect target;
    owner->GetClientRect(&target);
    CRect back;
    for (CResizeControl* control : m_vecControls)
    {
        CWnd* window = FindControlWindow(*control);
        if (!window)
            continue;
        if (window == pList)
        {
            back = control->m_rectCurrent;
            continue;
        }
        if (!m_bMaximizedList && window->IsWindowVisible())
        {
            window->ShowWindow(SW_HIDE);
            control->m_bHiddenByMaxList = 1;
        }
        else if (m_bMaximizedList && control->m_bHiddenByMaxList)
        {
            window->ShowWindow(SW_SHOW);
            control->m_bHiddenByMaxList = 0;
        }
    }
    auto* vantrelWindow = dynamic_cast<IVantrelWindow*>(owner);
    CMainFrameLink* frame = vantrelWindow ? GetOwningMainFrame(vantrelWindow) : nullptr;
    if (!m_bMaximizedList)
    {
        pList->MoveWindow(&target, TRUE);
        if (frame)
            frame->SetError(kMaximizedListText, 4, 0, 0, TRUE, TRUE);
    }
    else
    {
        pList->MoveWindow(&back, TRUE);
        if (vantrelWindow)
            ShowReadyMessage(vantrelWindow);
    }
    m_bMaximizedList = !m_bMaximizedList;
}

CString CVantrelResizer::GetDialogAsHTML(UINT nFormat)
{
    const bool html = nFormat == RegisterClipboardFormat(kHtmlClipboardFormatName);
    if (nFormat != CF_TEXT && !html)
        return CString();
    const int rows = GetRowCount();
    if (rows <= 0)
        return CString();
    const CCopyOptions options = CopyMarkup(html);
    CString out = options.m_strDocumentStart;
    CString bookmark = GetBookmarkText();
    const CString caption = GetCaptionText();
    if (!bookmark.IsEmpty() && bookmark.Find("page=-1") < 0)
    {
        bookmark.Replace(" ", "%20");
        if (html)
            out += "<a href=\"" + EscapeHtml(bookmark) + "\">Launch Vantrel GUI " + EscapeHtml(bookmark) + "</a>\r\n";
        else
            out += "Launch Vantrel GUI: " + bookmark + "\r\n";
    }
    if (html)
        out += "<h2>" + EscapeHtml(caption) + "</h2><BR>" + GetHTMLTableTag(TRUE, FALSE, TRUE, FALSE);
    else
        out += caption + "\r\n";

    const CString rowStart = html ? CString("<TR>") : options.m_strRowStart;
    for (int row = 0; row < rows; ++row)
    {
        CString line = rowStart;
        for (int column = 0; column < m_grid.m_dColumns; ++column)
        {
            const auto found = std::find_if(m_vecControls.begin(), m_vecControls.end(),
                                            [row, column](const CResizeControl* c)
                                            { return c->m_nColumn == column && c->m_nRow == row; });
            if (found == m_vecControls.end())
                continue;
            const CResizeControl& control = **found;
            CWnd* window = FindControlWindow(control);
            if (!window || control.m_nID == 0)
                continue;
            if (html)
                line += HtmlCell(control, window, options);
            else
                line += TextCell(control, window, options);
        }
        if (line != rowStart)
            out += line + (html ? CString("</TR>") : options.m_strRowEnd);
    }
    if (html)
        out += "</TABLE>";
    out += options.m_strDocumentEnd;
    return out;
}

CString CVantrelResizer::TextCell(const CResizeControl& control, CWnd* window, const CCopyOptions& options)
{
    const int id = control.m_nID;
    if (id == IDOK || id == IDCANCEL || id == ID_MESSAGE_BAR_NO || id == ID_MESSAGE_BAR_YES || id == ID_MESSAGE_BAR)
        return CString();
    const CString cellStart = options.m_strCellStart;
    const CString cellEnd = options.m_strCellEnd;
    if (!window->IsWindowVisible() || IsHtmlEdit(window))
        return cellStart + cellEnd;
    if (auto* list = dynamic_cast<ICopyableList*>(window))
        return cellStart + cellEnd + options.m_strRowEnd + list->CopyRows(options, false) + cellEnd;
    CString text;
    window->GetWindowText(text);
    switch (id)
    {
    case ID_ARROW_RIGHT:
        text = "|>";
        break;
    case ID_ARROW_LEFT:
        text = "<|";
        break;
    case ID_ARROW_UP:
        text = "^";
        break;
    case ID_ARROW_BOTH:
        text = "<>";
        break;
    default:
        if (control.m_strClass == "ComboBox")
            text = ComboText(text) + " &#9660;";
        else if (control.m_strClass == "Button" && (window->GetStyle() & kValueTwoBit))
            text = (window->GetStyle() & WS_GROUP) ? "----------" + text + "----------"
                   : IsTicked(window)              ? " [x] " + text
                                                   : text;
        else if (control.m_strClass == "Button")
        {
            text.Replace("&", "");
            text += " ";
        }
        break;
    }
    return cellStart + text + cellEnd;
}

CString CVantrelResizer::HtmlCell(const CResizeControl& control, CWnd* window, const CCopyOptions& options)
{
    if (IsHtmlEdit(window))
        return CString();
    const bool rightAligned = (window->GetStyle() & kValueTwoBit) != 0;
    CString cellStart;
    cellStart.Format(rightAligned ? "<TD colspan = %d rowspan = 1 valign=\"top\" align =\"right\">"
                                  : "<TD colspan = %d rowspan = 1 valign=\"top\" halign =\"left\">",
                     control.m_nColumnSpan);
    if (!window->IsWindowVisible())
        return cellStart + "&nbsp;</TD>";
    if (auto* list = dynamic_cast<ICopyableList*>(window))
        return cellStart + "</TD></TR>" + options.m_strDocumentEnd + "<BR>" +
               GetHTMLTableTag(TRUE, FALSE, TRUE, FALSE) + list->CopyRows(options, true) +
               GetHTMLTableTag(FALSE, FALSE, TRUE, FALSE) + "<BR>" + GetHTMLTableTag(TRUE, FALSE, TRUE, FALSE) +
               "<TR><TD></TD>";
    CString text;
    window->GetWindowText(text);
    switch (control.m_nID)
    {
    case ID_ARROW_RIGHT:
        text = " &#9655;";
        break;
    case ID_ARROW_LEFT:
        text = " &#9665;";
        break;
    case ID_ARROW_UP:
        text = " &#9650;";
        break;
    case ID_ARROW_BOTH:
        text = " &#9709;";
        break;
    default:
        if (control.m_strClass == "ComboBox")
            text = "<B>" + EscapeHtml(ComboText(text)) + "</B> &#9660;";
        else if (control.m_strClass == "Button" && rightAligned)
            text = (window->GetStyle() & WS_GROUP) ? "----------" + EscapeHtml(text) + "----------"
                   : IsTicked(window)              ? " [x] <I>" + EscapeHtml(text) + "</I>"
                                                   : " <I>" + EscapeHtml(text) + "</I>";
        else if (control.m_strClass == "Button")
        {
            text.Replace("&", "");
            text = "<U>" + EscapeHtml(text) + " </U>";
        }
        else if (control.m_strClass == "Edit" || control.m_strClass.Left(8) == "RichEdit")
        {
            if (text.IsEmpty())
                text = "&nbsp;";
            else
            {
                text = EscapeHtml(text);
                text.Replace("\r\n", "<BR>");
                text.Replace("\n", "<BR>");
                if (control.m_strClass == "Edit")
                    text = "<B>" + text + "</B>";
            }
        }
        else
        {
            text.Replace("\\", "\\\\");
            text = EscapeHtml(text);
            text.Replace("\r\n", "<BR>");
            text.Replace("\n", "<BR>");
        }
        break;
    }
    return cellStart + text + "</TD>";
}
