#pragma once
// The children a folder's build filled in, as Populate has it do, read without a window.
#include "Folder.h"

#include <vector>

inline CFolder* Child(CFolder& folder, int index)
{
    return (*folder.m_pChildren)[index];
}

// Column values of the children from the given one on.
inline std::vector<CString> Column(CFolder& folder, int column, int from = 0)
{
    std::vector<CString> values;
    for (int i = from; i < folder.GetChildCount(); ++i)
        values.push_back(Child(folder, i)->GetValue(column));
    return values;
}
