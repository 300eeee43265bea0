#pragma once
// A list header that keeps state per column (widths, presets, headings, the sort mark);
// whoever rebuilds the list's columns asks it to drop that state first.
class IListColumnState
{
public:
    virtual void ResetColumnState() = 0;

protected:
    ~IListColumnState() = default;
};
