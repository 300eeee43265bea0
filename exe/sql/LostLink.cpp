#include "LostLink.h"

#include <algorithm>
#include <array>

bool IsLostLink(const CString& state, SQLINTEGER native)
{
    static constexpr std::array<SQLINTEGER, 6> kLostNatives = {8002, 8011, 8405, 8413, 10038, 10053};
    return state == "08S01" || state == "08003" ||
           std::find(kLostNatives.begin(), kLostNatives.end(), native) != kLostNatives.end();
}
