// The frame's keys: closing an empty frame, find next and previous, bookmarks saved or
// deleted from an open menu, the font-size keys and Escape; and the window-set text.
#include "MainFrm.h"

#include "Bookmarks.h"
#include "CMFCPopupMenu.h"
#include "CMFCTabCtrl.h"
#include "FrameCommandHooks.h"
#include "KeyState.h"
#include "Util.h"
#include "VantrelChildWnd.h"
#include "VantrelMDIChildWndEx.h"
#include "VantrelQueryDefinition.h"
#include "WindowUsable.h"

#include <QtCore/QFile>

namespace
{
constexpr UINT kKeysFontSmaller = 37674;
constexpr UINT kKeysFontLarger = 37677;

bool KeysCtrlDown()
{
    return GetKeyState(VK_CONTROL) < 0;
}

bool KeysIsTextInput(CWnd* focus)
{
    if (!focus)
        return false;
    const CString cls = focus->GetWindowClassName();
    if (cls == "Edit" || cls == "ComboBox")
        return true;
    CWnd* parent = focus->GetParent();
    return parent && parent->GetWindowClassName() == "ComboBox";
}

CString KeysCommandText(UINT id)
{
    return CString::Formatted("%u", id);
}

// The child's block of the window-set text; empty when the child gives none.
CString KeysWindowSetBlock(CWnd* tab)
{
    if (auto* source = dynamic_cast<IWindowSetSource*>(tab))
        return source->GetWindowSetBlock();
    if (auto* child = dynamic_cast<CVantrelChildWnd*>(tab); child && IsWindow(child->GetSafeHwnd()))
    {
        CString title;
        return child->GetViewInfo(title);
    }
    return CString();
}

void KeysAppendTabs(CString& text, const CMFCTabCtrl& tabs)
{
    for (int tab = tabs.GetTabsNum() - 1; tab >= 0; --tab)
    {
        const CString block = KeysWindowSetBlock(tabs.GetTabWnd(tab));
        if (!block.IsEmpty())
            text += block + "<<ENDOFVIEW>>\r\n";
    }
}
} // namespace

BOOL CMainFrame::PreTranslateMessage(MSG* pMsg)
{
    if (!GetSafeHwnd() || !IsWindowUsable(this, TRUE))
        return FALSE;
    if (m_bCreating)
        return CMDIFrameWndEx::PreTranslateMessage(pMsg);
    const bool keyDown = pMsg->message == WM_KEYDOWN || pMsg->message == WM_SYSKEYDOWN;
    CWnd* focus = CWnd::GetFocus();
    // A frame whose last child window closed keeps the keyboard focus itself, as on Windows.
    if (!focus && keyDown)
        if (CWnd* target = CWnd::FromHandle(pMsg->hwnd); target && (target == this || IsChild(target)))
            focus = this;
    if (keyDown && KeysIsTextInput(focus))
        return CMDIFrameWndEx::PreTranslateMessage(pMsg);
    const auto key = static_cast<UINT>(pMsg->wParam);
    CMFCPopupMenu* menu = CMFCPopupMenu::GetActiveMenu();
    // Escape that ends full-screen mode goes no further.
    if (pMsg->message == WM_KEYDOWN && key == VK_ESCAPE && !menu && EndFullScreen())
        return TRUE;
    // An open menu takes Escape itself: it closes the menu, not the frame. The frame's own
    // close decides, with its question and its refusals.
    if (keyDown && focus && !menu && GetVisibleTabCount() == 0 &&
        (key == VK_ESCAPE || (KeysCtrlDown() && (key == 'W' || key == VK_F4))))
    {
        PostMessage(WM_CLOSE);
        return TRUE;
    }
    // Without a find pane F3 stays with the focus window (the lists search themselves).
    if (pMsg->message == WM_KEYDOWN && key == VK_F3 && HasFindPane())
    {
        GetKeyState(VK_SHIFT) < 0 ? FindPrevious() : FindNext();
        return TRUE;
    }
    if (pMsg->message == WM_KEYDOWN && menu && ((key == 'D' && KeysCtrlDown()) || key == VK_DELETE))
        HandleMenuBookmarkKey(*menu, key == VK_DELETE);
    if (pMsg->message == WM_KEYDOWN && KeysCtrlDown() &&
        (key == VK_ADD || key == VK_OEM_PLUS || key == VK_SUBTRACT || key == VK_OEM_MINUS) && !menu)
    {
        SendMessage(WM_COMMAND, key == VK_ADD || key == VK_OEM_PLUS ? kKeysFontLarger : kKeysFontSmaller, 0);
        return TRUE;
    }
    return CMDIFrameWndEx::PreTranslateMessage(pMsg);
}

void CMainFrame::HandleMenuBookmarkKey(CMFCPopupMenu& menu, BOOL bDelete)
{
    const UINT id = menu.GetHighlightedItemId();
    const CString itemText = menu.GetHighlightedItemText();
    CMFCPopupMenu* top = CMFCPopupMenu::GetSafeActivePopupMenu();
    CUtil util;
    if (!bDelete && top && top->IsFromMenuBar() && id != 0)
    {
        const bool app = m_iFrameKind == 1;
        const CString link = CString("vantrel:///viewinfo1[type=") + (app ? "CVantrelAppWnd" : "CVantrelDataViewerFrm") +
                             ",id=" + KeysCommandText(id) + "]";
        const CString name = CString(app ? "Main Window" : "Data Viewer") + " - " + itemText;
        if (util.AddBookmark(this, link, name, CString(), TRUE))
        {
            SetError("Added bookmark for " + itemText + " " + KeysCommandText(id), 2, 0, 0, TRUE, TRUE);
            ReloadBookmarks(CString());
        }
        else
            SetError("Unable to create bookmark for " + itemText + " " + KeysCommandText(id), 0, 0, 0, TRUE, TRUE);
        return;
    }
    CVantrelMDIChildWndEx* child = GetActiveChild();
    if (!child || id == 0)
        return;
    CString title;
    const CString viewInfo = child->GetViewInfo(title);
    if (bDelete)
    {
        if (id < ID_BOOKMARK_FIRST || id > ID_BOOKMARK_LAST)
            return;
        const std::optional<BookmarkEntry> entry = GetBookmarkForCommand(id);
        if (!entry)
            return;
        const bool removed = QFile::remove(entry->m_strFolder.Q() + QLatin1Char('/') + entry->m_strFileName.Q());
        ReloadBookmarks(CString());
        SetError((removed ? "Bookmark deleted: " : "Unable to delete bookmark: ") + itemText + " " +
                     KeysCommandText(id),
                 0, 0, 0, TRUE, TRUE);
        return;
    }
    const CString parentText = menu.GetParentItemText();
    const CString name = title + " - " + (parentText.IsEmpty() ? CString() : parentText + " ") + itemText;
    const CString link = "vantrel:///viewinfo1[" + viewInfo + ",id=" + KeysCommandText(id) + "]";
    if (util.AddBookmark(this, link, name, CString(), TRUE))
        SetError("Added bookmark: " + name + " " + KeysCommandText(id), 2, 0, 0, TRUE, TRUE);
    else
        SetError("Unable to create bookmark: " + name + " " + KeysCommandText(id), 0, 0, 0, TRUE, TRUE);
}

CString WindowSetBlockOf(CVantrelQueryDefinition* definition)
{
    if (!definition || !definition->IsValid())
        return CString();
    CString block = definition->DumpViewInfo();
    if (!block.IsEmpty() && block.Right(2) != "\r\n")
        block += "\r\n";
    return block;
}

CString CMainFrame::GetWindowSetText()
{
    const bool app = m_iFrameKind == 1;
    CString text = app ? "<<CVantrelAppWnd_Start>>\r\n" : "<<CVantrelDataViewerFrm_Start>>\r\n";
    GetChildCount();
    if (m_wndClientArea.GetSafeHwnd())
    {
        if (m_wndClientArea.IsMDITabbedGroup())
        {
            for (CMFCTabCtrl* group : m_wndClientArea.GetMDITabGroups())
                if (group)
                    KeysAppendTabs(text, *group);
        }
        else if (m_wndClientArea.AreMDITabs())
            KeysAppendTabs(text, m_wndClientArea.GetMDITabs());
    }
    text += app ? "<<CVantrelAppWnd_End>>\r\n" : "<<CVantrelDataViewerFrm_End>>\r\n";
    return text;
}
