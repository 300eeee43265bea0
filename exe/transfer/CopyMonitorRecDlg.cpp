#include "CopyMonitorRecDlg.h"

#include "AppLog.h"
#include "BusyGuard.h"
#include "CDataExchange.h"
#include "CEdit.h"
#include "CodeLookups.h"
#include "CopyMonitorRecIds.h"
#include "FolderLinks.h"
#include "GridPlacement.h"
#include "HostApiWrappers.h"
#include "HostNames.h"
#include "Quoting.h"
#include "TextHelpers.h"

IMPLEMENT_DYNAMIC(CCopyMonitorRecDlg, CVantrelDlg)

namespace
{
// Refusals are plain messages: an error kind would keep the base OK from closing.
constexpr int kErrorKind = 0;
constexpr const char* kCopyMonitorCaption = "KVD Vantrel for Halvos";
} // namespace

CCopyMonitorRecDlg::CCopyMonitorRecDlg(CWnd* parent, const CString& system, const CString& library,
                                       const CString& monitor, const CString& code)
    : CVantrelDlg(CopyMonitorRecIds::kTemplate, system, parent, FALSE),
      m_strHeading("Copy monitor " + library + "/" + monitor + " with no data to:  "), m_strLibrary(library),
      m_strMonitor(monitor), m_strMonitorType(code), m_strNewLibrary(library)
{
}

void CCopyMonitorRecDlg::Install()
{
    CopyMonitorRecordDialogLink().Set(
        [](CWnd* parent, const CString& system, const CString& library, const CString& monitor, const CString& code)
        {
            CCopyMonitorRecDlg dialog(parent, system, library, monitor, code);
            return dialog.DoModal() == IDOK;
        });
}

CString CCopyMonitorRecDlg::CopyStatement() const
{
    const CString table = MonitorTable();
    // Every column but the name and library is copied as it stands, status and start time too.
    return "insert into qusrsys/" + table + "(SELECT " + SqlLiteral(m_strNewMonitor) + ", " +
           SqlLiteral(m_strNewLibrary) +
           ", DFNNAME, COLNS, STRGAP, STATUS, STARTTIME, COLLJOB, DESC, ACTIVEIDX, STROVRLAP, MAXSIZE, RES1, RES2  "
           "FROM QUSRSYS/" +
           table + " where MONITOR = " + SqlLiteral(m_strMonitor) + " AND LIB = " + SqlLiteral(m_strLibrary) + ")";
}

bool CCopyMonitorRecDlg::IsCopyableType() const
{
    return m_strMonitorType == "VK" || m_strMonitorType == "QX" || m_strMonitorType == "GV";
}

BOOL CCopyMonitorRecDlg::MonitorExists()
{
    if (!IsCopyableType())
        return FALSE;
    CVantrelRPC* session = GetRPCConnection();
    if (!session || !FileExists(session, "QUSRSYS", MonitorTable()))
        return FALSE;
    LookupRows rows;
    if (!RunLookupQueryOnDataManager(m_strSystemName,
                                     "SELECT MONITOR FROM QUSRSYS/" + MonitorTable() + " WHERE MONITOR = " +
                                         SqlLiteral(m_strNewMonitor) + " AND LIB = " + SqlLiteral(m_strNewLibrary),
                                     {}, 1, nullptr, rows))
        return FALSE;
    return rows.rows.empty() ? FALSE : TRUE;
}

BOOL CCopyMonitorRecDlg::OnInitDialog()
{
    CVantrelDlg::OnInitDialog();
    return TRUE;
}

BOOL CCopyMonitorRecDlg::DoInit()
{
    if (!CVantrelDlg::DoInit())
        return FALSE;
    using namespace CopyMonitorRecIds;
    for (const int id : {kLibraryLabel, kLibrary})
        AddToolTip(id, "Library name to create the monitor record into.", 0);
    for (const int id : {kNameLabel, kName})
        AddToolTip(id, "The name to give the monitor in the copy of the monitor record.", 0);
    if (auto* library = dynamic_cast<CEdit*>(GetDlgItem(kLibrary)))
        library->SetLimitText(10);
    if (auto* name = dynamic_cast<CEdit*>(GetDlgItem(kName)))
        name->SetLimitText(7);
    UpdateData(FALSE);
    ClearLoadingMessage();
    return TRUE;
}

void CCopyMonitorRecDlg::DoDataExchange(CDataExchange* dx)
{
    CVantrelDlg::DoDataExchange(dx);
    DDX_Text(dx, CopyMonitorRecIds::kHeading, m_strHeading);
    DDX_Text(dx, CopyMonitorRecIds::kLibrary, m_strNewLibrary);
    DDX_Text(dx, CopyMonitorRecIds::kName, m_strNewMonitor);
}

void CCopyMonitorRecDlg::Refuse(const CString& text, int control)
{
    SetError(text, kErrorKind, control, 0, FALSE, FALSE);
    if (CWnd* focus = control ? GetDlgItem(control) : nullptr)
        focus->SetFocus();
}

void CCopyMonitorRecDlg::OnOK()
{
    SetError("", kErrorKind, 0, 0, FALSE, FALSE);
    if (!GetSafeHwnd())
        return;
    if (IsBusy())
    {
        SetError("Interface already in use.CCopyMonitorRecDlg::OnOK", kErrorKind, 0, 0, FALSE, FALSE);
        VANTREL_LOG("Interface already in use.CCopyMonitorRecDlg::OnOK", LOG_ERROR, "CCopyMonitorRecDlg::OnOK");
        return;
    }
    {
        CBusyGuard<CVantrelDlg> busy(this, TRUE);
        UpdateData(TRUE);
        TrimUpper(m_strNewLibrary);
        TrimUpper(m_strNewMonitor);
        using namespace CopyMonitorRecIds;
        if (!IsCopyableType())
            return Refuse("Monitors of type " + m_strMonitorType + " cannot be copied.", 0);
        if (!IsValidObjectName(m_strNewLibrary, false))
            return Refuse("The new library name is invalid.", kLibrary);
        if (!IsValidObjectName(m_strNewMonitor, false))
            return Refuse("The new monitor name is invalid.", kName);
        if (MonitorExists())
            return Refuse("The new monitor name of the same type already exists in the library specified.", kName);
        CVantrelRPC* session = GetRPCConnection();
        if (!session || !LibraryExists(session, m_strNewLibrary))
            return;
        if (!FileExists(session, "QUSRSYS", MonitorTable()))
        {
            ShowMessageBox(GetSafeHwnd(), "Monitor file QUSRSYS/" + MonitorTable() + " not found", MB_OK,
                           kCopyMonitorCaption, kErrorKind, 0, FALSE);
            return;
        }
        if (!RunStatementOnDataManager(m_strSystemName, CopyStatement(), this, false))
            return;
    }
    CVantrelDlg::OnOK();
}

// The heading with OK, the library label with Cancel, then the library, the name label and the name.
void CCopyMonitorRecDlg::InitResizeLayout(BOOL bFirstPass)
{
    using namespace CopyMonitorRecIds;
    m_grid.m_dRows = 5;
    m_grid.m_dColumns = 6;
    CVantrelDlg::InitResizeLayout(bFirstPass);
    const double r = m_dCurrentRow;
    PlaceInColumns(*this, kHeading, 0, 4.5, r, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDOK), 4.75, 6, r, bFirstPass);
    PlaceInColumns(*this, kLibraryLabel, 0, 4.5, r + 1, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDCANCEL), 4.75, 6, r + 1, bFirstPass);
    PlaceInColumns(*this, kLibrary, 0, 4.5, r + 2, bFirstPass);
    PlaceInColumns(*this, kNameLabel, 0, 4.5, r + 3, bFirstPass);
    PlaceInColumns(*this, kName, 0, 4.5, r + 4, bFirstPass);
}
