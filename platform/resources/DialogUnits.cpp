#include "DialogUnits.h"

#include "PlatformLog.h"
#include "Screen.h"

#include <QtGui/QFontInfo>
#include <QtGui/QFontMetrics>

#include <mutex>
#include <set>

namespace
{
// The Windows dialog faces have no files here; DejaVu Sans stands in for them.
QString DialogFace(const QString& face)
{
    if (face.compare(QLatin1String("MS Shell Dlg"), Qt::CaseInsensitive) == 0 ||
        face.compare(QLatin1String("MS Shell Dlg 2"), Qt::CaseInsensitive) == 0 ||
        face.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("DejaVu Sans");
    return face;
}

// Logs each face once that resolved to another family.
void LogSubstitute(const QString& face, const QString& resolved)
{
    static std::mutex mutex;
    static std::set<QString> logged;
    std::lock_guard<std::mutex> lock(mutex);
    if (!logged.insert(face).second)
        return;
    platform::Log(
        platform::LogLevel::Warn,
        ("dialog font \"" + face + "\" resolves to \"" + resolved + "\"; base units 6 x 13 at 96 DPI").toStdString(),
        __FILE__, __LINE__, "resources::BaseUnitsOfFont");
}
} // namespace

namespace resources
{
QFont DialogFont(int points, const QString& face)
{
    QFont font(DialogFace(face));
    font.setPixelSize(std::max(1, MulDiv(points, platform::Screen().LogicalDpiY(), 72)));
    return font;
}

DialogBaseUnits BaseUnitsOfFont(const QFont& font)
{
    const QString resolved = QFontInfo(font).family();
    if (resolved.compare(font.family(), Qt::CaseInsensitive) != 0)
    {
        // Another face's metrics would move every control: the units of the Windows
        // dialog font stand in, scaled for the screen.
        LogSubstitute(font.family(), resolved);
        const int dpiX = platform::Screen().LogicalDpiX();
        const int dpiY = platform::Screen().LogicalDpiY();
        return DialogBaseUnits{MulDiv(6, dpiX, 96), MulDiv(13, dpiY, 96)};
    }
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
