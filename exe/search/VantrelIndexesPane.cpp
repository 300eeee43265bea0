#include "VantrelIndexesPane.h"

#include "AppWndLink.h"
#include "BusyGuard.h"
#include "CButton.h"
#include "CCmdUI.h"
#include "CEdit.h"
#include "DockingPaneClasses.h"
#include "FrameSettings.h"
#include "HostApiWrappers.h"
#include "IndexesPaneRules.h"
#include "MessageRouting.h"
#include "SheetIds.h"
#include "SystemCache.h"
#include "TextHelpers.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "VantrelRPC.h"
#include "VantrelSplitterChildWnd.h"
#include "VantrelTreeView.h"

#include <iterator>

IMPLEMENT_DYNAMIC(CVantrelIndexesPane, CVantrelSysPane)

namespace
{
constexpr UINT kTemplate = 4749;
constexpr int kNeededRelease = 710;
constexpr int kHostComponentType = 11;
constexpr int kResetButton = 2402;
constexpr int kSearchButton = 7058;
constexpr int kTableViewButton = 5;
constexpr int kLibraryLabel = 3573;
constexpr int kLibraryEdit = 4182;
constexpr int kTableLabel = 3419;
constexpr int kTableEdit = 4102;
constexpr int kIncludeLabel = 7119;
constexpr int kSQLIndexCheck = 7417;
constexpr int kPFCheck = 7078;
constexpr int kLFCheck = 7077;
constexpr int kOthersCheck = 7416;
constexpr int kLibraryFocus = 4176;
constexpr int kIndexesFolderType = 107;

constexpr const char* kSystemKey = "CVantrelIndexesPane_m_strSystemName";
constexpr const char* kLibraryKey = "CVantrelIndexesPane_m_strLibraryName";
constexpr const char* kFileKey = "CVantrelIndexesPane_m_strFileName";
constexpr const char* kSQLIndexKey = "CVantrelIndexesPane_m_iSQLIndex";
constexpr const char* kPFKey = "CVantrelIndexesPane_m_iPF";
constexpr const char* kLFKey = "CVantrelIndexesPane_m_iLF";
constexpr const char* kOthersKey = "CVantrelIndexesPane_m_iOthers";
constexpr const char* kDefaultLibrary = "QSYS2";
constexpr const char* kAll = "*ALL";

// Labels stay with their fields when a row wraps.
const PaneControlPlace kLayout[] = {
    {IDC_SYSPANE_SYSTEM_LABEL, 4, 60, 1, true}, {IDC_SYSPANE_SYSTEM, 62, 172, 1}, {kResetButton, 180, 220, 1},
    {kSearchButton, 224, 264, 1},               {kTableViewButton, 268, 340, 1},  {kLibraryLabel, 4, 60, 2, true},
    {kLibraryEdit, 62, 132, 2},                 {kTableLabel, 140, 170, 2, true}, {kTableEdit, 172, 262, 2},
    {IDC_SYSPANE_NEW_VIEW, 268, 350, 2},        {kIncludeLabel, 4, 60, 3, true},  {kSQLIndexCheck, 62, 132, 3},
    {kPFCheck, 136, 226, 3},                    {kLFCheck, 230, 290, 3},          {kOthersCheck, 294, 340, 3},
};

const struct
{
    int id;
    int CVantrelIndexesPane::*flag;
} kChecks[] = {{kSQLIndexCheck, &CVantrelIndexesPane::m_iSQLIndex},
               {kPFCheck, &CVantrelIndexesPane::m_iPF},
               {kLFCheck, &CVantrelIndexesPane::m_iLF},
               {kOthersCheck, &CVantrelIndexesPane::m_iOthers}};

CString Normalised(CString name)
{
    name.Trim();
    name.MakeUpper();
    return name.IsEmpty() ? CString(kAll) : name;
}
} // namespace

BEGIN_MESSAGE_MAP(CVantrelIndexesPane, CVantrelSysPane)
ON_COMMAND(ID_COPY_BOOKMARK, OnCopyBookmark)
ON_UPDATE_COMMAND_UI(kResetButton, OnUpdateNotBusy)
ON_UPDATE_COMMAND_UI(kSearchButton, OnUpdateNotBusy)
ON_UPDATE_COMMAND_UI(kTableViewButton, OnUpdateNotBusy)
END_MESSAGE_MAP()

CVantrelIndexesPane::CVantrelIndexesPane(const CString& system) : CVantrelSysPane(system)
{
    if (m_strSystemName.IsEmpty())
        m_strSystemName = CVantrelPreferences::GetString(kSystemKey, CSystemCache::GetDefaultSystem(FALSE));
    m_strLibraryName = CVantrelPreferences::GetString(kLibraryKey, kDefaultLibrary);
    m_strFileName = CVantrelPreferences::GetString(kFileKey, kAll);
    m_iSQLIndex = CVantrelPreferences::GetInt(kSQLIndexKey, 1);
    m_iPF = CVantrelPreferences::GetInt(kPFKey, 1);
    m_iLF = CVantrelPreferences::GetInt(kLFKey, 0);
    m_iOthers = CVantrelPreferences::GetInt(kOthersKey, 0);
}

BOOL CVantrelIndexesPane::CreatePane(const DockingPaneRequest& request)
{
    return CreateFromTemplate(kTemplate, request.strTitle, request.pParent, request.bGripper, request.nCommandId,
                              request.dwStyle);
}

void CVantrelIndexesPane::InitResizeLayout(BOOL bFirstPass)
{
    CVantrelSysPane::InitResizeLayout(bFirstPass);
    PlaceControlRows(kLayout, std::size(kLayout), FrameSettings().bPaneMsgBar, bFirstPass);
}

BOOL CVantrelIndexesPane::InitPane()
{
    CVantrelSysPane::InitPane();
    AddToolTips({
        {{IDC_SYSPANE_SYSTEM_LABEL, IDC_SYSPANE_SYSTEM},
         "Select the system containing the indexes you wish to work with."},
        {{kResetButton}, "This restores all parameters back to the defaults and performs a search."},
        {{kSearchButton},
         "This performs a search to show the indexes for the table specified.  You can avoid clicking this by "
         "pressing the enter key with focus on any control on this screen."},
        {{kTableViewButton}, "Use this option to open the search results in a table view where you can modify the "
                             "SQL statement using the SQL editor."},
        {{kLibraryLabel, kLibraryEdit},
         "This indicates the library name that contains the tables you wish to view indexes for.  Use blank to show "
         "all libraries or a single library name, or generic library name."},
        {{kTableLabel, kTableEdit},
         "This indicates the table name that you wish to view indexes for. Note: This will filter against both the "
         "SQL table name and Halvos object name.  Use blank to show all tables in the specified library or use a "
         "single or generic name."},
        {{IDC_SYSPANE_NEW_VIEW}, "If checked, this will create a new results view rather than reusing the existing "
                                 "one (if applicable.)"},
        {{kSQLIndexCheck}, "Check this option to include SQL indexes."},
        {{kPFCheck}, "Check this option to include keyed physical file indexes."},
        {{kLFCheck}, "Check this option to include logical file indexes."},
        {{kOthersCheck}, "Check this option to include all other types (PRIMARY KEY, UNIQUE, FOREIGN KEY, and "
                         "TEMPORARY)."},
    });
    UpdateData(FALSE);
    SetInitComplete(TRUE);
    return TRUE;
}

BOOL CVantrelIndexesPane::UpdateData(BOOL save)
{
    CVantrelSysPane::UpdateData(save);
    for (const auto& [id, text] : {std::pair{kLibraryEdit, &m_strLibraryName}, std::pair{kTableEdit, &m_strFileName}})
        if (CWnd* edit = GetControl(id))
        {
            if (save)
                edit->GetWindowText(*text);
            else
                edit->SetWindowText(*text);
        }
    for (const auto& check : kChecks)
        if (auto* box = dynamic_cast<CButton*>(GetControl(check.id)))
        {
            if (save)
                this->*check.flag = box->GetCheck() == BST_CHECKED ? 1 : 0;
            else
                box->SetCheck(this->*check.flag ? BST_CHECKED : BST_UNCHECKED);
        }
    return TRUE;
}

BOOL CVantrelIndexesPane::SaveChanges()
{
    CVantrelPreferences::SetString(kSystemKey, m_strSystemName, TRUE);
    CVantrelPreferences::SetString(kLibraryKey, m_strLibraryName, TRUE);
    CVantrelPreferences::SetString(kFileKey, m_strFileName, TRUE);
    CVantrelPreferences::SetInt(kSQLIndexKey, m_iSQLIndex, TRUE);
    CVantrelPreferences::SetInt(kPFKey, m_iPF, TRUE);
    CVantrelPreferences::SetInt(kLFKey, m_iLF, TRUE);
    CVantrelPreferences::SetInt(kOthersKey, m_iOthers, TRUE);
    return TRUE;
}

CString CVantrelIndexesPane::GetBookmark(CString& description)
{
    UpdateData(TRUE);
    description = "Indexes Pane - " + m_strSystemName + ", lib=" + m_strLibraryName + ", file=" + m_strFileName;
    CString text;
    text.Format("type=CVantrelIndexesPane,sys=%s,SQLIndex=%d,PF=%d,LF=%d,Others=%d,lib=%s,file=%s",
                m_strSystemName.GetString(), m_iSQLIndex, m_iPF, m_iLF, m_iOthers, m_strLibraryName.GetString(),
                m_strFileName.GetString());
    text.Remove(' ');
    return text;
}

void CVantrelIndexesPane::SetField(SystemPaneField field, const CString& text)
{
    if (field == SystemPaneField::Library)
        m_strLibraryName = text;
    else if (field == SystemPaneField::Table)
        m_strFileName = text;
}

bool CVantrelIndexesPane::PrepareSearch()
{
    UpdateData(TRUE);
    if (!GetAppWnd() || !CheckSystem(kNeededRelease, kHostComponentType))
        return false;
    CVantrelRPC* session = GetConnection();
    if (!session)
        return false;
    m_strSystemName = session->m_strSystem.IsEmpty() ? m_strSystemName : session->m_strSystem;
    m_strLibraryName = Normalised(m_strLibraryName);
    m_strFileName = Normalised(m_strFileName);
    if (m_strLibraryName == kAll && m_strFileName == kAll)
    {
        SetError("Both table and library cannot be blank", 0, 0, 0, FALSE, TRUE);
        if (CWnd* edit = GetDlgItem(kTableEdit))
            edit->SetFocus();
        return false;
    }
    SaveChanges();
    if (m_strLibraryName.Find('*') < 0 && !LibraryExists(session, m_strLibraryName))
    {
        SetError("Library '" + m_strLibraryName + "' does not exist on " + m_strSystemName, 0, 0, 0, FALSE, TRUE);
        if (CWnd* focus = GetDlgItem(kLibraryFocus))
            focus->SetFocus();
        return false;
    }
    return true;
}

bool CVantrelIndexesPane::ShowResultsIn(CWnd* frame)
{
    auto* window = dynamic_cast<CVantrelSplitterChildWnd*>(frame);
    auto* tree = window ? dynamic_cast<CVantrelTreeView*>(window->GetLeftPane()) : nullptr;
    if (!tree || CapitalizeFirst(window->m_strSystem) != CapitalizeFirst(m_strSystemName) || !tree->HasSelectedFolder())
        return false;
    tree->SelectFolderOfType(kIndexesFolderType);
    if (IsWindow(window->GetSafeHwnd()))
    {
        window->ShowWindow(SW_SHOW);
        window->ActivateFrame();
    }
    return true;
}

void CVantrelIndexesPane::OnSearch()
{
    if (RefuseWhenBusy("CVantrelIndexesPane::OnSearch"))
        return;
    CBusyGuard<CVantrelPane> guard(this, FALSE);
    if (PrepareSearch())
    {
        CWnd* frame = GetResultsFrame();
        auto* tree = dynamic_cast<CVantrelTreeView*>(GetResultsView());
        if (tree && tree->IsBusy())
            return;
        if (!(tree && tree->HasSelectedFolder() && frame && !m_bNewWindow && ShowResultsIn(frame)))
        {
            CVantrelAppWndLink* app = GetAppWnd();
            auto* opened = app ? dynamic_cast<CVantrelSplitterChildWnd*>(
                                     app->OpenComponentWindow(m_strSystemName, kHostComponentType))
                               : nullptr;
            if (opened)
            {
                SetResultsFrame(opened, opened->GetLeftPane());
                opened->SetOwnerPane(this);
                m_bNewWindow = FALSE;
                if (CWnd* check = GetControl(IDC_SYSPANE_NEW_VIEW))
                    check->EnableWindow(TRUE);
                // A new window's tree selects its root once it takes the focus, which may come later.
                auto* fresh = dynamic_cast<CVantrelTreeView*>(opened->GetLeftPane());
                if (fresh && !fresh->HasSelectedFolder())
                    fresh->SelectRootItem(FALSE);
                ShowResultsIn(opened);
            }
        }
    }
    UpdateData(FALSE);
}

void CVantrelIndexesPane::OnSearch2()
{
    if (RefuseWhenBusy("CVantrelIndexesPane::OnSearch2"))
        return;
    CBusyGuard<CVantrelPane> guard(this, FALSE);
    if (PrepareSearch())
    {
        CString library = CVantrelPreferences::GetString(kLibraryKey, kDefaultLibrary);
        CString table = CVantrelPreferences::GetString(kFileKey, kAll);
        if (!library.IsEmpty() || !table.IsEmpty())
        {
            if (library == "*LIBL" || library == kAll)
                library.Empty();
            if (table == kAll)
                table.Empty();
            IndexKinds kinds;
            kinds.sqlIndexes = m_iSQLIndex != 0;
            kinds.physicalFiles = m_iPF != 0;
            kinds.logicalFiles = m_iLF != 0;
            kinds.others = m_iOthers != 0;
            auto* definition = new CVantrelQueryDefinition(m_strSystemName, CString(), CString(), CString());
            definition->SetSQL(IndexesReportStatement(library, table, kinds));
            CString title;
            title.Format("Indexes report %s %s", library.GetString(), table.GetString());
            definition->SetReportDesc(title);
            // The receiver owns the definition; a failed post frees it.
            if (!PostOpenReportWindow(GetAppWndHwnd(), GetAppWndHwnd(), definition))
                delete definition;
        }
    }
    UpdateData(FALSE);
}

void CVantrelIndexesPane::OnReset()
{
    if (RefuseWhenBusy("CVantrelIndexesPane::OnReset"))
        return;
    {
        CBusyGuard<CVantrelPane> guard(this, FALSE);
        UpdateData(TRUE);
        m_iSQLIndex = 1;
        m_iPF = 0;
        m_iLF = 0;
        m_iOthers = 0;
        m_strLibraryName = kDefaultLibrary;
        m_strFileName = kAll;
        UpdateData(FALSE);
    }
    OnSearch();
}

void CVantrelIndexesPane::OnUpdateNotBusy(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(!IsBusy());
}

BOOL CVantrelIndexesPane::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED)
        switch (LOWORD(wParam))
        {
        case kSearchButton:
            OnSearch();
            return TRUE;
        case kTableViewButton:
            OnSearch2();
            return TRUE;
        case kResetButton:
            OnReset();
            return TRUE;
        default:
            break;
        }
    return CVantrelSysPane::OnCommand(wParam, lParam);
}

void RegisterIndexesPaneClass()
{
    RegisterDockingPaneOf<CVantrelIndexesPane>("CVantrelIndexesPane");
}
