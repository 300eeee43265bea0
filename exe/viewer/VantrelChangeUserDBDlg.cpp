#include "VantrelChangeUserDBDlg.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "BusyGuard.h"
#include "CDataExchange.h"
#include "CFileDialogEx.h"
#include "CodeLookups.h"
#include "CoreMessages.h"
#include "DocumentOpener.h"
#include "GridPlacement.h"
#include "HostApiWrappers.h"
#include "HostNames.h"
#include "MainFrameLink.h"
#include "ODBCDataManager.h"
#include "PathTemplates.h"
#include "ProgramCaches.h"
#include "SheetFactories.h"
#include "StoredProcedureMgrLink.h"
#include "SystemComboBox.h"
#include "VantrelChangeUserDBBrowseDlg.h"
#include "VantrelDBConnectionMap.h"
#include "VantrelPaths.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"
#include "VantrelRPC.h"
#include "Workstation.h"

IMPLEMENT_DYNAMIC(CVantrelChangeUserDBDlg, CVantrelDlg)

namespace
{
enum : int
{
    IDC_UDB_TEXT = 1922,
    IDC_UDB_SYSTEM_LABEL = 3823,
    IDC_UDB_SYSTEM = 2408,
    IDC_UDB_CLEAR_HOST = 7026,
    IDC_UDB_LIBRARY_LABEL = 3573,
    IDC_UDB_LIBRARY = 4182,
    IDC_UDB_BROWSE = 1300,
    IDC_UDB_LOCAL = 3049,
    IDC_UDB_SELECT = 7023,
    IDC_UDB_CLEAR_LOCAL = 7024,
    IDC_UDB_OPEN = 7025,
    IDC_UDB_PATH_LABEL = 7110,
    IDC_UDB_PATH = 4188,
};
constexpr const char* kPrefSystem = "CVantrelChangeUserDBDlg_m_strSystemName";
constexpr const char* kPrefLibrary = "CVantrelChangeUserDBDlg_m_strLibraryName";
constexpr const char* kPrefLocal = "CVantrelChangeUserDBDlg_m_iLocalDB";
constexpr const char* kLocalUser = "LOCAL_VANTREL_USER";
constexpr DWORD kOfnLongNames = 0x200000;
constexpr const char* kNoConnection = "No connection";
const char* const kTemplateFiles[] = {"TEMPLATEUSERQUERIES.MDB", "TEMPLATECOMPARISONS.MDB",
                                      "VANTRELUSERDEFINEDTEMPLATE.MDB"};

CString FileNamePart(const CString& path)
{
    const int slash = std::max(path.ReverseFind('/'), path.ReverseFind('\\'));
    return slash >= 0 ? path.Mid(slash + 1) : path;
}
} // namespace

BEGIN_MESSAGE_MAP(CVantrelChangeUserDBDlg, CVantrelDlg)
ON_BN_CLICKED(IDC_UDB_LOCAL, OnLocalDBChanged)
ON_BN_CLICKED(IDC_UDB_BROWSE, OnBrowse)
ON_BN_CLICKED(IDC_UDB_SELECT, OnSelectReportsDB)
ON_BN_CLICKED(IDC_UDB_OPEN, OnOpenReportsDB)
ON_BN_CLICKED(IDC_UDB_CLEAR_LOCAL, OnClearReportsDB)
ON_BN_CLICKED(IDC_UDB_CLEAR_HOST, OnClearHalvosReportsDB)
END_MESSAGE_MAP()

CVantrelChangeUserDBDlg::CVantrelChangeUserDBDlg(CWnd* parent)
    : CVantrelDlg(kTemplate, CVantrelPreferences::GetString(kPrefSystem, ""), parent, FALSE)
{
    m_strSystem = CVantrelPreferences::GetString(kPrefSystem, "");
    m_strLibrary = CVantrelPreferences::GetString(kPrefLibrary, "ZKMREPORTS");
    m_bLocal = CVantrelPreferences::GetInt(kPrefLocal, 1) != 0;
    m_strLocalPath = CVantrelPreferences::GetLocalReportsDB();
}

void CVantrelChangeUserDBDlg::Install()
{
    RegisterDialogFactory("CVantrelChangeUserDBDlg",
                          [](CWnd* owner)
                          {
                              CVantrelChangeUserDBDlg dialog(owner);
                              return static_cast<int>(dialog.DoModal());
                          });
}

CString CVantrelChangeUserDBDlg::GetSystemName()
{
    const int suffix = m_strSystem.Find(" -");
    CString system = suffix >= 0 ? m_strSystem.Left(suffix) : m_strSystem;
    system.Trim();
    return system;
}

CString CVantrelChangeUserDBDlg::TemplateFileName(const CString& path)
{
    CString name = FileNamePart(path);
    name.Trim();
    name.MakeUpper();
    for (const char* file : kTemplateFiles)
        if (name == file)
            return name;
    return CString();
}

void CVantrelChangeUserDBDlg::DoDataExchange(CDataExchange* pDX)
{
    CVantrelDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_UDB_SYSTEM, m_cbSystems);
    DDX_CBString(pDX, IDC_UDB_SYSTEM, m_strSystem);
    DDX_Text(pDX, IDC_UDB_LIBRARY, m_strLibrary);
    DDX_Check(pDX, IDC_UDB_LOCAL, m_bLocal);
    DDX_Text(pDX, IDC_UDB_PATH, m_strLocalPath);
}

BOOL CVantrelChangeUserDBDlg::OnInitDialog()
{
    SetSmallIcon(kIcon);
    CVantrelDlg::OnInitDialog();
    FillSystemComboBox(&m_cbSystems, TRUE);
    // The saved system selects its entry with its release.
    for (int i = 0; i < m_cbSystems.GetCount(); ++i)
    {
        CString entry;
        m_cbSystems.GetLBText(i, entry);
        if (!m_strSystem.IsEmpty() && (entry == m_strSystem || entry.Find(m_strSystem + " -") == 0))
            m_strSystem = entry;
    }
    UpdateData(FALSE);
    OnLocalDBChanged();
    return TRUE;
}

void CVantrelChangeUserDBDlg::InitResizeLayout(BOOL bFirstPass)
{
    m_grid.m_dRows = 6;
    m_grid.m_dColumns = 10;
    CVantrelDlg::InitResizeLayout(bFirstPass);
    const double r = m_dCurrentRow;
    const auto place = [&](int id, double first, double last, double row, double height = 1)
    { PlaceInColumns(*this, id, first, last, r + row, bFirstPass, height); };
    place(IDC_UDB_TEXT, 0, 10, 0, 1);
    place(IDC_UDB_SYSTEM_LABEL, 0, 2, 1);
    place(IDC_UDB_SYSTEM, 2, 7, 1);
    place(IDC_UDB_CLEAR_HOST, 7, 10, 1);
    place(IDC_UDB_LIBRARY_LABEL, 0, 2, 2);
    place(IDC_UDB_LIBRARY, 2, 7, 2);
    place(IDC_UDB_LOCAL, 0, 4, 3);
    place(IDC_UDB_SELECT, 4, 6, 3);
    place(IDC_UDB_CLEAR_LOCAL, 6, 8, 3);
    place(IDC_UDB_OPEN, 8, 10, 3);
    place(IDC_UDB_PATH_LABEL, 0, 2, 4);
    place(IDC_UDB_PATH, 2, 10, 4);
    place(IDOK, 6, 8, 5);
    place(IDCANCEL, 8, 10, 5);
}

void CVantrelChangeUserDBDlg::OnLocalDBChanged()
{
    UpdateData(TRUE);
    for (int id : {IDC_UDB_SYSTEM_LABEL, IDC_UDB_SYSTEM, IDC_UDB_LIBRARY_LABEL, IDC_UDB_LIBRARY, IDC_UDB_BROWSE,
                   IDC_UDB_CLEAR_HOST})
        if (CWnd* control = GetDlgItem(id))
            control->ShowWindow(m_bLocal ? SW_HIDE : SW_SHOW);
    for (int id : {IDC_UDB_PATH_LABEL, IDC_UDB_PATH, IDC_UDB_SELECT, IDC_UDB_CLEAR_LOCAL, IDC_UDB_OPEN})
        if (CWnd* control = GetDlgItem(id))
            control->ShowWindow(m_bLocal ? SW_SHOW : SW_HIDE);
}

BOOL CVantrelChangeUserDBDlg::Ask(const CString& question)
{
    return SetError(question, 0, 0, MB_YESNO, TRUE, TRUE) == ID_MESSAGE_BAR_YES;
}

void CVantrelChangeUserDBDlg::OnBrowse()
{
    if (IsBusy())
        return;
    CBusyGuard<CVantrelChangeUserDBDlg> busy(this, FALSE);
    UpdateData(TRUE);
    const CString system = GetSystemName();
    CVantrelAppWndLink* app = GetAppWnd();
    CString user;
    CString password;
    if (system.IsEmpty() || !app || !app->CheckConnectionForWindow(this, system, user, password, TRUE, TRUE, 0))
    {
        SetError(kNoConnection, 0, 0, 0, FALSE, FALSE);
        return;
    }
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "CVantrelChangeUserDBDlg::OnBrowse");
    CVantrelChangeUserDBBrowseDlg browse(this, system, m_strLibrary);
    if (browse.DoModal() != IDOK)
        return;
    m_strLibrary = browse.GetChosenLibrary();
    UpdateData(FALSE);
}

void CVantrelChangeUserDBDlg::OnSelectReportsDB()
{
    if (IsBusy())
        return;
    CBusyGuard<CVantrelChangeUserDBDlg> busy(this, FALSE);
    UpdateData(TRUE);
    const int slash = std::max(m_strLocalPath.ReverseFind('/'), m_strLocalPath.ReverseFind('\\'));
    CFileDialogEx dialog(TRUE, "*.mdb", nullptr, OFN_PATHMUSTEXIST | OFN_EXPLORER | kOfnLongNames,
                         "MS access databases (*.mdb)|*.mdb|All files(*.*)|*.*||", this);
    dialog.m_strTitle = "Select local database";
    dialog.m_strInitialDir = slash >= 0 ? m_strLocalPath.Left(slash) : GetAppDataDir();
    dialog.m_strFileName = slash >= 0 ? m_strLocalPath.Mid(slash + 1) : CString("VantrelUserDefined.mdb");
    if (dialog.DoModal() != IDOK)
        return;
    if (!TemplateFileName(dialog.GetPathName()).IsEmpty())
    {
        SetError("File name is invalid.", 0, 0, 0, FALSE, FALSE);
        return;
    }
    m_strLocalPath = dialog.GetPathName();
    m_strLocalPath.TrimRight();
    UpdateData(FALSE);
}

void CVantrelChangeUserDBDlg::OnOpenReportsDB()
{
    if (IsBusy())
        return;
    CBusyGuard<CVantrelChangeUserDBDlg> busy(this, FALSE);
    UpdateData(TRUE);
    OpenURLOrFile(this, m_strLocalPath);
}

void CVantrelChangeUserDBDlg::OnClearReportsDB()
{
    if (IsBusy())
        return;
    CBusyGuard<CVantrelChangeUserDBDlg> busy(this, FALSE);
    UpdateData(TRUE);
    // The file cleared is the one the question names: the saved database, which a typed
    // path only becomes with OK.
    const CString saved = CVantrelPreferences::GetLocalReportsDB();
    if (!Ask("All user-defined columns, queries and graphs will be deleted from database " + saved +
             ".  Continue?"))
        return;
    CVantrelQueryDefinition definition(kLocalUser, CString(), CString(), CString());
    CODBCDataManager manager(&definition, this, FALSE, 5, CString(), FALSE, FALSE, nullptr, nullptr, FALSE);
    for (const char* table : {"COLUMNDESCS", "QAZKMGPH", "QAZKMSQL"})
        manager.ExecuteSQLStatement(CString("DELETE FROM ") + table, FALSE);
    CProgramCaches::ClearAll();
}

BOOL CVantrelChangeUserDBDlg::ClearHostReportsLibrary(BOOL ask)
{
    CString library = m_strLibrary;
    library.Trim();
    library.MakeUpper();
    // The server library's tables are the templates of every user library.
    if (IsProductLibrary(library))
    {
        SetError("Library " + library + " is a server library and cannot be cleared.", 0, 0, 0, FALSE, FALSE);
        return FALSE;
    }
    if (ask && !Ask(CString::Formatted("All user-defined reports will be deleted from library %s.  Continue?",
                                       library.GetString())))
        return FALSE;
    StoredProcedureMgrRequest request;
    request.owner = this;
    request.ownerHandle = GetSafeHwnd();
    request.system = GetSystemName();
    std::unique_ptr<IStoredProcedureMgr> manager = CreateStoredProcedureMgr(request);
    if (!manager || !manager->InitReportsLibrary(library))
    {
        SetError("The tables of library " + library + " could not be made.", 0, 0, 0, FALSE, FALSE);
        return FALSE;
    }
    return TRUE;
}

void CVantrelChangeUserDBDlg::OnClearHalvosReportsDB()
{
    if (IsBusy())
        return;
    CBusyGuard<CVantrelChangeUserDBDlg> busy(this, FALSE);
    // The library and system shown, not those the dialog opened with.
    UpdateData(TRUE);
    ClearHostReportsLibrary(TRUE);
}

BOOL CVantrelChangeUserDBDlg::SetLocalDatabase()
{
    if (m_strLocalPath.IsEmpty())
    {
        SetError("Provide the location for the database.", 0, IDC_UDB_PATH, 0, FALSE, FALSE);
        return FALSE;
    }
    if (const CString name = TemplateFileName(m_strLocalPath); !name.IsEmpty())
    {
        SetError(CString::Formatted("File name %s is invalid.", name.GetString()), 0, IDC_UDB_PATH, 0, FALSE, FALSE);
        return FALSE;
    }
    const CString previous = CVantrelPreferences::GetLocalReportsDB();
    CVantrelPreferences::SetString("LocalReportsDB", m_strLocalPath, TRUE);
    CVantrelDBConnectionMap::DisconnectAll(kLocalUser);
    CMainFrameLink* frame = GetMainFrame();
    CString error;
    CODBCConnection* connection = CVantrelDBConnectionMap::ODBCConnectMulti(
        frame ? frame->GetWindowHandle() : nullptr, GetSafeHwnd(), kLocalUser, error, 5, CString(), CString(), 0,
        CString(), FALSE);
    // A file opens before it is read: only one that holds the catalogue table is a user database.
    LookupRows rows;
    if (!connection || !connection->IsConnected() ||
        !RunLookupQueryOnDataManager(kLocalUser, "SELECT COUNT(*) AS TOTAL FROM QAZKMCATS", {}, 1, this, rows))
    {
        // The database in use stays the saved one.
        CVantrelPreferences::SetString("LocalReportsDB", previous, TRUE);
        CVantrelDBConnectionMap::DisconnectAll(kLocalUser);
        SetError(CString::Formatted("Unable to connect to local DB %s", m_strLocalPath.GetString()), 0, 0, 0, FALSE,
                 FALSE);
        return FALSE;
    }
    return TRUE;
}

BOOL CVantrelChangeUserDBDlg::SetHostDatabase()
{
    const CString system = GetSystemName();
    if (system.IsEmpty())
    {
        SetError("Provide a system name for the user-defined database.", 0, IDC_UDB_SYSTEM, 0, FALSE, FALSE);
        return FALSE;
    }
    if (m_strLibrary.IsEmpty())
    {
        SetError("Provide a library name for this database.", 0, IDC_UDB_LIBRARY, 0, FALSE, FALSE);
        return FALSE;
    }
    if (!IsValidObjectName(m_strLibrary, false))
    {
        SetError("Library " + m_strLibrary + " is not a valid name.", 0, IDC_UDB_LIBRARY, 0, FALSE, FALSE);
        return FALSE;
    }
    m_strSystemName = system;
    CVantrelAppWndLink* app = GetAppWnd();
    CString user;
    CString password;
    CVantrelRPC* session = nullptr;
    if (!app || !app->CheckConnectionForWindow(this, system, user, password, TRUE, TRUE, 0) ||
        !(session = GetRPCConnection()))
    {
        SetError(kNoConnection, 0, 0, 0, FALSE, FALSE);
        return FALSE;
    }
    const BOOL existed = LibraryExists(session, m_strLibrary);
    if (!existed && !CreateLibrary_CRTLIB(session, m_strLibrary, "1", FALSE, this))
        return FALSE;
    BOOL usable = TRUE;
    for (const char* table : {"QAZKMSQL", "QAZKMGPH", "QAZKMCATS"})
        if (!FileExists(session, m_strLibrary, table))
        {
            usable = FALSE;
            break;
        }
    if (!usable && !ClearHostReportsLibrary(existed))
        return FALSE;
    CVantrelPreferences::SetString(kPrefSystem, system, TRUE);
    CVantrelPreferences::SetString(kPrefLibrary, m_strLibrary, TRUE);
    return TRUE;
}

void CVantrelChangeUserDBDlg::OnOK()
{
    if (IsBusy())
        return;
    SetError(CString(), 0, 0, 0, FALSE, FALSE);
    {
        CBusyGuard<CVantrelChangeUserDBDlg> busy(this, FALSE);
        UpdateData(TRUE);
        m_strSystem.Trim();
        m_strSystem.MakeUpper();
        m_strLibrary.Trim();
        m_strLibrary.MakeUpper();
        m_strLocalPath.TrimRight();
        if (!(m_bLocal ? SetLocalDatabase() : SetHostDatabase()))
            return;
        CVantrelPreferences::SetInt(kPrefLocal, m_bLocal ? 1 : 0, TRUE);
        // Catalogues are read again from the new database.
        CProgramCaches::ClearAll();
    }
    const CString text = "User-defined reports database set to " +
                         (m_bLocal ? m_strLocalPath : m_strSystem + " - " + m_strLibrary);
    CVantrelDlg::OnOK();
    if (CMainFrameLink* frame = GetMainFrame())
        frame->SetError(text, 1, 0, 0, FALSE, FALSE);
}
