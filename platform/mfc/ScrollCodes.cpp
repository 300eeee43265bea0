#include "ScrollCodes.h"

#include "WindowScrollBars.h"

#include <QtWidgets/QScrollBar>

#include <algorithm>

std::optional<int> ScrollCodeStep(UINT code, int line, int page)
{
    switch (code)
    {
    case SB_LINEUP:
        return -line;
    case SB_LINEDOWN:
        return line;
    case SB_PAGEUP:
        return -page;
    case SB_PAGEDOWN:
        return page;
    default:
        return std::nullopt;
    }
}

std::optional<int> ScrollCodeTarget(UINT code, const ScrollBarRange& range, int line, int page,
                                    std::optional<int> track)
{
    long long target = 0;
    if (const std::optional<int> step = ScrollCodeStep(code, line, page))
        target = static_cast<long long>(range.value) + *step;
    else if (code == SB_TOP)
        target = range.minimum;
    else if (code == SB_BOTTOM)
        target = range.maximum;
    else if ((code == SB_THUMBPOSITION || code == SB_THUMBTRACK) && track)
        target = *track;
    else
        return std::nullopt;
    target = std::min<long long>(target, range.maximum);
    target = std::max<long long>(target, range.minimum);
    return static_cast<int>(target);
}

bool ApplyScrollCode(QScrollBar* bar, UINT code, int line, int page, std::optional<int> track)
{
    if (!bar)
        return false;
    const std::optional<int> target =
        ScrollCodeTarget(code, {bar->value(), bar->minimum(), bar->maximum()}, line, page, track);
    if (!target)
        return false;
    bar->setValue(*target);
    return true;
}
