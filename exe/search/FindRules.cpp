#include "FindRules.h"

namespace FindRules
{
bool Matches(const CString& value, const CString& findText, const Options& options)
{
    CString searched = value;
    CString wanted = findText;
    if (!options.bMatchCase)
    {
        searched.MakeLower();
        wanted.MakeLower();
    }
    if (options.bMatchCell)
        return searched == wanted;
    if (options.bStartsWith)
        return searched.Find(wanted) == 0;
    return searched.Find(wanted) >= 0;
}

int StepHit(int current, int count, bool forward)
{
    if (count <= 0)
        return -1;
    if (current < 0 || current >= count)
        return forward ? 0 : count - 1;
    return forward ? (current + 1) % count : (current + count - 1) % count;
}

CString HitStatus(int current, int count)
{
    if (count <= 0)
        return "No hits";
    return CString::Formatted("%d/%d", current + 1, count);
}
} // namespace FindRules
