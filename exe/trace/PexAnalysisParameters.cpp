#include "PexAnalysisParameters.h"

#include "PexGenerateCallStacksDlg.h"
#include "PexGenerateHotDataReportsDlg.h"
#include "PexGeneratePDIOReportsDlg.h"
#include "PexGenerateStatsDlg.h"
#include "PexGenerateTCPIPReportsDlg.h"
#include "PexGenerateTPROFReportsDlg.h"
#include "PexTimeFilteringDlg.h"

namespace
{
constexpr const char* kCollection = "'<<LIBRARYXYZ>>', '<<COLLECTION>>', ";
}

namespace PexAnalysisParameters
{
CString CallStacks(const CString& options, const CString& start, const CString& end)
{
    return CString(kCollection) + "'" + options + "', '" + start + "', '" + end + "', '1'";
}

CString HotData(const CString& value)
{
    return CString(kCollection) + value;
}

CString DiskIO(const CString& start, const CString& end, const CString& mapping, int rangeSize)
{
    return CString(kCollection) + "'" + start + "', '" + end + "', '" + mapping + "', '" +
           CString::Formatted("%d", rangeSize) + "'";
}

CString TCPIP(const CString& start, const CString& end, const CString& options)
{
    return CString(kCollection) + "'" + start + "', '" + end + "', '" + options + "', '', '', '', ''";
}

CString Profile(const CString& value, const CString& start, const CString& end)
{
    return CString(kCollection) + "'" + value + "', '" + start + "', '" + end + "'";
}

CString CallStacks(const CPexGenerateCallStacksDlg& d)
{
    return CallStacks(d.GetOptionsText(), d.m_strNewStartTime, d.m_strNewEndTime);
}

CString HotData(const CPexGenerateHotDataReportsDlg& d)
{
    return HotData(d.m_strValue);
}

CString DiskIO(const CPexGeneratePDIOReportsDlg& d)
{
    return DiskIO(d.m_strNewStartTime, d.m_strNewEndTime, d.m_strMapping, d.m_iTimeRangeSize + 1);
}

CString Statistics(const CPexGenerateStatsDlg& d)
{
    return CString(kCollection) + d.m_strCallLevels;
}

CString TCPIP(const CPexGenerateTCPIPReportsDlg& d)
{
    return TCPIP(d.m_strNewStartTime, d.m_strNewEndTime, d.GetOptionsText());
}

CString Profile(const CPexGenerateTPROFReportsDlg& d)
{
    return Profile(d.m_strValue, d.m_strNewStartTime, d.m_strNewEndTime);
}

CString TimeFilter(const CPexTimeFilteringDlg& d)
{
    return CString(kCollection) + "'" + d.m_strNewStartTime + "', '" + d.m_strNewEndTime + "'" +
           CString::Formatted(", '%d'", d.m_iTimeRangeSize + 1);
}

CString TimeRange(const CString& start, const CString& end)
{
    return CString(kCollection) + "'" + start + "', '" + end + "', '1'";
}
} // namespace PexAnalysisParameters
