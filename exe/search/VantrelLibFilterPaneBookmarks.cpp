// The library filter pane as the program's bookmark opener: the bookmarks manager's list
// of saved bookmarks, the opening of a link, the pane's own bookmark menu and bookmark.
#include "VantrelLibFilterPane.h"

#include "Bookmarks.h"
#include "BusyGuard.h"
#include "CComboBox.h"
#include "FrameCommandHooks.h"
#include "LibFilterPaneIds.h"
#include "Util.h"

using namespace LibFilterRules;
using namespace LibFilterPaneIds;

namespace
{
constexpr const char* kLinkScheme = "vantrel:///";
} // namespace

void CVantrelLibFilterPane::FillWindowList()
{
    UpdateData(TRUE);
    const std::vector<BookmarkEntry>* list = LoadBookmarks(TRUE, GetBookmarksFolder());
    CComboBox* box = GetComboBox(kWindowBox);
    if (!box)
        return;
    box->ResetContent();
    if (list)
        for (const BookmarkEntry& entry : *list)
            box->AddString(entry.m_strName.GetString());
    box->SetCurSel(0);
    if (box->GetCount() > 0)
        box->GetLBText(0, m_state.m_strWindow);
    OnWindowSelected();
    UpdateData(FALSE);
}

void CVantrelLibFilterPane::OnWindowSelected()
{
    UpdateData(TRUE);
    CComboBox* box = GetComboBox(kWindowBox);
    const int selected = box ? box->GetCurSel() : -1;
    if (selected < 0 || static_cast<size_t>(selected) >= g_vecBookmarks.size())
        return;
    const BookmarkEntry& entry = g_vecBookmarks[static_cast<size_t>(selected)];
    m_state.m_strBookmarkFile = entry.m_strFileName;
    m_state.m_strBookmarkDesc = entry.m_strDescription;
    m_state.m_strURL = entry.m_strLink;
    m_state.m_strURLTitle = entry.m_strReserved7;
    UpdateData(FALSE);
}

void CVantrelLibFilterPane::OnOpen()
{
    if (RefuseWhenBusy("CVantrelLibFilterPane::OnOpen"))
        return;
    {
        CBusyGuard<CVantrelPane> guard(this, FALSE);
        UpdateData(TRUE);
        m_state.m_strURL.Trim();
        if (m_state.m_strURL.Find(kLinkScheme) != 0)
        {
            ShowMessageBox(GetSafeHwnd(), "Bookmark invalid.  It must begin with vantrel://", MB_OK, CString(), 0,
                           kWindowBox, FALSE);
            return;
        }
        SaveChanges();
    }
    // The link opens even when the filters were refused: they are the pane's, not the link's.
    const CString link = m_state.m_strURL;
    const CString title = m_state.m_strURLTitle;
    if (BookmarkLinkOpener& open = GetBookmarkLinkOpener())
        open(link, title);
    if (!GetSafeHwnd())
        return;
    UpdateData(FALSE);
    OnComponentChanged();
}

void CVantrelLibFilterPane::OnOpenBookmark(UINT id)
{
    const size_t index = id - ID_BOOKMARK_FIRST;
    if (id < ID_BOOKMARK_FIRST || index >= g_vecBookmarks.size())
        return;
    m_state.m_bFolderType5 = m_state.m_bFolderType66 = false;
    m_state.m_bFolderType213 = m_state.m_bFolderType2 = m_state.m_bPlanCacheType4 = false;
    const BookmarkEntry& entry = g_vecBookmarks[index];
    m_state.m_strURL = FillPlaceholders(entry.m_strLink, m_strSystemName, m_state.m_strLib, m_state.m_strColn);
    m_state.m_strURLTitle = entry.m_strReserved7;
    UpdateData(FALSE);
    OnOpen();
}

BOOL CVantrelLibFilterPane::OpenBookmarkRecord(const CString& link)
{
    UpdateData(TRUE);
    SetComponent("Bookmarks Manager");
    m_state.m_strURL = link;
    m_state.m_strURLTitle.Empty();
    UpdateData(FALSE);
    OnOpen();
    return TRUE;
}

void CVantrelLibFilterPane::OpenBookmarkEntry(const CString& link, const CString& title)
{
    UpdateData(TRUE);
    SetComponent("Bookmarks Manager");
    m_state.m_strURL = link;
    m_state.m_strURLTitle = title;
    UpdateData(FALSE);
    OnOpen();
}

void CVantrelLibFilterPane::SetBookmarkBoxes(const CString& name, const CString& link, const CString& description,
                                             const CString& fileName, const CString& spare)
{
    m_state.m_strWindow = name;
    m_state.m_strURL = link;
    m_state.m_strBookmarkDesc = description;
    m_state.m_strBookmarkFile = fileName;
    m_state.m_strURLTitle = spare;
}

CString CVantrelLibFilterPane::GetBookmark(CString& description)
{
    UpdateData(TRUE);
    const CString text = Bookmark(m_state, BoxEntries(kStatusBox), description);
    UpdateData(FALSE);
    return text;
}

BOOL CVantrelLibFilterPane::GetViewInfo(CString& text, CString& caption)
{
    text = GetBookmark(caption);
    return text.IsEmpty() ? FALSE : TRUE;
}

void CVantrelLibFilterPane::OnCopyBookmark()
{
    CString description;
    const CString text = GetBookmark(description);
    if (text.IsEmpty())
    {
        SetError("No bookmark available for this interface", 0, 0, 0, FALSE, TRUE);
        return;
    }
    CUtil util(nullptr);
    util.AddBookmark(nullptr, text, description, CString(), TRUE);
    OnComponentChanged();
}
