#pragma once
// The list logic as the data manager sees it (IOwnerDataList), once for the list control
// and the list view: selection, visible columns, copy options, find results and what a
// copy reads of the list window.
#include "OwnerDataList.h"
#include "VirtualList.h"

#include <utility>
#include <vector>

class CVirtualOwnerList : public CVirtualList, public IOwnerDataList
{
public:
    void SelectAll() override;
    void SelectCachedRows() override;
    int GetNextSelected(int after) const override;
    int GetSelectedCount() const override;
    int GetFirstVisibleColumn() const override;
    int GetLastVisibleColumn() const override;
    void GetVisibleColumnRange(int& nFirst, int& nLast) const override;
    // None until a copy or an export chose a format.
    const CCopyOptions* GetCopyOptions() const override;
    std::vector<std::pair<int, int>>& GetFindResults() override { return m_vecFindResults; }
    int& GetCurrentFindResult() override { return m_nCurrentFindResult; }
    // The cell of the result is marked, selected alone and scrolled into view.
    void ShowFindResult(int index) override;
    BOOL GetCopyColumns(std::vector<CRowCopyFormat::Column>& columns, int& pixelsPerInch) const override;
    CString GetCopyCellText(int row, int column) const override;
    CString GetCopyHeading(int column) const override;

protected:
    std::vector<std::pair<int, int>> m_vecFindResults;
    int m_nCurrentFindResult = -1;
};
