#include "IleInformationFormats.h"

#include "HostReceivers.h"
#include "NumberText.h"

#include <algorithm>
#include <map>

namespace ileinfo
{
namespace
{
constexpr int kLargestChunk = 50000;

Row T(const char* label, int offset, int length)
{
    return {label, Conv::Text, offset, length};
}
Row TA(const char* label, int offsetField, int lengthField)
{
    return {label, Conv::TextAt, offsetField, lengthField};
}
Row I(const char* label, int offset)
{
    return {label, Conv::Integer, offset, 4};
}
Row B(const char* label, int offset, int scale = 1)
{
    Row row{label, Conv::Bytes, offset, 4};
    row.scale = scale;
    return row;
}
Row TS(const char* label, int offset)
{
    return {label, Conv::Timestamp, offset, 13};
}
Row YN(const char* label, int offset)
{
    return {label, Conv::YesNo, offset, 1};
}
Row C(const char* label, int offset, const CodeTable& codes)
{
    return {label, Conv::Code, offset, 1, &codes};
}
Row Sep()
{
    Row row{"", Conv::Separator};
    row.always = true;
    return row;
}
Row Head(const char* label)
{
    Row row{label, Conv::Heading};
    row.always = true;
    return row;
}
Row Always(Row row)
{
    row.always = true;
    return row;
}
void Append(std::vector<Row>& rows, Section section, std::vector<Row> more)
{
    for (Row& row : more)
    {
        row.section = section;
        rows.push_back(row);
    }
}

// One quantity of a size format: its heading and two rows.
struct Quantity
{
    const char* heading;
    const char* firstLabel;
    Row first;
    const char* secondLabel;
    Row second;
};
void AppendQuantities(std::vector<Row>& rows, const std::vector<Quantity>& quantities)
{
    for (const Quantity& quantity : quantities)
    {
        rows.push_back(Head(quantity.heading));
        Row first = quantity.first;
        first.label = quantity.firstLabel;
        Row second = quantity.second;
        second.label = quantity.secondLabel;
        rows.push_back(first);
        rows.push_back(second);
    }
}
Quantity Sizes(const char* heading, Row current, Row maximum)
{
    return {heading, "    Current", current, "    Maximum", maximum};
}

// Code tables.
const CodeTable kState{{{"I", 0, "*INHERIT"}, {"S", 0, "*SYSTEM"}, {"U", 0, "*USER"}}};
const CodeTable kModuleDomain{{{"S", 0, "*SYSTEM"}}};
const CodeTable kDomain{{{"U", 0, "*USER"}, {"S", 0, "*SYSTEM"}}};
const CodeTable kStorageModel{{{"0", 0, "*SNGLVL"}, {"1", 0, "*TERASPACE"}, {"2", 0, "*INHERIT"}}};
const CodeTable kPerformanceCollection{{{nullptr, 0x00, "*NONE"},
                                        {nullptr, 0x10, "*PEP"},
                                        {"P", 0, "*ENTRYEXIT *NONLEAF"},
                                        {"p", 0, "*ENTRYEXIT *ALLPRC"},
                                        {nullptr, 0xD0, "*FULL *NONLEAF"},
                                        {nullptr, 0xF0, "*FULL *ALLPRC"}}};
const CodeTable kTeraspaceEnabled{{{nullptr, 0x00, "*NO"}}, "*YES"};
const CodeTable kObservable{{{"A", 0, "*ALL"}, {"N", 0, "*NONE"}}};
const CodeTable kUserProfile{{{"U", 0, "*USER"}, {"O", 0, "*OWNER"}}};
const CodeTable kLogCommands{{{"N", 0, "*NO"}, {"Y", 0, "*YES"}, {"J", 0, "*JOB"}}};
const CodeTable kProgramType{{{"B", 0, "ILE program"}}, "OPM program"};
const CodeTable kOptimization{{{"N", 0, "*NOOPTIMIZE"}}, "*OPTIMIZE"};
const CodeTable kPagingPool{{{"U", 0, "*USER"}, {"B", 0, "*BASE"}, {"M", 0, "*MACHINE"}}};
const CodeTable kUpdatePasa{{{"N", 0, "*NOUPDPASA"}, {"U", 0, "*UPDPASA"}}};
const CodeTable kClearPasa{{{"N", 0, "*NOCLRPASA"}, {"C", 0, "*CLRPASA"}}};
const CodeTable kPagingAmount{{{"N", 0, "*NOBLOCK"}, {"B", 0, "*BLOCK"}}};
const CodeTable kProgramTeraspace{
    {{nullptr, 0x00, "*NONE"}, {nullptr, 0x80, "*SOME"}, {nullptr, 0xC0, "*SOME"}, {nullptr, 0xE0, "*ALL"}}};
const CodeTable kServiceUserProfile{{{"O", 0, "*OWNER"}}, "*USER"};
const CodeTable kServiceTeraspace{{{nullptr, 0x00, "*NONE"}, {nullptr, 0x80, "*SOME"}, {nullptr, 0xC0, "*SOME"}},
                                  "*ALL"};
const CodeTable kServicePagingPool{{{"U", 0, "*USER"}}, "*MACHINE"};
const CodeTable kServicePagingAmount{{{"N", 0, "*NOBLOCK"}}, "*BLOCK"};

InfoFormat MakeModi0100()
{
    InfoFormat format{"MODI0100", {}, 356};
    Append(format.rows, Section::None,
           {T("Module attribute", 28, 10),
            T("Module owner", 104, 10),
            TS("Module creation date and time", 38),
            T("Source file", 51, 10),
            T("  Library", 61, 10),
            T("  Member", 71, 10),
            TS("  Updated date and time", 81),
            I("Module CCSID", 116),
            Always(T("Text description", 120, 50)),
            Sep(),
            YN("Creation data", 170),
            YN("Intermediate language (IL) data", 275),
            T("Sort sequence table", 171, 10),
            T("  Library", 181, 10),
            T("Language identifier", 191, 10),
            I("Optimization level", 204),
            I("Maximum optimization level", 208),
            YN("Debug data", 212),
            YN("Module compressed status", 213),
            I("Minimum number of parameters", 216),
            I("Maximum number of parameters", 220),
            C("Module state", 224, kState),
            C("Module domain", 225, kModuleDomain),
            I("Number of exported defined symbols", 228),
            I("Number of imported (unresolved) symbols", 232),
            C("Enable performance collection", 254, kPerformanceCollection),
            TA("Program entry procedure name", 256, 260),
            T("Profile data", 265, 10),
            C("Teraspace storage enabled", 276, kTeraspaceEnabled),
            C("Storage model", 277, kStorageModel),
            TA("Licensed Internal Code options", 280, 284),
            Sep(),
            Head("Module compatibility"),
            T("  Release module created on", 236, 6),
            T("  Release module created for", 242, 6),
            T("  Earliest release module can be restored to", 248, 6),
            YN("  Conversion required", 255)});
    Append(format.rows, Section::Sql,
           {Sep(),
            Head("Jovane module attributes"),
            I("  Number of SQL statements", 356),
            T("  Commitment control", 378, 10),
            T("  Relational database", 360, 18),
            T("  Naming convention", 408, 10),
            T("  Allow copy of data", 388, 10),
            T("  Allow blocking", 450, 10),
            T("  Delay PREPARE", 440, 10),
            T("  Close SQL cursor", 398, 10),
            T("  Date format", 418, 10),
            T("  Date separator", 428, 1),
            T("  Time format", 429, 10),
            T("  Time separator", 439, 1),
            T("  Default collection name", 460, 10),
            T("  SQL package name", 470, 10),
            T("  SQL package library name", 480, 10),
            T("  Dynamic user profile", 490, 10),
            T("  SQL sort sequence table name", 500, 10),
            T("  SQL sort sequence table library name", 510, 10),
            T("  SQL language identifier", 520, 10),
            T("  Connection method", 530, 10),
            TA("  SQL path", 540, 544)});
    return format;
}

InfoFormat MakeModi0200()
{
    InfoFormat format{"MODI0200", {}};
    format.rows.push_back(Head("Module size and limit information"));
    AppendQuantities(format.rows, {Sizes("  Total module size:", B("", 28, 1000), B("", 32, 1000)),
                                   Sizes("  Procedures and constants size:", B("", 36), B("", 40, 1000)),
                                   Sizes("  Debug space size:", B("", 44), B("", 48)),
                                   Sizes("  Associated space size:", B("", 52), B("", 56)),
                                   Sizes("  Module constants size:", B("", 60), B("", 64)),
                                   Sizes("  Static storage size:", B("", 68), B("", 72, 1000)),
                                   Sizes("  Dictionary mapping table size:", B("", 76), B("", 80)),
                                   Sizes("  Exception mapping table size:", B("", 84), B("", 88)),
                                   Sizes("  Exception mapping table list area size:", B("", 92), B("", 96)),
                                   Sizes("  Binding specifications component size:", B("", 100), B("", 104)),
                                   Sizes("  String directory component size:", B("", 108), B("", 112)),
                                   Sizes("  Dictionary component size:", B("", 116), B("", 120)),
                                   Sizes("  Instructions component size:", B("", 124), B("", 128)),
                                   Sizes("  Initialization component size:", B("", 132), B("", 136)),
                                   Sizes("  Alias component size:", B("", 140), B("", 144)),
                                   Sizes("  Type information component size:", B("", 148), B("", 152)),
                                   Sizes("  Literal pool component size:", B("", 156), B("", 160)),
                                   Sizes("  Static storage work area size:", B("", 164), B("", 168)),
                                   Sizes("  Binding work area size:", B("", 172), B("", 176)),
                                   Sizes("  Number of auxiliary storage segments:", I("", 180), I("", 184)),
                                   Sizes("  Number of static storage allocations:", I("", 188), I("", 192)),
                                   Sizes("  Number of procedures:", I("", 196), I("", 200)),
                                   Sizes("  Number of copyrights:", I("", 204), I("", 208))});
    format.rows.push_back(Sep());
    format.rows.push_back(Head("Procedure size and limit information"));
    const struct
    {
        const char* heading;
        int current;
    } groups[] = {
        {"  Automatic storage allocation size:", 316},  {"  Licensed Internal Code stack allocation size:", 332},
        {"  Debug statement mapping table size:", 348}, {"  Exception statement mapping table size:", 364},
        {"  Machine instruction range mapping:", 380},  {"  Largest procedure:", 396}};
    for (const auto& group : groups)
    {
        format.rows.push_back(Head(group.heading));
        format.rows.push_back(B("    Current size", group.current));
        format.rows.push_back(B("    Maximum size", group.current + 4));
        format.rows.push_back(TA("    Procedure name", group.current + 8, group.current + 12));
    }
    return format;
}

InfoFormat MakePgmi0200()
{
    InfoFormat format{"PGMI0200", {}, 348, 160};
    Append(format.rows, Section::None,
           {T("Program owner", 28, 10),
            T("Program attribute", 38, 10),
            TS("Creation date and time", 48),
            T("Source file", 61, 10),
            T("  Library", 71, 10),
            T("  Member", 81, 10),
            TS("  Updated date and time", 91),
            C("Observable information", 104, kObservable),
            C("User profile", 105, kUserProfile),
            YN("Use adopted authority", 106),
            C("Log commands", 107, kLogCommands),
            YN("Allow RTVCLSRC", 108),
            YN("Fix decimal data", 109),
            T("Text description", 110, 50),
            C("Type of program", 160, kProgramType),
            YN("Teraspace storage-enabled program", 161),
            Sep(),
            Head("Program statistics information"),
            I("  Minimum number of parameters", 220),
            I("  Maximum number of parameters", 224),
            B("  Program size", 228),
            B("  Associated space size", 232),
            B("  Static storage size", 236),
            B("  Automatic storage size", 240),
            I("  Number of MI instructions", 244),
            I("  Number of MI ODT entries", 248),
            C("  Program state", 252, kState),
            T("  Compiler identification", 253, 14),
            T("  Earliest release program can run", 267, 6),
            T("  Sort sequence table name", 273, 10),
            T("  Sort sequence table library name", 283, 10),
            T("  Language identifier", 293, 10),
            C("  Program domain", 303, kDomain),
            YN("  Conversion required", 304),
            Sep(),
            Head("Program performance information"),
            C("  Optimization", 325, kOptimization),
            C("  Paging pool", 326, kPagingPool)});
    Append(format.rows, Section::Opm,
           {C("  Update program automatic storage area (PASA)", 327, kUpdatePasa),
            C("  Clear program automatic storage area (PASA)", 328, kClearPasa)});
    Append(format.rows, Section::None, {C("  Paging amount", 329, kPagingAmount)});
    Append(format.rows, Section::Sql,
           {Sep(),
            Head("Program SQL information"),
            I("  Number of SQL statements", 348),
            T("  Relational database", 352, 18),
            T("  Commitment control", 370, 10),
            T("  Allow copy of data", 380, 10),
            T("  Close SQL cursor", 390, 10),
            T("  Naming convention", 400, 10),
            T("  Date format", 410, 10),
            T("  Date separator", 420, 1),
            T("  Time format", 421, 10),
            T("  Time separator", 431, 1),
            T("  Delay PREPARE", 432, 10),
            T("  Allow blocking", 442, 10),
            T("  Default collection name", 539, 10),
            T("  SQL package name", 549, 10),
            T("  SQL package library name", 559, 10),
            T("  Dynamic user profile", 569, 10),
            T("  SQL sort sequence table name", 579, 10),
            T("  SQL sort sequence table library name", 589, 10),
            T("  SQL language identifier", 599, 10),
            T("  Connection method", 609, 10)});
    Append(format.rows, Section::Ile,
           {Sep(),
            Head("ILE information"),
            T("  Program entry procedure module", 452, 10),
            T("  Program entry procedure module library", 462, 10),
            T("  Activation group attribute", 472, 30),
            YN("  Observable information compressed", 502),
            YN("  Run-time information compressed", 503),
            T("  Release program created on", 504, 6),
            YN("  Shared activation group", 510),
            YN("  Allow update", 511),
            I("  Program CCSID", 512),
            I("  Number of modules", 516),
            I("  Number of service programs", 520),
            I("  Number of copyrights", 524),
            I("  Number of unresolved references", 528),
            T("  Release program created for", 532, 6),
            YN("  Allow static storage reinitialization", 538),
            YN("  All creation data", 719),
            YN("  Allow bound *SRVPGM library name update", 720),
            T("  Profiling data", 721, 10),
            C("  Teraspace storage-enabled modules", 731, kProgramTeraspace),
            C("  Storage model", 732, kStorageModel)});
    return format;
}

std::vector<Quantity> ProgramQuantities()
{
    return {Sizes("  Total program size:", B("", 28, 1000), B("", 32, 1000)),
            Sizes("  Number of modules:", I("", 36), I("", 40)),
            Sizes("  Number of service programs:", I("", 44), I("", 48)),
            Sizes("  String directory size:", B("", 52), B("", 56)),
            Sizes("  Copyright string size:", B("", 60), B("", 64)),
            Sizes("  Number of auxiliary storage segments:", I("", 68), I("", 72))};
}

InfoFormat MakePgmi0300()
{
    InfoFormat format{"PGMI0300", {}};
    format.rows.push_back(Head("Program size and limit information"));
    std::vector<Quantity> quantities = ProgramQuantities();
    quantities.push_back({"  Static storage size:", "    Minimum", B("", 76), "    Maximum", B("", 80)});
    AppendQuantities(format.rows, quantities);
    return format;
}

InfoFormat MakeSpgi0100()
{
    InfoFormat format{"SPGI0100", {}};
    Append(format.rows, Section::None,
           {T("Program owner", 28, 10),
            T("Program attribute", 38, 10),
            TS("Creation date and time", 48),
            T("Export source file", 61, 10),
            T("  Library", 71, 10),
            T("  Member", 81, 10),
            T("Activation group attribute", 91, 30),
            T("Current export signature", 121, 16),
            C("User profile", 137, kServiceUserProfile),
            YN("Use adopted authority", 212),
            YN("Shared activation group", 206),
            I("Service program CCSID", 140),
            I("Number of modules", 144),
            I("Number of service programs", 148),
            I("Number of unresolved references", 208),
            I("Number of copyrights", 152),
            YN("All creation data", 340),
            YN("Observable information compressed", 138),
            YN("Run-time information compressed", 139),
            YN("Allow update", 207),
            YN("Allow bound *SRVPGM library name update", 213),
            T("Profiling data", 214, 10),
            C("Teraspace storage-enabled modules", 224, kServiceTeraspace),
            C("Storage model", 225, kStorageModel),
            T("Text description", 156, 50),
            Sep(),
            Head("Service program statistics information"),
            C("  Service program state", 306, kState),
            C("  Service program domain", 307, kDomain),
            B("  Associated space size", 308),
            B("  Static storage size", 312),
            B("  Service program size", 316),
            T("  Release service program created on", 320, 6),
            T("  Earliest release service program can run", 326, 6),
            T("  Release service program created for", 332, 6),
            YN("  Allow static storage reinitialization", 338),
            YN("  Conversion required", 339),
            Sep(),
            Head("Service program performance information"),
            C("  Paging pool", 432, kServicePagingPool),
            C("  Paging amount", 433, kServicePagingAmount)});
    return format;
}

InfoFormat MakeSpgi0200()
{
    InfoFormat format{"SPGI0200", {}};
    format.rows.push_back(Head("Service program size and limit information"));
    std::vector<Quantity> quantities = ProgramQuantities();
    quantities.push_back(Sizes("  Number of program procedure exports:", I("", 76), I("", 80)));
    quantities.push_back(Sizes("  Number of program data exports:", I("", 84), I("", 88)));
    quantities.push_back(Sizes("  Number of signatures:", I("", 92), I("", 96)));
    quantities.push_back({"  Static storage size:", "    Minimum", B("", 100), "    Maximum", B("", 104)});
    AppendQuantities(format.rows, quantities);
    return format;
}

Column CT(const char* heading, int offset, int length)
{
    return {heading, ColumnConv::Text, offset, length};
}
Column CI(const char* heading, int offset)
{
    return {heading, ColumnConv::Integer, offset, 4};
}
Column CTS(const char* heading, int offset)
{
    return {heading, ColumnConv::Timestamp, offset, 13};
}
Column CA(const char* heading, int offsetField, int lengthField)
{
    return {heading, ColumnConv::TextAt, offsetField, lengthField};
}
Column CC(const char* heading, int offset, const char* first, const char* second)
{
    return {heading, ColumnConv::Choice, offset, 1, first, second};
}

std::vector<Column> ModuleColumns()
{
    return {CT("Module", 20, 10),     CT("Library", 30, 10),         CT("Attribute", 70, 10),
            CTS("Creation Date", 80), CI("Optimization Level", 136), CT("Debug Data", 144, 10)};
}

std::map<CString, ListFormat> MakeListFormats()
{
    std::vector<ListFormat> formats = {
        {"MODL0100",
         {CA("Exported defined symbol name", 28, 32), CC("Symbol Type", 24, "Procedure", "Data item"),
          CT("Uses argument optimization (ARGOPT)", 36, 10)},
         true},
        {"MODL0200",
         {CA("Imported (unresolved) symbol name", 28, 32), CC("Symbol type", 24, "Procedure", "Data item"),
          CT("Uses argument optimization (ARGOPT)", 36, 10)},
         true},
        {"MODL0300",
         {CA("Procedure name", 28, 32), CC("Procedure type", 24, "Regular", "Entry point"),
          CT("Uses argument optimization (ARGOPT)", 36, 10)},
         true},
        {"MODL0400", {CA("Object Name", 44, 48), CT("Library", 34, 10), CT("Type", 24, 10)}, true},
        {"MODL0500", {CA("Copyright", 24, 28)}, true},
        {"PGML0100", ModuleColumns()},
        {"PGML0200", {CT("Service program", 20, 10), CT("Library", 30, 10), CT("Signature", 40, 16)}},
        {"PGML0300", {CT("Data item", 28, 256), CI("CCSID", 20)}, false, true},
        {"PGML0400", {CT("Data item", 32, 256), CI("CCSID", 24), CI("Size", 20)}, false, true},
        {"PGML0500", {CT("Copyright", 28, 256)}},
        {"SPGL0200", {CT("Service program", 20, 10), CT("Library", 30, 10), CT("Signature", 40, 16)}},
        {"SPGL0300", {CT("Data item", 32, 256), CI("CCSID", 24)}, false, true},
        {"SPGL0400", {CT("Data item", 28, 256), CI("CCSID", 20), CI("Size", 24)}, false, true},
        {"SPGL0500", {CT("Copyright", 28, 256)}},
        {"SPGL0600", {CT("Procedure", 28, 256), CT("ARGOPT", 284, 10)}, false, true},
        {"SPGL0700", {CT("Data item", 28, 256), CI("CCSID", 20), CI("Size", 24)}, false, true},
        {"SPGL0800", {CT("Signature", 20, 16)}},
    };
    ListFormat modules{"SPGL0100", ModuleColumns()};
    for (const Column& column :
         {CT("Allow RTVCLSRC", 235, 1), CI("Procedures", 236), CT("Module created for", 160, 6),
          CT("Licensed program", 187, 13), CT("PTF number", 200, 5), CT("APAR ID", 205, 6),
          CI("Number of SQL statements", 324), CT("Source File", 40, 10), CT("Source File Library", 50, 10),
          CT("Source File Member", 60, 10), CTS("Source Change Date", 93)})
        modules.columns.push_back(column);
    formats.push_back(modules);
    std::map<CString, ListFormat> byName;
    for (ListFormat& format : formats)
        byName.emplace(format.name, std::move(format));
    return byName;
}

bool Inside(const View& view, int offset, int length)
{
    return offset >= 0 && length >= 0 && offset <= view.length && length <= view.length - offset;
}

CString TextOf(const View& view, int offset, int length)
{
    if (!view.text || !Inside(view, offset, length))
        return CString();
    return length > 1000 ? ReadLongFixedText(view.text, offset, length) : ReadFixedText(view.text, offset, length);
}

int IntegerOf(const View& view, int offset)
{
    return view.raw && Inside(view, offset, 4) ? ReadBinary4(view.raw, offset) : 0;
}

CString TextByFields(const View& view, int offsetField, int lengthField, int base)
{
    if (!view.raw || !Inside(view, offsetField, 4) || !Inside(view, lengthField, 4))
        return CString();
    const int at = ReadBinary4Signed(view.raw, offsetField) - base;
    const int length = ReadBinary4Signed(view.raw, lengthField);
    if (length <= 0 || !Inside(view, at, length))
        return CString();
    return TextOf(view, at, length);
}

CString CodeOf(const CodeTable& table, const View& view, int offset)
{
    if (!view.text || !Inside(view, offset, 1))
        return CString();
    const CString character = TextOf(view, offset, 1);
    const int byte = view.raw ? view.raw[offset] : -1;
    for (const Code& code : table.codes)
        if (code.text ? character == code.text : code.byte == 0 ? character.IsEmpty() : byte == code.byte)
            return code.shown;
    return table.other ? CString(table.other) : character;
}
} // namespace

// The receiver formats, built once, in the order of their accessors.
const std::vector<InfoFormat>& InfoFormats()
{
    static const std::vector<InfoFormat> formats = {MakeModi0100(), MakeModi0200(), MakePgmi0200(),
                                                    MakePgmi0300(), MakeSpgi0100(), MakeSpgi0200()};
    return formats;
}

const InfoFormat& Modi0100()
{
    return InfoFormats()[0];
}
const InfoFormat& Modi0200()
{
    return InfoFormats()[1];
}
const InfoFormat& Pgmi0200()
{
    return InfoFormats()[2];
}
const InfoFormat& Pgmi0300()
{
    return InfoFormats()[3];
}
const InfoFormat& Spgi0100()
{
    return InfoFormats()[4];
}
const InfoFormat& Spgi0200()
{
    return InfoFormats()[5];
}

const InfoFormat* FindInfoFormat(const CString& name)
{
    for (const InfoFormat& format : InfoFormats())
        if (name == format.name)
            return &format;
    return nullptr;
}

const ListFormat* FindListFormat(const CString& name)
{
    static const std::map<CString, ListFormat> formats = MakeListFormats();
    const auto found = formats.find(name);
    return found == formats.end() ? nullptr : &found->second;
}

CString ReadValue(const Row& row, const View& receiver)
{
    switch (row.conv)
    {
    case Conv::Text:
        return TextOf(receiver, row.offset, row.length);
    case Conv::TextAt:
        return TextByFields(receiver, row.offset, row.length, 0);
    case Conv::Integer:
        return Inside(receiver, row.offset, 4) && receiver.raw ? IntToString(IntegerOf(receiver, row.offset))
                                                               : CString();
    case Conv::Bytes:
        if (!receiver.raw || !Inside(receiver, row.offset, 4))
            return CString();
        return FormatByteSize(static_cast<LONGLONG>(IntegerOf(receiver, row.offset)) * row.scale, false, false, true);
    case Conv::Timestamp:
        return receiver.text && Inside(receiver, row.offset, 13) ? ReadDateTimeAsTimestamp(receiver.text, row.offset)
                                                                 : CString();
    case Conv::YesNo:
        return FormatYesNoValue(TextOf(receiver, row.offset, 1));
    case Conv::Code:
        return row.codes ? CodeOf(*row.codes, receiver, row.offset) : CString();
    case Conv::Separator:
    case Conv::Heading:
        break;
    }
    return CString();
}

bool IsIleProgram(const InfoFormat& format, const View& receiver)
{
    return format.programTypeOffset >= 0 && TextOf(receiver, format.programTypeOffset, 1) == "B";
}

std::vector<ValueRow> ReadRows(const InfoFormat& format, const View& receiver)
{
    const bool sql = format.sqlCountOffset >= 0 && IntegerOf(receiver, format.sqlCountOffset) > 0;
    const bool ile = IsIleProgram(format, receiver);
    std::vector<ValueRow> rows;
    for (const Row& row : format.rows)
    {
        if ((row.section == Section::Sql && !sql) || (row.section == Section::Ile && !ile) ||
            (row.section == Section::Opm && ile))
            continue;
        rows.push_back({row.label, ReadValue(row, receiver), row.always});
    }
    return rows;
}

std::vector<CString> ReadEntry(const ListFormat& format, const View& view, int base, int size, int listOffset)
{
    // Fixed fields lie inside the entry; names by offset anywhere in the view.
    View entry{view.text ? view.text + base : nullptr, view.raw ? view.raw + base : nullptr,
               std::max(0, std::min(size, view.length - base))};
    std::vector<CString> texts;
    for (const Column& column : format.columns)
    {
        switch (column.conv)
        {
        case ColumnConv::Text:
            texts.push_back(TextOf(entry, column.offset, column.length));
            break;
        case ColumnConv::Integer:
            texts.push_back(entry.raw && Inside(entry, column.offset, 4) ? IntToString(IntegerOf(entry, column.offset))
                                                                         : CString());
            break;
        case ColumnConv::Timestamp:
            texts.push_back(entry.text && Inside(entry, column.offset, 13)
                                ? ReadDateTimeAsTimestamp(entry.text, column.offset)
                                : CString());
            break;
        case ColumnConv::Choice:
            texts.push_back(Inside(entry, column.offset, 1)
                                ? CString(TextOf(entry, column.offset, 1).IsEmpty() ? column.first : column.second)
                                : CString());
            break;
        case ColumnConv::TextAt:
        {
            if (!Inside(entry, column.offset, 4) || !Inside(entry, column.length, 4))
            {
                texts.push_back(CString());
                break;
            }
            const int at = ReadBinary4Signed(entry.raw, column.offset) - listOffset;
            const int length = ReadBinary4Signed(entry.raw, column.length);
            texts.push_back(length > 0 && Inside(view, at, length) ? TextOf(view, at, length) : CString());
            break;
        }
        }
    }
    return texts;
}

void WalkVaryingEntries(const View& piece, int count, const std::function<void(int position, int size)>& visit)
{
    int position = 0;
    for (int i = 0; i < count && piece.raw; ++i)
    {
        if (!Inside(piece, position, 4))
            return;
        const int size = ReadBinary4Signed(piece.raw, position);
        if (size < 1 || !Inside(piece, position, size))
            return;
        visit(position, size);
        position += size;
    }
}

std::vector<int> ChunkEntries(int count, int size)
{
    std::vector<int> chunks;
    if (count < 1 || size < 1)
        return chunks;
    const int perChunk =
        static_cast<LONGLONG>(count) * size <= kLargestChunk ? count : std::max(1, kLargestChunk / size);
    for (int done = 0; done < count; done += perChunk)
        chunks.push_back(std::min(perChunk, count - done));
    return chunks;
}

bool ReadFixedEntries(int start, int count, int size, const SpaceReader& read, const ChunkVisitor& visit)
{
    int position = start;
    for (const int entries : ChunkEntries(count, size))
    {
        View chunk;
        if (!read(position, entries * size, chunk))
            return false;
        chunk.length = std::min(chunk.length, entries * size);
        for (int i = 0; i < entries; ++i)
            if ((i + 1) * size > chunk.length || !visit(chunk, i * size))
                break;
        position += entries * size;
    }
    return true;
}
} // namespace ileinfo
