#include "VantrelSysPane.h"

#include "AppWndLink.h"
#include "Bookmarks.h"
#include "CButton.h"
#include "CComboBox.h"
#include "ComponentTypes.h"
#include "DocumentOpener.h"
#include "HostApiWrappers.h"
#include "HostNames.h"
#include "MessageRouting.h"
#include "NumberText.h"
#include "ProgramRunner.h"
#include "SystemCache.h"
#include "SystemComboBox.h"
#include "TextHelpers.h"
#include "VantrelQueryDefinition.h"
#include "VantrelRPCMgr.h"
#include "VantrelSplitterChildWnd.h"
#include "VantrelTreeView.h"
#include "Workstation.h"

#include <QtGui/QPalette>
#include <QtWidgets/QStyle>
#include <QtWidgets/QWidget>

IMPLEMENT_DYNAMIC(CVantrelSysPane, CVantrelPane)

namespace
{
constexpr const char* kNoSystem = "Right-click the Halvos Connections view and use Add Connection menu first to add a "
                                  "new connection.";
constexpr const char* kServerLibrary = "QZKMGUI";
// The system box's background while a message names it.
const QColor kSystemHighlight(255, 214, 214);

// The component types whose search needs no program-call connection.
bool NeedsNoHostCall(int componentType)
{
    for (int type : {0, 1, 5, 7, 9})
        if (componentType == type)
            return true;
    return false;
}
} // namespace

CVantrelSysPane::CVantrelSysPane(const CString& system) : m_strSystemName(system)
{
    LivePanes().push_back(this);
}

CVantrelSysPane::~CVantrelSysPane()
{
    std::erase(LivePanes(), this);
}

std::vector<CVantrelSysPane*>& CVantrelSysPane::LivePanes()
{
    static std::vector<CVantrelSysPane*> panes;
    return panes;
}

BOOL CVantrelSysPane::InitPane()
{
    const BOOL result = CVantrelPane::InitPane();
    CComboBox* box = GetComboBox(IDC_SYSPANE_SYSTEM);
    FillSystemComboBox(box, FALSE);
    m_strSystemName = CSystemCache::GetDefaultSystem(FALSE);
    // Without a default system the first connection is the pane's, shown chosen.
    if (box)
    {
        if (m_strSystemName.IsEmpty() && box->GetCount() > 0)
            box->GetLBText(0, m_strSystemName);
        const int found = box->FindStringExact(-1, m_strSystemName.GetString());
        if (found >= 0)
            box->SetCurSel(found);
    }
    return result;
}

void CVantrelSysPane::ReloadSystems()
{
    CComboBox* box = GetComboBox(IDC_SYSPANE_SYSTEM);
    if (!box)
        return;
    UpdateData(TRUE);
    box->ResetContent();
    FillSystemComboBox(box, FALSE);
    UpdateData(FALSE);
}

BOOL CVantrelSysPane::UpdateData(BOOL save)
{
    if (CComboBox* box = GetComboBox(IDC_SYSPANE_SYSTEM))
    {
        if (save)
        {
            const int selected = box->GetCurSel();
            if (selected >= 0)
                box->GetLBText(selected, m_strSystemName);
        }
        else
        {
            int found = box->FindStringExact(-1, m_strSystemName.GetString());
            if (found < 0 && !m_strSystemName.IsEmpty())
                found = box->AddString(m_strSystemName.GetString());
            box->SetCurSel(found);
        }
    }
    if (auto* check = dynamic_cast<CButton*>(GetControl(IDC_SYSPANE_NEW_VIEW)))
    {
        if (save)
            m_bNewWindow = check->GetCheck() == BST_CHECKED ? TRUE : FALSE;
        else
            check->SetCheck(m_bNewWindow ? BST_CHECKED : BST_UNCHECKED);
    }
    return TRUE;
}

void CVantrelSysPane::SetSystem(const CString& system)
{
    UpdateData(TRUE);
    m_bSystemChanged = !m_strSystemName.IsEmpty() && m_strSystemName != system ? TRUE : FALSE;
    m_strSystemName = system;
    UpdateData(FALSE);
}

void CVantrelSysPane::OnSystemChanged()
{
    CComboBox* box = GetComboBox(IDC_SYSPANE_SYSTEM);
    if (!box || box->GetCurSel() < 0)
        return;
    const CString previous = m_strSystemName;
    UpdateData(TRUE);
    m_bSystemChanged = !previous.IsEmpty() && previous != m_strSystemName ? TRUE : FALSE;
    // A results window belongs to one system.
    if (m_bSystemChanged)
        if (CWnd* check = GetControl(IDC_SYSPANE_NEW_VIEW))
        {
            check->EnableWindow(FALSE);
            m_bNewWindow = TRUE;
        }
    UpdateData(FALSE);
}

BOOL CVantrelSysPane::CheckSystem(int release, int componentType)
{
    CVantrelAppWndLink* app = GetAppWnd();
    if (!app)
        return FALSE;
    if (!IsLocalComponent(componentType))
    {
        SetError(CString(), 0, 0, 0, FALSE, FALSE);
        CString trimmed = m_strSystemName;
        trimmed.Trim();
        if (trimmed != m_strSystemName)
        {
            m_strSystemName = trimmed;
            UpdateData(FALSE);
        }
        if (m_strSystemName.IsEmpty())
        {
            ShowMessageBox(GetSafeHwnd(), kNoSystem, MB_OK, CString(), 0, IDC_SYSPANE_SYSTEM, FALSE);
            return FALSE;
        }
        CString user;
        CString password;
        const HWND frame = GetAppWndHwnd();
        if (!app->IsConnectionAvailable(frame, frame, m_strSystemName, user, password, FALSE, TRUE, 0))
            return FALSE;
        if (!NeedsNoHostCall(componentType))
        {
            CVantrelRPC* session = GetConnection();
            if (!session)
            {
                SetError("No connection", 0, 0, 0, FALSE, TRUE);
                return FALSE;
            }
            if (!LibraryExists(session, kServerLibrary))
            {
                SetError("Vantrel server builds are not installed on " + m_strSystemName, 0, 0, 0, FALSE, TRUE);
                return FALSE;
            }
        }
        if (TextToInt(GetServerVRMBySystem(m_strSystemName)) < release)
        {
            ShowMessageBox(GetSafeHwnd(), "This feature requires Halvos " + IntToString(release) + " or higher.", MB_OK,
                           CString(), 0, IDC_SYSPANE_SYSTEM, FALSE);
            return FALSE;
        }
    }
    app->SetCurrentSystem(m_strSystemName, nullptr, -1);
    return TRUE;
}

CVantrelRPC* CVantrelSysPane::GetConnection()
{
    CString error;
    return CVantrelRPCMgr::GetConnection(m_strSystemName, static_cast<CWnd*>(this), error, 0);
}

CString CVantrelSysPane::GetSystemRelease()
{
    CVantrelRPC* session = GetConnection();
    return session ? CSystemCache::GetOSVRM(session) : CString();
}

int CVantrelSysPane::SetError(const CString& text, int kind, int value, UINT type, BOOL wait, BOOL cursor)
{
    const int result = CVantrelPane::SetError(text, kind, value, type, wait, cursor);
    m_bSystemHighlighted = value == IDC_SYSPANE_SYSTEM && !text.IsEmpty();
    if (CWnd* box = GetSafeHwnd() ? GetControl(IDC_SYSPANE_SYSTEM) : nullptr)
        if (QWidget* widget = box->GetWidget())
        {
            QPalette palette = widget->style()->standardPalette();
            if (m_bSystemHighlighted)
                for (QPalette::ColorRole role : {QPalette::Base, QPalette::Button, QPalette::Window})
                    palette.setColor(role, kSystemHighlight);
            widget->setPalette(palette);
        }
    return result;
}

CString CVantrelSysPane::BookmarkLinkToOpen(const CString& link) const
{
    CString opened = link;
    opened.Replace("sys=@", "sys=" + m_strSystemName);
    return opened;
}

BOOL CVantrelSysPane::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == CBN_SELCHANGE && LOWORD(wParam) == IDC_SYSPANE_SYSTEM)
    {
        OnSystemChanged();
        return TRUE;
    }
    // The bookmarks of the pane's menu.
    if (HIWORD(wParam) == 0 && LOWORD(wParam) >= ID_BOOKMARK_FIRST && LOWORD(wParam) <= ID_BOOKMARK_LAST)
    {
        OnOpenBookmark(LOWORD(wParam));
        return TRUE;
    }
    return CVantrelPane::OnCommand(wParam, lParam);
}

BOOL CVantrelSysPane::ReuseResultWindow(CWnd* frame)
{
    auto* splitter = dynamic_cast<CVantrelSplitterChildWnd*>(frame);
    if (!splitter || !IsWindow(splitter->GetSafeHwnd()) ||
        CapitalizeFirst(splitter->m_strSystem) != CapitalizeFirst(m_strSystemName))
        return FALSE;
    auto* tree = dynamic_cast<CVantrelTreeView*>(splitter->GetLeftPane());
    if (!tree || !tree->HasHostExplorerRoot())
        return FALSE;
    SelectResultFolder(*tree);
    splitter->SetOwnerPane(this);
    splitter->ShowWindow(SW_SHOW);
    splitter->ActivateFrame();
    return TRUE;
}

void CVantrelSysPane::ShowSearchResults()
{
    CVantrelAppWndLink* app = GetAppWnd();
    if (!app)
        return;
    auto* tree = dynamic_cast<CVantrelTreeView*>(GetResultsView());
    if (tree && tree->IsBusy())
        return;
    if (tree && tree->GetRootFolder() && GetResultsFrame() && !m_bNewWindow && ReuseResultWindow(GetResultsFrame()))
    {
        UpdateData(FALSE);
        return;
    }
    auto* opened =
        dynamic_cast<CVantrelSplitterChildWnd*>(app->OpenComponentWindow(m_strSystemName, kSysPaneResultComponent));
    SetResultsFrame(opened, opened ? opened->GetLeftPane() : nullptr);
    if (opened)
    {
        m_bNewWindow = FALSE;
        if (CWnd* check = GetControl(IDC_SYSPANE_NEW_VIEW))
            check->EnableWindow(TRUE);
        ReuseResultWindow(opened);
    }
    UpdateData(FALSE);
}

void CVantrelSysPane::OpenStatementReport(const CString& sql, const CString& description)
{
    auto* definition = new CVantrelQueryDefinition(m_strSystemName, CString(), CString(), CString());
    definition->SetSQL(sql);
    definition->SetReportDesc(description);
    // The receiver owns the definition; a failed post frees it.
    if (!PostOpenReportWindow(GetAppWndHwnd(), GetAppWndHwnd(), definition))
        delete definition;
}

void CVantrelSysPane::EditFiltersFile(const char* fileName)
{
    const CString editor = GetTextEditorProgram();
    const CString path = GetExeDir() + "/" + fileName;
    if (editor.IsEmpty() || !RunProcess(editor, {path}, CString(), SW_SHOW, nullptr))
        SetError("Error - Failed to open " + path, 0, 0, 0, FALSE, FALSE);
}
