#include "VantrelShowFTPDefinitionDlg.h"

#include "AppLog.h"
#include "CComboBox.h"
#include "CDataExchange.h"
#include "CEdit.h"
#include "CodeLookups.h"
#include "FTPDefinitionIds.h"
#include "HostApiWrappers.h"
#include "ThreadHelpers.h"
#include "TextHelpers.h"
#include "TreeLinks.h"
#include "VantrelPreferences.h"
#include "VantrelRPC.h"
#include "VantrelRPCMgr.h"
#include "WindowRouting.h"
#include "fklco.h"

#include <memory>

IMPLEMENT_DYNAMIC(CVantrelShowFTPDefinitionDlg, CVantrelDlg)

BEGIN_MESSAGE_MAP(CVantrelShowFTPDefinitionDlg, CVantrelDlg)
ON_BN_CLICKED(IDC_FTPDFN_MATCH, OnMatch)
ON_EN_CHANGE(IDC_FTPDFN_NAME, OnMatch)
END_MESSAGE_MAP()

namespace
{
constexpr const char* kFtpDefinitionCaption = "KVD Vantrel for Halvos";
constexpr const char* kPreferencePrefix = "CVantrelShowFTPDefinitionDlg_";

struct ComboItems
{
    UINT id;
    std::vector<const char*> items;
};
const ComboItems kComboItems[] = {
    {IDC_FTPDFN_PORT, {"*DFT", "*SECURE", "21", "990"}},
    {IDC_FTPDFN_SECURE, {"*DFT", "*NONE", "*SSL", "*IMPLICIT"}},
    {IDC_FTPDFN_TARGET_LIBRARY, {"*SYSNAME", "*SAME"}},
    {IDC_FTPDFN_DELETE_LOCAL, {"*NO", "*YES"}},
    {IDC_FTPDFN_COMPRESSION, {"*NONE", "*LOW", "*MEDIUM", "*HIGH"}},
};

struct TextLimit
{
    UINT id;
    int limit;
};
const TextLimit kTextLimits[] = {{IDC_FTPDFN_NAME, 10},          {IDC_FTPDFN_DESCRIPTION, 50},
                                 {IDC_FTPDFN_REMOTE_SYSTEM, 50}, {IDC_FTPDFN_DELETE_OFFSET, 4},
                                 {IDC_FTPDFN_USER, 50},          {IDC_FTPDFN_APPID, 132}};

// The sign-on of a user on a system, run on a worker so that the window keeps drawing.
struct SignonProof
{
    CString system;
    CString user;
    CString password;
    UINT result = 0;
};

UINT ProveSignon(LPVOID parameter)
{
    const auto proof = std::unique_ptr<std::shared_ptr<SignonProof>>(static_cast<std::shared_ptr<SignonProof>*>(parameter));
    SignonProof& record = **proof;
    FKLHANDLE system = 0;
    CString lower = record.system;
    lower.MakeLower();
    record.result = fklCO_CreateSystem(lower.GetString(), &system);
    if (record.result != 0)
        return 0;
    fklCO_SetPromptMode(system, FKLCO_PROMPT_NEVER);
    fklCO_SetValidateMode(system, FKLCO_VALIDATE_ALWAYS);
    fklCO_SetUserIDEx(system, record.user.GetString());
    fklCO_SetPassword(system, record.password.GetString());
    record.result = fklCO_Signon(system, 0);
    fklCO_DeleteSystem(system);
    return 0;
}
} // namespace

CVantrelShowFTPDefinitionDlg::CVantrelShowFTPDefinitionDlg(const CString& system, const CString& name, BOOL viewOnly,
                                                           CWnd* parent)
    : CVantrelDlg(IDD_FTP_DEFINITION, system, parent), m_bNew(name.IsEmpty() ? TRUE : FALSE), m_bViewOnly(viewOnly)
{
    m_values.m_strName = name;
    if (!m_bNew)
        return;
    const CString prefix = kPreferencePrefix;
    m_bMatch = CVantrelPreferences::GetInt(prefix + "m_iMatch", 1);
    m_values.m_strPort = CVantrelPreferences::GetString(prefix + "m_PORT", "*DFT");
    m_values.m_strSecureConnection = CVantrelPreferences::GetString(prefix + "m_SECCNN", "*DFT");
    m_values.m_strTargetRelease = CVantrelPreferences::GetString(prefix + "m_TGTRLS", "*CURRENT");
    m_values.m_strTargetLibrary = CVantrelPreferences::GetString(prefix + "m_TGTLIB", "*SYSNAME");
    m_values.m_strDeleteOffset = CVantrelPreferences::GetString(prefix + "m_COLOFFSET", "0");
    m_values.m_strDeleteLocal = CVantrelPreferences::GetString(prefix + "m_DLTLOCAL", "*NO");
    m_values.m_strCompression = CVantrelPreferences::GetString("DTACPR", "*LOW");
    m_values.m_strAppID = CVantrelPreferences::GetString(prefix + "m_APPID", "*DFT");
}

void CVantrelShowFTPDefinitionDlg::Install()
{
    FTPDefinitionDialogLink().Set(
        [](CWnd* parent, const CString& system, const CString& name, BOOL viewOnly)
        {
            CVantrelShowFTPDefinitionDlg dialog(system, name, viewOnly, parent);
            return dialog.DoModal() == IDOK;
        });
}

void CVantrelShowFTPDefinitionDlg::DoDataExchange(CDataExchange* dx)
{
    CVantrelDlg::DoDataExchange(dx);
    DDX_Text(dx, static_cast<int>(IDC_FTPDFN_NAME), m_values.m_strName);
    DDX_Text(dx, static_cast<int>(IDC_FTPDFN_DESCRIPTION), m_values.m_strDescription);
    DDX_Text(dx, static_cast<int>(IDC_FTPDFN_REMOTE_SYSTEM), m_values.m_strRemoteSystem);
    DDX_Check(dx, static_cast<int>(IDC_FTPDFN_MATCH), m_bMatch);
    DDX_CBString(dx, static_cast<int>(IDC_FTPDFN_PORT), m_values.m_strPort);
    DDX_CBString(dx, static_cast<int>(IDC_FTPDFN_SECURE), m_values.m_strSecureConnection);
    DDX_CBString(dx, static_cast<int>(IDC_FTPDFN_TARGET_RELEASE), m_values.m_strTargetRelease);
    DDX_CBString(dx, static_cast<int>(IDC_FTPDFN_TARGET_LIBRARY), m_values.m_strTargetLibrary);
    DDX_Text(dx, static_cast<int>(IDC_FTPDFN_DELETE_OFFSET), m_values.m_strDeleteOffset);
    DDX_CBString(dx, static_cast<int>(IDC_FTPDFN_DELETE_LOCAL), m_values.m_strDeleteLocal);
    DDX_CBString(dx, static_cast<int>(IDC_FTPDFN_COMPRESSION), m_values.m_strCompression);
    DDX_Text(dx, static_cast<int>(IDC_FTPDFN_USER), m_values.m_strUser);
    DDX_Text(dx, static_cast<int>(IDC_FTPDFN_PASSWORD), m_values.m_strPassword);
    DDX_Text(dx, static_cast<int>(IDC_FTPDFN_APPID), m_values.m_strAppID);
    for (int i = 0; i < 6; ++i)
        DDX_Text(dx, static_cast<int>(IDC_FTPDFN_COMMANDS[i]), m_values.m_strCommands[i]);
    DDX_Text(dx, static_cast<int>(IDC_FTPDFN_INFO), m_strInfo);
}

BOOL CVantrelShowFTPDefinitionDlg::OnInitDialog()
{
    SetSmallIcon(IDI_FTP_DEFINITION);
    m_strNote = "Note: Target release must be set appropriately if the target system is at an older OS VRM";
    if (m_bNew)
    {
        m_strIntro = "Use this interface to add a new FTP definition to your system.";
        SetTitleWithSystem(AppendSystemName("Add FTP Definition"));
    }
    else
    {
        m_strIntro = "The FTP definition's settings are shown below.";
        if (!m_bViewOnly)
            m_strIntro += "  The password must be re-entered in order to make changes.";
        else
            m_strNote.Empty();
        SetTitleWithSystem(AppendSystemName("FTP Definition '" + m_values.m_strName + "' Properties"));
    }
    CVantrelDlg::OnInitDialog();

    const std::vector<CString> releases = FTPDefinitionRules::TargetReleases(GetSystemVRM());
    if (releases.empty())
    {
        VANTREL_LOG(m_strSystemName + " - FTP definitions need a host release from 7.3 to 7.6", LOG_ERROR,
                    "CVantrelShowFTPDefinitionDlg::OnInitDialog");
        CVantrelDlg::OnCancel();
        return TRUE;
    }
    if (auto* list = dynamic_cast<CComboBox*>(GetDlgItem(static_cast<int>(IDC_FTPDFN_TARGET_RELEASE))))
        for (const CString& release : releases)
            list->AddString(release.GetString());
    for (const ComboItems& combo : kComboItems)
        if (auto* list = dynamic_cast<CComboBox*>(GetDlgItem(static_cast<int>(combo.id))))
            for (const char* item : combo.items)
                list->AddString(item);
    for (const TextLimit& limit : kTextLimits)
        if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(static_cast<int>(limit.id))))
            edit->LimitText(limit.limit);
    for (const UINT id : IDC_FTPDFN_COMMANDS)
        if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(static_cast<int>(id))))
            edit->LimitText(900);
    if (m_bViewOnly)
    {
        for (const UINT id : {IDC_FTPDFN_NAME, IDC_FTPDFN_DESCRIPTION, IDC_FTPDFN_REMOTE_SYSTEM, IDC_FTPDFN_DELETE_OFFSET,
                              IDC_FTPDFN_USER, IDC_FTPDFN_PASSWORD, IDC_FTPDFN_APPID})
            if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(static_cast<int>(id))))
                edit->SetReadOnly(TRUE);
        for (const UINT id : IDC_FTPDFN_COMMANDS)
            if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(static_cast<int>(id))))
                edit->SetReadOnly(TRUE);
        for (const UINT id : {IDC_FTPDFN_PORT, IDC_FTPDFN_SECURE, IDC_FTPDFN_TARGET_RELEASE, IDC_FTPDFN_COMPRESSION,
                              IDC_FTPDFN_TARGET_LIBRARY})
            GetDlgItem(static_cast<int>(id))->EnableWindow(FALSE);
    }
    if (!LoadDefinition())
    {
        CVantrelDlg::OnCancel();
        return TRUE;
    }
    m_loaded = m_values;
    m_strInfo = m_strIntro + "\r\n" + m_strNote;
    UpdateData(FALSE);
    ApplyMatch();
    ClearLoadingMessage();
    return TRUE;
}

BOOL CVantrelShowFTPDefinitionDlg::LoadDefinition()
{
    if (m_bNew)
        return TRUE;
    CVantrelRPC* session = GetRPCConnection();
    if (!session)
        return FALSE;
    if (!FileExists(session, "QUSRSYS", "QAZKMXDFN"))
        return TRUE;
    LookupRows rows;
    if (!RunLookupQueryOnDataManager(m_strSystemName, "SELECT * FROM QUSRSYS/QAZKMXDFN where DFN = ?",
                                     {m_values.m_strName}, 10000, this, rows))
        return FALSE;
    if (!rows.rows.empty())
    {
        const auto value = [&](const char* column)
        {
            CString text = rows.Value(0, column);
            return text.TrimRight();
        };
        m_values.m_strDescription = value("TEXT");
        m_values.m_strRemoteSystem = value("RMTSYSTEM");
        m_values.m_strPort = value("PORT");
        m_values.m_strSecureConnection = value("SECCNN");
        m_values.m_strTargetRelease = value("TGTRLS");
        m_values.m_strTargetLibrary = value("TGTLIB");
        m_values.m_strDeleteOffset = value("COLOFFSET");
        m_values.m_strDeleteLocal = value("DLTLOCAL");
        m_values.m_strCompression = value("DTACPR");
        m_values.m_strUser = value("USR");
        m_values.m_strAppID = value("APPID");
        for (int i = 0; i < 6; ++i)
            m_values.m_strCommands[i] =
                value(CString::Formatted("CMD%d", FTPDefinitionRules::kCommandNumbers[i]).GetString());
        m_strLastChange = value("CHGTIME");
    }
    m_bMatch = m_values.m_strRemoteSystem == m_values.m_strName ? TRUE : FALSE;
    if (m_strLastChange.IsEmpty())
    {
        // The dialog closes at once: its owner tells why.
        MsgBox(dynamic_cast<IVantrelWindow*>(GetParent()) ? dynamic_cast<IVantrelWindow*>(GetParent()) : this,
               "Definition '" + m_values.m_strName + "' does not exist and cannot be edited", MB_OK | MB_ICONERROR,
               "Definition not found");
        return FALSE;
    }
    m_strNote = "Definition last changed " + m_strLastChange;
    return TRUE;
}

void CVantrelShowFTPDefinitionDlg::ApplyMatch()
{
    if (CWnd* remote = GetDlgItem(static_cast<int>(IDC_FTPDFN_REMOTE_SYSTEM)))
        remote->EnableWindow(m_bMatch || m_bViewOnly ? FALSE : TRUE);
    if (m_bMatch)
    {
        m_values.m_strRemoteSystem = m_values.m_strName;
        SetDlgItemText(static_cast<int>(IDC_FTPDFN_REMOTE_SYSTEM), m_values.m_strRemoteSystem);
    }
}

void CVantrelShowFTPDefinitionDlg::OnMatch()
{
    if (!m_bInitDone)
        return;
    UpdateData(TRUE);
    ApplyMatch();
}

BOOL CVantrelShowFTPDefinitionDlg::ProveRemoteUser()
{
    auto proof = std::make_shared<SignonProof>();
    proof->system = m_values.m_strRemoteSystem;
    proof->user = m_values.m_strUser;
    proof->password = m_values.m_strPassword;
    auto* parameter = new std::shared_ptr<SignonProof>(proof);
    CThreadHandle worker = StartAutoDeleteThread(ProveSignon, parameter);
    if (!worker)
    {
        delete parameter;
        return FALSE;
    }
    const int waited = WaitWhileThreadRuns(worker.Get(), 60);
    if (waited == 1 && proof->result == 0)
        return TRUE;
    ShowMessageBox(GetSafeHwnd(),
                   "Unable to sign on to " + m_values.m_strRemoteSystem + " as " + m_values.m_strUser +
                       CString::Formatted(" (return code %u).", proof->result),
                   MB_OK | MB_ICONERROR, kFtpDefinitionCaption, 0, static_cast<int>(IDC_FTPDFN_PASSWORD), FALSE);
    return FALSE;
}

void CVantrelShowFTPDefinitionDlg::OnOK()
{
    UpdateData(TRUE);
    if (m_bViewOnly)
    {
        CVantrelDlg::OnOK();
        return;
    }
    m_values.m_strDescription = RemoveApostrophes(m_values.m_strDescription);
    if (const CString refusal = FTPDefinitionRules::FirstRefusal(m_values); !refusal.IsEmpty())
    {
        ShowMessageBox(GetSafeHwnd(), refusal, MB_OK | MB_ICONERROR, kFtpDefinitionCaption, 0, 0, FALSE);
        return;
    }
    if (m_values.m_strDeleteLocal == "*YES")
        ShowMessageBox(GetSafeHwnd(),
                       "The 'Delete local collection after restore option?' only works if the library the data is "
                       "being collected in has an existing collection of the same type you are creating.  "
                       "Otherwise, if this is used with a new library, the data will fail to restore correctly after "
                       "the 1st collection.",
                       MB_OK | MB_ICONWARNING, "Delete local collection warning", 0, 0, FALSE);
    if (!ProveRemoteUser())
        return;
    CVantrelRPC* session = GetRPCConnection();
    if (!session)
        return;
    // Once removed, a later OK only adds: the host no longer holds the definition.
    if (!m_bNew && !m_bRemoved)
    {
        if (session->RunCommand(m_strSystemName, FTPDefinitionRules::RemoveCommand(m_values.m_strName)) != 0)
        {
            session->DisplayHostError("Unable to remove existing definition", FALSE);
            return;
        }
        m_bRemoved = TRUE;
    }
    if (session->RunCommand(m_strSystemName, FTPDefinitionRules::AddCommand(m_values)) != 0)
    {
        session->DisplayHostError("ADDFTPDFN failed", FALSE);
        return;
    }
    CVantrelDlg::OnOK();
}

void CVantrelShowFTPDefinitionDlg::OnCancel()
{
    if (m_bRemoved)
    {
        UpdateData(TRUE);
        FTPDefinitionValues restored = m_loaded;
        restored.m_strPassword = m_values.m_strPassword;
        CVantrelRPC* session = GetRPCConnection();
        const bool added =
            session && session->RunCommand(m_strSystemName, FTPDefinitionRules::AddCommand(restored)) == 0;
        m_bRemoved = added ? FALSE : TRUE;
        MsgBoxAppWnd(added ? "The FTP definition " + restored.m_strName +
                                 " was added back as it was loaded, with the password entered."
                           : "The FTP definition " + restored.m_strName +
                                 " is no longer on the system: the change was not stored and the definition as it "
                                 "was loaded could not be added back.",
                     MB_OK | (added ? MB_ICONINFORMATION : MB_ICONERROR), kFtpDefinitionCaption);
    }
    CVantrelDlg::OnCancel();
}

void CVantrelShowFTPDefinitionDlg::InitResizeLayout(BOOL bFirstPass)
{
    constexpr double rows = 18;
    constexpr double columns = 10;
    m_grid.m_dRows = rows;
    m_grid.m_dColumns = columns;
    CVantrelDlg::InitResizeLayout(bFirstPass);
    const double r = m_dCurrentRow;
    const auto place = [&](UINT id, double first, double last, double top, double bottom)
    { PlaceInRows(static_cast<int>(id), first / columns, last / columns, r + top, r + bottom, bFirstPass); };
    place(IDC_FTPDFN_INFO, 0, 8, 0, 2);
    place(IDOK, 8.3, 10, 0, 1);
    place(IDCANCEL, 8.3, 10, 1, 2);
    const struct
    {
        UINT label, field;
        double first, last;
    } fields[] = {
        {3001, IDC_FTPDFN_NAME, 3, 5},
        {3002, IDC_FTPDFN_DESCRIPTION, 3, 10},
        {3003, IDC_FTPDFN_REMOTE_SYSTEM, 3, 7},
        {3004, IDC_FTPDFN_PORT, 3, 5},
        {3006, IDC_FTPDFN_TARGET_RELEASE, 3, 5},
        {3008, IDC_FTPDFN_DELETE_OFFSET, 3, 4},
        {3009, IDC_FTPDFN_DELETE_LOCAL, 3, 5},
        {3011, IDC_FTPDFN_USER, 3, 6},
        {3012, IDC_FTPDFN_PASSWORD, 3, 6},
        {3013, IDC_FTPDFN_APPID, 3, 10},
    };
    double top = 2.3;
    for (const auto& field : fields)
    {
        place(field.label, 0, 3, top, top + 0.8);
        place(field.field, field.first, field.last, top, top + 0.8);
        top += 0.9;
    }
    place(IDC_FTPDFN_MATCH, 7.2, 10, 2.3 + 2 * 0.9, 3.1 + 2 * 0.9);
    place(3005, 5.3, 7.3, 2.3 + 3 * 0.9, 3.1 + 3 * 0.9);
    place(IDC_FTPDFN_SECURE, 7.4, 10, 2.3 + 3 * 0.9, 3.1 + 3 * 0.9);
    place(3007, 5.3, 7.3, 2.3 + 4 * 0.9, 3.1 + 4 * 0.9);
    place(IDC_FTPDFN_TARGET_LIBRARY, 7.4, 10, 2.3 + 4 * 0.9, 3.1 + 4 * 0.9);
    place(3010, 5.3, 7.3, 2.3 + 6 * 0.9, 3.1 + 6 * 0.9);
    place(IDC_FTPDFN_COMPRESSION, 7.4, 10, 2.3 + 6 * 0.9, 3.1 + 6 * 0.9);
    place(3014, 0, 3, top, top + 0.8);
    place(3015, 0, 3, top + 2.7, top + 3.5);
    for (int i = 0; i < 6; ++i)
    {
        const double row = top + i * 0.9;
        place(IDC_FTPDFN_COMMANDS[i], 3, 10, row, row + 0.8);
    }
}
