#pragma once
// The heading row of a tree-table list, subclassed onto the list's own header: a right
// click on a heading is handed to the owner with the heading's column.
#include "CHeaderCtrl.h"

#include <functional>

class CTreeTableHeaderCtrl : public CHeaderCtrl
{
public:
    // The column under the click (-1: none) and the click's screen point.
    using RightClick = std::function<void(int column, CPoint screen)>;
    void SetRightClick(RightClick handler) { m_rightClick = std::move(handler); }
    // The heading under the point of the header's client area; -1 when none.
    int ColumnAt(CPoint point) const;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    RightClick m_rightClick;
    CPoint m_ptRightClick;
};
