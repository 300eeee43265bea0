#pragma once
// A COLORREF as the Qt colour the widgets paint with.
#include "Win32Types.h"

#include <QtGui/QColor>

inline QColor QColorFromColorRef(COLORREF color)
{
    return QColor(GetRValue(color), GetGValue(color), GetBValue(color));
}
