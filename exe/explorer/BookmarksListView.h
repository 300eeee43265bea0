#pragma once
// The bookmarks manager's list: the explorer list of the bookmark folders with the
// commands on the selected bookmarks (generalising, ordering by their file times, copying
// files and links) and the hand-over of the selected bookmark to the library filter pane.
#include "VantrelListView.h"

#include <functional>
#include <vector>

class CFolderBookmark;

class CBookmarksListView : public CVantrelListView
{
    DECLARE_DYNCREATE(CBookmarksListView)
public:
    // The list again with the rows of the remembered window names selected once more.
    void ViewRefresh() override;

    void OnOpenInDV();
    void OnGeneraliseSystem();
    void OnGeneraliseLibraryAndCollection();
    void OnGeneraliseAll();
    void OnMoveToTop();
    // The selected bookmarks get the time of the row before (+1 s) or after the selection
    // (-1 s, or -365 days).
    void OnMoveUp();
    void OnMoveDown();
    void OnMoveDownOneYear();
    void OnCopyBookmarks();
    void OnCopyLinks();
    // The first selected bookmark in the main window's library filter pane.
    void ShowSelectedInFilterPane();

protected:
    DECLARE_MESSAGE_MAP()
    void OnLButtonDown(UINT flags, CPoint point);
    void OnKeyUp(UINT key, UINT repeat, UINT flags);
    void OnUpdateOneSelected(CCmdUI* command);
    void OnUpdateAnySelected(CCmdUI* command);

private:
    // Each selected bookmark through the operation, then the list reloaded.
    void ForEachBookmark(const std::function<void(CFolderBookmark&)>& operation);
    void MoveRelative(bool up, long long seconds, const CString& movedText);
    void ReloadAndRefresh();
};
