#pragma once
// What the pages of a system collection's properties sheet ask of their sheet: the
// collection information record the sheet keeps.
class CZYVColInfo;

class IZYVColInfoSheet
{
public:
    virtual ~IZYVColInfoSheet() = default;
    // The sheet's record; null while it has none.
    virtual CZYVColInfo* GetColInfo() = 0;
};
