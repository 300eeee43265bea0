#include "RecordPosition.h"

#include <climits>

BOOL ParseRecordPosition(const CString& text, int& row)
{
    const QString trimmed = text.Q().trimmed();
    bool number = false;
    const qlonglong value = trimmed.toLongLong(&number);
    if (!number || trimmed.startsWith(QLatin1Char('+')) || value < 1 || value > INT_MAX)
        return FALSE;
    row = static_cast<int>(value - 1);
    return TRUE;
}
