// The graph view's flyover: the text of the point under the resting pointer, shown in a
// tracking tooltip beside it.
#include "VantrelSRGraphView.h"

#include "GraphViewRules.h"
#include "HostTimestamps.h"
#include "MainFrm.h"
#include "NumberText.h"
#include "VantrelGraphDefinition.h"
#include "VantrelGraphNewDataManager.h"
#include "VantrelQueryDefinition.h"

#include <QtGui/QCursor>

void CVantrelSRGraphView::CloseTooltip()
{
    if (m_toolTip.GetSafeHwnd())
    {
        m_toolTip.SendMessage(TTM_TRACKACTIVATE, 0, 0);
        m_toolTip.SendMessage(TTM_ACTIVATE, 0, 0);
    }
    KillTimer(SRG_TIP_TIMER);
    KillTimer(kGraphTipCloseTimer);
}

void CVantrelSRGraphView::OnFlyover(SRGraphPosition* position)
{
    if (m_bBusy || !GetMainFrame() || Settings().bHideGraphTips || !position)
        return;
    m_strTipTitle.Empty();
    if (!SelectPointAt(m_ptLastMouse, FALSE))
        return;
    ShowFlyoverText(BuildFlyoverText(position->GetKind()));
}

CString CVantrelSRGraphView::BuildFlyoverText(int kind)
{
    CVantrelGraphNewDataManager* manager = GetDataManager();
    CVantrelGraphDefinition* graph = GetGraphDefinition();
    CVantrelQueryDefinition* definition = GetReportDefinition();
    if (!manager || !graph || !definition)
        return CString();
    const long record = manager->BarToRecord(m_iSelPoint);
    const auto value = [&](const CString& column)
    {
        CString text;
        manager->GetFieldValue(column, text, record);
        return text.Trim();
    };
    CString body;
    int n = 0;
    for (const CGraphField& field : graph->m_vecXFields)
    {
        ++n;
        const CString cell = value(field.m_strName);
        if (cell.IsEmpty())
            continue;
        if (field.m_strName == "FLAGS")
        {
            body += graphview::FlagsLine(cell);
            continue;
        }
        CString number;
        number.Format("%d", n);
        const CString shown = field.m_strName == "INTENDSTR" && !m_strSelTimeInt.IsEmpty() ? m_strSelTimeInt : cell;
        body += "\r\nX" + number + ": " + field.m_strDesc + ": " + shown;
    }
    if (!m_bSelSpecial)
    {
        CString suffix;
        const CString column = m_strSelSeriesColumn;
        if (column.GetLength() > 5 && column.Mid(column.GetLength() - 3, 1) == "_" &&
            atoi(column.Right(2).ToStdString().c_str()) >= 1)
            suffix = column.Right(2);
        if (!m_bSelOnY2)
        {
            CString line = "\r\nY1: " + m_strSelSeriesDesc + ": " + FormatDouble(m_dSelValue, 4);
            CString total;
            if (!suffix.IsEmpty() && !(total = value("TOTALTIME")).IsEmpty() && atof(total.ToStdString().c_str()) != 0)
                line += " (" + FormatDouble(m_dSelValue / atof(total.ToStdString().c_str()) * 100, 2) + "% of total)";
            if (kind == 0)
                m_strTipTitle = line;
            else
                body += line;
        }
        const bool pie = graph->m_iGraphType == 4 || graph->m_strGraphType == "PIE";
        const bool gantt = graph->m_iGraphType == 10 || graph->m_strGraphType == "GANTT";
        for (size_t k = 0; graph->m_bHasY2Axis && !pie && !gantt && k < graph->m_vecY2Fields.size(); ++k)
        {
            const CGraphField& field = graph->m_vecY2Fields[k];
            const double y2 = manager->GetY2Value(static_cast<int>(k), m_iSelPoint);
            if (y2 == 0.0 || field.m_strDesc.IsEmpty())
                continue;
            const bool hovered = field.m_strName == m_strSelSeriesColumn && kind == 2;
            const bool listed = Settings().bIncludeAllY2 || hovered ||
                                (field.m_strName.GetLength() > 3 && !suffix.IsEmpty() &&
                                 field.m_strName.Right(3) == "_" + suffix);
            if (!listed)
                continue;
            const CString line = CString(hovered ? "" : "\r\n") + "Y2: " + field.m_strDesc + ": " + FormatDouble(y2, 4);
            if (hovered)
                m_strTipTitle = line + " " + m_strTipTitle;
            else
                body += line;
        }
        const CString minimum = value("MINDTETIM");
        for (const CGraphField& field : graph->m_vecFlyoverFields)
        {
            if (field.m_strDesc.IsEmpty() && field.m_strName.Left(1) != "\"")
                continue;
            const CString cell = value(field.m_strName);
            if (cell.IsEmpty() || cell == "0" || field.m_strName == "MINDTETIM")
                continue;
            if (field.m_strName == "MAXDTETIM" && !minimum.IsEmpty())
            {
                body += "\r\nTIP: Minimum time: " + minimum + "\r\nTIP: Maximum time: " + cell;
                body += graphview::SpanLine(TimestampDiffMicroseconds(minimum, cell));
                continue;
            }
            body += "\nTIP: " + (field.m_strDesc.IsEmpty() ? field.m_strName : field.m_strDesc) + ": " + cell;
        }
    }
    body += graphview::SelectionsLines(definition->m_strGroupName, definition->m_strGroupValue,
                                       manager->GetRecordCount(), definition->m_strReportRankings == "1");
    CSituationRecord situation;
    if (manager->GetSituation(value("MAXDTETIM"), situation) && !situation.m_strID.IsEmpty())
    {
        CString header = "Performance situation(s) detected: " + situation.m_strName;
        if (!situation.m_strProblem.IsEmpty())
            header += "\r\n  Problem: " + situation.m_strProblem;
        if (!situation.m_strResolution.IsEmpty())
            header += "\r\n  Resolution: " + situation.m_strResolution;
        body = "\r\n" + header + body;
    }
    return body + m_strSelSummary + GetExtraPropertiesText();
}

void CVantrelSRGraphView::ShowFlyoverText(const CString& text)
{
    if (m_bBusy || !GetMainFrame() || m_bSelSpecial || !m_toolTip.GetSafeHwnd())
        return;
    m_toolTip.SetLabel(m_strTipTitle);
    m_toolTip.SendMessage(TTM_ACTIVATE, 1, 0);
    const QPoint cursor = QCursor::pos();
    CVantrelQueryDefinition* definition = GetReportDefinition();
    CString shown = text;
    if (definition)
        shown = definition->FormatTitle(shown, GetDataManager());
    m_strTipText = graphview::PrepareTipText(shown, Settings().iTipMaxChars);
    m_toolTip.SetDescription(m_strTipText);
    // The view is a window tool: its id is its handle.
    const auto tool = reinterpret_cast<UINT_PTR>(GetSafeHwnd());
    m_toolTip.UpdateTipText(m_strTipText, this, tool);
    m_toolTip.TrackPosition(cursor.x() + 15, cursor.y());
    m_toolTip.TrackActivate(TRUE, this, tool);
    SetTimer(kGraphTipCloseTimer, static_cast<UINT>(Settings().iTipVisibleDelay), nullptr);
    Settings().iTipDelayNow = Settings().iTipReshowDelay;
}
