#include "CPropertySheet.h"

#include "CButton.h"
#include "CEdit.h"
#include "CStatic.h"
#include "CTabCtrl.h"
#include "DialogUnits.h"
#include "ModalOwner.h"
#include "ResourceLibrary.h"

#include <QtCore/QEventLoop>
#include <QtWidgets/QWidget>

IMPLEMENT_DYNAMIC(CPropertySheet, CWnd)

namespace
{
constexpr int kMargin = 7;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
constexpr int kTabHeight = 24;
} // namespace

CPropertySheet::CPropertySheet(const char* caption, CWnd* parent, UINT selectPage)
    : m_strCaption(caption), m_pParentWnd(parent), m_nStartPage(selectPage)
{
}

CPropertySheet::~CPropertySheet()
{
    if (m_hWnd)
        DestroyWindow();
}

CTabCtrl* CPropertySheet::GetTabControl() const
{
    return m_hWndTab ? dynamic_cast<CTabCtrl*>(CWnd::FromHandle(m_hWndTab)) : nullptr;
}

void CPropertySheet::AddPage(CPropertyPage* page)
{
    if (!page)
        return;
    page->m_pSheet = this;
    m_pages.push_back(page);
    if (CTabCtrl* tabs = GetTabControl())
        tabs->InsertItem(GetPageCount() - 1, page->GetCaption().GetString());
}

void CPropertySheet::RemovePage(int index)
{
    if (index < 0 || index >= GetPageCount())
        return;
    CPropertyPage* page = m_pages[static_cast<size_t>(index)];
    if (page->GetSafeHwnd())
        page->DestroyWindow();
    page->m_pSheet = nullptr;
    m_pages.erase(m_pages.begin() + index);
    if (CTabCtrl* tabs = GetTabControl())
        tabs->DeleteItem(index);
    if (m_nActive == index)
    {
        m_nActive = -1;
        if (!m_pages.empty())
            SetActivePage(std::min(index, GetPageCount() - 1));
    }
    else if (m_nActive > index)
        --m_nActive;
}

CPropertyPage* CPropertySheet::GetPage(int index) const
{
    return index >= 0 && index < GetPageCount() ? m_pages[static_cast<size_t>(index)] : nullptr;
}

int CPropertySheet::GetPageIndex(const CPropertyPage* page) const
{
    for (int i = 0; i < GetPageCount(); ++i)
        if (m_pages[static_cast<size_t>(i)] == page)
            return i;
    return -1;
}

CButton* CPropertySheet::GetButton(UINT id) const
{
    return dynamic_cast<CButton*>(GetDlgItem(static_cast<int>(id)));
}

BOOL CPropertySheet::BuildSheet(CWnd* parent, DWORD style)
{
    // The page area fits the largest page template.
    const auto set = resources::CurrentResources();
    m_sizePage = CSize(0, 0);
    for (CPropertyPage* page : m_pages)
    {
        const resources::DialogTemplate* dialog = set ? resources::FindDialog(*set, page->m_nIDTemplate) : nullptr;
        if (!dialog)
            continue;
        const QFont font = resources::DialogFont(dialog->fontPoints, dialog->fontFace);
        const CRect pixels(resources::DialogUnitsToPixels(dialog->rect, resources::BaseUnitsOfFont(font)));
        m_sizePage.cx = std::max<LONG>(m_sizePage.cx, pixels.Width());
        m_sizePage.cy = std::max<LONG>(m_sizePage.cy, pixels.Height());
    }
    const int tabHeight = m_bWizard ? 0 : kTabHeight;
    const int width = std::max<int>(m_sizePage.cx, 4 * (kButtonWidth + kMargin)) + 2 * kMargin;
    const int height = tabHeight + m_sizePage.cy + 3 * kMargin + kButtonHeight;
    if (!CreateEx(0, "#32770", m_strCaption.GetString(), style & ~WS_VISIBLE, CRect(0, 0, width, height), parent, 0))
        return FALSE;
    // A dialog erases its background: a child sheet does not show what lies behind it.
    if (QWidget* widget = GetWidget())
        widget->setAutoFillBackground(true);

    auto* tabs = new CTabCtrl;
    tabs->Create(nullptr, "", WS_CHILD | (m_bWizard ? 0 : WS_VISIBLE), CRect(kMargin, 0, width - kMargin, tabHeight),
                 this, AFX_IDC_TAB_CONTROL);
    tabs->SetDeleteWithWindow(true);
    m_hWndTab = tabs->GetSafeHwnd();
    for (int i = 0; i < GetPageCount(); ++i)
        tabs->InsertItem(i, m_pages[static_cast<size_t>(i)]->GetCaption().GetString());

    const std::vector<std::pair<UINT, const char*>> buttons =
        m_bWizard ? std::vector<std::pair<UINT, const char*>>{{ID_WIZBACK, "< &Back"},
                                                              {ID_WIZNEXT, "&Next >"},
                                                              {ID_WIZFINISH, "Finish"},
                                                              {static_cast<UINT>(IDCANCEL), "Cancel"}}
                  : std::vector<std::pair<UINT, const char*>>{{static_cast<UINT>(IDOK), "OK"},
                                                              {static_cast<UINT>(IDCANCEL), "Cancel"},
                                                              {ID_APPLY_NOW, "&Apply"}};
    for (const auto& [id, text] : buttons)
    {
        if (id == ID_APPLY_NOW && (m_dwSheetFlags & PSH_NOAPPLYNOW))
            continue;
        auto* button = new CButton;
        button->Create(nullptr, text, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
                       CRect(0, 0, kButtonWidth, kButtonHeight), this, id);
        button->SetDeleteWithWindow(true);
    }
    if (m_bWizard)
        for (UINT id : {ID_WIZDIVIDER, ID_WIZDIVIDER2})
        {
            auto* line = new CStatic;
            line->Create(nullptr, "", WS_CHILD | WS_VISIBLE | SS_ETCHEDHORZ, CRect(0, 0, width, 2), this, id);
            line->SetDeleteWithWindow(true);
        }
    if (CButton* apply = m_bWizard ? nullptr : GetButton(ID_APPLY_NOW))
        apply->EnableWindow(FALSE);
    Layout();
    if (m_bWizard)
        SetWizardButtons(m_dwWizardButtons);
    const int start = std::clamp<int>(static_cast<int>(m_nStartPage), 0, std::max(0, GetPageCount() - 1));
    if (!m_pages.empty())
        SetActivePage(start);
    // Its answer only says where the focus goes; the sheet stays unless it destroyed itself.
    OnInitDialog();
    return m_hWnd ? TRUE : FALSE;
}

void CPropertySheet::Layout()
{
    CRect client;
    GetClientRect(client);
    const int y = client.bottom - kMargin - kButtonHeight;
    int x = client.right - kMargin - kButtonWidth;
    // Right to left: Cancel last; Next and Finish share one place.
    const std::vector<UINT> order =
        m_bWizard ? std::vector<UINT>{static_cast<UINT>(IDCANCEL), ID_WIZFINISH, ID_WIZBACK}
                  : std::vector<UINT>{ID_APPLY_NOW, static_cast<UINT>(IDCANCEL), static_cast<UINT>(IDOK)};
    for (UINT id : order)
    {
        if (CButton* button = GetButton(id))
            button->MoveWindow(x, y, kButtonWidth, kButtonHeight);
        if (id == ID_WIZFINISH)
            if (CButton* next = GetButton(ID_WIZNEXT))
                next->MoveWindow(x, y, kButtonWidth, kButtonHeight);
        x -= kButtonWidth + kMargin;
    }
    // The wizard's divider lines run above the buttons.
    for (UINT id : {ID_WIZDIVIDER, ID_WIZDIVIDER2})
        if (CWnd* line = GetDlgItem(static_cast<int>(id)))
            line->MoveWindow(kMargin, y - kMargin, client.Width() - 2 * kMargin, 2);
}

BOOL CPropertySheet::SetActivePage(int index)
{
    CPropertyPage* page = GetPage(index);
    if (!page || !m_hWnd)
        return FALSE;
    if (index == m_nActive)
        return TRUE;
    if (CPropertyPage* current = GetActivePage())
    {
        if (current->GetSafeHwnd() && !current->OnKillActive())
        {
            if (CTabCtrl* tabs = GetTabControl())
                tabs->SetCurSel(m_nActive);
            return FALSE;
        }
        if (current->GetSafeHwnd())
            current->ShowWindow(SW_HIDE);
    }
    m_nActive = index;
    if (!page->GetSafeHwnd())
    {
        // Built on first activation, inside the page area.
        if (!page->Create(page->m_nIDTemplate, this))
            return FALSE;
    }
    const int top = m_bWizard ? kMargin : kTabHeight + kMargin / 2;
    CRect rect;
    page->GetWindowRect(rect);
    page->MoveWindow(kMargin, top, rect.Width(), rect.Height());
    if (CTabCtrl* tabs = GetTabControl())
        tabs->SetCurSel(index);
    page->OnSetActive();
    page->ShowWindow(SW_SHOW);
    if (CWnd* first = page->GetNextDlgTabItem(nullptr))
        first->SetFocus();
    return TRUE;
}

void CPropertySheet::SetWizardButtons(DWORD flags)
{
    m_dwWizardButtons = flags;
    CButton* back = GetButton(ID_WIZBACK);
    CButton* next = GetButton(ID_WIZNEXT);
    CButton* finish = GetButton(ID_WIZFINISH);
    if (!back || !next || !finish)
        return;
    back->EnableWindow((flags & PSWIZB_BACK) != 0);
    const bool showFinish = (flags & (PSWIZB_FINISH | PSWIZB_DISABLEDFINISH)) != 0;
    next->ShowWindow(showFinish ? SW_HIDE : SW_SHOW);
    next->EnableWindow((flags & PSWIZB_NEXT) != 0);
    finish->ShowWindow(showFinish ? SW_SHOW : SW_HIDE);
    finish->EnableWindow((flags & PSWIZB_FINISH) != 0);
}

void CPropertySheet::SetTitle(const char* title)
{
    m_strCaption = title;
    if (m_hWnd)
        SetWindowText(title);
}

void CPropertySheet::OnNext()
{
    CPropertyPage* page = GetActivePage();
    if (!page)
        return;
    const HWND self = m_hWnd;
    const LRESULT target = page->OnWizardNext();
    if (target == -1 || !IsWindow(self))
        return;
    SetActivePage(TargetIndex(target, m_nActive + 1));
}

void CPropertySheet::OnBack()
{
    CPropertyPage* page = GetActivePage();
    if (!page)
        return;
    const HWND self = m_hWnd;
    const LRESULT target = page->OnWizardBack();
    if (target == -1 || !IsWindow(self))
        return;
    SetActivePage(TargetIndex(target, m_nActive - 1));
}

int CPropertySheet::TargetIndex(LRESULT target, int following) const
{
    // 0 is the page that follows; any other answer is a template id, and an id no page
    // has keeps the page that is active now.
    if (target == 0)
        return following;
    for (int i = 0; i < GetPageCount(); ++i)
        if (m_pages[static_cast<size_t>(i)]->m_nIDTemplate == static_cast<UINT>(target))
            return i;
    return m_nActive;
}

void CPropertySheet::OnFinish()
{
    CPropertyPage* page = GetActivePage();
    const HWND self = m_hWnd;
    // The page's handler may end a hosted wizard, which destroys (and deletes) the sheet.
    if (page && page->OnKillActive() && page->OnWizardFinish() && IsWindow(self))
        EndDialog(ID_WIZFINISH);
}

bool CPropertySheet::ForEachBuiltPage(const std::function<void(CPropertyPage&)>& step)
{
    // A page's step may close a modeless sheet, which deletes it and its pages' list: the
    // sheet is looked at again only while its window is there.
    const HWND self = m_hWnd;
    for (size_t i = 0; IsWindow(self) && i < m_pages.size(); ++i)
        if (m_pages[i]->GetSafeHwnd())
            step(*m_pages[i]);
    return IsWindow(self) != FALSE;
}

void CPropertySheet::OnOK()
{
    CPropertyPage* page = GetActivePage();
    if (page && !page->OnKillActive())
        return;
    const HWND self = m_hWnd;
    // A page's OK may close the sheet, which frees its pages: that page is not applied then.
    if (ForEachBuiltPage(
            [self](CPropertyPage& each)
            {
                each.OnOK();
                if (IsWindow(self))
                    each.OnApply();
            }))
        EndDialog(IDOK);
}

void CPropertySheet::OnApply()
{
    CPropertyPage* page = GetActivePage();
    if (page && !page->OnKillActive())
        return;
    ForEachBuiltPage([](CPropertyPage& each) { each.OnApply(); });
}

void CPropertySheet::OnCancel()
{
    CPropertyPage* page = GetActivePage();
    if (page && !page->OnQueryCancel())
        return;
    if (ForEachBuiltPage([](CPropertyPage& each) { each.OnCancel(); }))
        EndDialog(IDCANCEL);
}

void CPropertySheet::PressButton(int button)
{
    switch (button)
    {
    case PSBTN_BACK:
        OnBack();
        break;
    case PSBTN_NEXT:
        OnNext();
        break;
    case PSBTN_FINISH:
        OnFinish();
        break;
    case PSBTN_OK:
        OnOK();
        break;
    case PSBTN_APPLYNOW:
        OnApply();
        break;
    default:
        OnCancel();
        break;
    }
}

BOOL CPropertySheet::OnCmdMsg(UINT id, int code, void* extra, AFX_CMDHANDLERINFO* handlerInfo)
{
    if (CWnd::OnCmdMsg(id, code, extra, handlerInfo))
        return TRUE;
    if (code != CN_COMMAND)
        return FALSE;
    const std::vector<std::pair<UINT, int>> buttons = {
        {ID_WIZBACK, PSBTN_BACK},       {ID_WIZNEXT, PSBTN_NEXT},
        {ID_WIZFINISH, PSBTN_FINISH},   {static_cast<UINT>(IDOK), PSBTN_OK},
        {ID_APPLY_NOW, PSBTN_APPLYNOW}, {static_cast<UINT>(IDCANCEL), PSBTN_CANCEL}};
    for (const auto& [buttonId, button] : buttons)
        if (buttonId == id)
        {
            if (!handlerInfo)
                PressButton(button);
            return TRUE;
        }
    return FALSE;
}

BOOL CPropertySheet::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    CTabCtrl* tabs = GetTabControl();
    if (header && header->idFrom == AFX_IDC_TAB_CONTROL && tabs)
    {
        if (header->code == TCN_SELCHANGE)
            SetActivePage(tabs->GetCurSel());
        return TRUE;
    }
    return CWnd::OnNotify(wParam, lParam, result);
}

BOOL CPropertySheet::PreTranslateMessage(MSG* message)
{
    if (message->message != WM_KEYDOWN)
        return FALSE;
    if (message->wParam == VK_ESCAPE)
    {
        PressButton(PSBTN_CANCEL);
        return TRUE;
    }
    if (message->wParam == VK_RETURN)
    {
        if (auto* edit = dynamic_cast<CEdit*>(CWnd::FromHandle(message->hwnd));
            edit && (edit->GetStyle() & ES_WANTRETURN))
            return FALSE;
        if (!m_bWizard)
            PressButton(PSBTN_OK);
        else if (CButton* finish = GetButton(ID_WIZFINISH); finish && finish->IsWindowVisible())
        {
            if (finish->IsWindowEnabled())
                PressButton(PSBTN_FINISH);
        }
        else if (CButton* next = GetButton(ID_WIZNEXT); next && next->IsWindowEnabled())
            PressButton(PSBTN_NEXT);
        return TRUE;
    }
    return FALSE;
}

BOOL CPropertySheet::Create(CWnd* parent, DWORD style)
{
    if (parent)
        m_pParentWnd = parent;
    m_bEnded = false;
    if (!BuildSheet(m_pParentWnd, style))
        return FALSE;
    ShowWindow(SW_SHOW);
    return TRUE;
}

INT_PTR CPropertySheet::DoModal()
{
    m_bEnded = false;
    m_nResult = IDCANCEL;
    if (!BuildSheet(m_pParentWnd, WS_POPUP | WS_CAPTION | WS_SYSMENU))
        return -1;
    platform::MakeModalTo(GetWidget(), platform::ModalOwnerOf(m_pParentWnd));
    CenterWindow(m_pParentWnd);
    ShowWindow(SW_SHOW);
    if (!m_bEnded)
    {
        QEventLoop loop;
        m_pLoop = &loop;
        loop.exec(QEventLoop::DialogExec);
        m_pLoop = nullptr;
    }
    const int result = m_nResult;
    for (CPropertyPage* page : m_pages)
        if (page->GetSafeHwnd())
            page->DestroyWindow();
    DestroyWindow();
    m_nActive = -1;
    m_hWndTab = nullptr;
    return result;
}

LRESULT CPropertySheet::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A modal sheet destroyed by someone else ends its loop as cancelled.
    if (message == WM_DESTROY && m_pLoop)
    {
        if (!m_bEnded)
            m_nResult = IDCANCEL;
        m_bEnded = true;
        m_pLoop->exit(m_nResult);
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

LRESULT CPropertySheet::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_CLOSE)
        return CWnd::DefWindowProc(message, wParam, lParam);
    PressButton(PSBTN_CANCEL);
    return 0;
}

void CPropertySheet::EndDialog(int result)
{
    m_nResult = result;
    m_bEnded = true;
    if (GetWidget())
        GetWidget()->hide();
    if (m_pLoop)
        m_pLoop->exit(result);
}

BOOL CPropertySheet::UpdateData(BOOL saveAndValidate)
{
    CDataExchange exchange(this, saveAndValidate);
    DoDataExchange(&exchange);
    return exchange.m_bFailed ? FALSE : TRUE;
}
