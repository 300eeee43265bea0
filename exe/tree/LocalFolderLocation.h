#pragma once
// What the trees of the local components (bookmarks manager, session history) share:
// pointing the component at another folder, and the messages of their copies.
#include "CString.h"
#include "VantrelTreeView.h"

// The folder becomes the preference (written to the registry), the root's location and the
// caption of the tree's frame, then the tree is refreshed.
void MoveTreeToLocation(CVantrelTreeView& tree, const char* preference, CString* rootLocation, const CString& folder);
// "Copied " + what + " to " + target as information, else "Unable to copy ..." as an error.
void ShowTreeCopyOutcome(CVantrelTreeView& tree, BOOL copied, const CString& what, const CString& target);
// The "Set Location" question over the current folder: the answer trimmed and mapped to a
// local path; empty when cancelled, or blank (the user is told).
CString AskTreeLocation(CVantrelTreeView& tree, const char* logSource, const CString& prompt, const CString& current,
                        int iconId);
// The selected folder copied to a folder the user names: the root copies its whole location,
// an item of the Item type itself.
template <class Root, class Item> void CopySelectedTreeFolder(CVantrelTreeView& tree, const CString& itemWhat)
{
    CFolder* folder = tree.GetSelectedFolder();
    CString target;
    if (auto* root = dynamic_cast<Root*>(folder))
        ShowTreeCopyOutcome(tree, root->Copy(target), "location", target);
    else if (auto* item = dynamic_cast<Item*>(folder))
        ShowTreeCopyOutcome(tree, item->Copy(target), itemWhat, target);
}

struct CopyCountMessage
{
    CString text;
    // 1 information (all copied), 0 error.
    int kind;
};
// "Copied n <noun> to target" when all were copied, "Copied s/t ..." when some, else
// "Unable to copy f ...".
CopyCountMessage DescribeCopies(int copied, int total, const CString& noun, const CString& target);
