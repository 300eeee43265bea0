#include "ArrangementRules.h"

namespace
{
CRect TileCell(int x, int y, int width, int height)
{
    return CRect(x, y, x + width, y + height);
}
} // namespace

std::vector<CRect> TileLayout(int count, bool horizontal, int width, int height)
{
    const int halfW = width / 2;
    const int halfH = height / 2;
    const int thirdW = width / 3;
    const int thirdH = height / 3;
    switch (count)
    {
    case 1:
        return {TileCell(0, 0, width, height)};
    case 2:
        if (horizontal)
            return {TileCell(0, 0, width, halfH), TileCell(0, halfH, width, halfH)};
        return {TileCell(0, 0, halfW, height), TileCell(halfW, 0, halfW, height)};
    case 3:
        if (horizontal)
            return {TileCell(0, 0, width, thirdH), TileCell(0, thirdH, width, thirdH),
                    TileCell(0, 2 * thirdH, width, thirdH)};
        return {TileCell(0, 0, thirdW, height), TileCell(thirdW, 0, thirdW, height),
                TileCell(2 * thirdW, 0, thirdW, height)};
    case 4:
        return {TileCell(0, 0, halfW, halfH), TileCell(halfW, 0, halfW, halfH), TileCell(0, halfH, halfW, halfH),
                TileCell(halfW, halfH, halfW, halfH)};
    case 5:
        return {TileCell(0, 0, halfW, halfH), TileCell(0, halfH, halfW, halfH), TileCell(halfW, 0, halfW, thirdH),
                TileCell(halfW, thirdH, halfW, thirdH), TileCell(halfW, 2 * thirdH, halfW, thirdH)};
    case 6:
        return {TileCell(0, 0, halfW, thirdH),          TileCell(0, thirdH, halfW, thirdH),
                TileCell(0, 2 * thirdH, halfW, thirdH), TileCell(halfW, 0, halfW, thirdH),
                TileCell(halfW, thirdH, halfW, thirdH), TileCell(halfW, 2 * thirdH, halfW, thirdH)};
    default:
        return {};
    }
}

std::vector<int> StatusPaneWidths(int frameWidth)
{
    return {static_cast<int>(0.6 * frameWidth), static_cast<int>(0.15 * frameWidth),
            static_cast<int>(0.15 * frameWidth), static_cast<int>(0.1 * frameWidth)};
}

CRect MaximizedFrameRect(const CRect& workArea)
{
    return CRect(workArea.left, workArea.top, workArea.right, workArea.bottom - 2);
}

int LegendSharePercent(int configured)
{
    constexpr int kDefaultShare = 20;
    return configured > 50 || configured < 0 ? kDefaultShare : configured;
}
