#pragma once
// Copied and exported numbers carry no thousands separators: the process-wide flag is
// off for the scope and restored afterwards.
#include "PreferenceDefaults.h"
#include "VantrelPreferences.h"

class CThousandsOff
{
public:
    CThousandsOff() : m_iSaved(CVantrelPreferences::GetInt("Thousands", PreferenceDefaults::kThousands))
    {
        CVantrelPreferences::SetInt("Thousands", 0, FALSE);
    }
    ~CThousandsOff() { CVantrelPreferences::SetInt("Thousands", m_iSaved, FALSE); }
    CThousandsOff(const CThousandsOff&) = delete;
    CThousandsOff& operator=(const CThousandsOff&) = delete;

private:
    int m_iSaved;
};
