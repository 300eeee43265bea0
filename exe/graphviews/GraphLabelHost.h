#pragma once
// What the graph displays, scales and labels read of the view they draw in: its window,
// the graph-data list beside it and the labels a find marked.
#include "CString.h"
#include "Win32Types.h"

#include <vector>

class IGraphLabelHost
{
public:
    virtual ~IGraphLabelHost() = default;
    virtual BOOL IsWindowReady() const = 0;
    // The first and last shown rows of the graph-data list; FALSE when it is not shown.
    virtual BOOL GetShownTableRows(int& first, int& last) = 0;
    // Label numbers a find matched and which of them is the current one (-1 for none).
    virtual const std::vector<int>& GetFoundLabels() const = 0;
    virtual int GetFindPosition() const = 0;
    // The label texts drawn, in drawing order, for the find; the view empties the list
    // when a drawing starts.
    virtual int GetDrawnLabelCount() const = 0;
    virtual void AddDrawnLabelText(int number, const CString& text) = 0;
};
