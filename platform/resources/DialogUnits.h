#pragma once
// Dialog templates are laid out in dialog units, as on Windows: a horizontal unit is a
// quarter of the dialog font's average character width (the width of "A".."Z" and
// "a".."z" over 52, rounded), a vertical unit an eighth of the font's height; pixels
// are MulDiv(x, baseX, 4) and MulDiv(y, baseY, 8). The font is sized for the screen's
// logical DPI (96 offscreen): pixel size = MulDiv(points, dpi, 72).
#include "Win32Types.h"

#include <QtGui/QFont>

namespace resources
{
struct DialogBaseUnits
{
    int x = 0;
    int y = 0;
};

QFont DialogFont(int points, const QString& face);
DialogBaseUnits BaseUnitsOfFont(const QFont& font);
RECT DialogUnitsToPixels(const RECT& units, const DialogBaseUnits& base);
} // namespace resources
