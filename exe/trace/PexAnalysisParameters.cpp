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
CString CallStacks(const CPexGenerateCallStacksDlg& d)
{
    return CString(kCollection) + "'" + d.GetOptionsText() + "', '" + d.m_strNewStartTime + "', '" + d.m_strNewEndTime +
           "', '1'";
}

CString HotData(const CPexGenerateHotDataReportsDlg& d)
{
    return CString(kCollection) + d.m_strValue;
}

CString DiskIO(const CPexGeneratePDIOReportsDlg& d)
{
    return CString(kCollection) + "'" + d.m_strNewStartTime + "', '" + d.m_strNewEndTime + "', '" + d.m_strMapping +
           "', '" + CString::Formatted("%d", d.m_iTimeRangeSize + 1) + "'";
}

CString Statistics(const CPexGenerateStatsDlg& d)
{
    return CString(kCollection) + d.m_strCallLevels;
}

CString TCPIP(const CPexGenerateTCPIPReportsDlg& d)
{
    return CString(kCollection) + "'" + d.m_strNewStartTime + "', '" + d.m_strNewEndTime + "', '" + d.GetOptionsText() +
           "', '', '', '', ''";
}

CString Profile(const CPexGenerateTPROFReportsDlg& d)
{
    return CString(kCollection) + "'" + d.m_strValue + "', '" + d.m_strNewStartTime + "', '" + d.m_strNewEndTime + "'";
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
