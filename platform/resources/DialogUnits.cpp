#include "DialogUnits.h"

#include "Screen.h"

#include <QtGui/QFontMetrics>

namespace resources
{
QFont DialogFont(int points, const QString& face)
{
    QFont font(face);
    font.setPixelSize(std::max(1, MulDiv(points, platform::Screen().LogicalDpiY(), 72)));
    return font;
}

DialogBaseUnits BaseUnitsOfFont(const QFont& font)
{
    const QFontMetrics metrics(font);
    const int width = metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return DialogBaseUnits{(width / 26 + 1) / 2, metrics.height()};
}

RECT DialogUnitsToPixels(const RECT& units, const DialogBaseUnits& base)
{
    return RECT{MulDiv(units.left, base.x, 4), MulDiv(units.top, base.y, 8), MulDiv(units.right, base.x, 4),
                MulDiv(units.bottom, base.y, 8)};
}
} // namespace resources
