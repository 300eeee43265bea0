#pragma once
// What a WM_HSCROLL or WM_VSCROLL request code asks of a scroll bar: a line or a page
// either way, the ends, or the thumb's track position. The windows that scroll
// themselves read the step or the new position here and move their own way.
#include "ControlMessages.h"
#include "Win32Types.h"

#include <optional>

class QScrollBar;

// A line or a page back (negative) or forward; nullopt for the other codes.
std::optional<int> ScrollCodeStep(UINT code, int line, int page);

struct ScrollBarRange
{
    int value = 0;
    int minimum = 0;
    int maximum = 0;
};

// The bar's new value for the code, kept within the range (its minimum wins over a
// maximum below it): a step, the ends (SB_TOP, SB_BOTTOM), or with a track position the
// thumb codes. nullopt for a code that moves nothing.
std::optional<int> ScrollCodeTarget(UINT code, const ScrollBarRange& range, int line, int page,
                                    std::optional<int> track = std::nullopt);

// The same on a Qt scroll bar over its own range; false when the code moves nothing.
bool ApplyScrollCode(QScrollBar* bar, UINT code, int line, int page, std::optional<int> track = std::nullopt);
