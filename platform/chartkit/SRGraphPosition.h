#pragma once
// What lies under a window point: the item hit (group, index, value, the component
// and the kind of shape: 0 a bar or face, 1 a situation band, 2 a line point) and, from
// the display under the point, the index and the axis values there.
#include "Win32Types.h"

class SRGraphComponent;

constexpr int SRG_HIT_FACE = 0;
constexpr int SRG_HIT_BAND = 1;
constexpr int SRG_HIT_LINE_POINT = 2;

struct SRGraphPosition
{
    bool hit = false;
    int group = -1;
    int index = -1;
    double value = 0;
    int kind = SRG_HIT_FACE;
    SRGraphComponent* component = nullptr;
    // From the display under the point, without a hit as well.
    bool hasAxisValues = false;
    double xValue = 0;
    double yValue = 0;
    int GetKind() const { return kind; }
};
