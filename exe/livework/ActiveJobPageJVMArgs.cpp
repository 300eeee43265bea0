#include "ActiveJobPageJVMArgs.h"

#include "ActiveJobSheet.h"
#include "CDataExchange.h"
#include "ODBCDataManager.h"
#include "WindowRouting.h"

IMPLEMENT_DYNAMIC(CActiveJobPageJVMArgs, CActiveJobPageReport)

CActiveJobPageJVMArgs::CActiveJobPageJVMArgs(const CString& system, const CActiveJobRecord* record,
                                             const CString& option)
    : CActiveJobPageReport(nullptr, system, record, FALSE, kTemplate), m_strOption(option)
{
}

CString CActiveJobPageJVMArgs::PrintCommand(const CString& qualifiedJob, const CString& option)
{
    return "QSYS/PRTJVMJOB JOB(" + qualifiedJob + ") OPTION(" + option + ")";
}

bool CActiveJobPageJVMArgs::IsPageHeading(const CString& line)
{
    return line.Find("  Page  ") >= 0 || line.Find("4120KX2") >= 0;
}

CString CActiveJobPageJVMArgs::ReportText(const std::vector<ReportLine>& lines)
{
    CString text;
    bool inList = false;
    for (const auto& [ordinal, line] : lines)
    {
        if (IsPageHeading(line))
            continue;
        if (line.Left(2) == " -")
            inList = true;
        else if (inList)
        {
            text += line;
            continue;
        }
        text += "\r\n" + line;
    }
    return text;
}

BOOL CActiveJobPageJVMArgs::ReadJvmReport(const CString& option, std::vector<ReportLine>& lines)
{
    NewQuery();
    // A job without a JVM prints nothing: an older report of today is another job's, so the
    // page stays empty, as for no report at all.
    if (!RunCommand(PrintCommand(QualifiedJobText(), option)))
        return FALSE;
    UseStatement(SpooledFileStatement("QPJVAWRKVM"));
    if (!m_pDataManager->RetrieveAllRecordsIntoCache(FALSE, 1000, FALSE, FALSE, FALSE, -1))
    {
        SetError(kNoData, 0, 0, 0, FALSE, FALSE);
        return FALSE;
    }
    lines = CachedLines();
    return TRUE;
}

BOOL CActiveJobPageJVMArgs::Refresh()
{
    if (!GetJobSheet() || !CActiveJobPage::Refresh())
        return FALSE;
    CWaitCursorOnUIThread wait(this);
    m_strReportText.Empty();
    std::vector<ReportLine> lines;
    if (ReadJvmReport(m_strOption, lines))
        m_strReportText = ReportText(lines);
    UpdateData(FALSE);
    return TRUE;
}

BOOL CActiveJobPageJVMArgs::OnInitDialog()
{
    if (!CActiveJobPage::OnInitDialog())
        return FALSE;
    UpdateData(FALSE);
    return TRUE;
}

void CActiveJobPageJVMArgs::DoDataExchange(CDataExchange* dx)
{
    CActiveJobPage::DoDataExchange(dx);
    CActiveJobSheet* sheet = GetJobSheet();
    if (!sheet || !sheet->GetSafeHwnd() || !GetDlgItem(static_cast<int>(kReportText)))
        return;
    if (m_pDataManager && m_pDataManager->IsConnectionBusy())
        return;
    DDX_Text(dx, static_cast<int>(kReportText), m_strReportText);
}

void CActiveJobPageJVMArgs::InitResizeLayout(BOOL bFirstPass)
{
    CActiveJobPage::InitResizeLayout(bFirstPass);
    if (GetDlgItem(static_cast<int>(kReportText)))
        PlaceInRows(kReportText, 0, 1, m_dCurrentRow, m_grid.m_dRows, bFirstPass);
}
