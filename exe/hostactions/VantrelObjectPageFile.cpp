#include "VantrelObjectPageFile.h"

#include "HostApiWrappers.h"
#include "HostReceivers.h"
#include "NumberText.h"
#include "TextHelpers.h"
#include "VantrelRPC.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CVantrelObjectPageFile, CVantrelObjectPage)

namespace
{
// The receiver's fields, each read only when it lies inside the bytes returned.
struct FileReceiver
{
    const BYTE* text;
    const BYTE* raw;
    int length;

    bool Holds(long long offset, int width) const { return offset >= 0 && offset + width <= length; }
    bool Flag(long long offset, int bit) const
    {
        return Holds(offset, 1) && ReadBitFlag(raw, static_cast<int>(offset), bit) != 0;
    }
    CString YesNo(long long offset, int bit) const
    {
        return Holds(offset, 1) ? FormatYesNoValue(IntToString(Flag(offset, bit) ? 1 : 0)) : CString();
    }
    CString NotYesNo(long long offset, int bit) const
    {
        return Holds(offset, 1) ? FormatYesNoValue(IntToString(Flag(offset, bit) ? 0 : 1)) : CString();
    }
    // Signed, so that the host's -1 and -2 stay themselves.
    CString Int2(long long offset) const
    {
        if (!Holds(offset, 2))
            return CString();
        const auto value = static_cast<short>((raw[offset] << 8) | raw[offset + 1]);
        return IntToString(value);
    }
    CString Int4(long long offset) const
    {
        return Holds(offset, 4) ? IntToString(ReadBinary4Signed(raw, static_cast<int>(offset))) : CString();
    }
    CString Text(long long offset, int width) const
    {
        return Holds(offset, width) ? ReadFixedText(text, static_cast<int>(offset), width) : CString();
    }
    // The offset of a section the header names; -1 when it is not inside the bytes.
    long long Section(int at, int size) const
    {
        if (!Holds(at, 4))
            return -1;
        const long long offset = ReadBinary4(raw, at);
        return offset > 0 && Holds(offset, size) ? offset : -1;
    }
};

CString FileValue(const CString& value, std::initializer_list<std::pair<const char*, const char*>> texts)
{
    for (const auto& [from, to] : texts)
        if (value == from)
            return to;
    return value;
}

CString FirstSupportedRelease(const FileReceiver& r)
{
    if (!r.Holds(65, 2))
        return CString();
    static const struct
    {
        BYTE version;
        BYTE release;
        const char* text;
    } kReleases[] = {{0x00, 0x00, "Pre V2R1M0 file"}, {0x0F, 0x00, "V2R1M0 file"}, {0x0F, 0x01, "V2R1M1 file"},
                     {0x16, 0x00, "V2R2M0 file"},     {0x17, 0x00, "V2R3M0 file"}, {0x1F, 0x00, "V3R1M0 file"},
                     {0x20, 0x00, "V3R2M0 file"},     {0x24, 0x00, "V3R6M0 file"}, {0x25, 0x00, "V3R7M0 file"},
                     {0x29, 0x00, "V4R1M0 file"},     {0x2A, 0x00, "V4R2M0 file"}, {0x2B, 0x00, "V4R3M0 file"},
                     {0x2C, 0x00, "V4R4M0 file"}};
    for (const auto& entry : kReleases)
        if (r.raw[65] == entry.version && r.raw[66] == entry.release)
            return entry.text;
    return CString();
}

constexpr int kPhysicalSize = 36;
constexpr int kLogicalSize = 35;
} // namespace

CVantrelObjectPageFile::CVantrelObjectPageFile(const CString& system, const CString& library, const CString& file)
    : CVantrelObjectPage(system, library, file, "*FILE")
{
    m_nTemplateID = IDD_OBJECT_PAGE_FILE;
}

BOOL CVantrelObjectPageFile::OnInitDialog()
{
    if (!InitWithList())
        return TRUE;
    m_list.Init(this);
    m_list.EndFill(TRUE);
    return TRUE;
}

void CVantrelObjectPageFile::InitResizeLayout(BOOL bFirstPass)
{
    CVantrelObjectPage::InitResizeLayout(bFirstPass);
    PlacePathAndList(bFirstPass);
}

BOOL CVantrelObjectPageFile::DoInit()
{
    return Refresh();
}

std::vector<CVantrelObjectPageFile::Row> CVantrelObjectPageFile::DescriptionRows(const CString& library,
                                                                                 const CString& file, const BYTE* text,
                                                                                 const BYTE* raw, int length)
{
    const FileReceiver r{text, raw, text && raw ? length : 0};
    std::vector<Row> rows;
    const auto value = [&rows](const char* label, const CString& shown) { rows.push_back({label, shown, false}); };
    const auto section = [&rows](const char* label) { rows.push_back({label, CString(), true}); };
    const auto blank = [&rows] { rows.push_back({CString(), CString(), true}); };
    const bool logical = r.Flag(8, 3);
    const bool keyed = r.Flag(8, 7);
    const long long p = r.Section(364, kPhysicalSize);
    const long long l = r.Section(368, kLogicalSize);

    value("Library:", library);
    value("File:", file);
    section("File Description Header:");
    value("  Type of file", logical ? "Logical" : "Physical");
    value("  File type", r.Flag(8, 5) ? "*SRC" : "*DATA");
    // The pool is the two bytes at 203 as a number; 0 is the system pool.
    if (r.Holds(203, 2))
    {
        const int pool = (raw[203] << 8) | raw[204];
        value("  Auxiliary storage pool ID", IntToString(pool == 0 ? 1 : pool));
    }
    blank();
    section("Data Base File Attributes:");
    value("  File level identifier", r.Text(69, 13));
    value("  File text description", r.Text(84, 50));
    value("  Distributed file", r.YesNo(68, 5));
    value("  DBCS or Graphic data", r.YesNo(9, 7));
    value("  DBCS or Graphic literals", r.YesNo(9, 8));
    value("  Number of record formats", r.Int2(61));
    value("  Record format level check ", r.YesNo(9, 1));
    value("  Public authority", r.Text(30, 10));
    value("  Preferred auxiliary storage pool ID", r.Text(40, 1));
    value("  Maximum number of fields", r.Int2(206));
    value("  Maximum record length ", r.Int2(304));
    value("  Maximum members", FileValue(r.Int2(41), {{"0", "*NOMAX"}}));
    value("  Number of members", r.Int2(47));
    if (logical)
    {
        value("  Select/omit logical file", r.YesNo(9, 2));
        if (l >= 0)
        {
            value("  Total number of select/omit statements", r.Int2(l + 4));
            value("  Record format selector program ", r.Text(l + 6, 10));
            value("    Library", r.Text(l + 16, 10));
            value("  Join logical file", r.YesNo(l + 30, 3));
            value("  Dynamic selection", r.YesNo(l + 30, 4));
            value("  SQL view", r.YesNo(l + 30, 5));
            value("  SQL index", r.YesNo(l + 30, 6));
            value("  Join file type",
                  FileValue(r.Text(l + 31, 1), {{"I", "Inner join"}, {"P", "A partial outer join"}}));
            value("  CCSID for select/omit constants", r.Int2(l + 32));
            value("  With check option",
                  FileValue(r.Text(l + 34, 1), {{"C", "*CASCADE"}, {"L", "*LOCAL"}, {"N", "*NO"}}));
        }
    }
    else if (p >= 0)
    {
        value("    Initial number of records ", r.Int4(p + 11));
        value("    Increment number of records ", r.Int2(p + 15));
        value("    Maximum number of increments ", r.Int2(p + 17));
        value("    Maximum percentage of deleted records allowed", r.Text(p + 2, 1));
        value("    Reuse deleted records ", r.YesNo(p + 23, 1));
        value("  Number of constraints ", r.Int2(p + 34));
        value("  Number of triggers", r.Int2(p + 28));
        const CString allocation = r.Text(p, 2);
        value("  Allocate storage", allocation == "DN" ? "*NO" : "*YES");
        value("  Contiguous storage", allocation == "IC" ? "*YES" : "*NO");
        value("  SQL table indicator", r.YesNo(p + 23, 5));
    }
    value("  File generic key length", r.Int2(302));
    value("  File generic key field count", r.Int2(314));
    value("  Maximum file wait time", FileValue(r.Int2(43), {{"-1", "*CLS"}, {"0", "*IMMED"}}));
    value("  Maximum record wait time", FileValue(r.Int2(58), {{"-2", "*NOMAX"}, {"-1", "*IMMED"}}));
    value("  Records to force a write", FileValue(r.Int2(45), {{"0", "*NONE"}}));
    value("  CCSID for text description", r.Int2(201));
    value("  Program described file", r.YesNo(60, 8));
    blank();
    section("  File capability/operation flags:");
    value("    Allow read operation", r.NotYesNo(63, 3));
    value("    Allow write operation", r.NotYesNo(63, 4));
    value("    Allow update operation", r.NotYesNo(63, 5));
    value("    Allow delete operation ", r.NotYesNo(63, 6));
    value("    Multiple CCSIDs", r.YesNo(67, 1));
    value("    Allow null value key indicator ", r.YesNo(67, 3));
    value("    Allow null value data ", r.YesNo(67, 4));
    value("    Variable length data ", r.YesNo(67, 5));
    value("    Date/time/timestamp data", r.YesNo(67, 6));
    value("    Graphic data", r.YesNo(67, 7));
    value("    Primary key", r.YesNo(67, 8));
    value("    Unique constraint", r.YesNo(68, 1));
    value("    Null values cause duplicates", r.NotYesNo(64, 8));
    blank();
    section("  Complex object flags:");
    value("    User-defined type fields", r.YesNo(205, 1));
    value("    Large object fields", r.YesNo(205, 2));
    value("    Datalink fields", r.YesNo(205, 3));
    value("    Uses user-defined functions", r.YesNo(205, 4));
    value("    Datalink field with file link control", r.YesNo(205, 5));
    if (logical)
    {
        value("    PF has large object field(s)", r.YesNo(205, 6));
        value("    PF has a datalink field", r.YesNo(205, 7));
    }
    blank();
    value("  Source file", r.Text(147, 10));
    value("    Library", r.Text(167, 10));
    value("    Member", r.Text(157, 10));
    value("  File version, release, mod level", r.Text(338, 6));
    value("  First supported version, release, mod level", FirstSupportedRelease(r));
    blank();
    section("Access Path Description:");
    value("  Access path", keyed ? "Keyed sequence" : "Arrival sequence");
    value("  Sort sequence", r.Flag(372, 1) ? "*TABLE" : r.Flag(372, 2) ? "*HEX" : "Collating sequence");
    value("  Language ID", r.Text(373, 3));
    value("  Country ID", r.Text(376, 2));
    value("  Access path size", r.Flag(68, 4) ? "*MAX1TB" : "*MAX4GB");
    const CString recovery = r.Text(177, 1);
    value("  Access path recovery", recovery == "A" ? "*AFTIPL" : recovery == "N" ? "*NO" : "*IPL");
    value("  Access path journaled", r.YesNo(63, 1));
    if (keyed)
    {
        blank();
        section("  Keyed sequence access path description:");
        value("    Number of key fields", r.Int2(16));
        value("    Maximum key length for the file", r.Int2(18));
        value("    Alternate collating sequence", r.YesNo(20, 2));
        value("    Force keyed access path", r.YesNo(20, 7));
        value("    Contains floating point keys", r.YesNo(20, 8));
        const CString maintenance = r.Text(21, 1);
        value("    Access path maintenance (MAINT)", maintenance == "I"   ? "*IMMED"
                                                     : maintenance == "D" ? "*DLY"
                                                                          : "*REBLD");
    }
    return rows;
}

BOOL CVantrelObjectPageFile::Refresh()
{
    CVantrelRPC* session = GetRPCConnection(m_strSystemName);
    if (!CVantrelRPC::IsValid(session))
        return FALSE;
    m_list.DeleteAllItems();
    m_list.DeleteAllColumns();
    m_list.AddColumn("Description", LVCFMT_LEFT);
    m_list.AddColumn("Value", LVCFMT_LEFT);
    constexpr int kReceiverLength = 50000;
    BYTE* text = nullptr;
    BYTE* raw = nullptr;
    if (!RetrieveFileInformation_QDBRTVFD(session, PadOrTruncate(m_strObjectName, 10) + m_strLibraryName, "FILD0100",
                                          "0", &text, &raw) ||
        !text || !raw)
    {
        m_list.EndFill(TRUE);
        return TRUE;
    }
    const int length = std::clamp(ReadBinary4(raw, 0), 0, kReceiverLength);
    for (const Row& row : DescriptionRows(m_strLibraryName, m_strObjectName, text, raw, length))
        AddPropertyRow(row.label, row.value, row.always ? FALSE : TRUE, FALSE);
    m_list.EndFill(TRUE);
    UpdateData(FALSE);
    return TRUE;
}
