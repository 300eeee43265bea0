#pragma once
// The filter pane's settings every system-collection test starts from: old libraries
// shown, no description, owner, partition or collection filter.
#include "VantrelPreferences.h"

inline void ResetSysCollFilters(const CString& system)
{
    CVantrelPreferences::SetInt("CVantrelLibFilterPane_m_iOldData", 1, TRUE);
    for (const char* name :
         {"CVantrelLibFilterPane_m_strDesc", "CVantrelLibFilterPane_m_strOwner", "CVantrelLibFilterPane_m_strLPAR"})
        CVantrelPreferences::SetString(name, "*ALL", TRUE);
    CVantrelPreferences::SetString("CVantrelLibFilterPane_m_strColn_CS_" + system, "*ALL", TRUE);
}
