#include "PageKeys.h"

#include "CEdit.h"
#include "CPropertyPage.h"
#include "ControlMessages.h"
#include "MainFrameLink.h"
#include "PropertySheetFrame.h"

std::optional<PageKey> PageKeyOf(UINT key, bool control)
{
    if (key == VK_ESCAPE || (control && (key == 'W' || key == VK_F4)))
        return PageKey::Close;
    if (control && key == VK_TAB)
        return PageKey::NextTab;
    if (control && key == 'A')
        return PageKey::SelectAll;
    if (control && key == 'F')
        return PageKey::Find;
    switch (key)
    {
    case VK_F3:
        return PageKey::FindNext;
    case VK_F5:
        return PageKey::Refresh;
    case VK_F8:
        return PageKey::RefreshList;
    case VK_F9:
        return PageKey::FullList;
    case VK_F10:
        return PageKey::Reset;
    case VK_F11:
        return PageKey::FullScreen;
    case VK_F12:
        return PageKey::MergeGroups;
    default:
        return std::nullopt;
    }
}

bool RunSharedPageKey(PageKey key, const PageKeyFrames& frames)
{
    switch (key)
    {
    case PageKey::NextTab:
        if (frames.sheetFrame)
            frames.sheetFrame->GoToNextTab(frames.shift ? TRUE : FALSE);
        return true;
    case PageKey::SelectAll:
        if (auto* edit = dynamic_cast<CEdit*>(CWnd::GetFocus()))
        {
            edit->SetSel(0, -1);
            return true;
        }
        return false;
    case PageKey::FindNext:
        if (frames.sheetFrame)
            frames.sheetFrame->FindNext(frames.shift ? TRUE : FALSE);
        return true;
    case PageKey::FullScreen:
        if (frames.frame)
            frames.frame->ShowFullScreen();
        return true;
    case PageKey::MergeGroups:
        if (frames.sheetFrame)
            frames.sheetFrame->MergeGroups();
        return true;
    default:
        return true;
    }
}

std::optional<BOOL> PageReturnKey(MSG* message, CPropertyPage& page, bool exactEdit, bool multilineToo)
{
    CWnd* focus = CWnd::GetFocus();
    const CString focusClass = focus ? focus->GetWindowClassName() : CString();
    if (focus && (exactEdit ? focusClass : focusClass.Left(5)).CompareNoCase("edit") == 0)
    {
        const DWORD style = focus->GetStyle();
        const bool takesReturn = (style & ES_WANTRETURN) && (!multilineToo || (style & ES_MULTILINE));
        return takesReturn ? FALSE : page.CPropertyPage::PreTranslateMessage(message);
    }
    if (focus && (focus->SendMessage(WM_GETDLGCODE) & (DLGC_WANTALLKEYS | DLGC_WANTCHARS)))
        return FALSE;
    return std::nullopt;
}
