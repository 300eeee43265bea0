#include "VantrelView.h"

#include "CWnd.h"
#include "Cursor.h"
#include "InstallerLinks.h"
#include "InstallerMessages.h"
#include "LogLevels.h"
#include "VantrelDlg.h"
#include "VantrelSetupApp.h"
#include "VantrelUtilities.h"
#include "globals.h"

#include <atomic>
#include <memory>

namespace
{
std::atomic<HWND> g_rememberedMainWindow{nullptr};
} // namespace

CVantrelView::CVantrelView() = default;

CVantrelView::~CVantrelView() = default;

void CVantrelView::Remember(Pair& pair, CWnd* window)
{
    const HWND handle = window ? window->GetSafeHwnd() : nullptr;
    if (handle && ::IsWindow(handle))
        pair = {window, handle};
    else
        pair = {};
}

CWnd* CVantrelView::Refind(const Pair& pair, BOOL allowOtherThread)
{
    return GetValidWnd(pair.window, pair.handle, allowOtherThread);
}

BOOL CVantrelView::IsValid()
{
    return m_owner.handle && ::IsWindow(m_owner.handle) ? TRUE : FALSE;
}

BOOL CVantrelView::IsBusy()
{
    return m_bBusy;
}

BOOL CVantrelView::IsBusyNow()
{
    return m_bBusy;
}

BOOL CVantrelView::SetBusy(BOOL busy, BOOL)
{
    m_bBusy = busy ? TRUE : FALSE;
    return m_bBusy;
}

CString CVantrelView::GetViewName()
{
    return m_strViewName;
}

CWnd* CVantrelView::GetWindowUnderCursor()
{
    POINT point{};
    if (!GetCursorPos(&point))
        return nullptr;
    return CWnd::WindowFromPoint(point);
}

LRESULT CVantrelView::OnPostedMsgBox(WPARAM, LPARAM lParam)
{
    const std::unique_ptr<PostedMsgBox> record(reinterpret_cast<PostedMsgBox*>(lParam));
    if (!record)
        return 0;
    if (CWnd* owner = Refind(m_owner, FALSE))
        MsgBox(owner, record->text, record->style, record->caption, record->option, record->option2, record->option3);
    return 0;
}

LRESULT CVantrelView::OnProgress(WPARAM wParam, LPARAM)
{
    if (IInstallerOwnerDataList* list = GetRelatedList(FALSE))
    {
        list->SetWorking(wParam != 0);
        list->RedrawList();
    }
    return 0;
}

LRESULT CVantrelView::OnMessageBarText(WPARAM, LPARAM lParam)
{
    const std::unique_ptr<MessageBarText> record(reinterpret_cast<MessageBarText*>(lParam));
    if (!record)
        return 0;
    if (CWnd* owner = Refind(m_owner, FALSE))
    {
        CUtil util;
        util.SetError(owner, record->text, record->kind);
    }
    return 0;
}

BOOL CVantrelView::OnCopyScreen(HWND window, BOOL toFile, const CString& path)
{
    if (!window || !::IsWindow(window))
    {
        CWnd* owner = Refind(m_owner, FALSE);
        if (!owner)
            return FALSE;
        window = owner->GetSafeHwnd();
    }
    CUtil util;
    return util.CopyScreen(window, toFile, path);
}

IInstallMainWindow* CVantrelView::GetAppWnd()
{
    return ::GetAppWnd();
}

HWND CVantrelView::GetRememberedMainWindow()
{
    const HWND handle = g_rememberedMainWindow.load();
    return handle && ::IsWindow(handle) ? handle : nullptr;
}

BOOL CVantrelView::OnCreateHelper(CWnd* window)
{
    Remember(m_owner, window);
    if (GetApp() && !g_rememberedMainWindow.load())
        if (IInstallMainWindow* main = GetAppWnd())
            g_rememberedMainWindow.store(main->GetSafeHwnd());
    if (!window)
        return FALSE;

    CString caption;
    CWnd* parent = window->GetParent();
    InstallerWindowKind kind;
    if (dynamic_cast<CVantrelDlg*>(window))
    {
        window->GetWindowText(caption);
        SetDialogPointer(window);
    }
    else if (parent && dynamic_cast<CVantrelDlg*>(parent))
    {
        parent->GetWindowText(caption);
        SetDialogPointer(parent);
    }
    else if (installer_links::GetWindowKind(window, kind))
    {
        switch (kind.kind)
        {
        case InstallerWindowKind::PropertySheet:
            caption = kind.caption;
            SetSheetPointer(window);
            break;
        case InstallerWindowKind::WizardSheet:
            caption = kind.caption;
            SetWizardSheetPointer(window);
            break;
        case InstallerWindowKind::PropertyPage:
            if (!kind.sheet)
                return FALSE;
            SetSheetPointer(kind.sheet);
            break;
        case InstallerWindowKind::WizardPage:
            if (!kind.sheet)
                return FALSE;
            SetWizardSheetPointer(kind.sheet);
            break;
        default:
            return FALSE;
        }
    }
    else
        return FALSE;
    if (!caption.IsEmpty())
        CVantrelSetupApp::AddToLog("Creating " + caption, LOG_DEBUG, __FILE__, __LINE__,
                                   "CVantrelView::OnCreateHelper");
    return TRUE;
}

void CVantrelView::SetDialogPointer(CWnd* dialog)
{
    Remember(m_dialog, dialog);
}

void CVantrelView::SetSheetPointer(CWnd* sheet)
{
    Remember(m_sheet, sheet);
}

void CVantrelView::SetWizardSheetPointer(CWnd* sheet)
{
    Remember(m_wizardSheet, sheet);
}

void CVantrelView::SetRelatedList(CWnd* control, IInstallerOwnerDataList* list)
{
    Remember(m_relatedList, control);
    m_pRelatedOwnerData = m_relatedList.window ? list : nullptr;
}

CWnd* CVantrelView::GetWizardSheet(BOOL allowOtherThread)
{
    CWnd* sheet = Refind(m_wizardSheet, allowOtherThread);
    if (!sheet)
        return nullptr;
    CVantrelView* view = installer_links::GetSheetView(sheet);
    return view && view->IsBusy() ? nullptr : sheet;
}

IInstallerOwnerDataList* CVantrelView::GetRelatedList(BOOL allowOtherThread)
{
    return Refind(m_relatedList, allowOtherThread) ? m_pRelatedOwnerData : nullptr;
}

CWnd* CVantrelView::GetOwnerWindow(BOOL allowOtherThread) const
{
    return Refind(m_owner, allowOtherThread);
}

CWnd* CVantrelView::GetDialog(BOOL allowOtherThread) const
{
    return Refind(m_dialog, allowOtherThread);
}

CWnd* CVantrelView::GetPropertySheet(BOOL allowOtherThread) const
{
    return Refind(m_sheet, allowOtherThread);
}
