#pragma once
// One task of a collection's task selection.
#include "CString.h"

class CTaskData
{
public:
    CString m_strTaskName;
    CString m_strTaskText;

    bool operator==(const CTaskData&) const = default;
};
