#pragma once
// What the trees of the local components (bookmarks manager, session history) share:
// pointing the component at another folder, and the messages of their copies.
#include "CString.h"

class CVantrelTreeView;

// The folder becomes the preference (written to the registry), the root's location and the
// caption of the tree's frame, then the tree is refreshed.
void MoveTreeToLocation(CVantrelTreeView& tree, const char* preference, CString* rootLocation, const CString& folder);
// "Copied " + what + " to " + target as information, else "Unable to copy ..." as an error.
void ShowTreeCopyOutcome(CVantrelTreeView& tree, BOOL copied, const CString& what, const CString& target);

struct CopyCountMessage
{
    CString text;
    // 1 information (all copied), 0 error.
    int kind;
};
// "Copied n <noun> to target" when all were copied, "Copied s/t ..." when some, else
// "Unable to copy f ...".
CopyCountMessage DescribeCopies(int copied, int total, const CString& noun, const CString& target);
