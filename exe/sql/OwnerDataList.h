#pragma once
// What the data manager asks of the owner-data list that shows its rows (the list core
// of the list controls, list views and tree lists): selection, visible columns, the
// list's own copy options and the results of a find. The lists implement it beside
// their window class.
#include "CString.h"
#include "RowCopyFormat.h"

#include <utility>
#include <vector>

class CCopyOptions;

class IOwnerDataList
{
public:
    virtual ~IOwnerDataList() = default;
    // Clears the find text and the message bar, then selects every row, or only the
    // rows of the list's current cache window.
    virtual void SelectAll() = 0;
    virtual void SelectCachedRows() = 0;
    // The next selected row after the one given (-1: the first); -1 when none follows.
    virtual int GetNextSelected(int after) const = 0;
    virtual int GetSelectedCount() const = 0;
    virtual int GetFirstVisibleColumn() const = 0;
    virtual int GetLastVisibleColumn() const = 0;
    // The list's own copy options; null when it has none.
    virtual const CCopyOptions* GetCopyOptions() const = 0;
    // The matches of the finds so far as (row, column) and the index of the current one
    // (-1: none).
    virtual std::vector<std::pair<int, int>>& GetFindResults() = 0;
    virtual int& GetCurrentFindResult() = 0;
    // Makes that result current, scrolls to it and redraws the cells.
    virtual void ShowFindResult(int index) = 0;

    // What a copy reads of the list window: its columns (width, right-aligned) and the
    // display's pixels per inch, a cell's own text and a column's heading.
    virtual BOOL GetCopyColumns(std::vector<CRowCopyFormat::Column>&, int&) const { return FALSE; }
    virtual CString GetCopyCellText(int, int) const { return CString(); }
    virtual CString GetCopyHeading(int) const { return CString(); }
};
