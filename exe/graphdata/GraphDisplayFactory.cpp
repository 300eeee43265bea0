#include "GraphDisplayFactory.h"

#include "HostTimestamps.h"

#include <atomic>

namespace
{
std::atomic<IGraphDisplayFactory*> g_displayFactory{nullptr};
}

void SetGraphDisplayFactory(IGraphDisplayFactory* factory)
{
    g_displayFactory.store(factory);
}

IGraphDisplayFactory* GetGraphDisplayFactory()
{
    return g_displayFactory.load();
}

bool HostTimestampToDate(const CString& text, double& date)
{
    SYSTEMTIME parts{};
    int nanoseconds = 0;
    if (text.GetLength() != 26 || !ParseTimestampParts(text, parts, nanoseconds))
        return false;
    SRGDateFields fields;
    fields.year = parts.wYear;
    fields.month = parts.wMonth;
    fields.day = parts.wDay;
    fields.hour = parts.wHour;
    fields.minute = parts.wMinute;
    fields.second = parts.wSecond;
    fields.fraction = parts.wMilliseconds / 1000.0 + nanoseconds / 1e9;
    date = SRGDateScale::DateFromFields(fields);
    return true;
}

void CGraphDateScaleBase::SetDateRange(const CString& first, const CString& last)
{
    double date = 0;
    if (HostTimestampToDate(first, date))
        SetMinDate(date);
    if (HostTimestampToDate(last, date))
        SetMaxDate(date);
}
