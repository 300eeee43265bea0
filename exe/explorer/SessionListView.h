#pragma once
// The session history's list: the sessions of the root or the entries of a session, with
// the commands on the selected entries (the screenshot viewer, the shell, copies) and the
// preview of the clicked entry in the history window's sheet.
#include "VantrelListView.h"

#include "ThumbnailImageRecords.h"

#include <vector>

class CFolderSessionImage;

class CSessionListView : public CVantrelListView
{
    DECLARE_DYNCREATE(CSessionListView)
public:
    // The selected entries (up to 20) in the screenshot viewer; other rows as the base.
    void DisplaySelectedProperties() override;
    void ShowScreenshots();

    void OnOpenInDV();
    void OnCopyPath();
    void OnCopySession();
    void OnOpenImages();

protected:
    DECLARE_MESSAGE_MAP()
    void OnLButtonDown(UINT flags, CPoint point);
    void OnLButtonDblClk(UINT flags, CPoint point);
    void OnUpdateValid(CCmdUI* command);
    void OnUpdateOneSelected(CCmdUI* command);

private:
    // The entries of the selected rows in row order, at most the limit; none when the
    // first selected row is no entry.
    std::vector<CFolderSessionImage*> SelectedEntries(int limit);
    std::vector<SessionImageRecord> SelectedRecords(int limit);
    void CopyScreenshots(const std::vector<CFolderSessionImage*>& entries);
    void CopySessions(const std::vector<int>& rows);
    // The first selected entry in the history window's preview sheet.
    void ShowEntryInPreview();
};
