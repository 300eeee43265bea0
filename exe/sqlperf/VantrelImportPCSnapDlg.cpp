#include "VantrelImportPCSnapDlg.h"

#include "AppLog.h"
#include "BusyGuard.h"
#include "CDataExchange.h"
#include "CodeLookups.h"
#include "FolderPlanCache.h"
#include "HostApiWrappers.h"
#include "LibraryLists.h"
#include "Quoting.h"
#include "RemoteDBCommand.h"
#include "SqlPerfIds.h"
#include "SqlPerfResourceIds.h"
#include "StoredProcedureMgrLink.h"
#include "TextHelpers.h"
#include "TreeLinks.h"
#include "Util.h"
#include "VantrelPreferences.h"
#include "VantrelRPC.h"

IMPLEMENT_DYNAMIC(CVantrelImportPCSnapDlg, CVantrelDlg)

BEGIN_MESSAGE_MAP(CVantrelImportPCSnapDlg, CVantrelDlg)
ON_WM_ACTIVATE()
ON_BN_CLICKED(IDC_PCI_FILTER_BUTTON, OnFilterLibraries)
ON_CBN_DROPDOWN(IDC_PCI_LIBRARY, OnLibraryDropDown)
ON_CBN_DROPDOWN(IDC_PCI_TABLE, OnFileDropDown)
END_MESSAGE_MAP()

namespace
{
constexpr const char* kLibraryKey = "CVantrelImportPCSnapDlg_m_strLibrary";
constexpr const char* kFileKey = "CVantrelImportPCSnapDlg_m_strFile";
constexpr const char* kSnapshotKey = "CVantrelImportPCSnapDlg_m_strSnapshot";
constexpr int kTableRowLimit = 1000;
} // namespace

CVantrelImportPCSnapDlg::CVantrelImportPCSnapDlg(const CString& system, CWnd* owner, BOOL monitor)
    : CVantrelDlg(IDD_PC_IMPORT, system, owner), m_bMonitor(monitor)
{
    m_strLibrary = CVantrelPreferences::GetString(kLibraryKey, CString());
    m_strFile = CVantrelPreferences::GetString(kFileKey, CString());
    m_strSnapshot = CVantrelPreferences::GetString(kSnapshotKey, "my snapshot");
    m_strNameLabel = monitor ? "RAZOV name:" : "Snapshot name:";
    m_pUtil = std::make_unique<CUtil>(system, SqlPerfIds::kPlanCacheComponentType, this);
}

CVantrelImportPCSnapDlg::~CVantrelImportPCSnapDlg()
{
    if (m_pLibFilterDlg && m_pLibFilterDlg->GetSafeHwnd())
        m_pLibFilterDlg->DestroyWindow();
}

CString CVantrelImportPCSnapDlg::TableListStatement(const CString& library)
{
    return "SELECT TABLE_NAME FROM (SELECT TABLE_NAME AS TABLE_NAME, CAST(TABLE_TEXT AS CHAR(50) CCSID 37) AS DESC "
           "from qsys2/systables A WHERE TABLE_SCHEMA = " +
           SqlLiteral(library) + " AND ROW_LENGTH IN(10112, 10718, 10814)) X ";
}

bool CVantrelImportPCSnapDlg::IsValidName(const CString& name)
{
    return !name.IsEmpty() && name.GetLength() <= kNameLength && name.Find('\'') < 0;
}

void CVantrelImportPCSnapDlg::DoDataExchange(CDataExchange* pDX)
{
    CVantrelDlg::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PCI_LIBRARY, m_cbLibrary);
    DDX_Control(pDX, IDC_PCI_TABLE, m_cbFile);
    DDX_Text(pDX, IDC_PCI_FILTER, m_strFilterText);
    DDX_CBString(pDX, IDC_PCI_LIBRARY, m_strLibrary);
    DDX_CBString(pDX, IDC_PCI_TABLE, m_strFile);
    DDX_Text(pDX, IDC_PCI_NAME, m_strSnapshot);
    DDX_Text(pDX, IDC_PCI_NAME_LABEL, m_strNameLabel);
}

CString CVantrelImportPCSnapDlg::FilterText(const SavedLibraryFilter& filter)
{
    return filter.LibraryList() + (filter.owner.IsEmpty() ? CString() : "  Owner: " + filter.owner);
}

void CVantrelImportPCSnapDlg::ReadFilter()
{
    m_filter = ReadSavedLibraryFilter(m_strSystemName, SqlPerfIds::kPlanCacheComponentType);
    m_strFilterText = FilterText(m_filter);
}

BOOL CVantrelImportPCSnapDlg::OnInitDialog()
{
    SetSmallIcon(IDI_PC_IMPORT);
    const BOOL result = CVantrelDlg::OnInitDialog();
    SetTitleWithSystem(m_bMonitor ? "Import RAZOV" : "Import Plan Cache Snapshot");
    ReadFilter();
    UpdateData(FALSE);
    ClearLoadingMessage();
    return result;
}

bool CVantrelImportPCSnapDlg::RefuseWhenBusy(const char* function)
{
    if (!IsBusy())
        return false;
    const CString text = CString("Interface already in use.") + function;
    SetError(text, 0, 0, 0, FALSE, FALSE);
    VANTREL_LOG(text, LOG_ERROR, function);
    return true;
}

void CVantrelImportPCSnapDlg::OnActivate(UINT state, CWnd* other, BOOL minimized)
{
    // The filter dialog's changes show when this dialog is active again.
    if (state != WA_INACTIVE && m_bInitDone && !IsBusy())
    {
        UpdateData(TRUE);
        ReadFilter();
        UpdateData(FALSE);
    }
    CVantrelDlg::OnActivate(state, other, minimized);
}

void CVantrelImportPCSnapDlg::OnFilterLibraries()
{
    static const char* const kFunction = "CVantrelImportPCSnapDlg::OnFilterLibraries";
    if (!GetSafeHwnd() || RefuseWhenBusy(kFunction))
        return;
    CBusyGuard<CVantrelDlg> busy(this, FALSE);
    if (m_pUtil->IsSQLRunning())
        return;
    if (!m_pLibFilterDlg || !m_pLibFilterDlg->GetSafeHwnd())
    {
        const auto open = LibraryFilterDialogLink().Get();
        if (!open)
        {
            SetError("The library filter is not available.", 0, 0, 0, FALSE, FALSE);
            return;
        }
        VANTREL_LOG("CVantrelDlg::DoModeless", LOG_DEBUG, kFunction);
        m_pLibFilterDlg = open(this, m_strSystemName, SqlPerfIds::kPlanCacheComponentType);
        if (!m_pLibFilterDlg)
            return;
    }
    m_pLibFilterDlg->ShowWindowAndNotify(SW_SHOW);
    UpdateData(FALSE);
}

void CVantrelImportPCSnapDlg::OnLibraryDropDown()
{
    if (!GetSafeHwnd() || RefuseWhenBusy("CVantrelImportPCSnapDlg::OnLibraryDropDown"))
        return;
    CBusyGuard<CVantrelDlg> busy(this, FALSE);
    UpdateData(TRUE);
    if (m_pUtil->IsSQLRunning())
        return;
    ReadFilter();
    if (m_cbLibrary.GetCount() == 0 || m_strFilterText != m_strLastFilterText)
    {
        const CString typed = m_strLibrary;
        m_cbLibrary.ResetContent();
        m_strLastFilterText = m_strFilterText;
        std::vector<LibraryListEntry> libraries;
        ++m_nLibraryFetches;
        m_pUtil->ListLibraries(&libraries, CString(), FALSE, FALSE, m_filter.LibraryList(), FALSE);
        if (!m_pUtil->IsSQLCanceled())
        {
            for (const LibraryListEntry& entry : libraries)
                if (m_filter.owner.IsEmpty() || CString(entry.m_strTexts[LibraryListEntry::Owner]).Trim() == m_filter.owner)
                    m_cbLibrary.AddString(CString(entry.m_strTexts[LibraryListEntry::Library]).Trim().GetString());
            if (m_cbLibrary.GetCount() > 0)
                m_cbLibrary.SetCurSel(0);
        }
        m_strLibrary = typed;
    }
    UpdateData(FALSE);
}

void CVantrelImportPCSnapDlg::OnFileDropDown()
{
    if (!GetSafeHwnd() || RefuseWhenBusy("CVantrelImportPCSnapDlg::OnFileDropDown"))
        return;
    CBusyGuard<CVantrelDlg> busy(this, FALSE);
    UpdateData(TRUE);
    CVantrelRPC* session = GetRPCConnection();
    if (!session)
        return;
    CString library = m_strLibrary;
    TrimUpper(library);
    if (!library.IsEmpty() && LibraryExists(session, library))
    {
        const CString typed = m_strFile;
        m_cbFile.ResetContent();
        LookupRows rows;
        if (!RunLookupQueryOnDataManager(m_strSystemName, TableListStatement(library), {}, kTableRowLimit, this, rows))
        {
            SetError("No connection", 0, 0, 0, FALSE, FALSE);
            return;
        }
        for (size_t row = 0; row < rows.rows.size(); ++row)
        {
            CString table = CString(rows.Value(row, "TABLE_NAME")).Trim();
            table.MakeUpper();
            m_cbFile.AddString(table.GetString());
        }
        m_strFile = typed;
    }
    UpdateData(FALSE);
}

void CVantrelImportPCSnapDlg::OnOK()
{
    static const char* const kFunction = "CVantrelImportPCSnapDlg::OnOK";
    if (!GetSafeHwnd() || RefuseWhenBusy(kFunction))
        return;
    {
        CBusyGuard<CVantrelDlg> busy(this, FALSE);
        SetError(CString(), 0, 0, 0, FALSE, FALSE);
        UpdateData(TRUE);
        TrimUpper(m_strLibrary);
        TrimUpper(m_strFile);
        m_strSnapshot.Trim();
        UpdateData(FALSE);
        CVantrelRPC* session = GetRPCConnection();
        if (!session)
            return;
        if (m_strLibrary.IsEmpty() || !LibraryExists(session, m_strLibrary))
        {
            SetError("The library specified does not exist.", 0, IDC_PCI_LIBRARY, 0, FALSE, FALSE);
            return;
        }
        if (m_strFile.IsEmpty() || !FileExists(session, m_strLibrary, m_strFile))
        {
            SetError("The table name specified does not exist.", 0, IDC_PCI_TABLE, 0, FALSE, FALSE);
            return;
        }
        if (!IsValidName(m_strSnapshot))
        {
            SetError(kBadName, 0, IDC_PCI_NAME, 0, FALSE, FALSE);
            return;
        }
        CVantrelPreferences::SetString(kLibraryKey, m_strLibrary, TRUE);
        CVantrelPreferences::SetString(kFileKey, m_strFile, TRUE);
        CVantrelPreferences::SetString(kSnapshotKey, m_strSnapshot, TRUE);

        StoredProcedureMgrRequest request;
        request.owner = this;
        request.ownerHandle = GetSafeHwnd();
        request.system = m_strSystemName;
        request.release = GetSystemVRM();
        request.componentType = SqlPerfIds::kPlanCacheComponentType;
        std::unique_ptr<IStoredProcedureMgr> procedures = CreateStoredProcedureMgr(request);
        const CString routine = RoutineName();
        if (!procedures || !procedures->CreateRoutine(routine))
        {
            ShowMessageBox(GetSafeHwnd(),
                           "Unable to create required stored procedure " + routine +
                               ".  See the Vantrel Messages View for the reason.",
                           MB_OK | MB_ICONINFORMATION, "KVD Vantrel for Halvos", 0, 0, FALSE);
            return;
        }
        CRemoteDBCommand::AddCommand(m_strSystemName,
                                     "CALL QZKMGUI/" + routine + "(" + SqlLiteral(m_strLibrary) + ", " +
                                         SqlLiteral(m_strFile) + ", " + SqlLiteral(m_strSnapshot) + ")",
                                     m_bMonitor ? "Import request completed.  Refresh the DBMONs folder to see the "
                                                  "results."
                                                : "Import request completed.  Refresh the Plan cache snapshots folder "
                                                  "to see the results.",
                                     CRemoteDBCommand::kQueueConnection, FALSE);
        CRemoteDBCommand::AddCommand(m_strSystemName, CFolderPlanCache::SnapshotFixupStatement(m_strLibrary, m_strFile),
                                     "Fixed summary records in table QUSRSYS/QAUGDBPMD2",
                                     CRemoteDBCommand::kQueueConnection, FALSE);
        CRemoteDBCommand::StartThread();
    }
    CVantrelDlg::OnOK();
}

void CVantrelImportPCSnapDlg::InitResizeLayout(BOOL bFirstPass)
{
    constexpr double columns = 8;
    m_grid.m_dRows = 9;
    m_grid.m_dColumns = columns;
    CVantrelDlg::InitResizeLayout(bFirstPass);
    const double r = m_dCurrentRow;
    const auto place = [&](UINT id, double first, double last, double top, double bottom)
    { PlaceInRows(static_cast<int>(id), first / columns, last / columns, r + top, r + bottom, bFirstPass); };
    place(IDC_PCI_INFO, 0, 8, 0, 2);
    place(IDC_PCI_FILTER_LABEL, 0, 2, 2, 3);
    place(IDC_PCI_FILTER, 2, 6, 2, 3);
    place(IDC_PCI_FILTER_BUTTON, 6, 8, 2, 3);
    place(IDC_PCI_LIBRARY_LABEL, 0, 2, 3, 4);
    place(IDC_PCI_LIBRARY, 2, 6, 3, 4);
    place(IDC_PCI_TABLE_LABEL, 0, 2, 4, 5);
    place(IDC_PCI_TABLE, 2, 6, 4, 5);
    place(IDC_PCI_NAME_LABEL, 0, 2, 5, 6);
    place(IDC_PCI_NAME, 2, 8, 5, 6);
    place(IDOK, 4, 6, 7, 8);
    place(IDCANCEL, 6, 8, 7, 8);
}
