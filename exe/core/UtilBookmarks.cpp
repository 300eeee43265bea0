// The helper object's bookmark operations: saving one bookmark file and adding the
// bookmarks that fit a folder to its context menu.
#include "Util.h"

#include "Bookmarks.h"
#include "HostNames.h"
#include "MainFrameLink.h"
#include "TextHelpers.h"
#include "VantrelClipboard.h"
#include "VantrelPaths.h"
#include "WindowRouting.h"

#include "CMenu.h"
#include "ClipboardFormats.h"

#include <algorithm>

namespace
{
const char* const kLinkPrefix = "vantrel:///viewinfo1[";

// The component part of a bookmark name: up to its first "-", trimmed.
CString ComponentPrefix(const CString& name)
{
    const int dash = name.Find('-');
    CString prefix = dash < 0 ? name : name.Left(dash);
    prefix.Trim();
    return prefix;
}

// System, library and collection of a view-info text, trimmed and upper-cased.
struct Place
{
    explicit Place(const CString& viewInfo)
        : system(GetViewInfoValue(viewInfo, "sys")), library(GetViewInfoValue(viewInfo, "lib")),
          collection(GetViewInfoValue(viewInfo, "col"))
    {
        TrimUpper(system);
        TrimUpper(library);
        TrimUpper(collection);
    }
    bool operator==(const Place& other) const
    {
        return system == other.system && library == other.library && collection == other.collection;
    }
    CString system;
    CString library;
    CString collection;
};

// The caption of an entry in the menu of a folder of that component; sets wildCard when
// the name stands for any system, library or collection.
CString MenuCaption(const CString& name, const CString& prefix, bool& wildCard)
{
    CString caption = name;
    if (caption != prefix)
    {
        caption.Replace(prefix, "");
        caption = caption.Mid(2);
        caption.Trim();
    }
    const CString before = caption;
    caption.Replace("@ANY", "*ANY");
    caption.Replace("*ANY *ANY *ANY - ", "");
    caption.Replace("*ANY - ", "");
    wildCard = caption != before;
    return caption;
}
// Characters of a bookmark's name; "Bookmark_" and ".txt" keep the file name below 255.
constexpr int kBookmarkNameLimit = 200;
} // namespace

BOOL CUtil::AddBookmark(IVantrelWindow* window, const CString& viewInfo, CString name, const CString& description,
                        BOOL copyToClipboard)
{
    if (!IsValid())
        return FALSE;
    name.Replace("\t", " ");
    name.Replace("\r\n", "");
    name.Replace("\n", "");
    name.Replace("/", "-");
    name.Replace("\\", "-");
    name.Replace(":", "");
    for (const char* dashed : {"<", ">", "*", "[", "]"})
        name.Replace(dashed, "-");
    // The file name stays within the folder's name limit.
    name = name.Left(kBookmarkNameLimit);
    if (viewInfo.IsEmpty())
        return FALSE;
    CString link = viewInfo.Left(4) == "type" ? kLinkPrefix + viewInfo + "]" : viewInfo;
    const CString folder = GetBookmarksFolder();
    const CString path = CVantrelPaths::JoinPath(folder, "Bookmark_" + name + ".txt");
    link.Replace(" ", "%20");
    const HWND handle = window ? window->GetWindowHandle() : nullptr;
    if (copyToClipboard)
        CopyTextToClipboard(handle, link, CF_TEXT);
    CString text = link;
    if (!description.IsEmpty())
        text += "\r\n" + description;
    CString errorText;
    if (WriteFileText(path, text, errorText))
    {
        LoadBookmarks(TRUE);
        return TRUE;
    }
    if (CMainFrameLink* frame = GetOwningMainFrame(window))
        frame->SetError("Error adding bookmark - " + errorText, 0, 0, 0, TRUE, TRUE);
    return FALSE;
}

void CUtil::AddBookmarksMenu(CMenu* menu, const CString& viewInfo, const CString& bookmarkName, int threshold)
{
    if (bookmarkName.IsEmpty() || !menu)
        return;
    const CString prefix = ComponentPrefix(bookmarkName);
    std::vector<BookmarkEntry>* list = g_vecBookmarks.empty() ? LoadBookmarks(TRUE) : &g_vecBookmarks;
    if (!list)
        return;
    const int matching = static_cast<int>(std::count_if(list->begin(), list->end(),
                                                        [&](const BookmarkEntry& entry)
                                                        { return ComponentPrefix(entry.m_strName) == prefix; }));
    CMenu popup;
    const bool usePopup = matching > threshold;
    if (usePopup)
        popup.CreatePopupMenu();
    CMenu& target = usePopup ? popup : *menu;

    const bool collectionFolder = viewInfo.Find("CFolderCollection") >= 0;
    const Place folderPlace(viewInfo);
    UINT position = 0;
    for (size_t i = 0; i < list->size(); ++i)
    {
        const BookmarkEntry& entry = (*list)[i];
        if (ComponentPrefix(entry.m_strName) != prefix)
            continue;
        // Ids beyond the command range would reach other commands.
        const UINT id = ID_BOOKMARK_FIRST + static_cast<UINT>(i);
        if (id > ID_BOOKMARK_LAST)
            break;
        bool wildCard = false;
        const CString caption = MenuCaption(entry.m_strName, prefix, wildCard);
        if (collectionFolder)
        {
            const Place linkPlace(entry.m_strLink);
            if (linkPlace.library == "@" && linkPlace.collection == "@" && linkPlace.system != "@" &&
                linkPlace.system != folderPlace.system)
                continue;
            if (!wildCard && !(linkPlace == folderPlace))
                continue;
        }
        target.InsertMenu(position++, MF_BYPOSITION | MF_STRING, id, caption.GetString());
        RememberBookmarkMenuItem(id, entry);
    }
    if (position == 0)
    {
        if (usePopup)
            popup.DestroyMenu();
        return;
    }
    if (usePopup)
    {
        menu->InsertMenu(0, MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(&popup), "Bookmarks");
        menu->InsertMenu(1, MF_BYPOSITION | MF_SEPARATOR);
    }
    else
    {
        menu->InsertMenu(position, MF_BYPOSITION | MF_SEPARATOR);
    }
}
