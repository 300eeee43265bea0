#pragma once
// The mouse wheel of the edit controls: which way a wheel message scrolls and by how
// many lines, characters or pages.
#include "Win32Types.h"

class CWnd;

struct WheelScroll
{
    bool horizontal = false;
    bool page = false;    // one page per notch: the wheel setting of -1 lines
    bool forward = false; // down or right: a negative delta
    int steps = 0;        // lines, characters or (page) 1
};

// lines and characters are the system's wheel settings, speed the program's factor of
// the direction. The edit control takes 1 step below 6 lines' worth, else a third of
// them; the rich edit every line of every notch.
WheelScroll ComputeWheelScroll(bool richEdit, short delta, bool horizontal, int lines, int characters, int speed);
// Horizontal when the point (screen) lies on the horizontal scroll bar, or only the
// horizontal bar shows.
bool WheelScrollsHorizontally(const CWnd& window, POINT screen);
// The whole computation for the control at the point, from the system's settings.
WheelScroll WheelScrollAt(const CWnd& control, bool richEdit, short delta, POINT screen);
// The same, and its WM_HSCROLL or
// WM_VSCROLL messages to it.
void ScrollByWheel(CWnd& control, bool richEdit, short delta, POINT screen);
