#include "VantrelDATAPane.h"

#include "ClipboardFormats.h"
#include "ComponentTypes.h"
#include "DockingPaneClasses.h"
#include "GraphLegend.h"
#include "GraphViewHost.h"
#include "NumberText.h"
#include "ODBCDataManager.h"
#include "SystemCache.h"
#include "VantrelClipboard.h"
#include "VantrelGraphDataManager.h"
#include "VantrelQueryDefinition.h"
#include "VantrelRPCMgr.h"
#include "VirtualList.h"

IMPLEMENT_DYNAMIC(CVantrelDATAPane, CVantrelPane)

BEGIN_MESSAGE_MAP(CVantrelDATAPane, CVantrelPane)
ON_WM_SIZE()
END_MESSAGE_MAP()

namespace
{
constexpr UINT kTemplate = 4711;
constexpr int kTextBox = 4058;
constexpr int kCopyButton = 2546;
constexpr int kLabelWidth = 18;

bool Live(CWnd* window, HWND handle)
{
    return window && handle && ::IsWindow(handle) && window->GetSafeHwnd() == handle;
}

CString Line(const CString& label, const CString& value)
{
    return PadOrTruncate(label, kLabelWidth) + value + "\r\n";
}
} // namespace

BOOL CVantrelDATAPane::CreatePane(const DockingPaneRequest& request)
{
    return CreateFromTemplate(kTemplate, request.strTitle, request.pParent, request.bGripper, request.nCommandId,
                              request.dwStyle);
}

BOOL CVantrelDATAPane::InitPane()
{
    CVantrelPane::InitPane();
    SetDlgItemText(kTextBox, m_strText);
    SetInitComplete(TRUE);
    return TRUE;
}

BOOL CVantrelDATAPane::SetActiveView(CWnd* graphView, CWnd* dataView, CWnd* sheet)
{
    auto* host = dynamic_cast<IGraphViewHost*>(graphView);
    if (graphView)
    {
        IGraphLegend* legend = host ? host->GetGraphLegendView() : nullptr;
        if (!legend || !legend->IsInitialized())
            return FALSE;
    }
    const auto handle = [](CWnd* window) { return window && ::IsWindow(window->GetSafeHwnd()) ? window : nullptr; };
    graphView = handle(graphView);
    dataView = handle(dataView);
    sheet = handle(sheet);
    const auto same = [](CWnd* now, CWnd* before, HWND beforeHandle)
    { return now ? Live(before, beforeHandle) && now == before : !Live(before, beforeHandle); };
    if (same(graphView, m_pGraphView, m_hGraphView) && same(dataView, m_pDataView, m_hDataView) &&
        same(sheet, m_pSheet, m_hSheet))
        return TRUE;
    m_pGraphView = graphView;
    m_hGraphView = graphView ? graphView->GetSafeHwnd() : nullptr;
    m_pDataView = dataView;
    m_hDataView = dataView ? dataView->GetSafeHwnd() : nullptr;
    m_pSheet = sheet;
    m_hSheet = sheet ? sheet->GetSafeHwnd() : nullptr;

    CODBCDataManager* manager = nullptr;
    CVantrelQueryDefinition* definition = nullptr;
    CString title;
    if (CVantrelGraphDataManager* graphManager = host && graphView ? host->GetGraphDataManager() : nullptr)
    {
        manager = graphManager;
        definition = host->GetQueryDefinition();
        if (definition)
            title = definition->m_ReportRecord.m_strTitle;
    }
    else if (auto* list = dynamic_cast<CVirtualList*>(dataView); list && list->GetOwnerManager())
    {
        manager = list->GetOwnerManager();
        definition = manager->m_pDefinition;
        if (definition)
            title = definition->m_strReportDesc;
    }
    if (!definition)
        return FALSE;
    title.Replace("\r\n", " ");

    CString text = Line("Title: ", title);
    CString error;
    if (CVantrelRPC* session = CVantrelRPCMgr::GetConnection(definition->GetSystemName(), static_cast<CWnd*>(this),
                                                             error, 0, CString(), CString(), 0, FALSE))
        text += Line("Connected to: ", definition->GetSystemName() + " (" + CSystemCache::GetOSVRM(session) + ")  " +
                                           GetComponentCode(definition->m_iComponentType) + "-" +
                                           definition->GetLibraryName() + "/" + definition->GetCollectionName() +
                                           "  Created on: " + definition->m_ReportRecord.m_strReportCreatedOnVRM +
                                           " (" + definition->GetReportVRM() + ") ");
    if (manager)
        text += Line("Status: ", manager->GetConnectionStatusText());
    text += Line("Start: ", definition->m_strCollectionStart);
    text += Line("End:   ", definition->m_strCollectionEnd);
    m_strText = text;
    ++m_nRefreshes;
    if (GetSafeHwnd())
        SetDlgItemText(kTextBox, m_strText);
    return TRUE;
}

void CVantrelDATAPane::OnSize(UINT type, int cx, int cy)
{
    CVantrelPane::OnSize(type, cx, cy);
    CWnd* box = GetDlgItem(kTextBox);
    if (!IsInitComplete() || !IsWindowVisible() || !box)
        return;
    CRect rect;
    box->GetWindowRect(&rect);
    ScreenToClient(&rect);
    CRect window;
    GetWindowRect(&window);
    rect.right = static_cast<int>(window.Width() * 0.75);
    box->MoveWindow(&rect);
}

void CVantrelDATAPane::OnCopy()
{
    if (!GetSafeHwnd() || RefuseWhenBusy("CVantrelDATAPane::OnCopy"))
        return;
    SetBusy(TRUE, FALSE);
    // The header values are kept for the copy's layout; nothing fills them.
    const CString text = "System - VRM: \r\nCollected on - VRM: \r\nComponent ID Lib/Col: \r\n"
                         "Title and Collection start/end times: \r\n" +
                         m_strText;
    CopyTextToClipboard(GetSafeHwnd(), text, CF_TEXT);
    if (GetSafeHwnd())
        SetBusy(FALSE, FALSE);
}

BOOL CVantrelDATAPane::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == kCopyButton)
    {
        OnCopy();
        return TRUE;
    }
    return CVantrelPane::OnCommand(wParam, lParam);
}

void RegisterDataPaneClass()
{
    RegisterDockingPaneOf<CVantrelDATAPane>("CVantrelDATAPane");
}
