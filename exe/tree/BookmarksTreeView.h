#pragma once
// The bookmarks manager's tree: the navigation tree over the bookmark folders, rooted at
// "Bookmarks Manager", with the commands that choose the bookmark folder, copy the
// bookmarks elsewhere and put the folder's path on the clipboard.
#include "VantrelTreeView.h"

class CFolderBookmarks;

class CBookmarksTreeView : public CVantrelTreeView
{
    DECLARE_DYNCREATE(CBookmarksTreeView)
public:
    static constexpr const char* kRootText = "Bookmarks Manager";

    void OnInitialUpdate() override;
    CFolderBookmarks* GetBookmarksRoot() const;

    // Asks for the bookmark folder; it becomes the preference, the root's and the caption's.
    void OnSetLocation();
    void OnResetLocation();
    // The root's every bookmark, or the selected bookmark, to a folder the user names.
    void OnCopy();
    void OnCopyLocation();

protected:
    DECLARE_MESSAGE_MAP()

private:
    void UseLocation(const CString& folder);
};
