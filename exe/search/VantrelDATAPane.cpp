#include "VantrelDATAPane.h"

#include "ClipboardFormats.h"
#include "ComponentTypes.h"
#include "DockingPaneClasses.h"
#include "GraphLegend.h"
#include "GraphViewHost.h"
#include "NumberText.h"
#include "ODBCDataManager.h"
#include "SystemCache.h"
#include "AppPropertyPage.h"
#include "AppPropertySheet.h"
#include "VantrelClipboard.h"
#include "VantrelFont.h"
#include "VantrelPreferences.h"
#include "VantrelPropSheetView.h"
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
    // The labels line up only in a fixed-pitch font.
    if (CWnd* box = GetDlgItem(kTextBox))
        box->SetFont(CVantrelPreferences::GetFixedFont());
    SetDlgItemText(kTextBox, m_strText);
    SetInitComplete(TRUE);
    return TRUE;
}

BOOL CVantrelDATAPane::SetActiveView(CWnd* graphView, CWnd* dataView, CWnd* sheet)
{
    // A property sheet hosted in a view of the frame comes as that view.
    if (auto* sheetView = dynamic_cast<CVantrelPropSheetView*>(dataView); sheetView && !sheet)
    {
        sheet = sheetView->GetSheet();
        dataView = nullptr;
    }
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
    else if (auto* propertySheet = dynamic_cast<CAppPropertySheet*>(sheet);
             propertySheet && propertySheet->m_pDataManager && propertySheet->m_pDataManager->IsValidDataManager())
    {
        manager = propertySheet->m_pDataManager;
        definition = manager->m_pDefinition;
        propertySheet->GetWindowText(title);
        if (auto* page = propertySheet->GetCurrentPage())
        {
            if (CODBCDataManager* pageManager = page->GetDataManager())
                manager = pageManager;
            title += " - " + page->GetCaption();
        }
    }
    if (!definition)
        return FALSE;
    title.Replace("\r\n", " ");

    CString text = Line("Title: ", title);
    CString error;
    m_strSystemVRM.Empty();
    m_strCollectedVRM.Empty();
    m_strComponentLibCol.Empty();
    if (CVantrelRPC* session = CVantrelRPCMgr::GetConnection(definition->GetSystemName(), static_cast<CWnd*>(this),
                                                             error, 0, CString(), CString(), 0, FALSE))
    {
        // The copy's header lines carry the same facts, one kind a line.
        m_strSystemVRM = definition->GetSystemName() + " (" + CSystemCache::GetOSVRM(session) + ")";
        m_strCollectedVRM = definition->m_ReportRecord.m_strReportCreatedOnVRM + " (" + definition->GetReportVRM() + ")";
        m_strComponentLibCol = GetComponentCode(definition->m_iComponentType) + "-" + definition->GetLibraryName() +
                               "/" + definition->GetCollectionName();
        text += Line("Connected to: ",
                     m_strSystemVRM + "  " + m_strComponentLibCol + "  Created on: " + m_strCollectedVRM + " ");
    }
    if (manager)
        text += Line("Status: ", manager->GetConnectionStatusText());
    text += Line("Start: ", definition->m_strCollectionStart);
    text += Line("End:   ", definition->m_strCollectionEnd);
    if (const CString selections = definition->GetSelectionsText(); !selections.IsEmpty())
        text += Line("Selections: ", selections);
    if (const CString values = definition->GetSelectionValuesText(); !values.IsEmpty())
        text += Line("Selection values: ", values);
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
    const CString text = "System - VRM: " + m_strSystemVRM + "\r\nCollected on - VRM: " + m_strCollectedVRM +
                         "\r\nComponent ID Lib/Col: " + m_strComponentLibCol +
                         "\r\nTitle and Collection start/end times: \r\n" + m_strText;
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
