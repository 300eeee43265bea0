#pragma once
// The JVM report pages of a live job's sheet: PRTJVMJOB's report of one option read back from
// its spooled file, as text (locks, garbage collection, threads) or parsed into a list.
#include "ActiveJobPageReport.h"

class CActiveJobPageJVMArgs : public CActiveJobPageReport
{
    DECLARE_DYNAMIC(CActiveJobPageJVMArgs)
public:
    static constexpr UINT kTemplate = 4667;
    static constexpr UINT kReportText = 4057;
    static constexpr const char* kNoData = "No JVM data found";

    CActiveJobPageJVMArgs(const CString& system, const CActiveJobRecord* record, const CString& option);

    BOOL Refresh() override;
    void InitResizeLayout(BOOL bFirstPass) override;

    static CString PrintCommand(const CString& qualifiedJob, const CString& option);
    // A report line that is a page heading.
    static bool IsPageHeading(const CString& line);
    // The report's lines as the page's text: each line on a new line until the first list
    // item (" -"), from which on a line not starting one continues the item before it.
    static CString ReportText(const std::vector<ReportLine>& lines);

    CString m_strReportText;
    CString m_strOption;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    // Runs PRTJVMJOB and reads its report; FALSE ("No JVM data found" shown) when it cannot be read.
    BOOL ReadJvmReport(const CString& option, std::vector<ReportLine>& lines);
};
