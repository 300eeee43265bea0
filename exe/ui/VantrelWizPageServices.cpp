// The wizard page's message line, control colours, keys and mouse, copies, the knowledge
// base, its part of a report and the definition lists of the combo boxes.
#include "VantrelWizPage.h"

#include "AppLog.h"
#include "AppPropertyPage.h"
#include "BusyGuard.h"
#include "CCmdUI.h"
#include "CComboBox.h"
#include "CDC.h"
#include "CEdit.h"
#include "CMenu.h"
#include "ClipboardFormats.h"
#include "CopyOptions.h"
#include "Cursor.h"
#include "DrawingObjects.h"
#include "HostApi.h"
#include "HostApiWrappers.h"
#include "IOwnedList.h"
#include "KBDocumentLink.h"
#include "MainFrameLink.h"
#include "MessageRouting.h"
#include "NumberText.h"
#include "ODBCDataManager.h"
#include "PageKeys.h"
#include "PreferenceDefaults.h"
#include "PropertySheetFrame.h"
#include "ThreadHelpers.h"
#include "Util.h"
#include "VantrelCStatic.h"
#include "VantrelClipboard.h"
#include "VantrelDlg.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "VantrelWindowCapture.h"
#include "VantrelWizSheet.h"
#include "VirtualListCtrl.h"
#include "WindowRouting.h"
#include "WindowUsable.h"
#include "WizIds.h"
#include "Workstation.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QThread>
#include <QtGui/QGuiApplication>

#include <algorithm>
#include <atomic>

namespace
{
constexpr COLORREF kWizErrorBackground = RGB(217, 217, 217);
constexpr COLORREF kWizOtherBackground = RGB(209, 230, 250);
constexpr COLORREF kWizNamedControl = RGB(209, 230, 250);
constexpr COLORREF kWizFindHit = RGB(255, 255, 0);
constexpr COLORREF kWizCurrentFindHit = RGB(255, 165, 0);
constexpr int kWizCaptureBottomMargin = 50;
constexpr size_t kWizPaintedKept = 8;
constexpr int kWizCapturePollMs = 20;
constexpr const char* kWizDefinitionLibrary = "QUSRSYS";
std::atomic<int> g_nWizCaptureWaitLimitMs{30000};

CBrush& WizBrushOf(COLORREF color)
{
    static std::map<COLORREF, CBrush> brushes;
    CBrush& brush = brushes[color];
    if (!brush.GetSafeHandle())
        brush.CreateSolidBrush(color);
    return brush;
}

IPropertySheetFrame* WizSheetFrameOf(CMainFrameLink* frame)
{
    return dynamic_cast<IPropertySheetFrame*>(frame);
}

struct WizDefinitionFile
{
    const char* m_pszComponent;
    const char* m_pszFile;
    const char* m_pszField;
    int m_nComponentType;
};
// Any component not listed reads the job-wait definitions.
constexpr WizDefinitionFile kWizDefinitionFiles[] = {
    {"QX", "QAPYQXDFN", "QXDFNNAME", 7},
    {"", "QAPYVKDFN", "VKDFNNAME", 1},
};
} // namespace

COLORREF CVantrelWizPage::MessageLineColor(int nKind, BOOL bEmptyText)
{
    if (bEmptyText)
        return g_crWindow;
    switch (nKind)
    {
    case 0:
        return kWizErrorBackground;
    case 1:
        return GetSysColor(COLOR_BTNFACE);
    case 2:
        return GetSysColor(COLOR_INFOBK);
    default:
        return kWizOtherBackground;
    }
}

// The message line.

int CVantrelWizPage::SetError(const CString& text, int kind, int value, UINT type, BOOL wait, BOOL cursor)
{
    CVantrelWizSheet* sheet = GetPropertySheet();
    if (!sheet)
    {
        CVantrelLog::AddToLog("CVantrelWizPage::SetError - pSheet is NULL!", LOG_ERROR, "VantrelWizPage", __LINE__,
                              "CVantrelWizPage::SetError");
        return 0;
    }
    // A question asks by its buttons, whatever icon comes with them, and asks again when
    // it is put once more.
    const bool question = IsYesNoQuestion(type);
    if (question)
        type = MB_YESNO;
    if (text.IsEmpty())
        m_bErrorShown = FALSE;
    else if (text == m_strLastError && !question)
        return 0;
    if (m_bSuppressErrors)
        return 0;
    CMainFrameLink* frame = GetMainFrame();
    if (!frame)
        return 0;
    if (!platform::IsMainThread() || !m_bInitDialogDone || !GetSafeHwnd())
    {
        if (!platform::IsMainThread())
            PostMessageBarText(text, frame->GetWindowHandle(), kind);
        else if (frame->IsFrameReady())
            frame->SetError(text, kind, value, 0, FALSE, FALSE);
        return 0;
    }
    // The base records the text and hands it to the frame's message bar and history.
    const int namedBefore = m_nErrorCode;
    CVantrelResizer::SetError(text, kind, value, type, wait, cursor);
    m_nErrorCode = namedBefore;
    if (cursor && platform::IsMainThread())
        SetCursor(LoadCursor(nullptr, kind == 2 ? IDC_WAIT : IDC_ARROW));
    CString shown = text;
    shown.Replace("\r\n", " ");
    sheet->m_nErrorKind = kind;
    // Clearing the line never keeps it, whatever kind clears it.
    m_bErrorShown = !shown.IsEmpty() && (kind == 0 || kind == 2);
    CWnd* bar = GetMessageBar();
    auto* line = dynamic_cast<CVantrelCStatic*>(bar);
    if (!line || !IsWindow(line->GetSafeHwnd()))
        return 0;
    m_nErrorType = static_cast<int>(type);
    line->SetWindowText(shown);
    line->ShowWindow(shown.IsEmpty() ? SW_HIDE : SW_SHOWNOACTIVATE);
    line->SetBkColor(MessageLineColor(kind, shown.IsEmpty()));
    line->SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
    line->SetFont(CVantrelPreferences::GetBoldFont(), FALSE);
    CRect own;
    line->GetWindowRect(&own);
    ScreenToClient(&own);
    line->MoveWindow(own.left, own.top, own.Width(), own.Height(), TRUE);
    ApplyErrorHighlight(value);
    if (type == MB_YESNO)
        return CreateYesNoButtons(this, wait);
    return 0;
}

void CVantrelWizPage::ApplyErrorHighlight(int nCode)
{
    // The named control is focused and repainted here, never from inside painting.
    if (nCode != 0 || m_nErrorCode == 0)
    {
        m_nErrorCode = nCode;
        if (CWnd* control = nCode ? GetDlgItem(nCode) : nullptr)
        {
            control->SetFocus();
            control->Invalidate(TRUE);
        }
        return;
    }
    m_nPreviousErrorCode = m_nErrorCode;
    m_nErrorCode = 0;
    if (CWnd* previous = GetDlgItem(m_nPreviousErrorCode))
        previous->Invalidate(TRUE);
}

// Control colours.

HBRUSH CVantrelWizPage::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT)
{
    HBRUSH brush = reinterpret_cast<HBRUSH>(Default());
    const int id = pWnd ? pWnd->GetDlgCtrlID() : 0;
    const auto note = [&](COLORREF color)
    {
        std::vector<COLORREF>& painted = m_mapPaintedBackground[id];
        if (painted.size() >= kWizPaintedKept)
            painted.erase(painted.begin());
        painted.push_back(color);
    };
    const auto paint = [&](COLORREF color)
    {
        pDC->SetBkColor(color);
        note(color);
        return reinterpret_cast<HBRUSH>(WizBrushOf(color).GetSafeHandle());
    };
    if (id != 0 && id == m_nErrorCode)
        return paint(kWizNamedControl);
    if (id != 0 && id == m_nPreviousErrorCode)
    {
        m_nPreviousErrorCode = 0;
        return paint(g_crWindow);
    }
    if (m_vecFindHits.empty() || id == 0)
    {
        note(CLR_INVALID);
        return brush;
    }
    const bool editFind = m_nViewKind == kViewWizEdit || m_nViewKind == kViewWizRichEdit;
    if (editFind && pWnd == GetFindWindow())
        return paint(kWizFindHit);
    for (size_t i = 0; i < m_vecFindHits.size(); ++i)
        if (m_vecFindHits[i].first == id)
            return paint(static_cast<int>(i) == m_nCurrentFindHit ? kWizCurrentFindHit : kWizFindHit);
    note(CLR_INVALID);
    return brush;
}

std::vector<COLORREF> CVantrelWizPage::GetControlBackgrounds(int nID) const
{
    const auto found = m_mapPaintedBackground.find(nID);
    return found == m_mapPaintedBackground.end() ? std::vector<COLORREF>() : found->second;
}

void CVantrelWizPage::ApplyFindSelection()
{
    // The current hit is selected when the hits change, not while the controls paint.
    if (m_nCurrentFindHit < 0 || m_nCurrentFindHit >= static_cast<int>(m_vecFindHits.size()))
        return;
    const auto& [id, position] = m_vecFindHits[static_cast<size_t>(m_nCurrentFindHit)];
    CWnd* control = GetDlgItem(id);
    if (control && control->GetWindowClassName() == "ComboBox")
        control = control->GetDlgItem(ID_COMBO_EDIT);
    if (auto* edit = dynamic_cast<CEdit*>(control))
    {
        edit->SetSel(position, position + m_strFindText.GetLength());
        edit->Invalidate(TRUE);
    }
}

void CVantrelWizPage::ClearFindMarks(BOOL bRedraw)
{
    if (auto* target = dynamic_cast<IOwnedList*>(GetFindWindow()))
        target->ClearFind();
    else if (auto* list = dynamic_cast<IOwnedList*>(static_cast<CWnd*>(GetFirstListCtrl())))
        list->ClearFind();
    ClearEditSelections();
    ClearFindState(FALSE, FALSE);
    const bool had = !m_vecFindHits.empty();
    m_vecFindHits.clear();
    m_nCurrentFindHit = -1;
    if (bRedraw && had && GetSafeHwnd())
        Invalidate(TRUE);
}

void CVantrelWizPage::ShowFindPane()
{
    AttachFindPane();
}

// Keys and mouse.

BOOL CVantrelWizPage::PreTranslateMessage(MSG* pMsg)
{
    if (!GetSafeHwnd() || IsClosingOrInvalidWindow(GetSafeHwnd()))
        return FALSE;
    if (pMsg->message == WM_LBUTTONDOWN)
    {
        CPoint point(pMsg->pt);
        ScreenToClient(&point);
        const int id = GetControlAt(point);
        if (id != m_nLastClickedID)
        {
            ClearFindMarks(TRUE);
            CWnd* clicked = id > 0 ? GetDlgItem(id) : nullptr;
            const CString cls = clicked ? clicked->GetWindowClassName() : CString();
            const int kind = cls.CompareNoCase("Edit") == 0               ? static_cast<int>(kViewWizEdit)
                             : cls.Left(8).CompareNoCase("RichEdit") == 0 ? static_cast<int>(kViewWizRichEdit)
                             : cls == "SysListView32"                     ? static_cast<int>(kViewWizList)
                                                                          : 0;
            if (kind != 0)
            {
                m_nViewKind = kind;
                SetFindWindow(clicked);
            }
        }
        m_nLastClickedID = id;
        ResetFindPane();
    }
    if (pMsg->message == WM_KEYDOWN && HandleKey(pMsg))
        return TRUE;
    return CPropertyPage::PreTranslateMessage(pMsg);
}

BOOL CVantrelWizPage::HandleKey(MSG* pMsg)
{
    const Qt::KeyboardModifiers modifiers = QGuiApplication::keyboardModifiers();
    const bool control = (modifiers & Qt::ControlModifier) != 0;
    if (pMsg->wParam == VK_RETURN)
        return PageReturnKey(pMsg, *this, false, false).value_or(FALSE);
    PageKeyFrames frames;
    frames.frame = GetMainFrame();
    frames.sheetFrame = WizSheetFrameOf(frames.frame);
    frames.shift = (modifiers & Qt::ShiftModifier) != 0;
    // The frame's keys go on to the page's own handling; the page's own stop here.
    using Row = PageKeyRow<CVantrelWizPage>;
    return RunPageKey(
        *this, *pMsg, control, frames,
        {Row{PageKey::Close, TRUE, &CVantrelWizPage::CloseSheet}, Row{PageKey::NextTab, FALSE, nullptr},
         Row{PageKey::SelectAll, FALSE, nullptr}, Row{PageKey::Find, FALSE, &CVantrelWizPage::ShowFindPane},
         Row{PageKey::FindNext, FALSE, nullptr}, Row{PageKey::Refresh, TRUE, &CVantrelWizPage::OnRefreshKey},
         Row{PageKey::RefreshList, TRUE, &CVantrelWizPage::RefreshList},
         Row{PageKey::FullList, TRUE, &CVantrelWizPage::OnFullListKey}, Row{PageKey::FullScreen, TRUE, nullptr},
         Row{PageKey::MergeGroups, TRUE, nullptr}});
}

void CVantrelWizPage::OnRefreshKey()
{
    if (IsBusy())
    {
        SetError(wiztext::kInterfaceInUse, 2, 0, 0, FALSE, TRUE);
        VANTREL_LOG(wiztext::kInterfaceInUse, LOG_ERROR, "CVantrelWizPage::PreTranslateMessage");
        return;
    }
    CBusyGuard<CVantrelWizPage> busy(this, TRUE);
    m_bRefreshPending = TRUE;
    Refresh();
}

void CVantrelWizPage::OnFullListKey()
{
    if (CVirtualListCtrl* list = GetFirstListCtrl())
        ToggleMaximizedList(list);
}

BOOL CVantrelWizPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (ShowToolTipOnShow(lParam))
    {
        if (pResult)
            *pResult = 0;
        return TRUE;
    }
    return CPropertyPage::OnNotify(wParam, lParam, pResult);
}

void CVantrelWizPage::OnLButtonDown(UINT, CPoint)
{
    Default();
    ResetMessageBar();
    if (!IsBusy())
        ShowReadyMessage(this);
}

void CVantrelWizPage::OnRButtonDown(UINT, CPoint)
{
    Default();
    ResetMessageBar();
}

void CVantrelWizPage::OnLButtonDblClk(UINT, CPoint)
{
    Default();
    ResetMessageBar();
}

void CVantrelWizPage::OnMouseMove(UINT, CPoint)
{
    Default();
    HideTabPreviews();
}

UINT CVantrelWizPage::GetContextMenuId() const
{
    return GetFirstListCtrl() ? IDR_PAGE_LIST_MENU : IDR_PAGE_MENU;
}

void CVantrelWizPage::OnContextMenu(CWnd*, CPoint point)
{
    CMenu menu;
    if (!menu.LoadMenu(GetContextMenuId()))
        return;
    CMenu* popup = menu.GetSubMenu(0);
    if (!popup)
        return;
    CUtil util(this);
    util.AddBookmarksMenu(popup, GetBookmarkText(), GetCaptionText(), 0);
    TrackContextMenuCommand(popup, this, point.x, point.y, TRUE, FALSE);
}

void CVantrelWizPage::OnOpenBookmark(UINT nID)
{
    if (CMainFrameLink* frame = GetMainFrame())
        frame->OpenBookmarkCommand(nID);
}

void CVantrelWizPage::OnUpdateNotBusy(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!IsBusy());
}

void CVantrelWizPage::OnUpdateSaveToKB(CCmdUI* pCmdUI)
{
    // Greyed while the knowledge base is not part of the program.
    pCmdUI->Enable(!m_bBusy && CVantrelDlg::IsKnowledgeBaseAvailable());
}

// Copies and the knowledge base.

void CVantrelWizPage::OnCopyWindow()
{
    const int thousands = CVantrelPreferences::GetInt("Thousands", PreferenceDefaults::kThousands);
    CVantrelPreferences::SetInt("Thousands", 0, FALSE);
    const CString text = GetDialogAsHTML(CF_TEXT);
    const CString html = GetDialogAsHTML(RegisterClipboardFormat(kHtmlClipboardFormatName));
    CVantrelPreferences::SetInt("Thousands", thousands, FALSE);
    CopyToClipboardAllFormats(GetSafeHwnd(), text, html, CString());
}

void CVantrelWizPage::OnSaveToKB()
{
    const KBDocumentOpener opener = GetKBDocumentOpener();
    if (!CVantrelDlg::IsKnowledgeBaseAvailable() || !GetPropertySheet() || !opener)
        return;
    // The copy waits on the clipboard for the new document's body.
    OnCopyWindow();
    opener(this, KBDocumentRecordFor(GetSystemName(), 11), 2);
}

void CVantrelWizPage::RestoreAndBringToTop(CWnd* pWnd)
{
    if (!pWnd || !pWnd->GetSafeHwnd())
        return;
    pWnd->ShowWindow(SW_RESTORE);
    pWnd->BringWindowToTop();
}

// The report part.

void CVantrelWizPage::SetCaptureWaitLimit(int milliseconds)
{
    g_nWizCaptureWaitLimitMs = milliseconds;
}

BOOL CVantrelWizPage::GenerateReportHelper(BOOL bFullContent, BOOL bPdf, CString& strMessage,
                                           const CString& strBaseName, CString& strHTML)
{
    if (!IsValid())
        return FALSE;
    if (IsBusy())
    {
        const CString text = CString(wiztext::kInterfaceInUse) + "CVantrelWizPage::GenerateReportHelper";
        SetError(text, 0, 0, 0, TRUE, TRUE);
        VANTREL_LOG(text, LOG_ERROR, "CVantrelWizPage::GenerateReportHelper");
        return FALSE;
    }
    CBusyGuard<CVantrelWizPage> busy(this, FALSE);
    CVantrelWizSheet* sheet = GetPropertySheet();
    if (!sheet)
        return FALSE;
    const CString label = bPdf ? "Create PDF" : "Create HTML";
    const CString folder = GetAppDataDir();
    CMainFrameLink* frame = GetMainFrame();
    if (!frame)
    {
        strMessage.Format("%s: no MainFrame found", label.GetString());
        return FALSE;
    }
    IPropertySheetFrame* sheetFrame = WizSheetFrameOf(frame);
    CWnd* child = sheetFrame ? sheetFrame->GetActiveChild() : nullptr;
    if (!child || !child->GetSafeHwnd() || !IsValid())
    {
        strMessage.Format("%s: property page invalid", label.GetString());
        return FALSE;
    }
    SetFocus();
    std::vector<CVantrelWizPage*> pages;
    if (bFullContent)
    {
        for (int i = 0; i < sheet->GetPageCount(); ++i)
        {
            auto* page = dynamic_cast<CVantrelWizPage*>(sheet->GetPage(i));
            if (page)
                pages.push_back(page);
            if (page == this)
                break;
        }
    }
    else
        pages.push_back(this);
    const HWND childHandle = child->GetSafeHwnd();
    for (CVantrelWizPage* page : pages)
    {
        if (bFullContent)
        {
            sheet->ActivatePage(page);
            QElapsedTimer waited;
            waited.start();
            // The wait ends after the limit, so a page that never initialises cannot hang the report.
            while (!page->m_bInitDialogDone && waited.elapsed() < g_nWizCaptureWaitLimitMs.load())
            {
                PeekAndPump();
                QThread::msleep(kWizCapturePollMs);
            }
        }
        CRect extent;
        page->GetLayoutExtent(&extent);
        extent.bottom += kWizCaptureBottomMargin;
        CString name;
        name.Format("%s%u", strBaseName.GetString(), page->GetTemplateID());
        if (IsWindow(childHandle))
            CVantrelWindowCapture::CaptureWindowToFile(childHandle, folder + "/" + name + ".bmp", TRUE, TRUE, &extent);
        const int zoom = CAppPropertyPage::CaptureZoom(extent.Width());
        CString appended;
        page->AppendReportHTML(appended);
        strHTML += CAppPropertyPage::CaptureHTML(zoom, page->GetCaptionText(), name, appended);
    }
    if (bFullContent)
        sheet->ActivatePage(this);
    return TRUE;
}

// Definition names in a combo box.

void CVantrelWizPage::FillDefinitionCombo(const CString& strComponent, CComboBox& combo)
{
    CVantrelWizSheet* sheet = GetPropertySheet();
    if (!sheet)
        return;
    CBusyGuard<CVantrelWizPage> busy(this, TRUE);
    ClearObjectCheckCache(TRUE);
    combo.ResetContent();
    CVantrelRPC* session = GetRPCConnection(sheet->m_strSystemName);
    if (strComponent == "GV")
    {
        if (session)
            FillMemberComboBox(session, &combo, kWizDefinitionLibrary, "QAPEXDFN", FALSE);
        return;
    }
    const WizDefinitionFile* file = &kWizDefinitionFiles[std::size(kWizDefinitionFiles) - 1];
    for (const WizDefinitionFile& each : kWizDefinitionFiles)
        if (strComponent == each.m_pszComponent)
        {
            file = &each;
            break;
        }
    if (!session || !MemberExists(session, kWizDefinitionLibrary, file->m_pszFile, file->m_pszFile))
        return;
    if (!m_pDefinition)
        m_pDefinition = new CVantrelQueryDefinition(sheet->m_strSystemName, CString(), CString(), CString());
    m_pDefinition->m_iComponentType = file->m_nComponentType;
    SetDefinitionSQL(CString("SELECT ") + file->m_pszField + " FROM " + kWizDefinitionLibrary + "/" + file->m_pszFile +
                     " ORDER BY 1");
    if (!m_pDataManager)
        m_pDataManager =
            new CODBCDataManager(m_pDefinition, this, FALSE, 0, CString(), FALSE, TRUE, nullptr, nullptr, FALSE);
    if (m_pDataManager->RetrieveAllRecordsIntoCache(TRUE, 0, FALSE, FALSE, FALSE, -1))
    {
        for (m_pDataManager->MoveFirstRow(); !m_pDataManager->IsEOF(); m_pDataManager->MoveNextRow())
        {
            CString name;
            m_pDataManager->GetFieldValue(file->m_pszField, name);
            name.TrimRight();
            combo.AddString(name.GetString());
        }
        m_pDataManager->CloseCursor();
    }
    if (combo.GetCurSel() < 0 && combo.GetCount() > 0)
        combo.SetCurSel(0);
}

BOOL CVantrelWizPage::SetDefinitionSQL(const CString& strSQL)
{
    CVantrelWizSheet* sheet = GetPropertySheet();
    if (!m_pDefinition || !sheet)
        return FALSE;
    m_pDefinition->SetSQL(strSQL);
    m_pDefinition->SetReportDesc(sheet->GetCaptionText() + " - " + GetCaptionText());
    return TRUE;
}

// Tab preview.

void CVantrelWizPage::RequestTabPreview(const CString&)
{
    if (m_bNoTabPreview || CVantrelPreferences::GetInt("IncludeSheets", 1) == 0 || !GetSafeHwnd())
        return;
    auto* child = dynamic_cast<IVantrelWindow*>(GetParentFrame());
    if (!child || !child->IsWindowKind(WindowKind::MDIChildWndEx))
        return;
    CVantrelView::RequestTabPreview("-" + m_strPageTitle);
}
