#pragma once
// What the owner of an owner-data list (a data manager with its row cache) asks of the
// list: the row count, a redraw of the rows shown from fresh data, and the marking of
// a find result.
class IOwnedList
{
public:
    virtual ~IOwnedList() = default;
    // The owner now has this many rows; the list keeps its scroll position.
    virtual void SetItemCount(int count) = 0;
    // Shows the visible rows again from the owner's data.
    virtual void Refresh() = 0;
    // Scrolls the row into view, selects it and marks the cell (column -1: the row).
    virtual void ShowFindResult(int row, int column) = 0;
    virtual void ClearFind() = 0;
};
