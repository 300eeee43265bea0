// CVorskDataDefinition: the job-wait parameters filled in before every run of the statement.
#include "VorskDataDefinition.h"

#include "AppLog.h"
#include "CWnd.h"
#include "Globals.h"
#include "ModuleTexts.h"
#include "NLevelStackSummary.h"
#include "NumberReleaseText.h"
#include "Quoting.h"
#include "TextHelpers.h"
#include "VantrelInputDlg.h"
#include "WindowRouting.h"
#include "WindowStyles.h"

BOOL CVorskDataDefinition::PrepareDefinition()
{
    if (m_strParameterizedSQL.IsEmpty())
        SetParameterizedSQL(m_strSQL);
    SetParameter("<<INTSELECTED>>", m_strSelectedInterval, !m_strSelectedInterval.IsEmpty());
    // A task count enters the statement only as a number.
    if (!m_strTaskCount.IsEmpty() && !IsDecimalDigits(m_strTaskCount) && m_strSQL.Find("<<TASKCOUNT>>") >= 0)
    {
        VANTREL_LOG("Task count is not a number: " + m_strTaskCount, LOG_ERROR,
                    "CVorskDataDefinition::PrepareDefinition");
        return FALSE;
    }
    SetParameter("<<TASKCOUNT>>", m_strTaskCount, TextToInt(m_strTaskCount) > 0);
    // The watched job and thread a user report asked for enter the statement as quoted texts.
    if (!m_strJobInfo.IsEmpty())
        SetParameter("<<WATCHJOB>>", SqlLiteral(m_strJobInfo), TRUE);
    if (!m_strThreadID.IsEmpty())
        SetParameter("<<THREADID>>", SqlLiteral(m_strThreadID), TRUE);
    if (m_strReportCategory == "ODG" && m_strSelectedInterval.IsEmpty() && m_strReportDesc.Find("signature") >= 0 &&
        TextToInt(m_strTaskCount) > 0)
        PrepareFirstInterval();
    if (m_strSQL.Find("<<NSTACK_FIELDS>>") >= 0 && !PrepareCallStackSummary())
        return FALSE;
    if (m_strReportDesc.Find("Disk page faults rankings") >= 0)
        m_strBucketID = "05";
    SetBucketID(m_strBucketID);
    return CVantrelQueryDefinition::PrepareDefinition();
}

void CVorskDataDefinition::PrepareFirstInterval()
{
    if (!IsDecimalDigits(m_strTaskCount))
        return;
    std::vector<CString> columns, row;
    if (RunCollectionQuery("QAPYVKTDE",
                           "SELECT MIN(INTERVAL) AS INTERVAL FROM QTEMP/QAPYVKTDE_<<LIBNAME>>_<<MBRNAME>> WHERE "
                           "TASKCOUNT = " +
                               m_strTaskCount,
                           columns, row, nullptr) &&
        !row.empty())
    {
        m_strSelectedInterval = row.front();
        m_strSelectedInterval.Trim();
    }
}

BOOL CVorskDataDefinition::PrepareCallStackSummary()
{
    int levels = kDefaultStackLevels;
    if (!g_bGeneratingReports)
    {
        VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "CVorskDataDefinition::PrepareDefinition");
        CVantrelInputDlg dialog("N level call stack summary", "Maximum call levels (5 - 100):",
                                "This option will create a Vorsker call stack summary report based on the number of "
                                "call levels desired.",
                                "25", dynamic_cast<CWnd*>(GetValidOwnerWnd()), 0, TRUE, FALSE, 3);
        if (dialog.DoModal() == IDOK)
        {
            CString value = dialog.m_strValue;
            value.Trim();
            levels = IsDecimalDigits(value) ? TextToInt(value) : 0;
            if (levels < 5 || levels > 100)
            {
                MsgBox(MessageOwner(), kStackLevelsRefused, MB_ICONINFORMATION, g_strProductTitle);
                return FALSE;
            }
        }
    }
    const NLevelStackPieces pieces = BuildNLevelStackPieces(levels);
    ReplaceText(m_strSQL, "<<NSTACK_FIELDS>>", pieces.fields);
    ReplaceText(m_strSQL, "<<NSTACK_GROUPING>>", pieces.grouping);
    ReplaceText(m_strSQL, "<<NSTACK_SELECTION>>", pieces.selection);
    ReplaceText(m_strSQL, "<<NSTACK_OUTPUT>>", pieces.output);
    return TRUE;
}
