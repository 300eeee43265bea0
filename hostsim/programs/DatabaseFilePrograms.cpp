// Record formats and fields of database files, from the libraries database's own
// metadata: a table's columns are its fields.
#include "AsciiText.h"
#include "HostBytes.h"
#include "HostCatalog.h"
#include "HostMembers.h"
#include "HostObjectDirectory.h"
#include "HostProgramTable.h"
#include "HostSql.h"
#include "HostStore.h"
#include "HostUserSpaces.h"
#include "ListFormats.h"
#include "MemberFormats.h"
#include "ProgramCall.h"

#include <QtCore/QCryptographicHash>

#include <sqlite3.h>

#include <algorithm>

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace
{
using namespace hostfmt;

struct FileOf
{
    HostObjectEntry entry;
    std::string systemName; // also the record format's name
};

std::optional<FileOf> FindFile(ProgramCall& call, const ClQualifiedName& qualified)
{
    const std::string library = call.Commands().FindObject(qualified, "*FILE");
    if (library.empty())
        return std::nullopt;
    auto entry = HostCatalog::FindFile(call.Job().db, library, qualified.name);
    if (!entry)
        return std::nullopt;
    return FileOf{*entry, HostCatalog::SystemNameOf(call.Job().db, library, entry->name)};
}

CommandOutcome NotFound(const ClQualifiedName& qualified)
{
    return EscapeOutcome("CPF9812", {qualified.name, qualified.library});
}

// The record format's level identifier: the same columns give the same one.
std::string FormatId(const std::vector<HostCatalog::HostColumn>& columns)
{
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const HostCatalog::HostColumn& column : columns)
        hash.addData(QByteArray::fromStdString(column.name + " " + column.type + ";"));
    return hash.result().toHex().toUpper().left(13).toStdString();
}

struct FieldShape
{
    std::string type = "A";
    int length = 32;
    int digits = 0;
    int decimals = 0;
    bool variable = false;
    int ccsid = 37;
};

int FileProgramArgument(const std::string& type, int which)
{
    const size_t open = type.find('(');
    if (open == std::string::npos)
        return 0;
    const size_t comma = type.find(',', open);
    return std::atoi(type.c_str() + (which == 0 ? open + 1 : comma == std::string::npos ? type.size() : comma + 1));
}

FieldShape ShapeOf(const std::string& declared)
{
    std::string type;
    for (char c : declared)
        type += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
    FieldShape shape;
    auto startsWith = [&](const char* prefix) { return type.rfind(prefix, 0) == 0; };
    if (type.find("FOR BIT DATA") != std::string::npos || startsWith("BLOB") || startsWith("BINARY"))
        shape = {"H", std::max(FileProgramArgument(type, 0), 1),        0,
                 0,   startsWith("VARBINARY") || startsWith("VARCHAR"), 65535};
    else if (startsWith("VARCHAR"))
        shape = {"A", FileProgramArgument(type, 0) + 2, 0, 0, true, 37};
    else if (startsWith("CHAR"))
        shape = {"A", std::max(FileProgramArgument(type, 0), 1), 0, 0, false, 37};
    else if (startsWith("DECIMAL") || startsWith("DEC"))
        shape = {"P",
                 FileProgramArgument(type, 0) / 2 + 1,
                 FileProgramArgument(type, 0),
                 FileProgramArgument(type, 1),
                 false,
                 0};
    else if (startsWith("NUMERIC"))
        shape = {"S", FileProgramArgument(type, 0), FileProgramArgument(type, 0), FileProgramArgument(type, 1), false,
                 0};
    else if (startsWith("BIGINT"))
        shape = {"B", 8, 18, 0, false, 0};
    else if (startsWith("SMALLINT"))
        shape = {"B", 2, 4, 0, false, 0};
    else if (startsWith("INT"))
        shape = {"B", 4, 9, 0, false, 0};
    else if (startsWith("FLOAT") || startsWith("DOUBLE") || startsWith("REAL"))
        shape = {"F", 8, 0, 0, false, 0};
    else if (startsWith("TIMESTAMP"))
        shape = {"Z", 26, 0, 0, false, 37};
    else if (startsWith("DATE"))
        shape = {"L", 10, 0, 0, false, 37};
    else if (startsWith("TIME"))
        shape = {"T", 8, 0, 0, false, 37};
    return shape;
}

// The key fields of a table, in key order, with their descending flags: its primary key.
std::vector<std::pair<std::string, bool>> KeyFields(sqlite3* db, const HostObjectEntry& entry)
{
    std::vector<std::pair<std::string, bool>> keys;
    if (entry.kind != "TABLE" || entry.sqliteTable.empty())
        return keys;
    const std::string table = HostCatalog::QuoteIdentifier(entry.sqliteTable);
    auto rows = [db](const std::string& sql, auto&& each)
    {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK)
            while (sqlite3_step(statement) == SQLITE_ROW)
                each(statement);
        sqlite3_finalize(statement);
    };
    auto text = [](sqlite3_stmt* statement, int column)
    {
        const unsigned char* value = sqlite3_column_text(statement, column);
        return value ? std::string(reinterpret_cast<const char*>(value)) : std::string();
    };
    // A key of its own index keeps its directions; an INTEGER PRIMARY KEY has none.
    std::string index;
    rows("PRAGMA index_list(" + table + ")",
         [&](sqlite3_stmt* statement)
         {
             if (text(statement, 3) == "pk")
                 index = text(statement, 1);
         });
    if (!index.empty())
        rows("PRAGMA index_xinfo(" + HostCatalog::QuoteIdentifier(index) + ")",
             [&](sqlite3_stmt* statement)
             {
                 if (sqlite3_column_int(statement, 5) == 1 && sqlite3_column_int(statement, 1) >= 0)
                     keys.emplace_back(AsciiUpper(text(statement, 2)), sqlite3_column_int(statement, 3) == 1);
             });
    else
    {
        std::vector<std::pair<int, std::string>> ordered;
        rows("PRAGMA table_info(" + table + ")",
             [&](sqlite3_stmt* statement)
             {
                 if (sqlite3_column_int(statement, 5) > 0)
                     ordered.emplace_back(sqlite3_column_int(statement, 5), AsciiUpper(text(statement, 1)));
             });
        std::sort(ordered.begin(), ordered.end());
        for (const auto& [position, name] : ordered)
            keys.emplace_back(name, false);
    }
    return keys;
}


struct RecordFormat
{
    std::string name;
    std::vector<HostCatalog::HostColumn> columns;
    std::vector<std::pair<std::string, bool>> keys;
};

std::vector<std::string> CommaList(const std::string& text)
{
    std::vector<std::string> items;
    size_t from = 0;
    while (from <= text.size())
    {
        const size_t comma = std::min(text.find(',', from), text.size());
        if (comma > from)
            items.push_back(text.substr(from, comma - from));
        from = comma + 1;
    }
    return items;
}

int FieldsLength(const std::vector<HostCatalog::HostColumn>& columns)
{
    int length = 0;
    for (const HostCatalog::HostColumn& column : columns)
        length += ShapeOf(column.type).length;
    return length;
}

int KeyLength(const RecordFormat& format)
{
    int length = 0;
    for (const auto& key : format.keys)
        for (const HostCatalog::HostColumn& column : format.columns)
            if (column.name == key.first)
                length += ShapeOf(column.type).length;
    return length;
}

// The file's record formats: a logical file of several has them recorded, each its based-on
// file's named fields; any other file has one, named as the file, of its own columns.
std::vector<RecordFormat> FormatsOf(sqlite3* db, const FileOf& file)
{
    std::vector<RecordFormat> formats;
    HostSql recorded(db, "SELECT format, based_library, based_name, fields, keys FROM hostsim_logical_formats "
                         "WHERE library = ?1 AND name = ?2 ORDER BY seq");
    recorded.Bind(1, file.entry.library).Bind(2, file.entry.name);
    while (recorded.Step())
    {
        RecordFormat format{recorded.Text(0), {}, {}};
        const auto based = HostCatalog::FindFile(db, recorded.Text(1), recorded.Text(2));
        const std::vector<HostCatalog::HostColumn> columns =
            based ? HostCatalog::Columns(db, *based) : std::vector<HostCatalog::HostColumn>();
        for (const std::string& field : CommaList(recorded.Text(3)))
            for (const HostCatalog::HostColumn& column : columns)
                if (column.name == field)
                    format.columns.push_back(column);
        for (const std::string& key : CommaList(recorded.Text(4)))
        {
            const size_t space = key.find(' ');
            format.keys.emplace_back(key.substr(0, space), space != std::string::npos && key.substr(space + 1) == "DESC");
        }
        formats.push_back(std::move(format));
    }
    if (formats.empty())
        formats.push_back({file.systemName, HostCatalog::Columns(db, file.entry), KeyFields(db, file.entry)});
    return formats;
}

CommandOutcome ListRecordFormats(ProgramCall& call)
{
    // User space, format, qualified file, override processing.
    if (call.Count() != 4)
        return call.WrongCount();
    const std::string format = call.Text(1);
    if (format != "RCDL0100" && format != "RCDL0200")
        return EscapeOutcome("CPF3C21", {format});
    const ClQualifiedName qualified = call.QualifiedName(2);
    const auto file = FindFile(call, qualified);
    if (!file)
        return NotFound(qualified);
    std::vector<std::string> entries;
    size_t entrySize = format == "RCDL0200" ? RCDL0200::kEntrySize : RCDL0100::kEntrySize;
    for (const RecordFormat& record : FormatsOf(call.Job().db, *file))
    {
        std::string entry(entrySize, '\0');
        HostBytes::Put(entry, RCDL0100::FormatName, record.name);
        HostBytes::Put(entry, RCDL0100::FormatId, FormatId(record.columns));
        // The record's length is the sum of its fields' lengths, as the field list gives them.
        if (format == "RCDL0200")
        {
            HostBytes::Put(entry, RCDL0200::RecordLength, static_cast<int64_t>(FieldsLength(record.columns)));
            HostBytes::Put(entry, RCDL0200::FieldCount, static_cast<int64_t>(record.columns.size()));
        }
        entries.push_back(std::move(entry));
    }
    HostUserSpaces::ListContent list{format, "QUSLRCD", std::string(), entries, entrySize};
    return HostUserSpaces::WriteList(call, 0, list, call.Count());
}

CommandOutcome ListFields(ProgramCall& call)
{
    // User space, format, qualified file, record format, override processing.
    if (call.Count() != 5)
        return call.WrongCount();
    if (call.Text(1) != "FLDL0100")
        return EscapeOutcome("CPF3C21", {call.Text(1)});
    const ClQualifiedName qualified = call.QualifiedName(2);
    const auto file = FindFile(call, qualified);
    if (!file)
        return NotFound(qualified);
    const std::string format = call.Text(3);
    const std::vector<RecordFormat> formats = FormatsOf(call.Job().db, *file);
    const RecordFormat* chosen = format == "*FIRST" ? &formats.front() : nullptr;
    for (const RecordFormat& record : formats)
        if (!chosen && record.name == format)
            chosen = &record;
    if (!chosen)
        return EscapeOutcome("CPF3219", {format, file->systemName});
    const std::vector<HostCatalog::HostColumn>& columns = chosen->columns;

    HostUserSpaces::ListContent list{
        "FLDL0100", "QUSLFLD", std::string(FLDL0100::kHeaderSize, '\0'), {}, FLDL0100::kEntrySize};
    int position = 1;
    int longNames = 0;
    for (const HostCatalog::HostColumn& column : columns)
    {
        const FieldShape shape = ShapeOf(column.type);
        std::string name = column.name;
        std::string alternative;
        if (name.size() > 10)
        {
            char digits[16];
            std::snprintf(digits, sizeof digits, "%05d", ++longNames % 100000);
            alternative = name;
            name = name.substr(0, 5) + digits;
        }
        std::string entry(FLDL0100::kEntrySize, '\0');
        HostBytes::PutText(entry, 0, FLDL0100::kEntrySize, "");
        HostBytes::Put(entry, FLDL0100::FieldName, name);
        HostBytes::Put(entry, FLDL0100::DataType, shape.type);
        HostBytes::Put(entry, FLDL0100::Usage, "B");
        HostBytes::Put(entry, FLDL0100::OutputPosition, position);
        HostBytes::Put(entry, FLDL0100::InputPosition, position);
        HostBytes::Put(entry, FLDL0100::Length, shape.length);
        HostBytes::Put(entry, FLDL0100::Digits, shape.digits);
        HostBytes::Put(entry, FLDL0100::DecimalPositions, shape.decimals);
        HostBytes::Put(entry, FLDL0100::Text, column.text);
        HostBytes::Put(entry, FLDL0100::Heading1, column.name);
        HostBytes::Put(entry, FLDL0100::AlternativeName, alternative);
        HostBytes::Put(entry, FLDL0100::AlternativeNameLength, static_cast<int64_t>(alternative.size()));
        HostBytes::Put(entry, FLDL0100::NullsAllowed, column.nullable ? "1" : "0");
        HostBytes::Put(entry, FLDL0100::VariableLength, shape.variable ? "1" : "0");
        HostBytes::Put(entry, FLDL0100::TextCcsid, 37);
        HostBytes::Put(entry, FLDL0100::DataCcsid, shape.ccsid);
        list.entries.push_back(entry);
        position += shape.length;
    }
    std::string& header = list.headerSection;
    HostBytes::Put(header, FLDL0100::HeaderFile, file->systemName);
    HostBytes::Put(header, FLDL0100::HeaderLibrary, file->entry.library);
    HostBytes::Put(header, FLDL0100::HeaderFileType, "*DATA");
    HostBytes::Put(header, FLDL0100::HeaderFormat, chosen->name);
    HostBytes::Put(header, FLDL0100::HeaderRecordLength, position - 1);
    HostBytes::Put(header, FLDL0100::HeaderFormatId, FormatId(columns));
    HostBytes::Put(header, FLDL0100::HeaderText,
                   HostCatalog::Text(call.Job().db, file->entry.library, file->entry.name));
    return HostUserSpaces::WriteList(call, 0, list, call.Count());
}
// The keyed formats' count and the first format's keys.
std::string KeyDescription(const std::vector<RecordFormat>& formats)
{
    const std::vector<std::pair<std::string, bool>>& keys = formats.front().keys;
    const auto keyed = std::count_if(formats.begin(), formats.end(),
                                     [](const RecordFormat& format) { return !format.keys.empty(); });
    std::string record(FILD0300::kHeaderSize + keys.size() * FILD0300::kEntrySize, '\0');
    HostBytes::Put(record, FILD0300::KeyedFormats, static_cast<int64_t>(keyed));
    HostBytes::Put(record, FILD0300::KeyCount, static_cast<int64_t>(keys.size()));
    HostBytes::Put(record, FILD0300::KeyOffset, keys.empty() ? 0 : FILD0300::kHeaderSize);
    for (size_t i = 0; i < keys.size(); ++i)
    {
        const uint32_t at = FILD0300::kHeaderSize + static_cast<uint32_t>(i) * FILD0300::kEntrySize;
        HostBytes::Put(record, FILD0300::KeyName.At(at), keys[i].first);
        record[FILD0300::KeyFlags.At(at).offset] = static_cast<char>(keys[i].second ? FILD0300::kKeyDescending : 0);
    }
    return record;
}

CommandOutcome RetrieveFileDescription(ProgramCall& call)
{
    // Receiver, length, qualified name returned, format, qualified file, record format,
    // override processing, system, format type, error code.
    if (call.Count() != 10)
        return call.WrongCount();
    const size_t errorCode = 9;
    const int32_t length = call.Int(1);
    const std::string format = call.Text(3);
    if (auto refused = call.RefuseReceiver(errorCode, 0, length, format, {"FILD0100", "FILD0300"}))
        return *refused;
    const ClQualifiedName qualified = call.QualifiedName(4);
    const auto file = FindFile(call, qualified);
    if (!file)
        return call.Error(errorCode, "CPF9812", {qualified.name, qualified.library});
    sqlite3* db = call.Job().db;
    if (format == "FILD0300")
    {
        call.Return(0, KeyDescription(FormatsOf(db, *file)), length);
        return {};
    }
    std::string returnedName = file->systemName;
    returnedName.resize(10, ' ');
    HostBytes::PutText(call.Bytes(2), 0, call.Bytes(2).size(), returnedName + file->entry.library);
    const std::vector<RecordFormat> formats = FormatsOf(db, *file);
    const std::vector<HostCatalog::HostColumn> columns = HostCatalog::Columns(db, file->entry);
    const bool physical = file->entry.kind == "TABLE";
    // Of several formats, the longest record, the most fields and the longest key count.
    int recordLength = 0;
    size_t fieldCount = 0;
    size_t keyCount = 0;
    int keyLength = 0;
    for (const RecordFormat& format : formats)
    {
        recordLength = std::max(recordLength, FieldsLength(format.columns));
        fieldCount = std::max(fieldCount, format.columns.size());
        keyCount = std::max(keyCount, format.keys.size());
        keyLength = std::max(keyLength, KeyLength(format));
    }
    std::string record(FILD0100::kHeaderSize + FILD0100::kPhysicalSize, '\0');
    const bool keyed = keyCount > 0;
    record[FILD0100::Attributes.offset] = static_cast<char>((physical ? 0x00 : 0x20) | (keyed ? 0x02 : 0x00));
    const int64_t members =
        physical ? static_cast<int64_t>(HostMembers::List(db, file->entry.library, file->entry.name).size()) : 1;
    HostBytes::Put(record, FILD0100::MaximumMembers,
                   physical ? HostMembers::MaxMembers(db, file->entry.library, file->entry.name) : 1);
    HostBytes::Put(record, FILD0100::MemberCount, members);
    // A file made by CRTPF with a record length is described by the program.
    const bool programDescribed = columns.size() == 1 && columns.front().name == file->entry.name;
    record[FILD0100::ProgramDescribed.offset] = static_cast<char>(programDescribed ? 0x01 : 0x00);
    HostBytes::Put(record, FILD0100::FormatCount, static_cast<int64_t>(formats.size()));
    std::vector<HostCatalog::HostColumn> allColumns;
    for (const RecordFormat& format : formats)
        allColumns.insert(allColumns.end(), format.columns.begin(), format.columns.end());
    HostBytes::Put(record, FILD0100::LevelId, FormatId(allColumns));
    HostBytes::Put(record, FILD0100::Text, HostCatalog::Text(db, file->entry.library, file->entry.name));
    HostBytes::Put(record, FILD0100::TextCcsid, 37);
    HostBytes::Put(record, FILD0100::FieldCount, static_cast<int64_t>(fieldCount));
    HostBytes::Put(record, FILD0100::RecordLength, recordLength);
    HostBytes::Put(record, FILD0100::Release, call.Store().Release());
    HostBytes::Put(record, FILD0100::PhysicalOffset, physical ? FILD0100::kHeaderSize : 0);
    HostBytes::Put(record, FILD0100::LogicalOffset, physical ? 0 : FILD0100::kHeaderSize);
    if (keyed)
    {
        HostBytes::Put(record, FILD0100::KeyFieldCount, static_cast<int64_t>(keyCount));
        HostBytes::Put(record, FILD0100::MaximumKeyLength, keyLength);
    }
    // The create commands' defaults: the access path kept at once and not recovered at IPL,
    // a minute's record wait, the hexadecimal sort sequence; the public's authority as granted.
    HostBytes::Put(record, FILD0100::Maintenance, "I");
    HostBytes::Put(record, FILD0100::Recovery, "N");
    HostBytes::Put(record, FILD0100::RecordWait, 60);
    record[FILD0100::SortSequence.offset] = static_cast<char>(0x40);
    std::string publicAuthority = "*CHANGE";
    for (const auto& [user, authority] :
         HostObjectDirectory::PrivateAuthorities(call.Store(), file->entry.library, file->entry.name, "*FILE"))
        if (user == "*PUBLIC")
            publicAuthority = authority;
    HostBytes::Put(record, FILD0100::PublicAuthority, publicAuthority);
    // Files made here carry a layout code of a later release than any the old codes name.
    record[FILD0100::FirstRelease.offset] = static_cast<char>(0x4B);
    if (!physical)
    {
        HostSql logicalFile(db, "SELECT 1 FROM hostsim_logical_files WHERE library = ?1 AND name = ?2");
        logicalFile.Bind(1, file->entry.library).Bind(2, file->entry.name);
        const bool sqlView = file->entry.kind == "VIEW" && !logicalFile.Step();
        record[FILD0100::LogicalKind.At(FILD0100::kHeaderSize).offset] =
            static_cast<char>(sqlView                       ? 0x08
                              : file->entry.kind == "INDEX" ? 0x04
                                                            : 0x00);
        if (sqlView)
            HostBytes::Put(record, FILD0100::CheckOption.At(FILD0100::kHeaderSize), "N");
    }
    if (physical)
    {
        HostBytes::Put(record, FILD0100::Allocation.At(FILD0100::kHeaderSize), "DN");
        record[FILD0100::SqlTable.At(FILD0100::kHeaderSize).offset] = static_cast<char>(programDescribed ? 0 : 0x08);
    }
    call.Return(0, record, length);
    return {};
}
// User space, format, qualified file, member, record format [, error code]: the files that
// depend on the file, as the catalogue's QADBFDEP shows them.
CommandOutcome ListDatabaseRelations(ProgramCall& call)
{
    if (call.Count() != 5 && call.Count() != 6)
        return call.WrongCount();
    const size_t errorCode = call.Count() == 6 ? 5 : call.Count();
    const std::string format = call.Text(1);
    if (format != "DBRL0100")
        return call.Error(errorCode, "CPF3C21", {format});
    const ClQualifiedName qualified = call.QualifiedName(2);
    const auto file = FindFile(call, qualified);
    if (!file)
        return call.Error(errorCode, "CPF5715", {qualified.name, qualified.library});
    HostUserSpaces::ListContent list{format, "QDBLDBR", std::string(), {}, DBRL0100::kEntrySize};
    const auto entry = [&](const std::string& dependent, const std::string& library, const std::string& type)
    {
        std::string bytes(DBRL0100::kEntrySize, '\0');
        HostBytes::Put(bytes, DBRL0100::File, file->systemName);
        HostBytes::Put(bytes, DBRL0100::Library, file->entry.library);
        HostBytes::Put(bytes, DBRL0100::DependentFile, dependent);
        HostBytes::Put(bytes, DBRL0100::DependentLibrary, library);
        HostBytes::Put(bytes, DBRL0100::DependencyType, type);
        list.entries.push_back(std::move(bytes));
    };
    HostSql dependents(call.Job().db, "SELECT dep_system, dep_library, dep_kind FROM hostsim_dependencies "
                                      "WHERE base_library = ?1 AND base_name = ?2 ORDER BY dep_library, dep_system");
    dependents.Bind(1, file->entry.library).Bind(2, file->entry.name);
    while (dependents.Step())
        entry(dependents.Text(0), dependents.Text(1), dependents.Text(2) == "VIEW" ? "V" : "D");
    if (list.entries.empty())
        entry("*NONE", "", " ");
    return HostUserSpaces::WriteList(call, 0, list, errorCode);
}
} // namespace

void RegisterDatabaseFilePrograms(HostProgramTable& table)
{
    table.AddProgram("QSYS", "QDBLDBR", ListDatabaseRelations);
    table.AddProgram("QSYS", "QDBRTVFD", RetrieveFileDescription);
    table.AddProgram("QSYS", "QUSLRCD", ListRecordFormats);
    table.AddProgram("QSYS", "QUSLFLD", ListFields);
}
