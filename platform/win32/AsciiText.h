#pragma once
// Upper-casing of host names, keywords and profile names: ASCII letters only, whatever
// the process's locale.
#include <string>

inline std::string AsciiUpper(std::string text)
{
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}
