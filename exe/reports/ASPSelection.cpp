#include "ASPSelection.h"

#include "AppLog.h"
#include "NumberReleaseText.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"

#include <mutex>

namespace
{
std::mutex g_dialogMutex;
ASPSelectionDialog g_dialog;
} // namespace

void SetASPSelectionDialog(ASPSelectionDialog dialog)
{
    std::lock_guard<std::mutex> guard(g_dialogMutex);
    g_dialog = std::move(dialog);
}

bool NeedsASPSelection(const CVantrelQueryDefinition& d, const CString& token)
{
    const CString& sql = d.m_strSQL;
    bool examinedLive = false;
    for (int p = sql.Find(token); p >= 0; p = sql.Find(token, p + 1))
    {
        // The line after the last carriage return before the token; the first line is not examined.
        const int cr = sql.Left(p).ReverseFind('\r');
        if (cr < 0)
            continue;
        CString line = sql.Mid(cr + 1, p - cr - 1);
        if (line.Left(1) == "\n")
            line = line.Mid(1);
        if (line.Left(2) != "--")
            examinedLive = true;
    }
    return examinedLive && d.GetASPSelection(0).IsEmpty() && d.GetASPSelection(1).IsEmpty();
}

BOOL SetASPSelection(CVantrelQueryDefinition& d, const CString& token)
{
    if (!NeedsASPSelection(d, token))
        return TRUE;
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "CVantrelQueryDefinition::SetASPSelection");
    ASPSelectionDialog dialog;
    {
        std::lock_guard<std::mutex> guard(g_dialogMutex);
        dialog = g_dialog;
    }
    CASPChoice choice;
    if (dialog && !dialog(d.GetValidOwnerWnd(), d, g_bGeneratingReports.load(), choice))
        return FALSE;
    if (!dialog)
        VANTREL_LOG("No ASP selection dialog is registered; the report uses ASP 1", LOG_WARN,
                    "CVantrelQueryDefinition::SetASPSelection");
    d.SetParameter("<<DSTYPE>>", choice.m_strDiskType, choice.m_strDiskType.IsEmpty() ? 0 : 1);
    d.SetParameter("<<DMFLAG>>", "%", 0);
    d.SetParameter("<<DSMDLN>>", choice.m_strDiskModel, choice.m_strDiskModel.IsEmpty() ? 0 : 1);
    // Generated reports never compare ASPs.
    if (g_bGeneratingReports)
        choice.m_strASP[1].Empty();
    if (!choice.m_strASP[1].IsEmpty() && choice.m_strASP[1] != choice.m_strASP[0])
    {
        d.m_iCompareType = 1;
        d.m_vecASPSelection.clear();
        for (const CString& asp : choice.m_strASP)
            d.AddASPSelection(asp);
        if (CVantrelPreferences::GetInt("GraphCompareMode", 0) == 1)
            d.SetParameter(token, choice.m_strASP[0], choice.m_strASP[0].IsEmpty() ? 0 : 1);
        return TRUE;
    }
    if (choice.m_strASP[0].IsEmpty())
        choice.m_strASP[0] = "1";
    d.SetParameter(token, choice.m_strASP[0], 1);
    return TRUE;
}
