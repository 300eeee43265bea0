#pragma once
// Two name-ordered maps walked together, as the comparison views of a job's variables and
// properties show them: each name is "Removed" (only in the base), "Added" (only in the
// other), "Match" or "Changed"; a row is {state, name, other value, base value}.
#include "CString.h"

#include <array>
#include <vector>

template <class Map, class ValueOf>
std::vector<std::array<CString, 4>> CompareNamedValues(const Map& base, const Map& other, ValueOf valueOf)
{
    std::vector<std::array<CString, 4>> rows;
    auto b = base.begin();
    auto o = other.begin();
    while (b != base.end() || o != other.end())
    {
        if (o == other.end() || (b != base.end() && b->first < o->first))
        {
            rows.push_back({"Removed", b->first, CString(), valueOf(b->second)});
            ++b;
        }
        else if (b == base.end() || o->first < b->first)
        {
            rows.push_back({"Added", o->first, valueOf(o->second), CString()});
            ++o;
        }
        else
        {
            const CString baseValue = valueOf(b->second);
            const CString otherValue = valueOf(o->second);
            rows.push_back({baseValue == otherValue ? "Match" : "Changed", o->first, otherValue, baseValue});
            ++b;
            ++o;
        }
    }
    return rows;
}
