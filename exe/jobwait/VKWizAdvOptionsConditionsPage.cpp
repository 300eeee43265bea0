#include "VKWizAdvOptionsConditionsPage.h"

#include "AppPropertySheet.h"
#include "CComboBox.h"
#include "CDataExchange.h"
#include "DocumentOpener.h"
#include "HostApi.h"
#include "HostApiWrappers.h"
#include "HostNames.h"
#include "HostReceivers.h"
#include "NumberText.h"
#include "PathTemplates.h"
#include "ProgramListFormats.h"
#include "ProgramRunner.h"
#include "TextHelpers.h"
#include "VKWizAdvOptionsIds.h"
#include "VKWizV6Data.h"
#include "VantrelRPC.h"
#include "Workstation.h"

IMPLEMENT_DYNAMIC(CVKWizAdvOptionsConditionsPage, CVKWizAdvOptionsPage)

namespace
{
constexpr const char* kFile = "QAZKMVKRD";

const std::initializer_list<int> kConditionControls = {CVKWizAdvOptionsConditionsPage::kLibraryLabel,
                                                       CVKWizAdvOptionsConditionsPage::kLibrary,
                                                       CVKWizAdvOptionsConditionsPage::kMemberLabel,
                                                       CVKWizAdvOptionsConditionsPage::kMember,
                                                       CVKWizAdvOptionsConditionsPage::kDescriptionLabel,
                                                       CVKWizAdvOptionsConditionsPage::kDescription,
                                                       CVKWizAdvOptionsConditionsPage::kSave,
                                                       CVKWizAdvOptionsConditionsPage::kLoad,
                                                       CVKWizAdvOptionsConditionsPage::kDelete,
                                                       CVKWizAdvOptionsConditionsPage::kHelp,
                                                       CVKWizAdvOptionsConditionsPage::kStatus,
                                                       CVKWizAdvOptionsConditionsPage::kRulesLabel,
                                                       CVKWizAdvOptionsConditionsPage::kRules,
                                                       CVKWizAdvOptionsConditionsPage::kTypeFrame,
                                                       CVKWizAdvOptionsConditionsPage::kType0,
                                                       CVKWizAdvOptionsConditionsPage::kType1,
                                                       CVKWizAdvOptionsConditionsPage::kType2,
                                                       CVKWizAdvOptionsConditionsPage::kOccurrencesLabel,
                                                       CVKWizAdvOptionsConditionsPage::kOccurrences,
                                                       CVKWizAdvOptionsConditionsPage::kExitProgram};

const char* const kExitProgramTip =
    "Specifies the user exit program which will be called at the time the condition is satisfied.\n"
    "This program must contain 5 parameters defined as follows:\n"
    "1. User-defined string (the parameter 1 value): 50 char\n"
    "2. Interval number: Integer (4-byte)\n"
    "3. Collection library: 10 char\n"
    "4. Collection member: 10 char\n"
    "5. Logic clause (0=condition not met, 1=condition met): Integer (4-byte)\n"
    "\n"
    "CL program parameter list example:\n"
    " DCL VAR(&USRSTRING) TYPE(*CHAR) LEN(50)\n"
    " DCL VAR(&INTERVAL) TYPE(*INT) LEN(4)\n"
    " DCL VAR(&EXITLIB) TYPE(*CHAR) LEN(10)\n"
    " DCL VAR(&EXITMBR) TYPE(*CHAR) LEN(10)\n"
    " DCL VAR(&LCLAUSE) TYPE(*INT) LEN(4 ) ";
} // namespace

CVKWizAdvOptionsConditionsPage::CVKWizAdvOptionsConditionsPage(CVKWizV6Data* data)
    : CVKWizAdvOptionsPage(data, VKWizAdvIds::kConditionsTemplate)
{
}

BOOL CVKWizAdvOptionsConditionsPage::OnInitDialog()
{
    const BOOL result = CVKWizAdvOptionsPage::OnInitDialog();
    if (auto* kinds = dynamic_cast<CComboBox*>(GetDlgItem(kTimeoutKind)); kinds && kinds->GetCount() == 0)
        for (const char* kind : {"None", "Seconds", "Intervals"})
            kinds->AddString(kind);
    UpdateData(FALSE);
    RefreshControls();
    return result;
}

BOOL CVKWizAdvOptionsConditionsPage::DoInit()
{
    FillLibraries();
    RefreshControls();
    RefreshDescription();
    UpdateData(FALSE);
    return TRUE;
}

void CVKWizAdvOptionsConditionsPage::AddTips()
{
    AddToolTip(kUseConditions,
               "Check this box to define a rule conditions file to associate with this Vorsker definition.  Note: It "
               "must still exist when Vorsker runs with this definition.",
               0);
    for (int id : {kLibraryLabel, kLibrary})
        AddToolTip(id, "The library name to use that will contains a file to define the rule conditions.", 0);
    for (int id : {kMemberLabel, kMember})
        AddToolTip(id, "The member name in file QAZKMVKRD to use that will define the rule conditions.", 0);
    for (int id : {kDescriptionLabel, kDescription})
        AddToolTip(id, "This is an optional member description to give the rule conditions.", 0);
    AddToolTip(kSave,
               "This will save the settings specified on this interface to file QAZKMVKRD in the library and member "
               "indicated.",
               0);
    AddToolTip(kLoad, "This will load the settings specified in the current library/member into this interface.", 0);
    AddToolTip(kDelete, "This action will delete the member indicated.", 0);
    AddToolTip(kHelp, "Click this for more information on how to define rule conditions.", 0);
    for (int id : {kRulesLabel, kRules})
        AddToolTip(id, "Use this text box to define the rule conditions.", 0);
    AddToolTip(kType0,
               CString("The specified condition will be checked in every interval.  ") +
                   "In this type of collection, data will only be written to the database files for intervals in "
                   "which the condition was satisfied.  " +
                   "If an exit program is specified it will be called in each interval where the condition was "
                   "satisfied.",
               0);
    AddToolTip(kType1,
               CString("The specified condition will be checked in each interval until the condition is satisfied.  ") +
                   "Once the condition has been met, data will be unconditionally written to the database files for "
                   "the remainder of the collection.  " +
                   "If an exit program is specified it will be called one time in the interval where the condition "
                   "was satisfied. ",
               0);
    AddToolTip(kType2,
               CString("Data will be unconditionally written to the database files until the condition is "
                       "satisfied.  ") +
                   "Once the condition has been met, the collection will end.  If an exit program is specified it "
                   "will be called one time before the collection ends.",
               0);
    for (int id : {kTimeoutLabel, kTimeoutKind, kTimeout})
        AddToolTip(id,
                   CString("Specifies how long the collection should run without writing any data to the database "
                           "files.  ") +
                       "None - The collection will not time out.\n" +
                       "Seconds - The collection will end after the specified number of seconds.\n" +
                       "Intervals - The collections will end after the specified number of intervals.",
                   0);
    for (int id : {kOccurrencesLabel, kOccurrences})
        AddToolTip(id,
                   "Specifies number of consecutive intervals in which the specified condition must occur before it "
                   "is considered satisfied.\n",
                   0);
    for (int id : {kHistoryLabel, kHistory})
        AddToolTip(id,
                   CString("Specifies the amount of data (in intervals) that should be saved as history during the "
                           "conditional collection.\n") +
                       "The specified amount will be maintained until the condition has been satisfied, at which time "
                       "all data will be written to the database files.  Specify 0 to only have the current interval "
                       "dumped.",
                   0);
    for (int id : {kExitProgram, kExitProgramLabel, kExitProgramName, kExitDataLabel, kExitData})
        AddToolTip(id, kExitProgramTip, 0);
}

void CVKWizAdvOptionsConditionsPage::DoDataExchange(CDataExchange* pDX)
{
    CAppPropertyPage::DoDataExchange(pDX);
    if (!m_pData || !GetDlgItem(kUseConditions))
        return;
    DDX_Check(pDX, kUseConditions, m_pData->m_bUseConditions);
    DDX_CBString(pDX, kLibrary, m_pData->m_strConditionsLibrary);
    DDX_CBString(pDX, kMember, m_pData->m_strConditionsMember);
    DDX_Text(pDX, kDescription, m_pData->m_strConditionsMemberText);
    DDX_Text(pDX, kRules, m_pData->m_strConditionsText);
    DDX_Radio(pDX, kType0, m_pData->m_iConditionType);
    // Until its entries are in, the kind's list holds no choice to exchange.
    if (auto* kinds = dynamic_cast<CComboBox*>(GetDlgItem(kTimeoutKind)); kinds && kinds->GetCount() > 0)
        DDX_CBIndex(pDX, kTimeoutKind, m_pData->m_iTimeoutKind);
    DDX_Text(pDX, kTimeout, m_pData->m_strTimeout);
    DDX_Text(pDX, kOccurrences, m_pData->m_strOccurrences);
    DDX_Text(pDX, kHistory, m_pData->m_strHistorySize);
    DDX_Check(pDX, kExitProgram, m_pData->m_bExitProgram);
    DDX_Text(pDX, kExitProgramName, m_pData->m_strExitProgram);
    DDX_Text(pDX, kExitData, m_pData->m_strExitProgramData);
    DDX_Text(pDX, kStatus, m_strStatus);
    if (pDX->m_bSaveAndValidate)
    {
        m_pData->m_strExitProgram.TrimRight();
        m_pData->m_strExitProgramData.TrimRight();
    }
}

BOOL CVKWizAdvOptionsConditionsPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (code == BN_CLICKED)
        switch (id)
        {
        case kUseConditions:
        case kExitProgram:
        case kType0:
        case kType1:
        case kType2:
            RefreshControls();
            return TRUE;
        case kSave:
            SaveConditions();
            return TRUE;
        case kLoad:
            LoadConditions();
            return TRUE;
        case kDelete:
            DeleteConditions();
            return TRUE;
        case kHelp:
            RunProcess(GetTextEditorProgram(), {GetExeDir() + "/Conditions Help.txt"}, CString(), SW_SHOWNORMAL,
                       nullptr);
            return TRUE;
        default:
            break;
        }
    if (code == CBN_SELCHANGE && id == kTimeoutKind)
    {
        RefreshControls();
        return TRUE;
    }
    if (code == CBN_DROPDOWN && id == kLibrary)
    {
        UpdateData(TRUE);
        return TRUE;
    }
    if (code == CBN_DROPDOWN && id == kMember)
    {
        FillMembers();
        return TRUE;
    }
    if (code == CBN_SELCHANGE && id == kMember)
    {
        RefreshDescription();
        return TRUE;
    }
    return CVKWizAdvOptionsPage::OnCommand(wParam, lParam);
}

void CVKWizAdvOptionsConditionsPage::RefreshControls()
{
    if (!m_pData || !GetSafeHwnd())
        return;
    UpdateData(TRUE);
    const bool use = m_pData->m_bUseConditions != FALSE;
    ShowControls(kConditionControls, use);
    const bool untilMet = use && m_pData->m_iConditionType == 1;
    ShowControls({kTimeoutLabel, kTimeoutKind, kHistoryLabel, kHistory}, untilMet);
    ShowControls({kTimeout}, untilMet && m_pData->m_iTimeoutKind != 0);
    ShowControls({kExitProgramLabel, kExitProgramName, kExitDataLabel, kExitData},
                 use && m_pData->m_bExitProgram != FALSE);
}

CVantrelRPC* CVKWizAdvOptionsConditionsPage::Connection()
{
    return m_pData ? GetRPCConnection(m_pData->m_strSystem) : nullptr;
}

void CVKWizAdvOptionsConditionsPage::Report(const CString& text, const CString& caption)
{
    m_strRefusal = text;
    ShowMessageBox(GetSafeHwnd(), text, MB_OK, caption, 2, 0, FALSE);
}

void CVKWizAdvOptionsConditionsPage::FillLibraries()
{
    auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(kLibrary));
    CVantrelRPC* session = Connection();
    if (!combo || !session)
        return;
    combo->ResetContent();
    m_bLibrariesFilled = TRUE;
    UserSpaceList list;
    if (!ListObjects_QUSLOBJ(session, list, PadOrTruncate(kFile, 10) + PadOrTruncate("*ALL", 10), "*FILE",
                             "OBJL0100") &&
        list.m_iStart == 0)
    {
        combo->SetWindowText(m_pData->m_strConditionsLibrary);
        return;
    }
    if (!ReadUserSpaceList(session, list.m_strSpace, list.m_iStart, list.m_iCount, list.m_iSize,
                           [&](const BYTE* text, const BYTE*)
                           {
                               CString library = ReadText(text, hostfmt::OBJL0100::Library);
                               library.TrimRight();
                               if (!library.IsEmpty() && !IsProductLibrary(library) &&
                                   combo->FindStringExact(-1, library.GetString()) < 0)
                                   combo->AddString(library.GetString());
                               return true;
                           }))
        return;
    DeleteUserSpace_DLTUSRSPC(session, list.m_strSpace);
    const int index = combo->FindStringExact(-1, m_pData->m_strConditionsLibrary.GetString());
    if (index >= 0)
        combo->SetCurSel(index);
    combo->SetWindowText(m_pData->m_strConditionsLibrary);
}

void CVKWizAdvOptionsConditionsPage::FillMembers()
{
    UpdateData(TRUE);
    auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(kMember));
    CVantrelRPC* session = Connection();
    if (!combo || !session || !FileExists(session, m_pData->m_strConditionsLibrary, kFile))
        return;
    const CString typed = m_pData->m_strConditionsMember;
    FillMemberComboBox(session, combo, m_pData->m_strConditionsLibrary, kFile, FALSE);
    combo->SetCurSel(-1);
    combo->SetWindowText(typed);
}

void CVKWizAdvOptionsConditionsPage::RefreshDescription()
{
    if (!m_pData || !GetSafeHwnd())
        return;
    UpdateData(TRUE);
    CVantrelRPC* session = Connection();
    MemberInfo info;
    if (session && !m_pData->m_strConditionsLibrary.IsEmpty() && !m_pData->m_strConditionsMember.IsEmpty() &&
        RetrieveMemberInfo_QZKMGETMD(session, m_pData->m_strConditionsLibrary, kFile, m_pData->m_strConditionsMember,
                                     info))
        m_pData->m_strConditionsMemberText = info.m_strText;
    UpdateData(FALSE);
}

CVantrelRPC* CVKWizAdvOptionsConditionsPage::HostForAction()
{
    if (!m_pData)
        return nullptr;
    UpdateData(TRUE);
    CString library = m_pData->m_strConditionsLibrary;
    library.Trim();
    library.MakeUpper();
    if (!IsValidObjectName(library, false))
    {
        Report("The conditional control file library name is an invalid name.  Enter a valid library name.",
               "Invalid library name");
        return nullptr;
    }
    return Connection();
}

BOOL CVKWizAdvOptionsConditionsPage::SaveConditions()
{
    CVantrelRPC* session = HostForAction();
    if (!session)
        return FALSE;
    CString library = m_pData->m_strConditionsLibrary;
    library.Trim();
    library.MakeUpper();
    if (!CreateLibrary_CRTLIB(session, library, "1", TRUE, this))
        return FALSE;
    if (IsProductLibrary(library))
    {
        Report("The conditions file cannot be saved in one of the Vantrel libraries.  Choose a different library.",
               "Invalid library");
        return FALSE;
    }
    BeginWaitCursor();
    m_pData->m_strConditionsText.TrimRight();
    if (m_pData->m_strConditionsText.IsEmpty())
        m_strStatus = "Error: Add conditions before trying to save.";
    else if (m_pData->SaveConditionsFile())
        m_strStatus = "Conditions " + m_pData->m_strConditionsMember + " saved successfully.";
    else
        m_strStatus = "Unable to save conditions " + m_pData->m_strConditionsMember + ".";
    // The file and the member may be new: the checks made before they were are stale.
    ClearObjectCheckCache(TRUE);
    EndWaitCursor();
    UpdateData(FALSE);
    return TRUE;
}

BOOL CVKWizAdvOptionsConditionsPage::LoadConditions()
{
    CVantrelRPC* session = HostForAction();
    if (!session)
        return FALSE;
    if (!MemberExists(session, m_pData->m_strConditionsLibrary, kFile, m_pData->m_strConditionsMember))
        m_strStatus = "Error: File, member not found!";
    else
    {
        BeginWaitCursor();
        m_strStatus = m_pData->LoadConditionsFile()
                          ? "Loaded conditions " + m_pData->m_strConditionsMember + " successfully."
                          : "Error: Unable to load conditions " + m_pData->m_strConditionsMember + ".";
        EndWaitCursor();
    }
    UpdateData(FALSE);
    RefreshDescription();
    return TRUE;
}

BOOL CVKWizAdvOptionsConditionsPage::DeleteConditions()
{
    CVantrelRPC* session = HostForAction();
    if (!session)
        return FALSE;
    CString& library = m_pData->m_strConditionsLibrary;
    CString& member = m_pData->m_strConditionsMember;
    library.Trim();
    library.MakeUpper();
    member.Trim();
    member.MakeUpper();
    if (!MemberExists(session, library, kFile, member))
    {
        Report("The definition specified does not exist.", "Definition not found");
        return FALSE;
    }
    if (library.Left(7) == "ROVADEZ")
    {
        Report("Unable to remove definitions from Vantrel library " + library, "Definition cannot be removed");
        return FALSE;
    }
    if (session->RunCommand(m_pData->m_strSystem,
                            "QSYS/RMVM FILE(" + library + "/" + kFile + ") MBR(" + member + ") ") != 0)
    {
        session->DisplayHostError("Unable to delete conditions " + member, FALSE);
        return FALSE;
    }
    ClearObjectCheckCache(TRUE);
    m_strStatus = "Deleted conditions " + member + " successfully.";
    UpdateData(FALSE);
    return TRUE;
}

BOOL CVKWizAdvOptionsConditionsPage::SaveChanges()
{
    if (!GetSafeHwnd() || !m_pData)
        return TRUE;
    UpdateData(TRUE);
    if (!Connection())
    {
        Report("No connection", "No connection");
        return FALSE;
    }
    if (!m_pData->m_bUseConditions)
        return TRUE;
    if (m_pData->m_bExitProgram)
    {
        const int slash = m_pData->m_strExitProgram.Find('/');
        if (slash >= 0)
        {
            const CString library = m_pData->m_strExitProgram.Left(slash);
            const CString program = m_pData->m_strExitProgram.Mid(slash + 1);
            if (!CheckObject_CHKOBJ(Connection(), library, program, "*PGM", CString(), FALSE))
            {
                if (CPropertySheet* sheet = GetPropertySheet())
                    sheet->SetActivePage(this);
                Report("Program " + program + " in library " + library + " does not exist", "Invalid program");
                return FALSE;
            }
        }
    }
    return SaveConditions();
}
