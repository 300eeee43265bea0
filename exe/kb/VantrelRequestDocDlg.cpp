#include "VantrelRequestDocDlg.h"

#include "CComboBox.h"
#include "CDataExchange.h"
#include "KBHtmlText.h"
#include "MessageMap.h"
#include "Quoting.h"
#include "RequestsIds.h"
#include "TextHelpers.h"
#include "WindowRouting.h"

#include <iterator>

IMPLEMENT_DYNAMIC(CVantrelRequestDocDlg, CVantrelKBDocDlg)

BEGIN_MESSAGE_MAP(CVantrelRequestDocDlg, CVantrelKBDocDlg)
ON_BN_CLICKED(CVantrelRequestDocDlg::kChooseAssigned, OnChooseAssigned)
ON_BN_CLICKED(CVantrelRequestDocDlg::kBuildUp, OnBuildUp)
ON_BN_CLICKED(CVantrelRequestDocDlg::kBuildDown, OnBuildDown)
ON_BN_CLICKED(CVantrelRequestDocDlg::kServerChange, OnServerChange)
ON_BN_CLICKED(CVantrelRequestDocDlg::kClearServer, OnClearServer)
ON_BN_CLICKED(CVantrelRequestDocDlg::kSendMail, OnMailCommand)
END_MESSAGE_MAP()

namespace
{
constexpr const char* kReleases[] = {"7.1", "7.2", "7.3", "7.4", "7.5", "7.6", "7.7"};
constexpr UINT kReleaseChecks[] = {7228, 7229, 7230, 7231, 7232, 7233, 7238};
// The component checks by Component.
constexpr UINT kComponentChecks[] = {1470, 1395, 2691, 2690, 7130, 2824};
constexpr const char* kComponentTexts[] = {"Vorsker", "Collection Services", "Quexil", "Gavrex", "Plan Cache"};
constexpr const char* kPriorities[] = {"High", "Medium", "Low"};
constexpr const char* kTypes[] = {"Enhancement", "Problem", "Question"};

struct Cell
{
    const char* start;
    const char* end;
};
constexpr Cell kTypeCell{"Request Type</font></td><td width=\"211\">", "</td>"};
constexpr Cell kStatusCell{"Current Status</font></td><td width=\"173\"><b><i><font color=\"#ff0000\">", "</font>"};
constexpr Cell kPriorityCell{"Priority:</font></td><td width=\"173\">", "</td>"};
constexpr Cell kComponentCell{"Component</font></td><td width=\"211\">", "</td>"};
constexpr Cell kGuiCell{"GUI change?</font></td><td width=\"211\"><font color=\"#000080\">", "</font>"};
constexpr Cell kNewFixCell{"Requires new PTF?</font></td><td width=\"173\">", "</td>"};
constexpr Cell kReleaseCell{"Vantrel Server Releases </font></td><td width=\"211\">", "</td>"};
constexpr Cell kScopeCell{"Scope:</font></td><td width=\"173\">", "</td>"};
constexpr Cell kBuildCell{"Build</font></b></td><td width=\"211\" bgcolor=\"#F7F7F7\">", "</td>"};

CString Joined(const std::vector<CString>& parts)
{
    CString text;
    for (const CString& part : parts)
        text += (text.IsEmpty() ? "" : ", ") + part;
    return text;
}

void FillCombo(CWnd* control, std::initializer_list<const char*> entries, const CString& wanted)
{
    auto* combo = static_cast<CComboBox*>(control);
    if (!combo)
        return;
    combo->ResetContent();
    bool found = false;
    for (const char* entry : entries)
    {
        combo->AddString(entry);
        found = found || wanted == entry;
    }
    // A stored value the list lacks is kept.
    if (!wanted.IsEmpty() && !found)
        combo->AddString(wanted.GetString());
}
} // namespace

CVantrelRequestDocDlg::CVantrelRequestDocDlg(const CKBDocInfo* info, int mode, CWnd* parent,
                                             const CString& defaultStatus)
    : CVantrelKBDocDlg(info, mode, parent, kTemplate, defaultStatus)
{
    m_strBuild = m_info.GetField(24);
    m_strPriority = m_info.GetField(25);
    m_strStatus = mode == kModeNew ? defaultStatus : m_info.GetField(26);
    m_strAssigned = m_info.GetField(6);
}

void CVantrelRequestDocDlg::DoDataExchange(CDataExchange* pDX)
{
    CVantrelKBDocDlg::DoDataExchange(pDX);
    if (!GetDlgItem(kBuildEdit))
        return;
    DDX_Text(pDX, kBuildEdit, m_strBuild);
    DDX_CBStringExact(pDX, kStatusCombo, m_strStatus);
    DDX_CBStringExact(pDX, kPriorityCombo, m_strPriority);
    DDX_Text(pDX, kAssignedEdit, m_strAssigned);
    DDX_Check(pDX, 7224, m_bGuiChange);
    DDX_Check(pDX, 7225, m_bNewFix);
    DDX_Check(pDX, 7226, m_bClientScope);
    DDX_Check(pDX, 7227, m_bServerScope);
    for (size_t i = 0; i < std::size(kReleaseChecks); ++i)
        DDX_Check(pDX, kReleaseChecks[i], m_bReleases[i]);
    for (size_t i = 0; i < std::size(kComponentChecks); ++i)
        DDX_Check(pDX, kComponentChecks[i], m_iComponentFlags[i]);
}

BOOL CVantrelRequestDocDlg::OnInitDialog()
{
    SetSmallIcon(kSmallIcon);
    if (!CVantrelHTMLDlg::OnInitDialog())
    {
        EndDialog(IDCANCEL);
        return FALSE;
    }
    SetTitleWithSystem(TitlePrefix() + m_strDocumentId);
    ShowFormattingPictures();
    m_strOwner = KBDocumentText::PeopleField(m_strOwner);
    m_strParties = KBDocumentText::PeopleField(m_strParties);
    FillCombo(GetDlgItem(kFolderCombo), {kTypes[0], kTypes[1], kTypes[2]}, m_strFolder);
    auto* status = static_cast<CComboBox*>(GetDlgItem(kStatusCombo));
    if (status)
    {
        status->ResetContent();
        for (size_t i = 1; i < std::size(RequestsIds::kStatuses); ++i)
            status->AddString(RequestsIds::kStatuses[i]);
    }
    FillCombo(GetDlgItem(kPriorityCombo), {kPriorities[0], kPriorities[1], kPriorities[2]}, m_strPriority);
    UpdateData(FALSE);
    ClearLoadingMessage();
    return TRUE;
}

BOOL CVantrelRequestDocDlg::ParseDocumentFields()
{
    using namespace KBDocumentText;
    const auto cell = [this](const Cell& c) { return ExtractSection(c.start, c.end).Trim(); };
    // A cell the document lacks (its file missing or older) leaves the row's value.
    const auto keep = [](CString& member, const CString& value)
    {
        if (!value.IsEmpty())
            member = value;
    };
    keep(m_strBuild, cell(kBuildCell));
    keep(m_strFolder, cell(kTypeCell));
    if (m_iMode == kModeNew)
        m_strStatus = m_strDefaultStatus;
    else
        keep(m_strStatus, cell(kStatusCell));
    keep(m_strPriority, cell(kPriorityCell));
    const CString components = cell(kComponentCell);
    bool any = false;
    for (int i = kVorsker; i <= kPlanCache; ++i)
    {
        // The save writes "Gavrex" for the trace component; a document naming it "PEX" counts too.
        m_iComponentFlags[i] = components.Find(kComponentTexts[i]) >= 0 || (i == kGavrex && components.Find("PEX") >= 0);
        any = any || m_iComponentFlags[i];
    }
    m_iComponentFlags[kGeneral] = !any || components.Find("Other") >= 0 || components.Find("General") >= 0;
    m_bGuiChange = cell(kGuiCell) == "Yes";
    const CString scope = cell(kScopeCell);
    m_bClientScope = scope.Find("Client") >= 0;
    m_bServerScope = scope.Find("Server") >= 0;
    CString releases = cell(kReleaseCell);
    releases.MakeUpper();
    for (size_t i = 0; i < std::size(kReleases); ++i)
        m_bReleases[i] = releases.Find("ALL") >= 0 || releases.Find(kReleases[i]) >= 0;
    m_bNewFix = cell(kNewFixCell) == "Yes";
    CString owner = ExtractSection(CString(GetOwnerLabel()) + kWideCell, kCellEnd);
    CString parties = ExtractSection(CString("Interested Parties") + kWideCell, kCellEnd);
    DecodeHTMLText(owner);
    DecodeHTMLText(parties);
    keep(m_strOwner, owner.Trim());
    keep(m_strParties, parties.Trim());
    if (m_iMode != kModeImport)
    {
        CString description = ExtractSection(kGeneralMarker, kCellEnd);
        DecodeHTMLText(description);
        keep(m_strGeneralDescription, description.Trim());
        m_strDetailDescription = ExtractSection(DetailMarker(), kCellEnd);
    }
    if (m_iMode == kModeNew)
    {
        // A new request starts with the client scope and nothing else ticked.
        for (int& flag : m_iComponentFlags)
            flag = 0;
        for (BOOL& release : m_bReleases)
            release = FALSE;
        m_bGuiChange = m_bNewFix = m_bServerScope = FALSE;
        m_bClientScope = TRUE;
    }
    m_info.SetField(3, m_strFolder);
    return TRUE;
}

bool CVantrelRequestDocDlg::RefusesBlankFields()
{
    if (m_strOwner.IsEmpty())
    {
        MsgBox(this, kBlankRequestor, MB_OK | MB_ICONINFORMATION, kCaption);
        return true;
    }
    return CVantrelKBDocDlg::RefusesBlankFields();
}

CString CVantrelRequestDocDlg::ComponentText() const
{
    std::vector<CString> parts;
    for (int i = kVorsker; i <= kPlanCache; ++i)
        if (m_iComponentFlags[i])
            parts.push_back(kComponentTexts[i]);
    return parts.empty() ? CString("General") : Joined(parts);
}

CString CVantrelRequestDocDlg::ReleaseText() const
{
    std::vector<CString> parts;
    for (size_t i = 0; i < std::size(kReleases); ++i)
        if (m_bReleases[i])
            parts.push_back(kReleases[i]);
    return parts.size() == std::size(kReleases) ? CString("ALL") : Joined(parts);
}

void CVantrelRequestDocDlg::WriteOwnCells()
{
    using namespace KBDocumentText;
    std::vector<CString> scopes;
    if (m_bClientScope)
        scopes.push_back("Client");
    if (m_bServerScope)
        scopes.push_back("Server");
    const std::pair<const Cell*, CString> cells[] = {
        {&kStatusCell, m_strStatus},          {&kPriorityCell, m_strPriority},
        {&kComponentCell, ComponentText()},   {&kGuiCell, m_bGuiChange ? "Yes" : "No"},
        {&kNewFixCell, m_bNewFix ? "Yes" : "No"}, {&kReleaseCell, ReleaseText()},
        {&kScopeCell, Joined(scopes)},        {&kBuildCell, m_strBuild},
    };
    for (const auto& [cell, value] : cells)
        ReplaceSection(cell->start, cell->end, value);
    m_info.SetField(26, m_strStatus);
}

CString CVantrelRequestDocDlg::MailText(const KBDocumentText::MailParts& parts) const
{
    KBDocumentText::MailParts request = parts;
    request.build = m_strBuild;
    return KBDocumentText::RequestMailFileText(request);
}

CString CVantrelRequestDocDlg::RowStatement(const CString& detail) const
{
    CString description = m_strGeneralDescription;
    ConvertHtmlEntities(description, true);
    std::vector<CString> scopes;
    if (m_bClientScope)
        scopes.push_back("Client");
    if (m_bServerScope)
        scopes.push_back("Server");
    const CString values[] = {m_strFolder,   m_strStatus,   m_strPriority, ComponentText(),
                              m_bGuiChange ? "Yes" : "No", Joined(scopes), m_strOwner,  m_strParties,
                              m_strAssigned, m_strBuild,    description,   detail};
    static const char* const columns[] = {"TYPE",      "STATUS",            "PRIORITY",   "COMPONENT",
                                          "GUICHANGE", "SCOPE",             "REQUESTOR",  "INTERESTEDPARTIES",
                                          "ASSIGNEDTO", "BUILD",            "DESC",       "DETAILDESC"};
    if (m_iMode == kModeExisting)
    {
        CString sets;
        for (size_t i = 0; i < std::size(columns); ++i)
            sets += CString(columns[i]) + " = " + SqlLiteral(values[i]) + ", ";
        return "UPDATE QUSRSYS/QAZKMREQS SET " + sets + "MODIFIEDDATE = CURRENT TIMESTAMP WHERE DOCID = " +
               SqlLiteral(m_strDocumentId);
    }
    CString names = "DOCID";
    CString literals = SqlLiteral(m_strDocumentId);
    for (size_t i = 0; i < std::size(columns); ++i)
    {
        names += CString(", ") + columns[i];
        literals += ", " + SqlLiteral(values[i]);
    }
    return "INSERT INTO QUSRSYS/QAZKMREQS (" + names + ", CREATIONDATE, MODIFIEDDATE) VALUES(" + literals +
           ", CURRENT TIMESTAMP, CURRENT TIMESTAMP)";
}

void CVantrelRequestDocDlg::OnChooseAssigned()
{
    ChoosePeopleInto(m_strAssigned, false);
}

void CVantrelRequestDocDlg::StepBuild(int step)
{
    UpdateData(TRUE);
    CString digits = m_strBuild.Left(2) == "C0" ? CString(m_strBuild.Mid(2)) : m_strBuild;
    bool ok = false;
    const int number = digits.Q().trimmed().toInt(&ok);
    if (!ok || number <= 0)
        return;
    m_strBuild = "C0" + CString(QString::number(number + step));
    UpdateData(FALSE);
}

void CVantrelRequestDocDlg::OnServerChange()
{
    UpdateData(TRUE);
    m_bServerScope = TRUE;
    for (size_t i = 0; i < std::size(m_bReleases); ++i)
        m_bReleases[i] = i >= 2;
    UpdateData(FALSE);
}

void CVantrelRequestDocDlg::OnClearServer()
{
    UpdateData(TRUE);
    m_bServerScope = FALSE;
    for (BOOL& release : m_bReleases)
        release = FALSE;
    UpdateData(FALSE);
}
