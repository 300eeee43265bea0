#pragma once
// The saved reports' list: the explorer list of the reports directory's folders, where a
// double click opens a report's folder and shows the selected report images as thumbnails.
#include "VantrelListView.h"

#include "ThumbnailImageRecords.h"

#include <vector>

class CReportsListView : public CVantrelListView
{
    DECLARE_DYNCREATE(CReportsListView)
public:
    // The most images one thumbnail sheet shows.
    static constexpr int kMostThumbnails = 20;

    // The selected rows' images, in list order and at most 20, in a thumbnail sheet of the
    // view's frame; nothing when the first selected row is no image.
    void ShowThumbnails();
    std::vector<ReportImageRecord> SelectedImages() const;

    void OnNewDataViewer();

protected:
    DECLARE_MESSAGE_MAP()
    void OnLButtonDblClk(UINT flags, CPoint point);
    // Commands of the base list that do not apply to saved reports.
    void OnIgnored() {}
};
