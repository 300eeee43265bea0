#include "PatternBrush.h"

#include "CBitmap.h"
#include "FillPatterns.h"
#include "GdiObjects.h"

#include <array>
#include <cstdint>

int CreatePatternBrushFromIndex(CBrush* brush, CBitmap* bitmap, int pattern)
{
    if (!brush || !bitmap)
        return FALSE;
    const auto rows = fill_patterns::PatternRows(pattern < 0 ? 0 : pattern % fill_patterns::kCount);
    // One word per row, as monochrome bitmaps lay their rows out.
    std::array<std::uint8_t, 16> words{};
    for (size_t y = 0; y < rows.size(); ++y)
        words[2 * y] = rows[y];
    bitmap->DeleteObject();
    if (!bitmap->CreateBitmap(8, 8, 1, 1, words.data()))
        return FALSE;
    brush->DeleteObject();
    return brush->CreatePatternBrush(bitmap);
}
