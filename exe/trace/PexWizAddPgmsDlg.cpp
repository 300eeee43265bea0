#include "PexWizAddPgmsDlg.h"

#include "BusyGuard.h"
#include "CComboBox.h"
#include "CDataExchange.h"
#include "ControlMessages.h"
#include "HostApi.h"
#include "HostApiWrappers.h"
#include "HostNames.h"
#include "AppLog.h"
#include "PexWizProgramLookups.h"
#include "PexWizProgramTarget.h"
#include "VantrelRPC.h"

#include <optional>

IMPLEMENT_DYNAMIC(CPexWizAddPgmsDlg, CVantrelDlg)

BEGIN_MESSAGE_MAP(CPexWizAddPgmsDlg, CVantrelDlg)
ON_BN_CLICKED(PexWizPgmIds::kAdd, OnAdd)
ON_CBN_DROPDOWN(PexWizPgmIds::kLibrary, OnLibraryDropDown)
ON_CBN_DROPDOWN(PexWizPgmIds::kProgram, OnPgmDropDown)
ON_CBN_DROPDOWN(PexWizPgmIds::kModule, OnModuleDropDown)
ON_CBN_DROPDOWN(PexWizPgmIds::kProcedure, OnProcedureDropDown)
ON_CBN_SELCHANGE(PexWizPgmIds::kLibrary, OnLibrarySelChange)
ON_CBN_SELCHANGE(PexWizPgmIds::kProgram, OnPgmSelChange)
ON_CBN_SELCHANGE(PexWizPgmIds::kModule, OnModuleSelChange)
END_MESSAGE_MAP()

namespace
{
using PexWizProgramLookups::ItemName;

// A procedure between single quotes is named without them.
CString WithoutQuotes(const CString& procedure)
{
    if (procedure.GetLength() >= 2 && procedure.Left(1) == "'" && procedure.Right(1) == "'")
        return procedure.Mid(1, procedure.GetLength() - 2);
    return procedure;
}

CString Formatted(const char* format, const CString& value)
{
    CString text = format;
    text.Replace("%s", value);
    return text;
}
} // namespace

CPexWizAddPgmsDlg::CPexWizAddPgmsDlg(const PexWizPgmRules& rules, const CString& system, IPexWizProgramTarget* page,
                                     CWnd* parent)
    : CVantrelDlg(rules.dialogTemplate, system, parent), m_rules(rules), m_pPage(page)
{
}

BOOL CPexWizAddPgmsDlg::OnInitDialog()
{
    const BOOL result = CVantrelDlg::OnInitDialog();
    // The choices are there as soon as the window is: a page may set the fields at once.
    const std::pair<int, std::vector<const char*>> choices[] = {{PexWizPgmIds::kType, {"*PGM", "*SRVPGM"}},
                                                                {PexWizPgmIds::kPaneSize, {"4", "8", "16", "32"}}};
    for (const auto& [id, items] : choices)
        if (auto* box = dynamic_cast<CComboBox*>(GetDlgItem(id)); box && box->GetCount() == 0)
            for (const char* item : items)
                box->AddString(item);
    const std::pair<int, int> limits[] = {{PexWizPgmIds::kProgram, PexWizPgmIds::kProgramLength},
                                          {PexWizPgmIds::kLibrary, PexWizPgmIds::kProgramLength},
                                          {PexWizPgmIds::kModule, PexWizPgmIds::kProgramLength},
                                          {PexWizPgmIds::kProcedure, PexWizPgmIds::kProcedureLength}};
    for (const auto& [id, characters] : limits)
        if (auto* box = dynamic_cast<CComboBox*>(GetDlgItem(id)))
            box->LimitText(characters);
    UpdateData(FALSE);
    return result;
}

BOOL CPexWizAddPgmsDlg::DoInit()
{
    if (m_rules.collection)
        SetTitleWithSystem(CString());
    const BOOL result = CVantrelDlg::DoInit();
    UpdateData(FALSE);
    return result;
}

void CPexWizAddPgmsDlg::DoDataExchange(CDataExchange* pDX)
{
    CVantrelDlg::DoDataExchange(pDX);
    DDX_Text(pDX, PexWizPgmIds::kProgram, m_strProgram);
    DDX_Text(pDX, PexWizPgmIds::kLibrary, m_strLibrary);
    DDX_Text(pDX, PexWizPgmIds::kType, m_strType);
    DDX_Text(pDX, PexWizPgmIds::kPaneSize, m_strPaneSize);
    DDX_Text(pDX, PexWizPgmIds::kModule, m_strModule);
    DDX_Text(pDX, PexWizPgmIds::kProcedure, m_strProcedure);
}

void CPexWizAddPgmsDlg::SetProgramFields(const CString& program, const CString& library, const CString& type,
                                         const CString& module, const CString& procedure, const CString& paneSize)
{
    m_strProgram = program;
    m_strLibrary = library;
    m_strType = type;
    m_strModule = module;
    m_strProcedure = procedure;
    m_strPaneSize = paneSize;
    if (GetSafeHwnd())
        UpdateData(FALSE);
}

BOOL CPexWizAddPgmsDlg::CanRun(const char* method)
{
    if (!GetSafeHwnd())
        return FALSE;
    if (!m_rules.collection || !IsBusy())
        return TRUE;
    const CString text = CString(kBusyText) + m_rules.dialogClass + "::" + method;
    SetError(text, 2, 0, 0, FALSE, FALSE);
    VANTREL_LOG(text, LOG_ERROR, method);
    return FALSE;
}

void CPexWizAddPgmsDlg::Run(const char* method, const std::function<void()>& handler)
{
    if (!CanRun(method))
        return;
    std::optional<CBusyGuard<CVantrelDlg>> busy;
    if (m_rules.collection)
        busy.emplace(this, FALSE);
    handler();
}

void CPexWizAddPgmsDlg::ShowFailure(const CString& text, int control)
{
    SetError(text, 2, control, 0, FALSE, FALSE);
    if (CWnd* target = control ? GetDlgItem(control) : nullptr)
        target->SetFocus();
}

CString CPexWizAddPgmsDlg::Cleaned(CString text) const
{
    text.TrimRight();
    if (m_rules.collection)
        text.TrimLeft();
    text.MakeUpper();
    return text;
}

void CPexWizAddPgmsDlg::OnAdd()
{
    Run("OnAdd", [this] { AddEntry(); });
}

void CPexWizAddPgmsDlg::AddEntry()
{
    SetError("", 0, 0, 0, FALSE, FALSE);
    UpdateData(TRUE);
    if (m_rules.collection)
        AddForCollection();
    else
        AddForDefinition();
}

void CPexWizAddPgmsDlg::AddForDefinition()
{
    CString program = Cleaned(ItemName(m_strProgram));
    CString module = Cleaned(ItemName(m_strModule));
    CString procedure = ItemName(m_strProcedure);
    procedure.TrimRight();
    const CString library = Cleaned(m_strLibrary);
    procedure = WithoutQuotes(procedure);
    if (!IsValidObjectName(library, false) && library != "*LIBL")
        return ShowFailure("The library '" + library + "' is not a valid library name.", PexWizPgmIds::kLibrary);
    if (!IsValidObjectName(program, false) && program != "*ALL")
        return ShowFailure("The program '" + program + "' is not a valid name.", PexWizPgmIds::kProgram);
    if (!IsValidObjectName(module, false) && module != "*ALL")
        return ShowFailure("The module '" + module + "' is not a valid name.", PexWizPgmIds::kModule);
    if (procedure.IsEmpty())
        return ShowFailure("Enter a procedure name and try again.", PexWizPgmIds::kProcedure);
    if (m_pPage)
        m_pPage->AddProgram(program, library, m_strType, module, procedure, m_strPaneSize);
}

void CPexWizAddPgmsDlg::AddForCollection()
{
    CVantrelRPC* session = GetRPCConnection();
    if (!CVantrelRPC::IsValid(session))
        return ShowFailure("No connection", 0);
    const CString program = Cleaned(ItemName(m_strProgram));
    CString module = Cleaned(ItemName(m_strModule));
    CString procedure = ItemName(m_strProcedure);
    procedure.Trim();
    const CString library = Cleaned(m_strLibrary);
    if (module.IsEmpty())
        module = "*ALL";
    if (procedure.IsEmpty())
        procedure = "*ALL";
    procedure = WithoutQuotes(procedure);
    if (!IsValidObjectName(library, false))
        return ShowFailure(Formatted("Library %s is not valid", library), PexWizPgmIds::kLibrary);
    if (!LibraryExists(session, library))
        return ShowFailure(Formatted("Library %s does not exist", library), PexWizPgmIds::kLibrary);
    if (!IsValidObjectName(program, false))
        return ShowFailure(Formatted("Program %s is not valid", program), PexWizPgmIds::kProgram);
    if (!IsValidObjectName(module, false) && module != "*ALL")
        return ShowFailure(Formatted("Module %s is not valid", module), PexWizPgmIds::kModule);
    if (procedure.IsEmpty())
        return ShowFailure(Formatted("Procedure %s is not valid", procedure), PexWizPgmIds::kProcedure);
    if (!CheckObject_CHKOBJ(session, library, program, m_strType, CString(), FALSE))
        return ShowFailure(PexWizPgmIds::kNoProgramText, 0);
    if (m_pPage)
        m_pPage->AddProgram(program, library, m_strType, module, procedure, m_strPaneSize);
}

void CPexWizAddPgmsDlg::OnOK()
{
    if (!CanRun("OnOK"))
        return;
    SetError("", 0, 0, 0, FALSE, FALSE);
    ShowWindow(SW_HIDE);
}

void CPexWizAddPgmsDlg::OnCancel()
{
    OnOK();
}

void CPexWizAddPgmsDlg::ResetList(int id, const char* onlyItem)
{
    auto* box = dynamic_cast<CComboBox*>(GetDlgItem(id));
    if (!box)
        return;
    CString text;
    box->GetWindowText(text);
    box->ResetContent();
    if (onlyItem)
        box->SetCurSel(box->AddString(onlyItem));
    else
        box->SetWindowText(text);
}

void CPexWizAddPgmsDlg::Fill(int id, const std::vector<CString>& items)
{
    auto* box = dynamic_cast<CComboBox*>(GetDlgItem(id));
    if (!box)
        return;
    CString text;
    box->GetWindowText(text);
    for (const CString& item : items)
        box->AddString(item.GetString());
    box->SetWindowText(text);
}

void CPexWizAddPgmsDlg::OnLibraryDropDown()
{
    Run("OnLibraryDropDown", [this] { FillLibraries(); });
}

void CPexWizAddPgmsDlg::FillLibraries()
{
    UpdateData(TRUE);
    auto* box = dynamic_cast<CComboBox*>(GetDlgItem(PexWizPgmIds::kLibrary));
    if (!box)
        return;
    CString filter = "*ALL";
    if (m_rules.collection)
    {
        const CString text = Cleaned(m_strLibrary);
        if ((!m_strLastLibraryListed.IsEmpty() && m_strLastLibraryListed == text) ||
            (!text.IsEmpty() && text.Find('*') < 0))
            return;
        ResetList(PexWizPgmIds::kLibrary, nullptr);
        filter = text.IsEmpty() ? CString("*ALL") : text;
        if (filter != "*ALL" && filter.Find('*') != filter.GetLength() - 1)
            return ShowFailure(PexWizPgmIds::kGenericLibraryText, PexWizPgmIds::kLibrary);
        m_strLastLibraryListed = filter;
    }
    else if (box->GetCount() > 0)
        return;
    std::vector<CString> items;
    PexWizProgramLookups::Libraries(GetRPCConnection(), filter, m_rules.collection, items);
    Fill(PexWizPgmIds::kLibrary, items);
}

void CPexWizAddPgmsDlg::OnPgmDropDown()
{
    Run("OnPgmDropDown", [this] { FillPrograms(); });
}

void CPexWizAddPgmsDlg::FillPrograms()
{
    UpdateData(TRUE);
    const CString library = Cleaned(m_strLibrary);
    if (m_rules.collection && library.IsEmpty())
        return;
    if (library == m_lastPrograms.library && m_strType == m_lastPrograms.type)
        return;
    m_lastPrograms.library = library;
    m_lastPrograms.type = m_strType;
    ResetList(PexWizPgmIds::kProgram, nullptr);
    if (library.IsEmpty())
        return;
    CVantrelRPC* session = GetRPCConnection();
    if (m_rules.collection && !CVantrelRPC::IsValid(session))
        return ShowFailure("No connection", 0);
    if (!LibraryExists(session, library))
    {
        if (m_rules.collection)
            ShowFailure(Formatted("Library %s does not exist", library), 0);
        return;
    }
    const CString filter = m_strProgram.IsEmpty() ? CString("*ALL") : m_strProgram;
    std::vector<CString> items;
    PexWizProgramLookups::Programs(session, filter, library, m_strType, items);
    Fill(PexWizPgmIds::kProgram, items);
}

void CPexWizAddPgmsDlg::OnModuleDropDown()
{
    Run("OnModuleDropDown", [this] { FillModules(); });
}

void CPexWizAddPgmsDlg::FillModules()
{
    UpdateData(TRUE);
    const CString library = Cleaned(m_strLibrary);
    const CString program = ItemName(Cleaned(m_strProgram));
    if (library == m_lastModules.library && m_strType == m_lastModules.type && program == m_lastModules.program)
        return;
    m_lastModules = {library, m_strType, program, CString()};
    ResetList(PexWizPgmIds::kModule, "*ALL");
    if (library.IsEmpty() || program.IsEmpty())
        return;
    CVantrelRPC* session = GetRPCConnection();
    if (m_rules.collection && !CVantrelRPC::IsValid(session))
        return ShowFailure("No connection", 0);
    if (!CheckObject_CHKOBJ(session, library, program, m_strType, CString(), FALSE))
    {
        if (m_rules.collection)
            ShowFailure(PexWizPgmIds::kNoProgramText, 0);
        return;
    }
    std::vector<CString> items;
    PexWizProgramLookups::Modules(session, program, library, m_strType, items);
    Fill(PexWizPgmIds::kModule, items);
}

void CPexWizAddPgmsDlg::OnProcedureDropDown()
{
    Run("OnProcedureDropDown", [this] { FillProcedures(); });
}

void CPexWizAddPgmsDlg::FillProcedures()
{
    UpdateData(TRUE);
    const CString library = Cleaned(m_strLibrary);
    const CString program = ItemName(Cleaned(m_strProgram));
    // Only a picked module item names its library, in its last 10 characters.
    const CString module = m_rules.collection ? Cleaned(m_strModule) : CString(m_strModule).MakeUpper();
    const bool picked = module.GetLength() > PexWizPgmIds::kProgramLength;
    if (library == m_lastProcedures.library && m_strType == m_lastProcedures.type &&
        program == m_lastProcedures.program && module == m_lastProcedures.module)
        return;
    m_lastProcedures = {library, m_strType, program, module};
    ResetList(PexWizPgmIds::kProcedure, "*ALL");
    if (!picked)
        return;
    const CString moduleLibrary = module.Right(PexWizPgmIds::kProgramLength).Trim();
    const CString moduleName = ItemName(module);
    CVantrelRPC* session = GetRPCConnection();
    if (m_rules.collection && !CVantrelRPC::IsValid(session))
        return ShowFailure("No connection", 0);
    if (!CheckObject_CHKOBJ(session, moduleLibrary, moduleName, "*MODULE", CString(), FALSE))
        return;
    std::vector<CString> items;
    PexWizProgramLookups::Procedures(session, moduleName, moduleLibrary, items);
    Fill(PexWizPgmIds::kProcedure, items);
}

void CPexWizAddPgmsDlg::OnLibrarySelChange()
{
    ResetList(PexWizPgmIds::kProgram, "");
    OnPgmSelChange();
}

void CPexWizAddPgmsDlg::OnPgmSelChange()
{
    ResetList(PexWizPgmIds::kModule, "*ALL");
    OnModuleSelChange();
}

void CPexWizAddPgmsDlg::OnModuleSelChange()
{
    ResetList(PexWizPgmIds::kProcedure, "*ALL");
}
