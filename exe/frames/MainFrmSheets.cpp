// The main frame as the host of the program's property sheets: a modeless sheet gets a
// view in a new child window, the modal ones are listed while they run.
#include "MainFrm.h"

#include "AppLog.h"
#include "AppPropertySheet.h"
#include "SheetViewIds.h"
#include "VantrelChildWnd.h"
#include "VantrelPropSheetDoc.h"
#include "VantrelPropSheetView.h"

#include "CCreateContext.h"
#include "CView.h"

CVantrelChildWnd* CMainFrame::LoadDocumentChild(const CRuntimeClass* viewClass, CDocument* document,
                                               const CString& title, UINT resource, int icon, const char* failure,
                                               const std::function<void(CVantrelChildWnd&)>& prepare)
{
    auto* child = new CVantrelChildWnd;
    child->m_bDeleteWithWindow = TRUE;
    if (prepare)
        prepare(*child);
    CCreateContext context;
    context.m_pNewViewClass = viewClass;
    context.m_pCurrentDoc = document;
    if (!child->LoadFrame(resource, WS_CHILD | WS_MAXIMIZE | WS_OVERLAPPEDWINDOW, this, &context, title, icon))
    {
        VANTREL_LOG(failure, LOG_ERROR, "CMainFrame::LoadDocumentChild");
        if (child->GetSafeHwnd())
            child->DestroyWindow();
        else
            delete child;
        // A document no view took goes here; one a view took goes with its view.
        if (!document->GetFirstViewPosition())
            delete document;
        return nullptr;
    }
    return child;
}

CWnd* CMainFrame::CreatePropSheetView(CAppPropertySheet* sheet)
{
    if (!sheet || !IsWindow(GetSafeHwnd()))
        return nullptr;
    SetCompareMode(FALSE);
    const CString title = NextWindowNumber() + " " + sheet->GetCaptionText();
    auto* document = new CVantrelPropSheetDoc;
    CVantrelChildWnd* child = LoadDocumentChild(RUNTIME_CLASS(CVantrelPropSheetView), document, title, kSheetViewMenu,
                                                static_cast<int>(kSheetViewIcon), "Cannot create property sheet view",
                                                [sheet](CVantrelChildWnd& made) { made.m_pSheet = sheet; });
    if (!child)
        return nullptr;
    child->SetWindowTitle(title.GetString());
    auto* view = dynamic_cast<CVantrelPropSheetView*>(child->GetDlgItem(AFX_IDW_PANE_FIRST));
    if (!view || !view->GetSheet())
    {
        VANTREL_LOG("Cannot create property sheet view", LOG_ERROR, "CMainFrame::CreatePropSheetView");
        child->DestroyWindow();
        return nullptr;
    }
    child->InitialUpdateFrame(document, TRUE);
    child->ShowWindow(SW_SHOW);
    return view;
}

void CMainFrame::RegisterSheet(CAppPropertySheet* pSheet)
{
    if (pSheet && pSheet->GetSafeHwnd())
        m_mapOpenSheets[pSheet->GetSafeHwnd()] = pSheet;
}

void CMainFrame::UnregisterSheet(CAppPropertySheet* pSheet)
{
    if (pSheet && pSheet->GetSafeHwnd())
        m_mapOpenSheets.erase(pSheet->GetSafeHwnd());
}

void CMainFrame::RegisterModalSheet(HWND sheet, CAppPropertySheet* object)
{
    if (sheet)
        m_mapModalSheets[sheet] = object;
}

void CMainFrame::UnregisterModalSheet(HWND sheet)
{
    m_mapModalSheets.erase(sheet);
}

CWnd* CMainFrame::GetActiveSheetChild()
{
    return GetActiveChild();
}

void CMainFrame::GoToNextTab(BOOL bPrevious)
{
    if (bPrevious)
        OnMdiGoToPrevTab();
    else
        OnMdiGoToNextTab();
}

void CMainFrame::MergeGroups()
{
    OnMergeGroups();
}
