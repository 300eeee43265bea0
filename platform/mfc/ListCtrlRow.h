#pragma once
// One row a list control keeps itself: its cell texts, item data, image, state image
// and indent.
#include "CString.h"

#include <vector>

struct ListCtrlRow
{
    std::vector<CString> texts;
    DWORD_PTR data = 0;
    int image = -1;
    // The state image index (LVIS_STATEIMAGEMASK >> 12): 1 unticked, 2 ticked.
    UINT stateImage = 0;
    // Indent in widths of the small images (LVIF_INDENT).
    int indent = 0;
};
