#include "TraceHelpers.h"

#include "HostTimestamps.h"

#include <QtCore/QDateTime>

CString GetTraceDataVRM(const CString& release)
{
    CString digits;
    if (release.GetLength() == 6 && release[0] == 'V' && release[2] == 'R' && release[4] == 'M')
        digits = release.Mid(1, 1) + release.Mid(3, 1) + release.Mid(5, 1);
    else if (release.GetLength() == 3)
        digits = release;
    for (int i = 0; i < digits.GetLength(); ++i)
        if (digits[i] < '0' || digits[i] > '9')
            return CString();
    return digits;
}

bool GetProcessorPlusSuffix(const CString& typeAndModel)
{
    static const char* const kPlusModels[] = {"9080-MHE", "9080-MME", "9119-MHE", "9119-MME", "9040-MR9",
                                              "9008-22L", "9009-22A", "9009-41A", "9009-42A", "9223-22H",
                                              "9223-42H", "9105-22A", "9105-41B", "9105-42A"};
    CString key = typeAndModel;
    key.Trim();
    key.MakeUpper();
    for (const char* model : kPlusModels)
        if (key == model)
            return true;
    return false;
}

CString GetDayOfWeekText(const CString& timestamp)
{
    const std::time_t time = ParseTimestampText(timestamp);
    if (time == 0)
        return CString();
    return QDateTime::fromSecsSinceEpoch(static_cast<qint64>(time)).toString(QStringLiteral("dddd"));
}
