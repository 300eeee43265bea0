#include "LocalFolderLocation.h"

#include "BookmarkRules.h"
#include "VantrelPreferences.h"
#include "VantrelTreeView.h"

void MoveTreeToLocation(CVantrelTreeView& tree, const char* preference, CString* rootLocation, const CString& folder)
{
    CVantrelPreferences::SetString(preference, folder, TRUE);
    if (rootLocation)
        *rootLocation = folder;
    if (CWnd* frame = tree.GetParentFrame())
    {
        CString caption;
        frame->GetWindowText(caption);
        frame->SetWindowText(BookmarkRules::CaptionWithLocation(caption, folder));
    }
    tree.OnRefreshCommand();
}

void ShowTreeCopyOutcome(CVantrelTreeView& tree, BOOL copied, const CString& what, const CString& target)
{
    if (copied)
        tree.ShowMessage("Copied " + what + " to " + target, 1);
    else
        tree.ShowMessage("Unable to copy " + what + " to " + target, 0);
}

CopyCountMessage DescribeCopies(int copied, int total, const CString& noun, const CString& target)
{
    if (copied == total)
        return {CString::Formatted("Copied %d ", copied) + noun + " to " + target, 1};
    if (copied > 0)
        return {CString::Formatted("Copied %d/%d ", copied, total) + noun + " to " + target, 0};
    return {CString::Formatted("Unable to copy %d ", total - copied) + noun + " to " + target, 0};
}
