#include "VantrelCRTCLPGMDlg.h"

#include "AppLog.h"
#include "BusyGuard.h"
#include "CDataExchange.h"
#include "CodeLookups.h"
#include "CompileIds.h"
#include "ExplorerLinks.h"
#include "GridPlacement.h"
#include "HostApiWrappers.h"
#include "HostReceivers.h"
#include "Quoting.h"
#include "RemoteCommand.h"
#include "TextHelpers.h"
#include "VantrelPreferences.h"
#include "VantrelRPC.h"

#include <algorithm>
#include <iterator>

IMPLEMENT_DYNAMIC(CVantrelCRTCLPGMDlg, CVantrelDlg)

BEGIN_MESSAGE_MAP(CVantrelCRTCLPGMDlg, CVantrelDlg)
ON_BN_CLICKED(IDC_CRT_MODULE, UpdateControls)
ON_BN_CLICKED(IDC_CRT_PROGRAM, UpdateControls)
ON_BN_CLICKED(IDC_CRT_SERVICE_PROGRAM, UpdateControls)
END_MESSAGE_MAP()

namespace
{
constexpr int kMostProposedLibraries = 10000;

// The title entry and object type of a source type, the C sources' by the module and
// service-program boxes.
struct TitleRow
{
    const char* type;
    const char* title;
    const char* objectType;
};
const TitleRow kTitles[] = {
    {"CLP", "Create CL Program(CRTCLPGM)", "*PGM"},
    {"CLLE", "Create Bound CL program(CRTBNDCL)", "*PGM"},
    {"RPGLE", "Create Bound RPG Program(CRTBNDRPG)", "*PGM"},
    {"SQLRPGLE", "Create SQL ILE RPG Object (CRTSQLRPGI)", "*PGM"},
    {"CPP", "Create Bound C++ Program (CRTBNDCPP)", "*PGM"},
    {"SQLCPP", "Create SQL ILE C++ object (CRTSQLCPPI)", "*PGM"},
    {"PNLGRP", "Create Panel Group (CRTPNLGRP)", "*PNLGRP"},
    {"CMD", "Create Command (CRTCMD)", "*CMD"},
};

// The ", "-separated list's items, trimmed, without empty ones.
std::vector<CString> Items(const CString& text)
{
    return SplitDelimitedString(text, ',');
}

void Show(CWnd& dialog, std::initializer_list<UINT> ids, bool show)
{
    for (const UINT id : ids)
        if (CWnd* control = dialog.GetDlgItem(static_cast<int>(id)))
            control->ShowWindow(show ? SW_SHOW : SW_HIDE);
}
} // namespace

CVantrelCRTCLPGMDlg::CVantrelCRTCLPGMDlg(const CString& system, const CString& sourceFile, const CString& sourceLibrary,
                                         const CString& members, const CString& sourceTypes, BOOL automatic,
                                         CWnd* parent)
    : CVantrelDlg(IDD_CREATE_PROGRAM, system, parent, FALSE), m_strSourceTypes(sourceTypes), m_strMembers(members),
      m_strSourceFile(sourceFile), m_strSourceLibrary(sourceLibrary), m_strSourceMember(members),
      m_bAutomatic(automatic)
{
    m_strDescription = "This interface allows you to create 1 or more objects in 1 or more libraries depending on the "
                       "source types selected.\r\nSource: " +
                       sourceLibrary + "/" + sourceFile + "(" + members + ")'";
}

void CVantrelCRTCLPGMDlg::Install()
{
    CompileDialogLink().Set(
        [](CWnd* parent, const CompileRequest& request)
        {
            CVantrelCRTCLPGMDlg dialog(request.system, request.sourceFile, request.library, request.members,
                                       request.types, request.single ? TRUE : FALSE, parent);
            return dialog.DoModal() == IDOK;
        });
}

CString CVantrelCRTCLPGMDlg::MemberKey(const CString& member) const
{
    return m_strSystemName + "_" + m_strSourceLibrary + "_" + m_strSourceFile + "_" + member;
}

void CVantrelCRTCLPGMDlg::ReadMemberPreferences()
{
    const CString key = MemberKey(m_strSourceMember);
    m_strPrecompile = CVantrelPreferences::GetString("CRTCLPGM_Precompile_" + key, "");
    m_iOwner = CVantrelPreferences::GetInt("CRTCLPGM_Owner_" + key, 0);
    m_iProgram = CVantrelPreferences::GetInt("CRTCLPGM_Pgm_" + key, 0);
    m_iModule = CVantrelPreferences::GetInt("CRTCLPGM_Module_" + key, 0);
    m_iServiceProgram = CVantrelPreferences::GetInt("CRTCLPGM_SrvPgm_" + key, 0);
    m_strOption = CVantrelPreferences::GetString("CRTCLPGM_OPTION_" + key, "");
    m_strCompileOptions = CVantrelPreferences::GetString("CRTCLPGM_COMPILEOPT_" + key, "");
    m_strObjectType = CVantrelPreferences::GetString("CRTCLPGM_OBJTYPE_" + key, "*PGM");
    m_strActivationGroup = CVantrelPreferences::GetString("CRTCLPGM_ActGrp_" + key, "*ENTMOD");
    m_strStorageModel = CVantrelPreferences::GetString("CRTCLPGM_StgMdl_" + key, "*SNGLVL");
}

void CVantrelCRTCLPGMDlg::UpdateControls()
{
    UpdateData(TRUE);
    std::vector<CString> types;
    for (const CString& type : Items(m_strSourceTypes))
        if (std::find(types.begin(), types.end(), type) == types.end())
            types.push_back(type);
    m_bSQL = false;
    Show(*this,
         {IDC_CRT_COMMAND_PROGRAM_LABEL, IDC_CRT_COMMAND_PROGRAM, IDC_CRT_ACTIVATION_GROUP_LABEL,
          IDC_CRT_ACTIVATION_GROUP, IDC_CRT_STORAGE_MODEL_LABEL, IDC_CRT_STORAGE_MODEL},
         false);
    m_strNamesLabel = "Programs:";
    m_strObjectType = "*PGM";
    bool cSource = false;
    CString title;
    const auto add = [&](const char* entry) { title += (title.IsEmpty() ? "" : ", ") + CString(entry); };
    for (const CString& type : types)
    {
        if (type == "SQLRPGLE" || type == "SQLCPP" || type == "SQLC")
            m_bSQL = true;
        if (type == "C" || type == "SQLC")
        {
            cSource = true;
            if (type == "C" && !m_iModule)
            {
                add("Create Bound C Program (CRTBNDC)");
                m_strObjectType = "*PGM";
            }
            else if (type == "C" && !m_iServiceProgram)
            {
                add("Create C Module (CRTCMOD)");
                m_strObjectType = "*MODULE";
            }
            else if (type == "C")
            {
                add("Create C Module (CRTCMOD) and Service Pgm (CRTSRVPGM)");
                m_strObjectType = "*SRVPGM";
            }
            else
            {
                add("Create SQL ILE C object (CRTSQLCI)");
                if (m_iModule)
                    m_strObjectType = m_iServiceProgram ? "*SRVPGM" : "*MODULE";
            }
            continue;
        }
        const auto row =
            std::find_if(std::begin(kTitles), std::end(kTitles), [&](const TitleRow& r) { return type == r.type; });
        if (row == std::end(kTitles))
            continue;
        add(row->title);
        m_strObjectType = row->objectType;
        if (type == "CMD")
        {
            Show(*this, {IDC_CRT_COMMAND_PROGRAM_LABEL, IDC_CRT_COMMAND_PROGRAM}, true);
            m_strNamesLabel = "Commands:";
        }
    }
    SetWindowText(title);
    Show(*this, {IDC_CRT_OPTION_LABEL, IDC_CRT_OPTION, IDC_CRT_COMPILE_OPTIONS_LABEL, IDC_CRT_COMPILE_OPTIONS}, m_bSQL);
    Show(*this, {IDC_CRT_MODULE, IDC_CRT_PROGRAM, IDC_CRT_SERVICE_PROGRAM}, false);
    if (cSource)
    {
        Show(*this, {IDC_CRT_MODULE}, true);
        Show(*this, {IDC_CRT_PROGRAM}, !m_iServiceProgram && m_iModule);
        Show(*this, {IDC_CRT_SERVICE_PROGRAM}, m_iModule != 0);
    }
    const CString last = types.empty() ? CString() : types.back();
    Show(*this,
         {IDC_CRT_ACTIVATION_GROUP_LABEL, IDC_CRT_ACTIVATION_GROUP, IDC_CRT_STORAGE_MODEL_LABEL, IDC_CRT_STORAGE_MODEL},
         m_iProgram && (last == "C" || (last == "SQLC" && m_iModule)));
    if (CWnd* label = GetDlgItem(static_cast<int>(IDC_CRT_NAMES_LABEL)))
        label->SetWindowText(m_strNamesLabel);
}

bool CVantrelCRTCLPGMDlg::ProposeLibraries(CString& lastLibrary)
{
    LookupRows rows;
    if (!RunLookupQueryOnDataManager(m_strSystemName,
                                     "SELECT LIB FROM TABLE(VAVEROVEVI(" + SqlLiteral(m_strSourceMember) + ", " +
                                         SqlLiteral(m_strObjectType) + ", '*ALL', '')) X;",
                                     {}, kMostProposedLibraries, this, rows))
        return false;
    m_strTargetLibraries.Empty();
    for (size_t i = 0; i < rows.rows.size(); ++i)
    {
        lastLibrary = rows.Value(i, "LIB");
        lastLibrary.Trim();
        m_strTargetLibraries += (i ? ", " : "") + lastLibrary;
    }
    return true;
}

BOOL CVantrelCRTCLPGMDlg::OnInitDialog()
{
    SetSmallIcon(IDI_CREATE_PROGRAM);
    if (IsSingleMember())
        ReadMemberPreferences();
    CVantrelDlg::OnInitDialog();
    UpdateData(FALSE);
    UpdateControls();
    CString lastLibrary;
    if (IsSingleMember() && ProposeLibraries(lastLibrary) && m_strObjectType == "*CMD" && !lastLibrary.IsEmpty())
    {
        CString qualified = m_strSourceMember.Left(10);
        while (qualified.GetLength() < 10)
            qualified += " ";
        BYTE* text = nullptr;
        BYTE* raw = nullptr;
        CVantrelRPC* session = GetRPCConnection();
        if (session && RetrieveCommandInformation_QCDRCMDI(session, qualified + lastLibrary, &text, &raw) && text)
            m_strCommandProgram =
                ReadFixedText(text, 38, 10).TrimRight() + "/" + ReadFixedText(text, 28, 10).TrimRight();
        else
            m_strCommandProgram = CVantrelPreferences::GetString("CRTCLPGM_Pgm2_" + MemberKey(m_strSourceMember),
                                                                 lastLibrary + "/" + m_strSourceMember);
    }
    UpdateData(FALSE);
    if (m_bAutomatic)
        OnOK();
    else
        ClearLoadingMessage();
    return TRUE;
}

void CVantrelCRTCLPGMDlg::DoDataExchange(CDataExchange* dx)
{
    CVantrelDlg::DoDataExchange(dx);
    DDX_Text(dx, static_cast<int>(IDC_CRT_DESCRIPTION), m_strDescription);
    DDX_Text(dx, static_cast<int>(IDC_CRT_NAMES), m_strMembers);
    DDX_Text(dx, static_cast<int>(IDC_CRT_COMMAND_PROGRAM), m_strCommandProgram);
    DDX_Text(dx, static_cast<int>(IDC_CRT_LIBRARIES), m_strTargetLibraries);
    DDX_Text(dx, static_cast<int>(IDC_CRT_PRECOMPILE), m_strPrecompile);
    DDX_Text(dx, static_cast<int>(IDC_CRT_COMPILE_OPTIONS), m_strCompileOptions);
    DDX_Text(dx, static_cast<int>(IDC_CRT_OPTION), m_strOption);
    DDX_Text(dx, static_cast<int>(IDC_CRT_ACTIVATION_GROUP), m_strActivationGroup);
    DDX_Text(dx, static_cast<int>(IDC_CRT_STORAGE_MODEL), m_strStorageModel);
    DDX_Check(dx, static_cast<int>(IDC_CRT_OWNER), m_iOwner);
    DDX_Check(dx, static_cast<int>(IDC_CRT_MODULE), m_iModule);
    DDX_Check(dx, static_cast<int>(IDC_CRT_PROGRAM), m_iProgram);
    DDX_Check(dx, static_cast<int>(IDC_CRT_SERVICE_PROGRAM), m_iServiceProgram);
}

CompileSettings CVantrelCRTCLPGMDlg::Settings() const
{
    CompileSettings settings;
    settings.sourceLibrary = m_strSourceLibrary;
    settings.sourceFile = m_strSourceFile;
    settings.commandProgram = m_strCommandProgram;
    settings.compileOptions = m_strCompileOptions;
    settings.option = m_strOption;
    settings.activationGroup = m_strActivationGroup;
    settings.storageModel = m_strStorageModel;
    settings.owner = m_iOwner != 0;
    settings.module = m_iModule != 0;
    settings.program = m_iProgram != 0;
    settings.serviceProgram = m_iServiceProgram != 0;
    settings.sql = m_bSQL;
    return settings;
}

void CVantrelCRTCLPGMDlg::OnOK()
{
    if (!GetSafeHwnd() || IsBusy())
        return;
    {
        CBusyGuard<CVantrelCRTCLPGMDlg> busy(this, TRUE);
        UpdateData(TRUE);
        m_strMembers.TrimRight();
        m_strTargetLibraries.TrimRight();
        m_strPrecompile.TrimRight();
        const std::vector<CString> members = Items(m_strMembers);
        const std::vector<CString> types = Items(m_strSourceTypes);
        const std::vector<CString> libraries = Items(m_strTargetLibraries);
        CompileInput input;
        input.members = members;
        input.sourceTypes = types;
        input.libraries = libraries;
        input.commandProgram = m_strCommandProgram;
        input.commandProgramUsed =
            std::any_of(types.begin(), types.end(), [](const CString& type) { return type.CompareNoCase("CMD") == 0; });
        input.activationGroup = m_strActivationGroup.Trim();
        input.storageModel = m_strStorageModel.Trim();
        input.option = m_bSQL ? m_strOption : CString();
        // Nothing is queued, the pre-compile command neither, until all of it can be.
        const CString refused = CompileInputError(input);
        if (!refused.IsEmpty())
        {
            SetError(refused, 0, 0, 0, FALSE, TRUE);
            return;
        }
        const auto queue = [&](const CString& command)
        { CRemoteCommand::AddCommand(m_strSystemName, command, "Success"); };
        if (IsSingleMember())
        {
            const CString key = MemberKey(m_strSourceMember);
            if (!m_strPrecompile.IsEmpty())
            {
                CVantrelPreferences::SetString("CRTCLPGM_Precompile_" + key, m_strPrecompile, TRUE);
                // The user's own command, run as typed.
                queue(m_strPrecompile);
            }
            if (!m_strCommandProgram.IsEmpty() && m_strCommandProgram != m_strSourceMember)
                CVantrelPreferences::SetString("CRTCLPGM_Pgm2_" + key, m_strCommandProgram, TRUE);
            CVantrelPreferences::SetInt("CRTCLPGM_Owner_" + key, m_iOwner, TRUE);
            CVantrelPreferences::SetInt("CRTCLPGM_Pgm_" + key, m_iProgram, TRUE);
            CVantrelPreferences::SetInt("CRTCLPGM_Module_" + key, m_iModule, TRUE);
            CVantrelPreferences::SetInt("CRTCLPGM_SrvPgm_" + key, m_iServiceProgram, TRUE);
            CVantrelPreferences::SetString("CRTCLPGM_OBJTYPE_" + key, m_strObjectType, TRUE);
            if (m_bSQL && !m_strCompileOptions.IsEmpty())
                CVantrelPreferences::SetString("CRTCLPGM_COMPILEOPT_" + key, m_strCompileOptions, TRUE);
            if (m_bSQL && !m_strOption.IsEmpty())
                CVantrelPreferences::SetString("CRTCLPGM_OPTION_" + key, m_strOption, TRUE);
            if (!m_strActivationGroup.IsEmpty())
                CVantrelPreferences::SetString("CRTCLPGM_ActGrp_" + key, m_strActivationGroup, TRUE);
            if (!m_strStorageModel.IsEmpty())
                CVantrelPreferences::SetString("CRTCLPGM_StgMdl_" + key, m_strStorageModel, TRUE);
        }
        const CompileSettings settings = Settings();
        for (const CString& library : libraries)
            for (size_t i = 0; i < members.size(); ++i)
            {
                const CString ownerKey = "CRTCLPGM_Owner_" + MemberKey(members[i]);
                const int owner = m_iOwner ? m_iOwner : CVantrelPreferences::GetInt(ownerKey, 0);
                if (owner)
                {
                    queue("QSYS/DLTPGM PGM(" + ClWord(library) + "/" + ClWord(members[i]) + ")");
                    CVantrelPreferences::SetInt(ownerKey, owner, TRUE);
                }
                for (const QString& line : CompileCommandText(types[i], library, members[i], settings)
                                               .Q()
                                               .split(QStringLiteral("\r\n"), Qt::SkipEmptyParts))
                    if (!CString(line).Trim().IsEmpty())
                        queue(CString(line).Trim());
            }
    }
    CVantrelDlg::OnOK();
}

// The description, then one label and field a row; the boxes, then OK and Cancel.
void CVantrelCRTCLPGMDlg::InitResizeLayout(BOOL bFirstPass)
{
    const std::pair<UINT, UINT> rows[] = {
        {IDC_CRT_NAMES_LABEL, IDC_CRT_NAMES},
        {IDC_CRT_LIBRARIES_LABEL, IDC_CRT_LIBRARIES},
        {IDC_CRT_PRECOMPILE_LABEL, IDC_CRT_PRECOMPILE},
        {IDC_CRT_COMMAND_PROGRAM_LABEL, IDC_CRT_COMMAND_PROGRAM},
        {IDC_CRT_COMPILE_OPTIONS_LABEL, IDC_CRT_COMPILE_OPTIONS},
        {IDC_CRT_OPTION_LABEL, IDC_CRT_OPTION},
        {IDC_CRT_ACTIVATION_GROUP_LABEL, IDC_CRT_ACTIVATION_GROUP},
        {IDC_CRT_STORAGE_MODEL_LABEL, IDC_CRT_STORAGE_MODEL},
    };
    m_grid.m_dRows = 14;
    m_grid.m_dColumns = 8;
    CVantrelDlg::InitResizeLayout(bFirstPass);
    double r = m_dCurrentRow;
    PlaceInColumns(*this, static_cast<int>(IDC_CRT_DESCRIPTION), 0, 8, r, bFirstPass);
    r += 2;
    for (const auto& [label, field] : rows)
    {
        PlaceInColumns(*this, static_cast<int>(label), 0, 2.5, r, bFirstPass);
        PlaceInColumns(*this, static_cast<int>(field), 2.5, 8, r, bFirstPass);
        r += 1;
    }
    PlaceInColumns(*this, static_cast<int>(IDC_CRT_OWNER), 0, 2, r, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDC_CRT_MODULE), 2, 4, r, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDC_CRT_PROGRAM), 4, 6, r, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDC_CRT_SERVICE_PROGRAM), 6, 8, r, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDOK), 4, 6, r + 1, bFirstPass);
    PlaceInColumns(*this, static_cast<int>(IDCANCEL), 6, 8, r + 1, bFirstPass);
}
