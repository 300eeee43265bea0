#include "PexAnalysisParameters.h"

#include "NumberText.h"
#include "PexBrowseJobsParms.h"
#include "TextHelpers.h"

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

// A value the CALL takes unquoted: only the number its leading digits make ("0" without any),
// so that typed text cannot change the statement.
CString UnquotedNumber(const CString& typed)
{
    CString text = typed;
    text.Trim();
    int digits = 0;
    while (digits < text.GetLength() && digits < 18 && text[digits] >= '0' && text[digits] <= '9')
        ++digits;
    return digits ? Int64ToString(TextToInt64(text.Left(digits))) : CString("0");
}

// A typed value inside apostrophes: an apostrophe of its own stays inside the literal.
CString QuotedValue(CString typed)
{
    typed.Replace("'", "''");
    return typed;
}
} // namespace

namespace PexAnalysisParameters
{
CString CallStacks(const CString& options, const CString& start, const CString& end)
{
    return CString(kCollection) + "'" + options + "', '" + start + "', '" + end + "', '1'";
}

CString HotData(const CString& value)
{
    return CString(kCollection) + UnquotedNumber(value);
}

CString DiskIO(const CString& start, const CString& end, const CString& mapping, int rangeSize)
{
    return CString(kCollection) + "'" + start + "', '" + end + "', '" + QuotedValue(mapping) + "', '" +
           CString::Formatted("%d", rangeSize) + "'";
}

CString TCPIP(const CString& start, const CString& end, const CString& options)
{
    return CString(kCollection) + "'" + start + "', '" + end + "', '" + options + "', '', '', '', ''";
}

CString Profile(const CString& value, const CString& start, const CString& end)
{
    return CString(kCollection) + "'" + QuotedValue(value) + "', '" + start + "', '" + end + "'";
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
    return CString(kCollection) + UnquotedNumber(d.m_strCallLevels);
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

CString JobKey(const CString& name, const CString& user, const CString& number, const CString& thread,
               const CString& taskCount)
{
    return PadOrTruncate(name, 10) + PadOrTruncate(user, 10) + PadOrTruncate(number, 6) + PadOrTruncate(thread, 16) +
           PadOrTruncate(taskCount, 16);
}

CString SelectedJobs(const CPexBrowseJobsParms& parms)
{
    // The values come from the host's rows; an apostrophe among them stays inside its literal.
    const auto call = [](CString taskCount, CString key)
    {
        taskCount.Replace("'", "''");
        key.Replace("'", "''");
        return CString(kCollection) + "'" + taskCount + "', '" + key + "'";
    };
    if (!parms.m_bMultipleJobs)
        return call(parms.m_strTaskCount, JobKey(parms.m_strJobName, parms.m_strJobUser, parms.m_strJobNumber,
                                                 parms.m_strThreadID, parms.m_strTaskCount));
    CString lines;
    for (const CJobData& job : parms.m_jobs)
        lines += call(job.m_strTaskCount, JobKey(job.m_strJobName, job.m_strJobUser, job.m_strJobNumber,
                                                 job.m_strThreadIDs, job.m_strTaskCount)) +
                 "\r\n";
    return lines;
}
} // namespace PexAnalysisParameters
