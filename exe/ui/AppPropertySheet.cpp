#include "AppPropertySheet.h"

#include "AppLog.h"
#include "AppPropertyPage.h"
#include "BusyGuard.h"
#include "CButton.h"
#include "CMenu.h"
#include "CView.h"
#include "Clock.h"
#include "Cursor.h"
#include "DocumentOpener.h"
#include "MainFrameLink.h"
#include "ODBCDataManager.h"
#include "PropertySheetFrame.h"
#include "SheetIds.h"
#include "VantrelFont.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "VantrelRPCMgr.h"
#include "VantrelReportPageQuickView.h"
#include "VantrelReportPageRecordQuickView.h"
#include "VantrelReportPageSQL.h"
#include "VantrelReportPageSQLColumns.h"
#include "VirtualListCtrl.h"
#include "WindowFont.h"
#include "WindowRouting.h"
#include "WindowUsable.h"

#include <QtGui/QGuiApplication>

#include <algorithm>

IMPLEMENT_DYNAMIC(CAppPropertySheet, CPropertySheet)

BEGIN_MESSAGE_MAP(CAppPropertySheet, CPropertySheet)
ON_WM_SIZE()
ON_WM_ENTERSIZEMOVE()
ON_WM_EXITSIZEMOVE()
ON_WM_ERASEBKGND()
ON_WM_GETMINMAXINFO()
ON_WM_CLOSE()
ON_WM_DESTROY()
ON_WM_SYSCOMMAND()
ON_MESSAGE(WM_VANTREL_FIT_ACTIVE_PAGE, OnFitActivePageMsg)
ON_MESSAGE(WM_VANTREL_RUN_SQL_FINISHED, OnRunSQLThreadFinishedMsg)
ON_MESSAGE(WM_VANTREL_POSTED_MSGBOX, OnPostedMsgBoxMsg)
ON_MESSAGE(WM_VANTREL_PROGRESS, OnProgressMsg)
ON_MESSAGE(WM_VANTREL_MESSAGE_BAR_TEXT, OnMessageBarTextMsg)
ON_MESSAGE(WM_VANTREL_GET_VIEW_CLASS_NAME, OnGetViewClassNameMsg)
ON_MESSAGE(WM_VANTREL_GET_OWNING_FRAME_HWND, OnGetOwningFrameMsg)
ON_MESSAGE(WM_VANTREL_FORWARD_LINKED, OnForwardLinkedMsg)
ON_COMMAND(ID_VANTREL_HELP, OnHelpCommand)
ON_COMMAND(ID_COPY_BOOKMARK, OnCopyBookmark)
ON_COMMAND(ID_COPY_SCREEN, OnCopyScreenCommand)
ON_COMMAND(ID_EDIT_COPY, OnCopy)
ON_COMMAND(ID_COPY_AS_HTML, OnCopyAsHTML)
ON_COMMAND(ID_SAVE_TO_KB, OnSaveToKB)
ON_COMMAND(ID_EDIT_SELECT_ALL, OnSelectAll)
ON_COMMAND(ID_SELECT_VISIBLE_LINES, OnSelectVisible)
ON_COMMAND(ID_VIEW_FULL_LIST, OnViewFullList)
END_MESSAGE_MAP()

namespace
{
constexpr int kSheetPageTopInset = 6;
constexpr int kSheetNoTabsHeight = 24;
constexpr int kSheetModalSlack = 15;
constexpr int kReportModeWithSQL = 2;
constexpr int kSheetCloseResult = 0;
// The record page is wanted when the owner is one of the program's lists.
bool IsOwnerList(CWnd* window)
{
    auto* kind = dynamic_cast<IVantrelWindow*>(window);
    return kind && (kind->IsWindowKind(WindowKind::VirtualListCtrl) || kind->IsWindowKind(WindowKind::VirtualListView));
}
} // namespace

CAppPropertySheet::CAppPropertySheet(const CString& strCaption, CWnd* pParent, CODBCDataManager* pDataManager,
                                     int nStartPage, const std::vector<int>* pSelectedRows,
                                     const CString& strStartPageTitle, HWND hMainFrame)
    : CPropertySheet(strCaption.GetString(), pParent), CVantrelResizer(this, 0), m_nStartPage(nStartPage),
      m_strStartPageTitle(strStartPageTitle), m_pDataManager(pDataManager), m_strCaption(strCaption)
{
    m_bIsSheet = TRUE;
    if (hMainFrame && IsWindow(hMainFrame))
        SetMainFramePointer(CWnd::FromHandle(hMainFrame));
    if (pParent && pParent->GetSafeHwnd())
        m_hWndParent = pParent->GetSafeHwnd();
    SetBusy(TRUE, TRUE);
    m_dwSheetFlags |= PSH_NOAPPLYNOW;
    m_pRecordQuickViewPage = new CVantrelReportPageRecordQuickView(pDataManager, pParent);
    m_pQuickViewPage = new CVantrelReportPageQuickView(pDataManager);
    if (!pDataManager)
        return;
    m_strSystemName = pDataManager->GetSystemName();
    m_pSQLPage = new CVantrelReportPageSQL(pDataManager);
    m_pSQLColumnsPage = new CVantrelReportPageSQLColumns(pDataManager);
    CVantrelQueryDefinition* definition = pDataManager->m_pDefinition;
    if (!definition || !pDataManager->IsValidDataManager())
        return;
    std::vector<int> rows;
    if (pSelectedRows)
        rows = *pSelectedRows;
    else if (auto* list = dynamic_cast<CVirtualListCtrl*>(pParent); list && list->GetSafeHwnd())
        list->GetSelectedRows(rows);
    definition->SetSelectedRows(&rows);
}

CAppPropertySheet::~CAppPropertySheet()
{
    if (GetSafeHwnd())
    {
        m_bClosing = TRUE;
        CPropertySheet::DestroyWindow();
    }
    ReleaseReportPages();
}

void CAppPropertySheet::ReleaseReportPages()
{
    // A page whose window still exists is destroyed first, so the sheet never holds a dead page.
    for (CAppPropertyPage* page : std::initializer_list<CAppPropertyPage*>{m_pRecordQuickViewPage, m_pQuickViewPage,
                                                                           m_pSQLPage, m_pSQLColumnsPage})
        if (page)
        {
            const int index = GetPageIndex(page);
            if (index >= 0)
                RemovePage(index);
            delete page;
        }
    m_pRecordQuickViewPage = nullptr;
    m_pQuickViewPage = nullptr;
    m_pSQLPage = nullptr;
    m_pSQLColumnsPage = nullptr;
    m_pOwnerFolder = nullptr;
}

void CAppPropertySheet::SetHostWindow(CWnd* pHost)
{
    m_pHostWnd = pHost;
    m_hHostWnd = pHost ? pHost->GetSafeHwnd() : nullptr;
}

CWnd* CAppPropertySheet::GetHostWindow() const
{
    return m_hHostWnd && IsWindow(m_hHostWnd) ? CWnd::FromHandle(m_hHostWnd) : nullptr;
}

// Pages.

int CAppPropertySheet::AddPropertyPage(CAppPropertyPage* pPage, UINT nCaptionID, const CString& strTitle)
{
    if (!pPage)
        return 0;
    pPage->SetSheet(this);
    pPage->m_nIDTemplate = pPage->GetTemplateID();
    pPage->m_nCaptionId = nCaptionID;
    pPage->m_nPageIndex = GetPageCount();
    const CString title = strTitle.IsEmpty() ? pPage->m_strTitle : strTitle;
    if (!title.IsEmpty())
        pPage->SetPageTitle(title);
    AddPage(pPage);
    return 0;
}

void CAppPropertySheet::AddPages()
{
    m_bPagesAdded = TRUE;
    if (CVantrelPreferences::GetInt("ReportMode", kReportModeWithSQL) != kReportModeWithSQL || !m_pDataManager)
        return;
    CVantrelQueryDefinition* definition = m_pDataManager->m_pDefinition;
    if (!definition || definition->m_strSQL.IsEmpty() || !m_pSQLPage || !m_pSQLColumnsPage)
        return;
    AddPropertyPage(m_pSQLPage, 0, "Report SQL");
    AddPropertyPage(m_pSQLColumnsPage, 0, "ODBC");
}

void CAppPropertySheet::AddRecordQuickViewPage()
{
    CWnd* owner = GetOwnerWindow();
    const bool ownerIsList = IsOwnerList(owner);
    auto* ownerKind = dynamic_cast<IVantrelWindow*>(owner);
    const bool ownerIsSQLView = ownerKind && ownerKind->IsWindowKind(WindowKind::SQLView);
    bool add = false;
    if (!m_pDataManager)
        add = ownerIsList;
    else if (m_pDataManager->IsValidDataManager() && m_pDataManager->m_pDefinition)
        add = !m_pDataManager->m_pDefinition->m_vecSelectedRows.empty() && !ownerIsSQLView;
    if (!add || !m_pRecordQuickViewPage)
        return;
    AddPropertyPage(m_pRecordQuickViewPage, 0, "Record Quick View");
    if (m_nStartPage < kStartPageTemplateFloor)
        ++m_nStartPage;
}

BOOL CAppPropertySheet::ShowRecordQuickView(const std::vector<int>& rows, CODBCDataManager* pManager, CWnd* pList)
{
    CODBCDataManager* manager = pManager ? pManager : m_pDataManager;
    if (!m_pRecordQuickViewPage || !manager)
        return FALSE;
    return m_pRecordQuickViewPage->SetRecords(rows, manager, pList);
}

void CAppPropertySheet::SetCurrentPage(CAppPropertyPage* pPage)
{
    m_pCurrentPage = pPage;
    m_hCurrentPage = pPage ? pPage->GetSafeHwnd() : nullptr;
}

CAppPropertyPage* CAppPropertySheet::GetCurrentPage() const
{
    if (m_hCurrentPage && IsWindow(m_hCurrentPage))
        if (auto* page = dynamic_cast<CAppPropertyPage*>(CWnd::FromHandle(m_hCurrentPage)))
            return page;
    return dynamic_cast<CAppPropertyPage*>(GetActivePage());
}

BOOL CAppPropertySheet::SetActivePageIndex(int nIndex)
{
    const int index = TabOfPageIndex(nIndex);
    m_nStartPage = nIndex;
    return SetActivePage(index);
}

void CAppPropertySheet::SetTitleWithSystem(const CString& strText)
{
    CString title = strText;
    if (!CVantrelPreferences::GetInt("ExcludeSystemNames", 0) && !m_strSystemName.IsEmpty())
        title += " - " + m_strSystemName;
    m_strCaption = title;
    SetTitle(title.GetString());
    m_strName = m_strSystemName + " - " + title;
}

void CAppPropertySheet::SetGraphPoint(int nSet, int nPoint, BOOL bFlag)
{
    m_nGraphSet = nSet;
    m_nGraphPoint = nPoint;
    m_bGraphFlag = bFlag;
}

CWnd* CAppPropertySheet::GetOwnerWindow() const
{
    return m_hWndParent && IsWindow(m_hWndParent) ? CWnd::FromHandle(m_hWndParent) : nullptr;
}

CString CAppPropertySheet::GetOwnerTitle() const
{
    CWnd* owner = GetOwnerWindow();
    CWnd* frame = owner && dynamic_cast<CView*>(owner) ? owner->GetParentFrame() : nullptr;
    CString title;
    if (frame)
        frame->GetWindowText(title);
    return title;
}

void CAppPropertySheet::SetOwnerTitle(const CString& strTitle)
{
    CWnd* owner = GetOwnerWindow();
    if (CWnd* frame = owner && dynamic_cast<CView*>(owner) ? owner->GetParentFrame() : nullptr)
        frame->SetWindowText(strTitle.GetString());
}

CRect CAppPropertySheet::GetPageRect() const
{
    if (CAppPropertyPage* page = GetCurrentPage(); page && !page->m_vecControls.empty())
        return page->m_vecControls.front()->m_rectInitial;
    if (!m_vecControls.empty())
        return m_vecControls.front()->m_rectInitial;
    return CRect();
}

CODBCDataManager* CAppPropertySheet::GetActivePageDataManager() const
{
    CAppPropertyPage* page = GetCurrentPage();
    return page ? page->GetDataManager() : nullptr;
}

CODBCDataManager* CAppPropertySheet::GetHostedDataManager()
{
    if (CODBCDataManager* manager = GetActivePageDataManager())
        return manager;
    return m_pDataManager;
}

CODBCDataManager* CAppPropertySheet::GetRunningPageDataManager()
{
    for (int i = 0; i < GetPageCount(); ++i)
        if (auto* page = dynamic_cast<CAppPropertyPage*>(GetPage(i)))
            if (CODBCDataManager* manager = page->GetDataManager(); manager && manager->IsRunning())
                return manager;
    return nullptr;
}

CVirtualListCtrl* CAppPropertySheet::GetActivePageList() const
{
    CAppPropertyPage* page = GetCurrentPage();
    return page ? page->GetPageList() : nullptr;
}

int CAppPropertySheet::GetTabStripHeight() const
{
    CTabCtrl* tabs = GetTabControl();
    if (!tabs)
        return 0;
    CRect item;
    if (tabs->GetItemCount() == 0 || !tabs->GetItemRect(0, &item))
        return kSheetNoTabsHeight;
    // The tab control lays its tabs out in one row.
    return item.Height();
}

void CAppPropertySheet::FitActivePage()
{
    CAppPropertyPage* page = GetCurrentPage();
    if (!page || !page->GetSafeHwnd())
        return;
    m_bFirstLayoutPending = TRUE;
    CRect client;
    GetClientRect(&client);
    client.top += GetTabStripHeight() + kSheetPageTopInset;
    page->SetWindowPos(nullptr, client.left, client.top, client.Width(), client.Height(),
                       SWP_NOACTIVATE | SWP_NOZORDER);
    page->RepositionControls(TRUE);
    m_bFirstLayoutPending = FALSE;
}

LRESULT CAppPropertySheet::OnFitActivePage(WPARAM, LPARAM)
{
    FitActivePage();
    return 0;
}

// Creation.

BOOL CAppPropertySheet::PreCreateWindow(CREATESTRUCT& cs)
{
    cs.style |= WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
    return CPropertySheet::PreCreateWindow(cs);
}

BOOL CAppPropertySheet::Create(CWnd* pParent, DWORD dwStyle)
{
    VANTREL_LOG("CAppPropertySheet::Create", LOG_DEBUG, "CAppPropertySheet::Create");
    if (!CPropertySheet::Create(pParent, dwStyle))
    {
        VANTREL_LOG("CAppPropertySheet::Create - CPropertySheet::Create failed!", LOG_ERROR,
                    "CAppPropertySheet::Create");
        return FALSE;
    }
    return TRUE;
}

BOOL CAppPropertySheet::CreateInView(CWnd* pParent)
{
    m_bModal = FALSE;
    return Create(pParent, WS_CHILD | WS_VISIBLE);
}

BOOL CAppPropertySheet::OnInitDialog()
{
    ModifyStyle(0, WS_THICKFRAME | (m_bModal ? 0 : WS_MINIMIZEBOX | WS_MAXIMIZEBOX));
    ModifyStyleEx(0, WS_EX_CONTROLPARENT);
    SetOwnWnd(this);
    if (m_fnRegisterModal)
        m_fnRegisterModal();
    if (!OnCreateHelper(nullptr, this))
        VANTREL_LOG("CAppPropertySheet::Create - CVantrelView::OnCreateHelper failed!", LOG_ERROR,
                    "CAppPropertySheet::OnInitDialog");
    for (UINT id : {static_cast<UINT>(IDOK), static_cast<UINT>(IDCANCEL)})
        if (CButton* button = GetButton(id))
            button->ShowWindow(SW_HIDE);
    if (CTabCtrl* tabs = GetTabControl(); tabs && tabs != &m_tabCtrl)
    {
        // The layer frees its own object as the window changes hands.
        if (m_tabCtrl.SubclassWindow(tabs->GetSafeHwnd()))
        {
            m_tabCtrl.ModifyStyle(0, TCS_OWNERDRAWFIXED);
            m_tabCtrl.SetFont(CVantrelPreferences::GetFont(), FALSE);
        }
    }
    InitResizer();
    RestoreWindowPosition();
    m_bStartPageChosen = FALSE;
    if (!m_strStartPageTitle.IsEmpty())
    {
        for (int i = 0; i < GetPageCount() && !m_bStartPageChosen; ++i)
            if (auto* page = dynamic_cast<CAppPropertyPage*>(GetPage(i));
                page && page->m_strTitle == m_strStartPageTitle)
                m_bStartPageChosen = SetActivePage(i);
    }
    else if (m_nStartPage > kStartPageTemplateFloor)
    {
        for (int i = 0; i < GetPageCount() && !m_bStartPageChosen; ++i)
            if (auto* page = dynamic_cast<CAppPropertyPage*>(GetPage(i));
                page && page->GetTemplateID() == static_cast<UINT>(m_nStartPage))
                m_bStartPageChosen = SetActivePage(i);
    }
    if (m_bModal)
    {
        const CRect first = GetPageRect();
        CRect client;
        GetClientRect(&client);
        const int needWidth = first.Width();
        const int needHeight = first.Height() + GetTabStripHeight() + kSheetModalSlack;
        if (client.Width() < needWidth || client.Height() < needHeight)
        {
            CRect window;
            GetWindowRect(&window);
            const int dx = std::max(0, needWidth - client.Width());
            const int dy = std::max(0, needHeight - client.Height());
            SetWindowPos(nullptr, 0, 0, window.Width() + dx, window.Height() + dy,
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
            Invalidate(TRUE);
        }
    }
    else
    {
        ModifyStyle(WS_CAPTION | WS_THICKFRAME, 0);
        ModifyStyleEx(WS_EX_STATICEDGE | WS_EX_CLIENTEDGE, 0);
        SetWindowPos(nullptr, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    m_bInitDone = TRUE;
    if (!m_bModal)
        ListModeless(TRUE);
    if (!m_bStartPageChosen && GetPageCount() > 0)
        SetActivePage(std::clamp(TabOfPageIndex(m_nStartPage), 0, GetPageCount() - 1));
    SetBusy(FALSE, TRUE);
    return TRUE;
}

void CAppPropertySheet::ApplyFont(CVantrelFont* pFont)
{
    CVantrelResizer::ApplyFont(pFont);
    if (!pFont || !GetSafeHwnd())
        return;
    SendFontToWindowTree(this, pFont);
    for (int i = 0; i < GetPageCount(); ++i)
    {
        auto* page = dynamic_cast<CAppPropertyPage*>(GetPage(i));
        if (!page || !page->GetSafeHwnd())
            continue;
        page->CVantrelResizer::ApplyFont(pFont);
        // The message line keeps its bold face.
        if (CWnd* bar = page->GetMessageBarWnd())
            bar->SetFont(CVantrelPreferences::GetBoldFont(), FALSE);
        page->InitResizeLayout(FALSE);
        page->RepositionControls(TRUE);
        page->Invalidate(TRUE);
    }
    Invalidate(TRUE);
}

void CAppPropertySheet::InitResizeLayout(BOOL bFirstPass)
{
    m_grid.m_dColumns = 10;
    CVantrelResizer::InitResizeLayout(bFirstPass);
    if (m_bModal && m_tabCtrl.GetSafeHwnd())
        PlaceControl(IDC_SHEET_TAB, 0, (m_dCurrentRow + 1) * m_grid.m_dRowFraction, 1, 1, bFirstPass, m_dCurrentRow + 1,
                     &m_tabCtrl);
    if (!bFirstPass)
        FitActivePage();
}

CString CAppPropertySheet::GetPositionName() const
{
    return GetRuntimeClass() ? CString(GetRuntimeClass()->m_lpszClassName) : CString("CAppPropertySheet");
}

// Modal and modeless runs.

INT_PTR CAppPropertySheet::DoModal()
{
    m_bModal = TRUE;
    // The frame the owner belongs to; without one, the view's main frame.
    CMainFrameLink* frame = dynamic_cast<CMainFrameLink*>(GetOwnerWindow());
    if (!frame)
        frame = GetMainFrame();
    const HWND frameHandle = frame ? frame->GetWindowHandle() : nullptr;
    const bool dimmed = frame && frame->ShowDimmingPanel(this);
    IPropertySheetFrame* sheetFrame = dynamic_cast<IPropertySheetFrame*>(frame);
    // The sheet is listed with the frame once it has a handle: OnInitDialog runs inside.
    struct Registration
    {
        IPropertySheetFrame* frame;
        HWND handle = nullptr;
    } registration{sheetFrame};
    m_fnRegisterModal = [&registration, this]
    {
        if (registration.frame && GetSafeHwnd())
        {
            registration.handle = GetSafeHwnd();
            registration.frame->RegisterModalSheet(registration.handle, this);
        }
    };
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "CAppPropertySheet::DoModal");
    const INT_PTR result = CPropertySheet::DoModal();
    m_fnRegisterModal = nullptr;
    if (frameHandle && IsWindow(frameHandle))
    {
        if (dimmed)
            frame->HideDimmingPanel();
        if (registration.frame && registration.handle)
            registration.frame->UnregisterModalSheet(registration.handle);
    }
    m_bModal = FALSE;
    return result;
}

BOOL CAppPropertySheet::OpenPropertySheet(CWnd* pMainFrame, SheetMap* pMap)
{
    CMainFrameLink* frame = dynamic_cast<CMainFrameLink*>(pMainFrame);
    if (!frame || !IsWindow(frame->GetWindowHandle()))
        frame = GetMainFrame();
    if (!frame)
    {
        VANTREL_LOG("CAppPropertySheet::OpenPropertySheet failed - no mainframe", LOG_DEBUG,
                    "CAppPropertySheet::OpenPropertySheet");
        return FALSE;
    }
    if (!pMap)
    {
        VANTREL_LOG("CAppPropertySheet::OpenPropertySheet failed - no map", LOG_DEBUG,
                    "CAppPropertySheet::OpenPropertySheet");
        return FALSE;
    }
    SetMainFramePointer(CWnd::FromHandle(frame->GetWindowHandle()));
    m_bHostedInView = TRUE;
    auto* sheetFrame = dynamic_cast<IPropertySheetFrame*>(frame);
    CWnd* view = sheetFrame ? sheetFrame->CreatePropSheetView(this) : nullptr;
    if (!view || !GetSafeHwnd())
    {
        VANTREL_LOG("CAppPropertySheet::OpenPropertySheet failed - pMainFrame->CreatePropSheetView(this) returned NULL",
                    LOG_ERROR, "CAppPropertySheet::OpenPropertySheet");
        return FALSE;
    }
    SetHostWindow(view);
    auto* ownerKind = dynamic_cast<IVantrelWindow*>(GetOwnerWindow());
    if (ownerKind && ownerKind->IsWindowKind(WindowKind::VirtualListView) && m_pDataManager &&
        m_pDataManager->m_pDefinition)
        ShowRecordQuickView(m_pDataManager->m_pDefinition->m_vecSelectedRows, nullptr, nullptr);
    (*pMap)[GetSafeHwnd()] = this;
    return TRUE;
}

void CAppPropertySheet::CleanupMap(SheetMap* pMap)
{
    if (!pMap || pMap->empty())
        return;
    const std::vector<std::pair<HWND, CAppPropertySheet*>> entries(pMap->begin(), pMap->end());
    pMap->clear();
    for (const auto& [handle, sheet] : entries)
    {
        // Only windows of this thread are looked up; a sheet already gone is skipped.
        auto* live = dynamic_cast<CAppPropertySheet*>(CWnd::FromHandle(handle));
        if (!live || live != sheet || !IsWindow(handle))
            continue;
        live->m_pOwnerFolder = nullptr;
        live->m_bOwnerManaged = TRUE;
        live->m_bClosing = TRUE;
        if (CWnd* host = live->GetHostWindow())
            host->DestroyWindow();
        else
            live->CPropertySheet::DestroyWindow();
    }
}

void CAppPropertySheet::DestroyWithMemberPages()
{
    if (GetSafeHwnd())
    {
        m_bClosing = TRUE;
        CPropertySheet::DestroyWindow();
    }
    while (GetPageCount() > 0)
        RemovePage(0);
    ReleaseReportPages();
}
