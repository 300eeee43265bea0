// The graph view's painting: the kit graph when it can be drawn, else the load state.
#include "VantrelSRGraphView.h"

#include "CDC.h"
#include "DrawingObjects.h"
#include "GraphSituationCache.h"
#include "GraphViewRules.h"
#include "MainFrm.h"
#include "VantrelGraphDefinition.h"
#include "VantrelGraphNewDataManager.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"

BOOL CVantrelSRGraphView::CanDrawGraph()
{
    CVantrelGraphNewDataManager* m = GetDataManager();
    return m && m->GetPageBarCount() > 0 && !m->m_bCancelWorkerActive.load() && !m->m_bRunning.load() &&
           !m->m_bFailedOrCanceled.load() && m->m_bConnected.load() && !m->m_bInvalidCursor.load() &&
           !m->m_bReconnecting.load() && !m->m_bFetching.load() && !m->m_bFilling.load() && m_bResultReady &&
           IsWindowEnabled();
}

void CVantrelSRGraphView::OnPaint()
{
    CPaintDC dc(this);
    if (!GetMainFrame() || !GetDataManager() || !GetGraph())
        return;
    if (CanDrawGraph())
    {
        m_strStateText.Empty();
        OnDraw(&dc);
        return;
    }
    PaintLoadState(dc);
}

void CVantrelSRGraphView::OnDraw(CDC* dc)
{
    if (!GetSafeHwnd() || !GetGraph())
        return;
    m_vecCells.clear();
    SRGraphView::OnDraw(dc);
    DrawSelectedBars(*dc);
}

void CVantrelSRGraphView::PaintLoadState(CDC& dc)
{
    CVantrelGraphNewDataManager* m = GetDataManager();
    CVantrelQueryDefinition* definition = GetReportDefinition();
    CVantrelGraphDefinition* graph = GetGraphDefinition();
    graphview::LoadState state;
    state.stopped = m->m_bFailedOrCanceled.load();
    state.connected = m->m_bConnected.load();
    state.invalidCursor = m->m_bInvalidCursor.load();
    state.reconnecting = m->m_bReconnecting.load();
    state.canceling = m->m_bCancelWorkerActive.load();
    state.fetching = m->m_bFetching.load();
    state.loadingCache = m->m_bFilling.load();
    state.editMode = definition && definition->m_bIsEditMode;
    state.running = m->m_bRunning.load();
    state.initializing = m_bInitializing;
    state.windowEnabled = IsWindowEnabled() != FALSE;
    state.hasY1OrStacked = graph && (!graph->m_vecY1Fields.empty() || !graph->m_strStackedField.IsEmpty());
    state.resultReady = m_bResultReady;
    state.connectionRecord = m->HasConnection() || m->m_iColumnCount > 0;
    state.resultColumns = m->m_iColumnCount > 0;
    state.pageHasRows = m->GetPageBarCount() > 0;
    state.cancelStarted = m_strCancelStarted;
    state.messageLines = m->GetLastErrorText();
    const graphview::LoadStateText chosen = graphview::ChooseLoadStateText(state);

    CRect client;
    GetClientRect(&client);
    dc.FillSolidRect(&client, RGB(255, 255, 255));
    dc.Rectangle(&client);
    CRect area = client;
    area.left += 10;
    area.top += 10;
    CFont* oldFont = dc.SelectObject(CVantrelPreferences::GetFixedFont());
    dc.SetBkMode(TRANSPARENT);
    CString title;
    if (CWnd* frame = GetParentFrame())
        frame->GetWindowText(title);
    const CString text = title + "\r\n\r\n" + chosen.text;
    const UINT format = DT_WORDBREAK | DT_NOPREFIX | DT_END_ELLIPSIS | (chosen.abnormal ? 0 : DT_CENTER);
    if (chosen.messageLines)
    {
        // The message log: each piece black up to "Success!" (green) or "Error:" (red).
        dc.SetTextColor(g_crWindowText);
        const int line = dc.GetTextExtent("X").cy;
        dc.DrawText(title, &area, format);
        area.top += 2 * line;
        CString rest = chosen.text;
        while (!rest.IsEmpty())
        {
            int end = rest.Find("\r\n");
            CString piece = end < 0 ? rest : rest.Left(end);
            rest = end < 0 ? CString() : rest.Mid(end + 2);
            const int success = piece.Find("Success!");
            const int error = piece.Find("Error:");
            const int split = success >= 0 && (error < 0 || success < error) ? success : error;
            const CString head = split >= 0 ? piece.Left(split) : piece;
            dc.SetTextColor(RGB(0, 0, 0));
            dc.DrawText(head, &area, DT_WORDBREAK | DT_NOPREFIX);
            if (split >= 0)
            {
                const CString tail = piece.Mid(split);
                dc.SetTextColor(tail.Left(8) == "Success!" ? RGB(0, 128, 0) : RGB(255, 0, 0));
                CRect after = area;
                after.left += dc.GetTextExtent(head).cx;
                dc.DrawText(tail, &after, DT_WORDBREAK | DT_NOPREFIX);
            }
            area.top += line;
        }
    }
    else
    {
        dc.SetTextColor(chosen.abnormal || chosen.red ? g_crRed : g_crWindowText);
        dc.DrawText(text, &area, format);
    }
    CString situations;
    if (chosen.situations && definition && definition->m_strReportCategory == "SUM" && m_bHasSituations &&
        !CGraphSituationCache::Counts().empty() && !CGraphSituationCache::Definitions().empty())
    {
        for (const auto& [id, record] : CGraphSituationCache::Definitions())
        {
            const int number = atoi(id.Mid(2).ToStdString().c_str());
            auto count = CGraphSituationCache::Counts().find(m_strSituationKey + id.Mid(2));
            if (number < 1 || count == CGraphSituationCache::Counts().end() || id.Left(2) != m_strComponentCode)
                continue;
            CString hits;
            hits.Format("%d", count->second);
            situations += "\r\nSituation: " + record.m_strName + " (" + hits + " hits)\r\n" + record.m_strProblem +
                          "\r\n" + record.m_strResolution + "\r\n";
        }
        CRect below = area;
        below.top += 3 * dc.GetTextExtent("X").cy + dc.GetTextExtent(text).cy;
        dc.SetTextColor(g_crWindowText);
        dc.DrawText(situations, &below, DT_WORDBREAK | DT_NOPREFIX);
    }
    dc.SelectObject(oldFont);
    m_strStateText = chosen.text + situations;
    if (!chosen.text.IsEmpty() &&
        (CVantrelPreferences::GetInt("MsgBarDetail", 0) == 1 || state.canceling || !state.connectionRecord))
        SetError(chosen.text, 2);
}
