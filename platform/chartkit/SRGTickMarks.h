#pragma once
// Tick marks along an axis at the positions of a tick list: major ticks of a size, and
// minor ticks between them (count per major interval, 0 for none).
#include "SRGraphComponent.h"

#include <vector>

class SRGTickMarks : public SRGraphComponent
{
public:
    // The kit's seven settings: orientation (0 horizontal axis), side (1 outward), major
    // ticks on, minor ticks on, minor count, major size, and no limits.
    void SetSettings(int orientation, int side, int major, int minor, int minorCount, int size,
                     const double* limits = nullptr, const double* limits2 = nullptr);
    void SetTickList(const std::vector<int>* ticks) { m_pTicks = ticks; }
    void SetAxis(CPoint start, CPoint end)
    {
        m_ptStart = start;
        m_ptEnd = end;
    }
    void SetMajorSize(int size) { m_nSize = size; }
    int GetMajorSize() const { return m_nSize; }
    void SetColor(COLORREF color) { m_crTicks = color; }
    void DrawForeground() override;

private:
    const std::vector<int>* m_pTicks = nullptr;
    CPoint m_ptStart;
    CPoint m_ptEnd;
    int m_nOrientation = 0;
    int m_nSide = 1;
    BOOL m_bMajor = TRUE;
    BOOL m_bMinor = FALSE;
    int m_nMinorCount = 0;
    int m_nSize = 4;
    COLORREF m_crTicks = 0;
};
