#include "VantrelLibPageGen.h"

#include "ApiFormats.h"
#include "CDataExchange.h"
#include "HostApiWrappers.h"
#include "HostNames.h"
#include "HostReceivers.h"
#include "HostTimestamps.h"
#include "LibPropertiesIds.h"
#include "NumberText.h"
#include "ObjectDescriptionTexts.h"
#include "Quoting.h"
#include "TextHelpers.h"
#include "VantrelRPC.h"
#include "VantrelRPCMgr.h"

IMPLEMENT_DYNAMIC(CVantrelLibPageGen, CAppPropertyPage)

namespace
{
constexpr int kDescriptionLimit = 50;
// Below this release the host names no creating system, and the list ends at the creator.
constexpr int kFullListRelease = 730;

// The attributes of one library, as the host's object description gives them.
struct LibraryAttributes
{
    CString type, owner, creator, created, createdOnSystem, creatingRelease, domain, changed, asp, overflowed;
    CString saved, restored, device, command, saveFile, saveFileLibrary, volume, label, sequence, lastSaveSize;
};

// The library page's own forms of the shared attributes.
LibraryAttributes ReadAttributes(const BYTE* text, const BYTE* raw)
{
    const ObjectAttributes o = ReadObjectAttributes(text, raw);
    LibraryAttributes a;
    a.type = o.attribute;
    a.owner = o.owner;
    a.creator = o.creator;
    a.created = o.created;
    a.createdOnSystem = o.createdOnSystem;
    a.domain = o.domain;
    a.changed = o.changed;
    a.asp = o.asp;
    a.overflowed = o.overflowed == "NO" ? "No" : "Yes";
    a.saved = o.saved;
    a.restored = o.restored;
    a.device = o.device;
    a.command = o.command;
    a.saveFile = o.saveFile;
    a.saveFileLibrary = o.saveFileLibrary;
    a.volume = o.volume;
    a.label = o.label;
    a.sequence = o.sequence;
    a.lastSaveSize = FormatByteSize(o.saveSize, true, false, true);
    return a;
}
} // namespace

CVantrelLibPageGen::CVantrelLibPageGen(const CString& strSystemName, const CString& strLibraryName,
                                       const CString& strDescription)
    : CAppPropertyPage(nullptr, IDD_LIB_PAGE_GENERAL, strSystemName, "CVantrelLibPageGen", "Halvos"),
      m_strLibraryName(strLibraryName), m_strDescription(strDescription), m_strInitialDescription(strDescription)
{
    m_strLibraryName.MakeUpper();
}

BOOL CVantrelLibPageGen::OnInitDialog()
{
    if (!m_list.GetSafeHwnd() && m_list.SubclassDlgItem(IDC_LIB_ATTRIBUTES, this))
    {
        m_list.Init(this);
        m_list.InsertColumn(0, "Description", LVCFMT_LEFT, 180);
        m_list.InsertColumn(1, "Value", LVCFMT_LEFT, 300);
    }
    if (CWnd* description = GetDlgItem(IDC_LIB_DESCRIPTION))
        description->SendMessage(EM_LIMITTEXT, kDescriptionLimit, 0);
    return CAppPropertyPage::OnInitDialog();
}

void CVantrelLibPageGen::DoDataExchange(CDataExchange* pDX)
{
    CAppPropertyPage::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_LIB_NAME, m_strLibraryName);
    DDX_Text(pDX, IDC_LIB_DESCRIPTION, m_strDescription);
}

void CVantrelLibPageGen::InitResizeLayout(BOOL bFirstPass)
{
    CAppPropertyPage::InitResizeLayout(bFirstPass);
    const double row = m_dCurrentRow;
    PlaceInRows(IDC_LIB_NAME_LABEL, 0, Break(2), row, row + 1, bFirstPass);
    PlaceInRows(IDC_LIB_NAME, Break(2), Break(5), row, row + 1, bFirstPass);
    PlaceInRows(IDC_LIB_DESCRIPTION_LABEL, 0, Break(2), row + 1, row + 2, bFirstPass);
    PlaceInRows(IDC_LIB_DESCRIPTION, Break(2), 1, row + 1, row + 2, bFirstPass);
    if (m_list.GetSafeHwnd())
        PlaceControl(IDC_LIB_ATTRIBUTES, 0, (row + 2) * m_grid.m_dRowFraction, 1, 1, bFirstPass, row + 2, &m_list);
}

BOOL CVantrelLibPageGen::DoInit()
{
    FillAttributes();
    UpdateData(FALSE);
    return TRUE;
}

BOOL CVantrelLibPageGen::DoInitEnd()
{
    CAppPropertyPage::DoInitEnd();
    // Until the initialisation ends the page's own line shows only wait texts.
    if (!m_strFailure.IsEmpty())
        SetError(m_strFailure, 0, 0, 0, FALSE, TRUE);
    return TRUE;
}

BOOL CVantrelLibPageGen::Refresh()
{
    return FillAttributes() && CAppPropertyPage::Refresh();
}

BOOL CVantrelLibPageGen::FillAttributes()
{
    CVantrelRPC* session = GetRPCConnection(m_strSystemName);
    m_strFailure.Empty();
    if (!session)
    {
        m_strFailure = "No connection";
        SetError(m_strFailure, 0, 0, 0, FALSE, TRUE);
        return FALSE;
    }
    const int release = TextToInt(GetServerVRM(session));
    m_list.DeleteAllItems();
    BYTE* text = nullptr;
    BYTE* raw = nullptr;
    if (!RetrieveObjectDescriptionWithReason(session, PadOrTruncate(m_strLibraryName, 10) + "QSYS", "*LIB", &text, &raw,
                                             m_strFailure))
    {
        SetError(m_strFailure, 0, 0, 0, FALSE, TRUE);
        m_list.EndFill(FALSE);
        return FALSE;
    }
    m_strDescription = ReadFixedText(text, static_cast<int>(hostfmt::OBJD0200::Text.offset),
                                     static_cast<int>(hostfmt::OBJD0200::Text.length));
    const LibraryAttributes a = ReadAttributes(text, raw);
    AddNameValueRow("Type", a.type);
    AddNameValueRow("Owner", a.owner);
    AddNameValueRow("------Creation/Change Information------", kSeparator);
    AddNameValueRow("Created on", a.created);
    if (release < kFullListRelease)
    {
        AddNameValueRow("Created by", a.creator);
        m_list.EndFill(TRUE);
        return TRUE;
    }
    AddNameValueRow("Created by", a.creator + " on system " + a.createdOnSystem + " (" + a.creatingRelease + ")");
    AddNameValueRow("Object domain", a.domain);
    AddNameValueRow("Changed on", a.changed);
    AddNameValueRow("------Storage Information------", kSeparator);
    AddNameValueRow("ASP", a.asp);
    AddNameValueRow("Overflowed", a.overflowed);
    AddNameValueRow("------Save/Restore------", kSeparator);
    const std::pair<const char*, CString> saveRows[] = {
        {"Saved on", a.saved},         {"Restored on", a.restored},   {"Device type", a.device},
        {"Save command", a.command},   {"Save file", a.saveFile},     {"Save file library", a.saveFileLibrary},
        {"Save volume", a.volume},     {"Save label", a.label},       {"Save sequence number", a.sequence},
        {"Last save size", a.lastSaveSize}};
    for (const auto& [label, value] : saveRows)
        AddNameValueRow(label, value);
    m_list.EndFill(TRUE);
    return TRUE;
}

CString CVantrelLibPageGen::ChangeDescriptionCommand(const CString& library, const CString& description)
{
    if (!IsHostObjectName(library))
        return CString();
    return "QSYS/CHGLIB LIB(" + library + ") TYPE(*SAME) TEXT(" + ClQuotedValue(description) + ")";
}

BOOL CVantrelLibPageGen::SaveChanges()
{
    if (GetSafeHwnd())
        UpdateData(TRUE);
    m_strDescription.TrimRight();
    if (m_strDescription == m_strInitialDescription)
        return TRUE;
    const CString command = ChangeDescriptionCommand(m_strLibraryName, m_strDescription);
    CString error;
    CVantrelRPC* session = command.IsEmpty() ? nullptr : CVantrelRPCMgr::GetConnection(m_strSystemName, this, error, 0);
    if (!session)
        return FALSE;
    if (session->RunCommand(m_strSystemName, command) == 0)
        return TRUE;
    session->DisplayHostError("An error occurred while executing command.", FALSE);
    return FALSE;
}
