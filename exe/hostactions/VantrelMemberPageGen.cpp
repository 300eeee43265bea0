#include "VantrelMemberPageGen.h"

#include "BusyGuard.h"
#include "CDataExchange.h"
#include "HostApiWrappers.h"
#include "HostReceivers.h"
#include "NumberText.h"
#include "Quoting.h"
#include "TextHelpers.h"
#include "VantrelRPC.h"
#include "WindowRouting.h"

IMPLEMENT_DYNAMIC(CVantrelMemberPageGen, CVantrelMbrPage)

BEGIN_MESSAGE_MAP(CVantrelMemberPageGen, CVantrelMbrPage)
ON_EN_CHANGE(IDC_MEMBER_GEN_TYPE, OnTypeOrTextChange)
ON_EN_CHANGE(IDC_MEMBER_GEN_TEXT, OnTypeOrTextChange)
END_MESSAGE_MAP()

CVantrelMemberPageGen::CVantrelMemberPageGen(const CString& system, const CString& library, const CString& file,
                                             const CString& member, const CString& sourceType, const CString& text)
    : CVantrelMbrPage(system, library, file, member, sourceType, text, IDD_MEMBER_PAGE_GENERAL,
                      "CVantrelMemberPageGen")
{
}

std::vector<CVantrelMemberPageGen::AttributeRow> CVantrelMemberPageGen::BuildRows(const BYTE* text, const BYTE* raw)
{
    std::vector<AttributeRow> rows;
    const int b = ReadBinary4(raw, 244);
    const auto add = [&rows](const char* label, const CString& value) { rows.push_back({label, value, false}); };
    const auto always = [&rows](const char* label, const CString& value) { rows.push_back({label, value, true}); };
    const auto head = [&](const char* label)
    {
        always("", "");
        always(label, kSeparator);
    };
    const auto number = [raw](int offset) { return ReadBinary4AsText(raw, offset); };
    const auto noneForZero = [&](int offset)
    {
        const CString value = number(offset);
        return value == "0" ? CString("None") : value;
    };
    const auto yesNo = [text](int offset) { return FormatYesNoValue(ReadFixedText(text, offset, 1)); };
    const auto bytes = [raw](int size, int multiplier)
    {
        const LONGLONG product = static_cast<LONGLONG>(ReadBinary4(raw, size)) * ReadBinary4(raw, multiplier);
        return FormatByteSize(product, false, false, true);
    };
    const bool physical = ReadFixedText(text, 136, 1) == "0";

    always("------General information------", kSeparator);
    add("  Member text description ", ReadFixedText(text, 84, 50));
    add("  File type", physical ? "Physical" : "Logical");
    add("  Data space size ", bytes(232, 148));
    add("    Variable length data size ", number(b + 120));
    add("  Current number of records ", number(140));
    add("  Number of deleted records", number(144));
    add("  Maximum percent deleted records allowed ", noneForZero(288));
    always("", "");
    always("Access Path", "");
    add("  Size ", bytes(236, 152));
    if (physical)
    {
        add("  Valid ", yesNo(445));
        add("  Shared", yesNo(444));
        add("  Held", yesNo(446));
        add("  Journaled", yesNo(477));
    }
    add("  Access path maintenance ", yesNo(267));
    always("", "");
    always("Usage", "");
    add("  Creation date and time ", ReadDateTimeAsTimestamp(text, 58));
    add("  Date last used ", ReadDateAsText(text, 216));
    add("  Number of days used ", number(212));
    add("  Use reset date  ", ReadDateAsText(text, 223));
    add("  Last changed date and time ", ReadDateTimeAsTimestamp(text, 160));
    add("  Last source changed date and time ", ReadDateTimeAsTimestamp(text, 71));
    add("  Last save date and time  ", ReadDateTimeAsTimestamp(text, 173));
    add("  Last restore date and time ", ReadDateTimeAsTimestamp(text, 186));
    add("  Expiration date  ", ReadDateAsText(text, 199));
    head("------Data space activity------");
    const char* const operations[] = {"  Activate operations",
                                      "  Deactivate operations",
                                      "  Insert operations",
                                      "  Update operations",
                                      "  Delete operations",
                                      "  Reset operations",
                                      "  Copy operations",
                                      "  Reorganize operations",
                                      "  Access path build and rebuild operations ",
                                      "  Logical read operations",
                                      "  Physical read operations "};
    for (int i = 0; i < 11; ++i)
        add(operations[i], number(b + 4 + 8 * i));
    head("------Data space index activity------");
    add("  Logical-member access-path read operations ", number(b + 196));
    add("  Physical-member access-path read operations ", number(b + 204));
    add("  Number of overflow values ", number(b + 244));
    add("  Number of delayed maintenance keys ", number(b + 248));
    add("  Logical page size ", number(b + 252));
    CString rebuild;
    switch (ReadBinary4Signed(raw, b + 256))
    {
    case -1:
        rebuild = "Access path currently being rebuilt";
        break;
    case -2:
        rebuild = "Delayed maintenace index being updated";
        break;
    case 0:
        rebuild = "Encoded vector index being updated";
        break;
    default:
        rebuild = IntToString(ReadBinary4Signed(raw, b + 256));
    }
    add("  Estimated rebuild time (seconds)", rebuild);
    add("  Last rebuild date and time ", ReadDateTimeAsTimestamp(text, b + 262));
    add("  Records rejected by key selection ", number(b + 92));
    add("  Records rejected by nonkey selection ", number(b + 100));
    add("  Records rejected by group-by selection ", number(b + 108));
    head("------Allocation------");
    add("  Initial number of records ", number(292));
    add("  Increment number of records ", number(296));
    add("  Maximum number of increments ", number(300));
    add("  Current number of increments ", number(304));
    add("  Records to force a write ", noneForZero(284));
    add("  Record format selector program ", ReadFixedText(text, 312, 10));
    add("    Library", ReadFixedText(text, 322, 10));
    head("------Details------");
    add("  Member text description CCSID ", number(240));
    add("  Join member", yesNo(266));
    add("  SQL file type ", FormatYesNoValue(ReadFixedText(text, 268, 10)));
    add("  Allow read operation ", yesNo(279));
    add("  Allow write operation ", yesNo(280));
    add("  Allow update operation ", yesNo(281));
    add("  Allow delete operation ", yesNo(282));
    add("  Number of based-on physical file members ", number(156));
    add("  Number of constraint indexes ", ReadBinary2AsText(raw, 332));
    add("  Number of distinct valid indexes", number(b + 112));
    add("  Number of distinct invalid indexes  ", number(b + 116));
    add("  Source file", yesNo(134));
    add("  Remote file ", yesNo(135));
    add("  ODP sharing ", yesNo(137));
    return rows;
}

CString CVantrelMemberPageGen::ChangeCommand(const CString& library, const CString& file, const CString& member,
                                             const CString& sourceType, const CString& text)
{
    // The sheet may hand the library as typed ("Mylib"); the host's names are upper case.
    CString upperLibrary = library;
    upperLibrary.MakeUpper();
    CString command = "QSYS/CHGPFM FILE(" + upperLibrary + "/" + file + ") MBR(" + member + ") ";
    if (!sourceType.IsEmpty())
        command += "SRCTYPE(" + ClWord(sourceType) + ") ";
    return command + "TEXT('" + RemoveApostrophes(text).Left(50) + "') ";
}

BOOL CVantrelMemberPageGen::OnInitDialog()
{
    CVantrelMbrPage::OnInitDialog();
    if (!m_list.GetSafeHwnd())
        m_list.SubclassDlgItem(IDC_MEMBER_GEN_ATTRIBUTES, this);
    m_list.Init(this);
    if (!FillAttributes())
        return FALSE;
    ShowMembers();
    return TRUE;
}

void CVantrelMemberPageGen::OnTypeOrTextChange()
{
    CWnd* type = GetDlgItem(IDC_MEMBER_GEN_TYPE);
    CWnd* text = GetDlgItem(IDC_MEMBER_GEN_TEXT);
    if (m_bFilling || !type || !text)
        return;
    CString typed;
    CString described;
    type->GetWindowText(typed);
    text->GetWindowText(described);
    // The members hold what the page showed until a save reads the fields back.
    if (typed != m_strSourceType || described != m_strText)
        m_bChanged = TRUE;
}

BOOL CVantrelMemberPageGen::FillAttributes()
{
    CVantrelRPC* session = GetRPCConnection(m_strSystemName);
    if (!session)
        return FALSE;
    m_list.DeleteAllItems();
    if (!m_bColumns)
    {
        m_list.AddColumn("Description", LVCFMT_LEFT);
        m_list.AddColumn("Value", LVCFMT_LEFT);
        m_bColumns = TRUE;
    }
    BYTE* text = nullptr;
    BYTE* raw = nullptr;
    CString qualified = PadOrTruncate(m_strFileName, 10) + m_strLibraryName;
    qualified.MakeUpper();
    if (!RetrieveMemberDescription_QUSRMBRD(session, qualified, "MBRD0300",
                                            m_strMemberName, "0", &text, &raw))
    {
        m_list.EndFill(FALSE);
        return FALSE;
    }
    for (AttributeRow row : BuildRows(text, raw))
    {
        row.value.TrimRight();
        if (!row.always && row.value.IsEmpty())
            continue;
        const int item = m_list.InsertItem(m_list.GetItemCount(), row.label.GetString());
        m_list.SetItemText(item, 1, (row.value == "-1" ? CString("*NOMAX") : row.value).GetString());
    }
    m_list.EndFill(TRUE);
    return TRUE;
}

void CVantrelMemberPageGen::DoDataExchange(CDataExchange* pDX)
{
    CVantrelMbrPage::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_MEMBER_GEN_PATH, m_strPath);
    DDX_Text(pDX, IDC_MEMBER_GEN_TYPE, m_strSourceType);
    DDX_Text(pDX, IDC_MEMBER_GEN_TEXT, m_strText);
}

void CVantrelMemberPageGen::InitResizeLayout(BOOL bFirstPass)
{
    CVantrelMbrPage::InitResizeLayout(bFirstPass);
    const double row = m_dCurrentRow;
    PlaceInRows(IDC_MEMBER_GEN_PATH_LABEL, 0, Break(1), row, row + 1, bFirstPass);
    PlaceInRows(IDC_MEMBER_GEN_PATH, Break(1), Break(6), row, row + 1, bFirstPass);
    PlaceInRows(IDC_MEMBER_GEN_TYPE_LABEL, Break(6), Break(7), row, row + 1, bFirstPass);
    PlaceInRows(IDC_MEMBER_GEN_TYPE, Break(7), 1, row, row + 1, bFirstPass);
    PlaceInRows(IDC_MEMBER_GEN_TEXT_LABEL, 0, Break(1), row + 1, row + 2, bFirstPass);
    PlaceInRows(IDC_MEMBER_GEN_TEXT, Break(1), 1, row + 1, row + 2, bFirstPass);
    // The template's list: the first pass runs before the page subclasses it.
    PlaceControl(IDC_MEMBER_GEN_ATTRIBUTES, 0, (row + 2) * m_grid.m_dRowFraction, 1, 1, bFirstPass, row + 2);
}

BOOL CVantrelMemberPageGen::SaveChanges()
{
    if (!m_bChanged)
        return TRUE;
    CBusyGuard<CAppPropertyPage> busy(this, TRUE);
    if (GetSafeHwnd())
        UpdateData(TRUE);
    TrimUpper(m_strSourceType);
    CVantrelRPC* session = GetRPCConnection(m_strSystemName);
    if (!session)
    {
        SetError("No connection", 0, 0, 0, FALSE, TRUE);
        return FALSE;
    }
    const CString command = ChangeCommand(m_strLibraryName, m_strFileName, m_strMemberName, m_strSourceType, m_strText);
    if (session->RunCommand(m_strSystemName, command) != 0)
    {
        session->DisplayHostError(kChangeFailed, FALSE);
        return FALSE;
    }
    m_bChanged = FALSE;
    ShowReadyMessage(this);
    return TRUE;
}
