#include "VantrelCopySpoolFileDlg.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "BusyGuard.h"
#include "CDataExchange.h"
#include "CopySpoolFileIds.h"
#include "FolderBaseMember.h"
#include "GridPlacement.h"
#include "HostApi.h"
#include "HostFileHelpers.h"
#include "HostFileLink.h"
#include "HostNames.h"
#include "Quoting.h"
#include "RemoteCommand.h"
#include "TextHelpers.h"
#include "VantrelPaths.h"
#include "VantrelPreferences.h"
#include "VantrelRPC.h"
#include "VantrelRPCMgr.h"
#include "Workstation.h"

#include <QtCore/QDateTime>

#include <algorithm>

IMPLEMENT_DYNAMIC(CVantrelCopySpoolFileDlg, CVantrelDlg)

BEGIN_MESSAGE_MAP(CVantrelCopySpoolFileDlg, CVantrelDlg)
ON_BN_CLICKED(IDC_CPYSPLF_TO_PC, OnToPC)
ON_BN_CLICKED(IDC_CPYSPLF_TO_STREAM, OnToStreamFile)
ON_BN_CLICKED(IDC_CPYSPLF_TO_DATABASE, OnToDatabaseFile)
ON_BN_CLICKED(IDC_CPYSPLF_PDF, OnSaveAsPDF)
END_MESSAGE_MAP()

namespace
{
constexpr const char* kPrefSaveAsPDF = "CVantrelCopySpoolFileDlg_m_iSaveAsPDF";
constexpr const char* kPrefLibrary = "CVantrelCopySpoolFileDlg_m_strLibraryName";
constexpr const char* kPrefOpenFile = "CVantrelCopySpoolFileDlg_m_iOpenFile";
constexpr int kToPC = 0;
constexpr int kToStreamFile = 1;
constexpr int kToDatabaseFile = 2;
constexpr int kQualifiedJobChars = 26;
} // namespace

CVantrelCopySpoolFileDlg::CVantrelCopySpoolFileDlg(const CString& system, std::vector<CFolderBaseSpoolFile*> files,
                                                   int mode, CWnd* parent)
    : CVantrelDlg(IDD_COPY_SPOOL_FILE, system, parent, FALSE),
      m_iSaveAsPDF(CVantrelPreferences::GetInt(kPrefSaveAsPDF, 1)),
      m_strLibrary(CVantrelPreferences::GetString(kPrefLibrary, "QZKMDATA")), m_files(std::move(files)),
      m_iMode(mode), m_bAutomatic(mode == 3 || mode == 4)
{
    m_vecRadioIDs[0] = {static_cast<int>(IDC_CPYSPLF_TO_PC), static_cast<int>(IDC_CPYSPLF_TO_STREAM),
                        static_cast<int>(IDC_CPYSPLF_TO_DATABASE)};
    m_iDestination = mode >= kToPC && mode <= kToDatabaseFile ? mode : kToPC;
    m_nRadioSel[0] = m_iDestination;
    m_iOpenFile = m_bAutomatic ? (mode == 3 ? 1 : 0) : CVantrelPreferences::GetInt(kPrefOpenFile, 1);
}

void CVantrelCopySpoolFileDlg::Install()
{
    SetCopySpoolFileDialog(
        [](const CString& system, const std::vector<CFolderBaseSpoolFile*>& files, int mode, IVantrelWindow* parent)
        {
            CVantrelCopySpoolFileDlg dialog(system, files, mode,
                                            parent ? CWnd::FromHandle(parent->GetWindowHandle()) : nullptr);
            return dialog.DoModal();
        });
}

CString CVantrelCopySpoolFileDlg::CopyFileName(const CString& file, const CString& number, const CString& jobName,
                                               const CString& user, const CString& jobNumber, BOOL pdf)
{
    return file + "_" + number + jobName + "_" + user + "_" + jobNumber + (pdf ? ".pdf" : ".txt");
}

BOOL CVantrelCopySpoolFileDlg::OnInitDialog()
{
    SetSmallIcon(IDI_COPY_SPOOL_FILE);
    CVantrelDlg::OnInitDialog();
    if (m_bAutomatic)
    {
        OnOK();
        return TRUE;
    }
    UpdateData(FALSE);
    SyncRadioGroups();
    ClearLoadingMessage();
    return TRUE;
}

void CVantrelCopySpoolFileDlg::DoDataExchange(CDataExchange* dx)
{
    CVantrelDlg::DoDataExchange(dx);
    DDX_Check(dx, static_cast<int>(IDC_CPYSPLF_PDF), m_iSaveAsPDF);
    DDX_Check(dx, static_cast<int>(IDC_CPYSPLF_OPEN), m_iOpenFile);
    DDX_Text(dx, static_cast<int>(IDC_CPYSPLF_LIBRARY), m_strLibrary);
    DDX_Text(dx, static_cast<int>(IDC_CPYSPLF_DIRECTORY), m_strDirectory);
}

void CVantrelCopySpoolFileDlg::OnDestination(int destination)
{
    m_iDestination = destination;
    m_nRadioSel[0] = destination;
    SyncRadioGroups();
}

void CVantrelCopySpoolFileDlg::OnSaveAsPDF()
{
    SyncRadioGroups();
}

void CVantrelCopySpoolFileDlg::Show(UINT id, bool shown)
{
    if (CWnd* control = GetDlgItem(static_cast<int>(id)))
        control->ShowWindow(shown ? SW_SHOW : SW_HIDE);
}

void CVantrelCopySpoolFileDlg::SyncRadioGroups()
{
    CVantrelDlg::SyncRadioGroups();
    Show(IDC_CPYSPLF_BROWSE, false);
    for (const UINT id : {IDC_CPYSPLF_PDF, IDC_CPYSPLF_OPEN, IDC_CPYSPLF_DIRECTORY_LABEL, IDC_CPYSPLF_DIRECTORY})
        Show(id, true);
    for (const UINT id : {IDC_CPYSPLF_LIBRARY_LABEL, IDC_CPYSPLF_LIBRARY})
        Show(id, false);
    if (m_iDestination == kToDatabaseFile)
    {
        for (const UINT id : {IDC_CPYSPLF_PDF, IDC_CPYSPLF_OPEN, IDC_CPYSPLF_DIRECTORY_LABEL, IDC_CPYSPLF_DIRECTORY})
            Show(id, false);
        for (const UINT id : {IDC_CPYSPLF_LIBRARY_LABEL, IDC_CPYSPLF_LIBRARY})
            Show(id, true);
    }
    else if (m_iDestination == kToStreamFile)
    {
        Show(IDC_CPYSPLF_OPEN, false);
        m_strDirectory = kHostFolder;
    }
    else
        // Where the PC copy goes.
        m_strDirectory = GetTempDir() + "/";
    if (m_iSaveAsPDF)
        m_strDirectory.Replace(".txt", ".pdf");
    else
        m_strDirectory.Replace(".pdf", ".txt");
    if (m_iMode != 0 && m_iMode != 1)
        for (const UINT id : {IDC_CPYSPLF_DIRECTORY_LABEL, IDC_CPYSPLF_DIRECTORY})
            Show(id, false);
    else if (CWnd* label = GetDlgItem(static_cast<int>(IDC_CPYSPLF_DIRECTORY_LABEL)))
        label->SetWindowText("Directory:");
    UpdateData(FALSE);
}

BOOL CVantrelCopySpoolFileDlg::QueueCopy(CVantrelRPC* session, CFolderBaseSpoolFile& file,
                                         std::vector<CString>& usedNames)
{
    if (file.m_strQualifiedJob.GetLength() != kQualifiedJobChars)
        return FALSE;
    const BOOL pdf = m_iSaveAsPDF != 0;
    const CString& name = file.m_strSpoolFile;
    const CString& number = file.m_strSpoolNumber;
    if (m_iDestination == kToDatabaseFile)
    {
        // Two copies within one moment would otherwise name the same file.
        QDateTime at = QDateTime::currentDateTimeUtc();
        CString target = MakeTimeBasedObjectName("SMDB", FALSE, at);
        while (std::find(usedNames.begin(), usedNames.end(), target) != usedNames.end())
            target = MakeTimeBasedObjectName("SMDB", FALSE, at = at.addMSecs(1));
        usedNames.push_back(target);
        return CopySpooledFileToDatabaseFile(session, file.m_strQualifiedJob, name, number, m_strLibrary, target,
                                             m_files.size() == 1);
    }
    const CString copyName =
        CopyFileName(name, number, file.GetJobName(), file.GetJobUser(), file.GetJobNumber(), pdf);
    const CString hostFile = CString(kHostFolder) + copyName;
    CRemoteCommand::AddCommand(m_strSystemName,
                               "QSYS/CPYSPLF FILE(" + ClWord(name) + ") TOFILE(*TOSTMF) JOB(" +
                                   file.GetQualifiedJobName() + ") SPLNBR(" + ClWord(number) + ") TOSTMF('" +
                                   hostFile + "') WSCST(" + (pdf ? "*PDF" : "*NONE") + ") STMFOPT(*REPLACE)",
                               "File copied successfully");
    if (m_iDestination != kToPC)
        return TRUE;
    const CString localFile = CVantrelPaths::JoinPath(GetTempDir(), copyName);
    TransferParms parms;
    parms.m_bBinary = pdf ? 1 : 0;
    parms.m_bOwnSettingsKey = 0;
    parms.m_iTransferMethod = CVantrelPreferences::GetConnectionFTPMethod(m_strSystemName, FALSE);
    parms.m_iBatchIndex = 0;
    parms.m_iBatchCount = 1;
    parms.m_bTransferOption = 0;
    parms.m_iShowWindow = m_iOpenFile ? 0 : 1;
    parms.m_dSizeKB = -1.0;
    parms.m_strLocalPath = localFile;
    parms.m_strRemotePath = hostFile;
    CRemoteCommand::AddCommand(m_strSystemName, "get " + hostFile + " " + localFile, CString(), COMMAND_KIND_LOCAL,
                               &parms);
    if (m_iOpenFile)
        CRemoteCommand::AddCommand(m_strSystemName, "open " + localFile, CString(), COMMAND_KIND_LOCAL, &parms);
    return TRUE;
}

void CVantrelCopySpoolFileDlg::OnOK()
{
    if (!GetSafeHwnd() || IsBusy())
    {
        VANTREL_LOG("Interface already in use.", LOG_DEBUG, "CVantrelCopySpoolFileDlg::OnOK");
        return;
    }
    {
        CBusyGuard<CVantrelCopySpoolFileDlg> busy(this, TRUE);
        UpdateData(TRUE);
        CString error;
        CVantrelRPC* session = CVantrelRPCMgr::GetConnection(m_strSystemName, this, error, 0);
        if (!session)
        {
            SetError("No connection", 0, 0, 0, FALSE, FALSE);
            return;
        }
        m_strLibrary.Trim();
        m_strLibrary.MakeUpper();
        m_strDirectory.Trim();
        if (m_iDestination == kToDatabaseFile && !IsHostObjectName(m_strLibrary))
        {
            SetError(kInvalidLibrary, 0, static_cast<int>(IDC_CPYSPLF_LIBRARY), 0, FALSE, FALSE);
            return;
        }
        CVantrelPreferences::SetString(kPrefLibrary, m_strLibrary, TRUE);
        CVantrelPreferences::SetInt(kPrefSaveAsPDF, m_iSaveAsPDF, TRUE);
        CVantrelPreferences::SetInt(kPrefOpenFile, m_iOpenFile, TRUE);
        std::vector<CString> usedNames;
        CString skipped;
        for (CFolderBaseSpoolFile* file : m_files)
            if (file && !QueueCopy(session, *file, usedNames))
                skipped += (skipped.IsEmpty() ? "" : ", ") + file->m_strSpoolFile + " " + file->m_strSpoolNumber;
        if (!skipped.IsEmpty())
        {
            const CString text = "Spooled files not copied, their job or record length is not known: " + skipped;
            VANTREL_LOG(text, LOG_ERROR, "CVantrelCopySpoolFileDlg::OnOK");
            if (CVantrelAppWndLink* app = GetAppWnd())
                app->ShowMessageBarText(text, GetAppWndHwnd(), 0);
        }
        CRemoteCommand::StartThread();
    }
    CVantrelDlg::OnOK();
}

// The destinations in their frame, the options and the folder or library below them; OK
// and Cancel on the last row.
void CVantrelCopySpoolFileDlg::InitResizeLayout(BOOL bFirstPass)
{
    m_grid.m_dRows = 8;
    m_grid.m_dColumns = 8;
    CVantrelDlg::InitResizeLayout(bFirstPass);
    const double r = m_dCurrentRow;
    PlaceInColumns(*this, static_cast<int>(IDC_CPYSPLF_FRAME), 0, 8, r, bFirstPass, 4);
    PlaceInColumns(*this, static_cast<int>(IDC_CPYSPLF_TO_PC), 0.5, 4, r + 1, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDC_CPYSPLF_TO_STREAM), 0.5, 4, r + 2, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDC_CPYSPLF_TO_DATABASE), 0.5, 4, r + 3, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDC_CPYSPLF_PDF), 4, 8, r + 1, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDC_CPYSPLF_OPEN), 4, 8, r + 2, bFirstPass);
    for (const UINT label : {IDC_CPYSPLF_DIRECTORY_LABEL, IDC_CPYSPLF_LIBRARY_LABEL})
        PlaceInColumns(*this, static_cast<int>(label), 0, 2, r + 4, bFirstPass);
    for (const UINT field : {IDC_CPYSPLF_DIRECTORY, IDC_CPYSPLF_LIBRARY})
        PlaceInColumns(*this, static_cast<int>(field), 2, 7, r + 4, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDC_CPYSPLF_BROWSE), 7, 8, r + 4, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDOK), 4, 6, r + 5, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDCANCEL), 6, 8, r + 5, bFirstPass);
}
