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

CString SelectedColumnCaption(int column, const CString& heading, CString& sqlName)
{
    CString caption = CString::Formatted("Column %d only", column + 1);
    sqlName.Empty();
    if (heading.IsEmpty())
        return caption;
    CString shown = heading;
    shown.Replace("\r\n", " ");
    shown.Replace("\n", " ");
    shown.Replace("\r", " ");
    const int open = shown.ReverseFind('(');
    const int close = shown.ReverseFind(')');
    if (open >= 0 && close > open)
        sqlName = shown.Mid(open + 1, close - open - 1);
    return caption + " (" + shown + ")";
}
} // namespace FindRules
