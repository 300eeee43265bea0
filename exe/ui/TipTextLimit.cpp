#include "TipTextLimit.h"

namespace
{
constexpr int kTipDefaultLimit = 1000;
constexpr int kTipMaxLimit = 5000;
constexpr int kTipCutMargin = 10;
} // namespace

CString LimitTipText(const CString& text, int& maxChars)
{
    if (maxChars == 0)
        maxChars = kTipDefaultLimit;
    else if (maxChars > kTipMaxLimit)
        maxChars = kTipMaxLimit;
    if (maxChars > kTipCutMargin && text.GetLength() > maxChars)
        return text.Left(maxChars - kTipCutMargin) + "<truncated";
    return text;
}
