#pragma once
// A field's tooltip, shown on the field and on its label alike.
#include "VantrelResizer.h"

#include <span>

struct FieldTip
{
    UINT field;
    UINT label;
    const char* text;
};

inline void AddFieldTips(CVantrelResizer& resizer, std::span<const FieldTip> tips)
{
    for (const FieldTip& tip : tips)
        for (const UINT id : {tip.field, tip.label})
            resizer.AddToolTip(static_cast<int>(id), tip.text, 0);
}
