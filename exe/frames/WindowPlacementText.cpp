#include "WindowPlacementText.h"

#include <QtCore/QStringList>

#include <limits>

CString FormatWindowPlacement(const WINDOWPLACEMENT& placement)
{
    CString text;
    text.Format("%u,%u,%d,%d,%d,%d,%d,%d,%d,%d", placement.flags, placement.showCmd,
                static_cast<int>(placement.ptMinPosition.x), static_cast<int>(placement.ptMinPosition.y),
                static_cast<int>(placement.ptMaxPosition.x), static_cast<int>(placement.ptMaxPosition.y),
                static_cast<int>(placement.rcNormalPosition.left), static_cast<int>(placement.rcNormalPosition.top),
                static_cast<int>(placement.rcNormalPosition.right),
                static_cast<int>(placement.rcNormalPosition.bottom));
    return text;
}

BOOL ParseWindowPlacement(const CString& text, WINDOWPLACEMENT& placement)
{
    const QStringList fields = text.Q().split(',');
    if (fields.size() != 10)
        return FALSE;
    long long values[10] = {};
    for (int i = 0; i < 10; ++i)
    {
        bool ok = false;
        values[i] = fields[i].trimmed().toLongLong(&ok);
        const long long low = i < 2 ? 0 : std::numeric_limits<int>::min();
        const long long high = i < 2 ? std::numeric_limits<unsigned int>::max() : std::numeric_limits<int>::max();
        if (!ok || values[i] < low || values[i] > high)
            return FALSE;
    }
    placement.flags = static_cast<UINT>(values[0]);
    placement.showCmd = static_cast<UINT>(values[1]);
    placement.ptMinPosition = POINT{static_cast<LONG>(values[2]), static_cast<LONG>(values[3])};
    placement.ptMaxPosition = POINT{static_cast<LONG>(values[4]), static_cast<LONG>(values[5])};
    placement.rcNormalPosition = RECT{static_cast<LONG>(values[6]), static_cast<LONG>(values[7]),
                                      static_cast<LONG>(values[8]), static_cast<LONG>(values[9])};
    placement.length = sizeof(WINDOWPLACEMENT);
    return TRUE;
}
