#include "VantrelRestoreDlg.h"

#include "AppLog.h"
#include "BusyGuard.h"
#include "CDataExchange.h"
#include "CoreMessages.h"
#include "GridPlacement.h"
#include "HostApi.h"
#include "HostApiWrappers.h"
#include "HostNames.h"
#include "Quoting.h"
#include "RestoreIds.h"
#include "TextHelpers.h"
#include "VantrelRPC.h"
#include "VantrelRPCMgr.h"
#include "VantrelSelectASPDlg.h"

IMPLEMENT_DYNAMIC(CVantrelRestoreDlg, CVantrelDlg)

BEGIN_MESSAGE_MAP(CVantrelRestoreDlg, CVantrelDlg)
ON_BN_CLICKED(IDC_RESTORE_BROWSE_ASP, OnBrowseLocalASP)
END_MESSAGE_MAP()

namespace
{
// An ASP number of the system's pools; any other text names an independent ASP's device.
bool IsAspNumber(const CString& asp)
{
    bool number = false;
    const int value = asp.Q().trimmed().toInt(&number);
    return number && value >= 1 && value <= 32;
}
} // namespace

CVantrelRestoreDlg::CVantrelRestoreDlg(const Family& family, const CString& system, const CString& savedLibrary,
                                       const CString& saveFile, CWnd* parent)
    : CVantrelDlg(family.templateId, system, parent, FALSE), m_strSavedLibrary(savedLibrary), m_strSaveFile(saveFile),
      m_strRestoreLibrary(savedLibrary), m_strASP("1"), m_family(family)
{
}

CString CVantrelRestoreDlg::RestoreAspPart(const CString& asp)
{
    const CString word = IsAspNumber(asp) ? CString(QString::number(asp.Q().trimmed().toInt())) : ClWord(asp);
    return IsAspNumber(asp) ? " RSTASP(" + word + ") " : " RSTASPDEV(" + word + ") ";
}

CString CVantrelRestoreDlg::CreateLibraryCommand(const CString& library, const CString& asp)
{
    const CString head = IsAspNumber(asp) ? "CRTLIB " + library + " ASP(" +
                                                CString(QString::number(asp.Q().trimmed().toInt())) + ") ASPDEV(*ASP) "
                                          : "CRTLIB " + library + " ASP(*ASPDEV) ASPDEV(" + ClWord(asp) + ") ";
    return head + "  AUT(*EXCLUDE) CRTAUT(*EXCLUDE) ";
}

CString CVantrelRestoreDlg::AspWord() const
{
    return IsAspNumber(m_strASP) ? m_strASP.Q().trimmed() : ClWord(m_strASP);
}

BOOL CVantrelRestoreDlg::OnInitDialog()
{
    SetSmallIcon(IDI_RESTORE);
    CVantrelDlg::OnInitDialog();
    UpdateData(FALSE);
    ClearLoadingMessage();
    return TRUE;
}

void CVantrelRestoreDlg::DoDataExchange(CDataExchange* dx)
{
    CVantrelDlg::DoDataExchange(dx);
    DDX_Text(dx, static_cast<int>(IDC_RESTORE_SAVED_LIBRARY), m_strSavedLibrary);
    DDX_Text(dx, static_cast<int>(IDC_RESTORE_SAVE_FILE), m_strSaveFile);
    DDX_Text(dx, static_cast<int>(m_family.restoreToId), m_strRestoreLibrary);
    DDX_Text(dx, static_cast<int>(IDC_RESTORE_ASP), m_strASP);
    DDX_Check(dx, static_cast<int>(IDC_RESTORE_DELETE_FIRST), m_iDeleteFirst);
}

BOOL CVantrelRestoreDlg::CreateLibrary(CVantrelRPC* session)
{
    if (session->RunCommand(m_strSystemName, CreateLibraryCommand(m_strRestoreLibrary, m_strASP)) == 0)
    {
        ForgetObjectCheck(m_strSystemName, "QSYS", m_strRestoreLibrary, "*LIB");
        return TRUE;
    }
    session->DisplayHostError("Unable to create library " + m_strRestoreLibrary, FALSE);
    return FALSE;
}

BOOL CVantrelRestoreDlg::PrepareLibrary(CVantrelRPC* session)
{
    if (!LibraryExists(session, m_strRestoreLibrary))
        return CreateLibrary(session);
    if (!m_iDeleteFirst)
        return TRUE;
    const int slash = m_strSaveFile.Find('/');
    CString saveFileLibrary = slash >= 0 ? m_strSaveFile.Left(slash) : m_strSaveFile;
    saveFileLibrary.Trim();
    saveFileLibrary.MakeUpper();
    if (saveFileLibrary == m_strRestoreLibrary)
    {
        SetError(m_family.sameLibraryMessage, 0, static_cast<int>(m_family.restoreToId), 0, FALSE, FALSE);
        return FALSE;
    }
    if (SetError("Library " + m_strRestoreLibrary + " will now be DELETED!  Continue?", 0, 0, MB_YESNO, TRUE, TRUE) !=
        ID_MESSAGE_BAR_YES)
        return FALSE;
    BeginWaitCursor();
    // A library the host keeps is not created again over the old one's objects.
    if (session->RunCommand(m_strSystemName, "DLTLIB " + m_strRestoreLibrary) != 0)
    {
        EndWaitCursor();
        session->DisplayHostError("Unable to delete library " + m_strRestoreLibrary, FALSE);
        return FALSE;
    }
    ForgetObjectCheck(m_strSystemName, "QSYS", m_strRestoreLibrary, "*LIB");
    const BOOL created = CreateLibrary(session);
    EndWaitCursor();
    if (created)
        ClearLoadingMessage();
    return created;
}

void CVantrelRestoreDlg::OnBrowseLocalASP()
{
    VANTREL_LOG("Creating modal dialog", LOG_DEBUG, "CVantrelRestoreDlg::OnBrowseLocalASP");
    CVantrelSelectASPDlg dialog(m_strSystemName, this);
    if (dialog.DoModal() != IDOK)
        return;
    UpdateData(TRUE);
    m_strASP = dialog.m_strSelectedASP;
    UpdateData(FALSE);
}

void CVantrelRestoreDlg::OnOK()
{
    if (IsBusy())
        return;
    SetError(CString(), 0, 0, 0, FALSE, FALSE);
    BOOL ready = FALSE;
    {
        CBusyGuard<CVantrelRestoreDlg> busy(this, FALSE);
        UpdateData(TRUE);
        if (m_family.clearsObjectChecks)
            ClearObjectCheckCache(TRUE);
        m_strRestoreLibrary.TrimRight();
        m_strRestoreLibrary.MakeUpper();
        m_strASP.Trim();
        UpdateData(FALSE);
        if (!IsHostObjectName(m_strRestoreLibrary))
        {
            SetError("The restore to library name '" + m_strRestoreLibrary + "' is invalid.", 0,
                     static_cast<int>(m_family.restoreToId), 0, FALSE, FALSE);
            return;
        }
        // The ASP goes into CRTLIB and the restore as a number or a device name, nothing else.
        if (!IsAspNumber(m_strASP) && !IsHostObjectName(m_strASP))
        {
            SetError("The ASP '" + m_strASP + "' is neither an ASP number from 1 to 32 nor an ASP device name.", 0,
                     static_cast<int>(IDC_RESTORE_ASP), 0, FALSE, FALSE);
            return;
        }
        CString error;
        CVantrelRPC* session = CVantrelRPCMgr::GetConnection(m_strSystemName, this, error, 0);
        if (!session)
            return;
        ready = PrepareLibrary(session);
    }
    if (!ready)
        return;
    if (m_family.clearsObjectChecks)
        ClearObjectCheckCache(TRUE);
    CVantrelDlg::OnOK();
}

// One row a field, its label beside it; the delete check box, then OK and Cancel.
void CVantrelRestoreDlg::InitResizeLayout(BOOL bFirstPass)
{
    const std::vector<std::pair<UINT, UINT>> rows = FieldRows();
    m_grid.m_dRows = static_cast<double>(rows.size() + 2);
    m_grid.m_dColumns = 8;
    CVantrelDlg::InitResizeLayout(bFirstPass);
    const double r = m_dCurrentRow;
    PlaceLabelledRows(*this, rows, 2.5, 8, r, bFirstPass);
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].second == IDC_RESTORE_ASP)
        {
            PlaceInColumns(*this, static_cast<int>(IDC_RESTORE_ASP), 2.5, 7, r + static_cast<double>(i), bFirstPass);
            PlaceInColumns(*this, static_cast<int>(IDC_RESTORE_BROWSE_ASP), 7, 8, r + static_cast<double>(i),
                           bFirstPass);
        }
    const double last = r + static_cast<double>(rows.size());
    PlaceInColumns(*this, static_cast<int>(IDC_RESTORE_DELETE_FIRST), 2.5, 8, last, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDOK), 4, 6, last + 1, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDCANCEL), 6, 8, last + 1, bFirstPass);
}
