#include "LocalFolderLocation.h"

#include "AppLog.h"
#include "BookmarkRules.h"
#include "VantrelInputDlg.h"
#include "VantrelPaths.h"
#include "VantrelPreferences.h"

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

CString AskTreeLocation(CVantrelTreeView& tree, const char* logSource, const CString& prompt, const CString& current,
                        int iconId)
{
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, logSource);
    CVantrelInputDlg dialog("Set Location", prompt, "Location", current, &tree, iconId, TRUE, FALSE, 0);
    if (dialog.DoModal() != IDOK)
        return CString();
    const CString value = BookmarkRules::TrimLocation(dialog.m_strValue);
    if (value.IsEmpty())
    {
        tree.ShowMessage("The location cannot be set to blank", 0);
        return CString();
    }
    return CVantrelPaths::MapWindowsPath(value);
}

CopyCountMessage DescribeCopies(int copied, int total, const CString& noun, const CString& target)
{
    if (copied == total)
        return {CString::Formatted("Copied %d ", copied) + noun + " to " + target, 1};
    if (copied > 0)
        return {CString::Formatted("Copied %d/%d ", copied, total) + noun + " to " + target, 0};
    return {CString::Formatted("Unable to copy %d ", total - copied) + noun + " to " + target, 0};
}
