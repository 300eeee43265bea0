#include "PexTimeRange.h"

#include "CDateTimeCtrl.h"
#include "CWnd.h"
#include "HostTimestamps.h"
#include "VantrelPreferences.h"

CPexTimeRange::CPexTimeRange(const CString& start, const CString& end)
    : m_strStartTime(start.IsEmpty() ? CString(kFirstStart) : start),
      m_strEndTime(end.IsEmpty() ? CString(kLastEnd) : end), m_strNewStartTime(m_strStartTime),
      m_strNewEndTime(m_strEndTime)
{
    m_timeStart = ParseTimestampText(m_strStartTime);
    m_timeEnd = ParseTimestampText(m_strEndTime);
}

void CPexTimeRange::InitPickers(CWnd& dialog)
{
    m_timeStart = ParseTimestampText(m_strStartTime);
    m_timeEnd = ParseTimestampText(m_strEndTime);
    for (const int id : {kStartPicker, kEndPicker})
        if (auto* picker = dynamic_cast<CDateTimeCtrl*>(dialog.GetDlgItem(id)))
            picker->SetFormat(kPickerFormat);
}

void CPexTimeRange::Take()
{
    const CString start = FormatHostTimestamp(m_timeStart, true, true);
    CString end = FormatHostTimestamp(m_timeEnd, true, true);
    const bool changed = start.Left(19) != m_strStartTime.Left(19) || end.Left(19) != m_strEndTime.Left(19);
    if (!changed)
    {
        m_strNewStartTime = m_strStartTime;
        m_strNewEndTime = m_strEndTime;
        return;
    }
    end.Replace(".000000", ".999999");
    m_strNewStartTime = start;
    m_strNewEndTime = end;
}

bool CPexTimeRange::AcceptsAtOnce()
{
    return CVantrelPreferences::GetString(kAskPreference, "1") == "0";
}
