#include "EditContextMenu.h"

#include "UiIds.h"
#include "VantrelDlg.h"
#include "VantrelPreferences.h"
#include "WindowRouting.h"

#include "CEdit.h"
#include "CMenu.h"
#include "ClipboardFormats.h"

#include <QtCore/QUrl>

namespace
{
constexpr int kCaptionLength = 20;
constexpr int kLinkScanOffset = 6;

bool IsWhiteSpace(QChar ch)
{
    return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n';
}

UINT Grey(bool greyed)
{
    return greyed ? MF_GRAYED : 0;
}
} // namespace

CString EditMenuSelectionCaption(const CString& text, int start, int end)
{
    CString caption = text.Mid(start, end - start);
    if (caption.GetLength() > kCaptionLength)
        caption = caption.Left(kCaptionLength) + "...";
    caption.TrimLeft(' ');
    return caption;
}

bool IsHttpLink(const CString& link)
{
    const CString lower = CString(link).MakeLower();
    return (lower.Left(7) == "http://" && lower.GetLength() > 7) ||
           (lower.Left(8) == "https://" && lower.GetLength() > 8);
}

CString EditMenuLink(const CString& text, int start, const CString& caption)
{
    if (CString(caption.Left(4)).MakeLower() != "http")
        return CString();
    int end = text.GetLength();
    for (int i = start + kLinkScanOffset; i < text.GetLength(); ++i)
    {
        if (IsWhiteSpace(text.GetAt(i)))
        {
            end = i;
            break;
        }
    }
    const CString link = text.Mid(start, end - start);
    return IsHttpLink(link) ? link : CString();
}

CString BuildEditContextMenu(CMenu& menu, const EditMenuState& state)
{
    const bool noSelection = state.selStart == state.selEnd;
    menu.CreatePopupMenu();
    menu.AppendMenu(MF_STRING | Grey(!state.canUndo || state.readOnly), ID_EDIT_MENU_UNDO, "&Undo\tCtrl+Z");
    menu.AppendMenu(MF_SEPARATOR);
    menu.AppendMenu(MF_STRING | Grey(noSelection), ID_EDIT_MENU_COPY, "&Copy\tCtrl+C");
    CString link;
    if (!noSelection)
    {
        const CString caption = EditMenuSelectionCaption(state.text, state.selStart, state.selEnd);
        menu.AppendMenu(MF_STRING | Grey(!state.knowledgeBase), ID_SEARCH_KB,
                        ("Search KB for '" + caption + "'").GetString());
        if (state.webSearch)
            menu.AppendMenu(MF_STRING, ID_SEARCH_WEB, ("Search Google for '" + caption + "'").GetString());
        link = EditMenuLink(state.text, state.selStart, caption);
        if (!link.IsEmpty())
            menu.AppendMenu(MF_STRING, ID_OPEN_LINK, ("Open '" + link + "'").GetString());
    }
    menu.AppendMenu(MF_STRING | Grey(noSelection || state.readOnly), ID_EDIT_MENU_CUT, "Cu&t\tCtrl+X");
    menu.AppendMenu(MF_STRING | Grey(noSelection || state.readOnly), ID_EDIT_MENU_DELETE, "Delete\tDel");
    menu.AppendMenu(MF_STRING | Grey(!state.clipboardHasText || state.readOnly), ID_EDIT_MENU_PASTE, "&Paste\tCtrl+V");
    menu.AppendMenu(MF_SEPARATOR);
    const bool wholeSelected = state.selStart == 0 && state.selEnd == state.text.GetLength();
    menu.AppendMenu(MF_STRING | Grey(state.text.IsEmpty() || (!state.richEdit && wholeSelected)),
                    ID_EDIT_MENU_SELECT_ALL, "Select &All\tCtrl+A");
    return link;
}

EditMenuState ReadEditMenuState(CEdit& edit, bool richEdit)
{
    EditMenuState state;
    edit.GetWindowText(state.text);
    edit.GetSel(state.selStart, state.selEnd);
    state.readOnly = (edit.GetStyle() & ES_READONLY) != 0;
    state.canUndo = edit.SendMessage(EM_CANUNDO) != 0;
    state.clipboardHasText = IsClipboardFormatAvailable(CF_TEXT) != FALSE;
    state.richEdit = richEdit;
    state.knowledgeBase = CVantrelDlg::IsKnowledgeBaseAvailable();
    state.webSearch = !GetWebSearchBase().IsEmpty();
    return state;
}

UINT RunEditContextMenu(CEdit& edit, bool richEdit, POINT point, CString& link,
                        const std::function<void(CMenu&)>& extend)
{
    edit.SetFocus();
    CMenu menu;
    link = BuildEditContextMenu(menu, ReadEditMenuState(edit, richEdit));
    if (extend)
        extend(menu);
    if (point.x == -1 && point.y == -1)
    {
        point = POINT{0, 0};
        edit.ClientToScreen(&point);
    }
    const UINT chosen = TrackContextMenuCommand(&menu, &edit, point.x, point.y, FALSE, FALSE);
    menu.DestroyMenu();
    return chosen;
}

bool ForwardEditCommand(CEdit& edit, UINT id, LRESULT& result)
{
    switch (id)
    {
    case ID_EDIT_MENU_UNDO:
    case ID_EDIT_MENU_UNDO_ALT:
    case ID_EDIT_UNDO:
        result = edit.SendMessage(EM_UNDO);
        return true;
    case ID_EDIT_MENU_CUT:
    case ID_EDIT_CUT:
        result = edit.SendMessage(WM_CUT);
        return true;
    case ID_EDIT_MENU_COPY:
    case ID_EDIT_COPY:
        result = edit.SendMessage(WM_COPY);
        return true;
    case ID_EDIT_MENU_PASTE:
    case ID_EDIT_PASTE:
        result = edit.SendMessage(WM_PASTE);
        return true;
    case ID_EDIT_MENU_DELETE:
    case ID_EDIT_DELETE:
        result = edit.SendMessage(WM_CLEAR);
        return true;
    case ID_EDIT_MENU_SELECT_ALL:
    case ID_EDIT_SELECT_ALL:
        result = edit.SendMessage(EM_SETSEL, 0, -1);
        return true;
    default:
        return false;
    }
}

CString GetWebSearchBase()
{
    CString base = CVantrelPreferences::GetString("WebSearchAddress", "");
    base.Trim();
    base.TrimRight('/');
    return IsHttpLink(base) ? base : CString();
}

CString WebSearchAddress(const CString& base, const CString& text)
{
    return base.IsEmpty() ? CString() : WebSearchQueryAddress(base + "/search?q=", text);
}

CString GetWebSearchEndpoint()
{
    CString endpoint = CVantrelPreferences::GetString("WebSearchEndpoint", "");
    endpoint.Trim();
    return IsHttpLink(endpoint) ? endpoint : CString();
}

CString WebSearchQueryAddress(const CString& endpoint, const CString& text)
{
    if (endpoint.IsEmpty())
        return CString();
    // The host's text must not change what the address asks for.
    QString query = QString::fromLatin1(QUrl::toPercentEncoding(text.Q(), QByteArray(" ")));
    query.replace(QLatin1Char(' '), QLatin1Char('+'));
    return endpoint + CString(query) + "&oq=" + CString(query);
}
