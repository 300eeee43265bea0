#include "VantrelSpoolPageGen.h"

#include "CDataExchange.h"
#include "HostApiWrappers.h"
#include "HostReceivers.h"
#include "NumberText.h"
#include "SpoolPropertiesIds.h"
#include "TextHelpers.h"

IMPLEMENT_DYNAMIC(CVantrelSpoolPageGen, CAppPropertyPage)

namespace
{
constexpr int kSpoolJobLength = 26;

enum class SpoolKind
{
    Text,
    TrimmedText, // leading blanks removed too
    Integer,
    Date,
    Time,
    YesNo,
    Packed,
    Restart,
    Rotation,
    StartingPage,
    EndingPage,
    Spacer,
    Head,
    Requirements,
};

struct SpoolAttributeRow
{
    const char* label;
    int offset;
    int length;
    SpoolKind kind;
};

// The list's rows top down; the device requirements expand into the table below.
const SpoolAttributeRow kSpoolRows[] = {
    {"Status", 108, 10, SpoolKind::Text},
    {"Output queue", 190, 10, SpoolKind::Text},
    {"  Library", 200, 10, SpoolKind::Text},
    {"ASP file resides on", 3772, 4, SpoolKind::Integer},
    {"Total pages", 148, 4, SpoolKind::Integer},
    {"Form type", 88, 10, SpoolKind::Text},
    {"Output priority", 188, 2, SpoolKind::TrimmedText},
    {"Total copies", 172, 4, SpoolKind::Integer},
    {"Copies left to produce", 176, 4, SpoolKind::Integer},
    {"Maximum records", 312, 4, SpoolKind::Integer},
    {"Record length", 308, 4, SpoolKind::Integer},
    {"Number of separators", 440, 4, SpoolKind::Integer},
    {"File available", 118, 10, SpoolKind::Text},
    {"Hold file before written", 128, 10, SpoolKind::Text},
    {"Save file after written", 138, 10, SpoolKind::Text},
    {"Device type", 316, 10, SpoolKind::Text},
    {"Printer device type", 326, 10, SpoolKind::Text},
    {"Device file", 223, 10, SpoolKind::Text},
    {"  Library", 233, 10, SpoolKind::Text},
    {"User-specified data", 98, 10, SpoolKind::Text},
    {"Accounting code", 263, 15, SpoolKind::Text},
    {"Program that opened file", 243, 10, SpoolKind::Text},
    {"  Library", 253, 10, SpoolKind::Text},
    {"Date file opened", 210, 7, SpoolKind::Date},
    {"Time file opened", 217, 6, SpoolKind::Time},
    {"Date file last used", 2869, 7, SpoolKind::Date},
    {"System where file created", 3420, 8, SpoolKind::Text},
    {"Net ID where file created", 3428, 8, SpoolKind::Text},
    {"User who created file", 3436, 10, SpoolKind::Text},
    {"User-defined file", 3291, 10, SpoolKind::Text},
    {"", 0, 0, SpoolKind::Spacer},
    {"Page range to print:", 0, 0, SpoolKind::Head},
    {"  Starting page", 156, 4, SpoolKind::StartingPage},
    {"  Ending page", 160, 4, SpoolKind::EndingPage},
    {"Page or record being written", 152, 4, SpoolKind::Integer},
    {"Last page printed", 164, 4, SpoolKind::Integer},
    {"Restart printing", 168, 4, SpoolKind::Restart},
    {"Lines per inch", 180, 4, SpoolKind::Integer},
    {"Characters per inch", 184, 4, SpoolKind::Integer},
    {"Print text", 278, 30, SpoolKind::Text},
    {"", 0, 0, SpoolKind::Spacer},
    {"Device requirements", 0, 0, SpoolKind::Head},
    {nullptr, 0, 0, SpoolKind::Requirements},
    {"", 0, 0, SpoolKind::Spacer},
    {"Document name", 336, 12, SpoolKind::Text},
    {"Folder name", 348, 64, SpoolKind::Text},
    {"Kestrune procedure name", 412, 8, SpoolKind::Text},
    {"Print fidelity", 420, 10, SpoolKind::Text},
    {"Replace unprintable characters", 430, 1, SpoolKind::Text},
    {"Replacement character", 431, 1, SpoolKind::Text},
    {"Page length", 432, 4, SpoolKind::Integer},
    {"Page width", 436, 4, SpoolKind::Integer},
    {"Overflow line number", 444, 4, SpoolKind::Integer},
    {"DBCS data", 448, 10, SpoolKind::Text},
    {"DBCS extension characters", 458, 10, SpoolKind::Text},
    {"DBCS shift-out shift-in (SO/SI) spacing", 468, 10, SpoolKind::Text},
    {"DBCS character rotation", 478, 10, SpoolKind::Text},
    {"Graphic character set", 492, 10, SpoolKind::Text},
    {"Code page", 502, 10, SpoolKind::Text},
    {"Form definition name", 512, 10, SpoolKind::Text},
    {"Form definition library name", 522, 10, SpoolKind::Text},
    {"Source drawer", 532, 4, SpoolKind::Integer},
    {"Printer font", 536, 10, SpoolKind::Text},
    {"Kestrune spooled file identifier", 546, 6, SpoolKind::Text},
    {"Page rotation", 552, 4, SpoolKind::Rotation},
    {"Justification", 556, 4, SpoolKind::Integer},
    {"Print on both sides (duplex)", 560, 10, SpoolKind::Text},
    {"Fold records", 570, 10, SpoolKind::Text},
    {"Control character", 580, 10, SpoolKind::Text},
    {"Align forms", 590, 10, SpoolKind::Text},
    {"Print quality", 600, 10, SpoolKind::Text},
    {"Form feed", 610, 10, SpoolKind::Text},
    {"Volumes (array)", 620, 71, SpoolKind::Text},
    {"File label identifier", 691, 17, SpoolKind::Text},
    {"Exchange type", 708, 10, SpoolKind::Text},
    {"Character code", 718, 10, SpoolKind::Text},
    {"Total records", 728, 4, SpoolKind::Integer},
    {"Multiple up (pages per side)", 732, 4, SpoolKind::Integer},
    {"Front overlay name", 736, 10, SpoolKind::Text},
    {"  Library", 746, 10, SpoolKind::Text},
    {"  Offset down", 756, 8, SpoolKind::Packed},
    {"  Offset across", 764, 8, SpoolKind::Packed},
    {"Back overlay name", 772, 10, SpoolKind::Text},
    {"  Library", 782, 10, SpoolKind::Text},
    {"  Offset down", 792, 8, SpoolKind::Packed},
    {"  Offset across", 800, 8, SpoolKind::Packed},
    {"Unit of measure", 808, 10, SpoolKind::Text},
    {"Page definition name", 818, 10, SpoolKind::Text},
    {"  Library", 828, 10, SpoolKind::Text},
    {"Line spacing", 838, 10, SpoolKind::Text},
    {"Point size", 848, 8, SpoolKind::Packed},
};

struct SpoolRequirement
{
    const char* label;
    int offset;
};
const SpoolRequirement kSpoolRequirements[] = {
    {"  Final form text", 1035},
    {"  Multiple fonts", 1041},
    {"  Variable lines per inch", 1040},
    {"  Variable drawer", 1038},
    {"  Subscript", 1044},
    {"  Superscript", 1045},
    {"  Variable character ID", 1039},
    {"  Variable characters per inch", 1023},
    {"  Transparency", 1024},
    {"  Double-wide characters", 1025},
    {"  DBCS character rotation commands", 1026},
    {"  Extended code page", 1027},
    {"  FFT emphasis", 1028},
    {"  TX40 SCS", 1029},
    {"  Set Line Density command ", 1030},
    {"  Graphics error actions", 1031},
    {"  RV60 commands", 1032},
    {"  TX40 SCS commands ", 1033},
    {"  Field outlining", 1034},
    {"  Bar code", 1036},
    {"  Color", 1037},
    {"  Highlight", 1042},
    {"  Page rotate", 1043},
    {"  DDS", 1046},
    {"  Final form feed", 1047},
    {"  SCS data", 1048},
    {"  User-generated data stream", 1049},
    {"  Graphics", 1050},
    {"  Unrecognizable data", 1051},
    {"  ASCII transparency", 1052},
    {"  IPDS transparent data", 1053},
    {"  Vellumra", 1054},
    {"  Lines-per-inch (lpi) value not supported", 1055},
    {"  CPA3353 message", 1056},
    {"  Set exception", 1057},
    {"  Carriage control characters", 1058},
    {"  Page position", 1059},
    {"  Character not valid", 1060},
    {"  Lengths present", 1061},
};

// The value of a field, empty when it lies outside the bytes the host returned.
CString SpoolFieldValue(const SpoolAttributeRow& row, const BYTE* text, const BYTE* raw, int returned)
{
    if (row.offset < 0 || row.offset + row.length > returned)
        return CString();
    switch (row.kind)
    {
    case SpoolKind::Text:
        return ReadFixedText(text, row.offset, row.length);
    case SpoolKind::TrimmedText:
        return ReadFixedText(text, row.offset, row.length).Trim();
    case SpoolKind::Integer:
        return ReadBinary4AsText(raw, row.offset);
    case SpoolKind::Date:
        return ReadDateAsText(text, row.offset);
    case SpoolKind::Time:
    {
        const CString time = ReadFixedText(text, row.offset, row.length);
        return time.GetLength() == 6 ? time.Left(2) + ":" + time.Mid(2, 2) + ":" + time.Right(2) : time;
    }
    case SpoolKind::YesNo:
        return FormatYesNoValue(ReadFixedText(text, row.offset, 1));
    case SpoolKind::Packed:
        return ReadPackedDecimalAsText(raw, row.offset, row.length, 5);
    case SpoolKind::Restart:
    {
        const int value = ReadBinary4Signed(raw, row.offset);
        return value == -1 ? CString("*STRPAGE") : value == -2 ? CString("*ENDPAGE") : CString("*NEXT");
    }
    case SpoolKind::Rotation:
    {
        const int value = ReadBinary4Signed(raw, row.offset);
        if (value >= -3 && value <= -1)
        {
            const char* const special[] = {"*COR", "*DEVD", "*AUTO"};
            return special[value + 3];
        }
        return CString::Formatted("%d", value);
    }
    default:
        return CString();
    }
}

// Trailing blanks go, an empty value drops its row and "-1" reads "*NOMAX".
void AddShownSpoolRow(std::vector<std::pair<CString, CString>>& rows, const CString& label, CString value)
{
    value.TrimRight();
    if (value.IsEmpty())
        return;
    rows.emplace_back(label, value == "-1" ? CString("*NOMAX") : value);
}
} // namespace

CVantrelSpoolPageGen::CVantrelSpoolPageGen(const CString& system, const CString& qualifiedJob, const CString& fileName,
                                           const CString& fileNumber)
    : CAppPropertyPage(nullptr, IDD_SPOOL_PAGE_GENERAL, system, "CVantrelSpoolPageGen", "Halvos"),
      m_strQualifiedJob(qualifiedJob), m_strJob(JobText(qualifiedJob)), m_strFileName(fileName),
      m_strFileNumber(fileNumber)
{
}

CString CVantrelSpoolPageGen::JobText(const CString& qualifiedJob)
{
    if (qualifiedJob.GetLength() != kSpoolJobLength)
        return CString();
    CString name = qualifiedJob.Left(10);
    CString user = qualifiedJob.Mid(10, 10);
    return name.TrimRight() + "/" + user.TrimRight() + "/" + qualifiedJob.Right(6);
}

CString CVantrelSpoolPageGen::EndingPageText(int ending)
{
    return ending == 0 || ending == 2147483647 ? CString("*END") : CString::Formatted("%d", ending);
}

CString CVantrelSpoolPageGen::StartingPageText(int starting, const CString& ending)
{
    if (starting == -1)
        return "1";
    if (starting == 0)
        return ending == "*END" ? CString("Entire file") : ending;
    return CString::Formatted("%d", starting);
}

std::vector<std::pair<CString, CString>> CVantrelSpoolPageGen::AttributeRows(const BYTE* text, const BYTE* raw,
                                                                             int returned)
{
    std::vector<std::pair<CString, CString>> rows;
    CString ending;
    for (const SpoolAttributeRow& row : kSpoolRows)
        switch (row.kind)
        {
        case SpoolKind::Spacer:
        case SpoolKind::Head:
            rows.emplace_back(row.label, CString());
            break;
        case SpoolKind::Requirements:
            for (const SpoolRequirement& requirement : kSpoolRequirements)
                AddShownSpoolRow(rows, requirement.label,
                         SpoolFieldValue({requirement.label, requirement.offset, 1, SpoolKind::YesNo}, text, raw, returned));
            break;
        case SpoolKind::StartingPage:
        {
            // The ending page decides what a starting page of 0 shows.
            const bool inside = row.offset + 2 * row.length <= returned;
            ending = inside ? EndingPageText(ReadBinary4(raw, row.offset + row.length)) : CString();
            AddShownSpoolRow(rows, row.label, inside ? StartingPageText(ReadBinary4Signed(raw, row.offset), ending) : CString());
            break;
        }
        case SpoolKind::EndingPage:
            AddShownSpoolRow(rows, row.label, ending);
            break;
        default:
            AddShownSpoolRow(rows, row.label, SpoolFieldValue(row, text, raw, returned));
        }
    return rows;
}

BOOL CVantrelSpoolPageGen::OnInitDialog()
{
    const BOOL result = CAppPropertyPage::OnInitDialog();
    if (!m_list.GetSafeHwnd())
        m_list.SubclassDlgItem(static_cast<int>(IDC_SPOOL_ATTRIBUTES), this);
    m_list.Init(this);
    FillAttributes();
    UpdateData(FALSE);
    return result;
}

BOOL CVantrelSpoolPageGen::FillAttributes()
{
    m_list.DeleteAllItems();
    m_list.DeleteAllColumns();
    m_list.BeginFill();
    m_list.AddColumn("Description", LVCFMT_LEFT);
    m_list.AddColumn("Value", LVCFMT_LEFT);
    BYTE* text = nullptr;
    BYTE* raw = nullptr;
    if (CVantrelRPC* session = GetRPCConnection(m_strSystemName);
        session && RetrieveSpooledFileAttributes_QUSRSPLA(session, m_strQualifiedJob, m_strFileName,
                                                          TextToInt(m_strFileNumber), &text, &raw))
        for (const auto& [label, value] : AttributeRows(text, raw, ReadBinary4(raw, 0)))
        {
            const int row = m_list.InsertItem(m_list.GetItemCount(), label.GetString());
            m_list.SetItemText(row, 1, value.GetString());
        }
    m_strJob = CapitalizeFirst(m_strJob);
    m_strFileName = CapitalizeFirst(m_strFileName);
    m_list.EndFill(TRUE);
    return TRUE;
}

void CVantrelSpoolPageGen::DoDataExchange(CDataExchange* dx)
{
    CAppPropertyPage::DoDataExchange(dx);
    DDX_Text(dx, static_cast<int>(IDC_SPOOL_NAME), m_strFileName);
    DDX_Text(dx, static_cast<int>(IDC_SPOOL_JOB), m_strJob);
    DDX_Text(dx, static_cast<int>(IDC_SPOOL_NUMBER), m_strFileNumber);
}

// The name and number on the first row, the job on the second, the list below.
void CVantrelSpoolPageGen::InitResizeLayout(BOOL bFirstPass)
{
    CAppPropertyPage::InitResizeLayout(bFirstPass);
    const double row = m_dCurrentRow;
    PlaceInRows(static_cast<int>(IDC_SPOOL_NAME_LABEL), 0, 0.25, row, row + 1, bFirstPass);
    PlaceInRows(static_cast<int>(IDC_SPOOL_NAME), 0.25, 0.5, row, row + 1, bFirstPass);
    PlaceInRows(static_cast<int>(IDC_SPOOL_NUMBER_LABEL), 0.5, 0.75, row, row + 1, bFirstPass);
    PlaceInRows(static_cast<int>(IDC_SPOOL_NUMBER), 0.75, 1, row, row + 1, bFirstPass);
    PlaceInRows(static_cast<int>(IDC_SPOOL_JOB_LABEL), 0, 0.5, row + 1, row + 2, bFirstPass);
    PlaceInRows(static_cast<int>(IDC_SPOOL_JOB_SPACE), 0.5, 0.75, row + 1, row + 2, bFirstPass);
    PlaceInRows(static_cast<int>(IDC_SPOOL_JOB), 0.75, 1, row + 1, row + 2, bFirstPass);
    if (m_list.GetSafeHwnd())
        PlaceControl(static_cast<int>(IDC_SPOOL_ATTRIBUTES), 0, (row + 2) * m_grid.m_dRowFraction, 1, 1, bFirstPass,
                     row + 2, &m_list);
}
