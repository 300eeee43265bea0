#include "ExplorerTips.h"

namespace
{
constexpr int kMonthsPerYear = 12;
} // namespace

CString LibraryAgeText(int months)
{
    if (months <= kMonthsPerYear)
        return "Data is at least 1 year old";
    CString text = CString::Formatted("Data is %d years", months / kMonthsPerYear);
    if (const int rest = months % kMonthsPerYear; rest > 0)
        text += CString::Formatted(", %d months", rest);
    return text + " old";
}
