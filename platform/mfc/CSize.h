#pragma once
#include "Win32Types.h"

class CSize : public SIZE
{
public:
    CSize() = default;
    CSize(int width, int height)
    {
        cx = width;
        cy = height;
    }
    CSize(SIZE s) : SIZE(s) {}
    friend bool operator==(const CSize& a, const CSize& b) { return a.cx == b.cx && a.cy == b.cy; }
    friend bool operator!=(const CSize& a, const CSize& b) { return !(a == b); }
};
