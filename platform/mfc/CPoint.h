#pragma once
#include "Win32Types.h"

class CPoint : public POINT
{
public:
    CPoint() = default;
    CPoint(int px, int py)
    {
        x = px;
        y = py;
    }
    CPoint(POINT p) : POINT(p) {}
    // The coordinates packed in a message's lParam (signed 16-bit halves).
    explicit CPoint(LPARAM packed)
    {
        x = static_cast<SHORT>(LOWORD(static_cast<DWORD_PTR>(packed)));
        y = static_cast<SHORT>(HIWORD(static_cast<DWORD_PTR>(packed)));
    }
    void Offset(int dx, int dy)
    {
        x += dx;
        y += dy;
    }
    friend bool operator==(const CPoint& a, const CPoint& b) { return a.x == b.x && a.y == b.y; }
    friend bool operator!=(const CPoint& a, const CPoint& b) { return !(a == b); }
};
