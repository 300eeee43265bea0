// Object descriptions, system values, data areas and the system names of files.
#include "ApiFormats.h"
#include "HostBytes.h"
#include "HostCatalog.h"
#include "HostClock.h"
#include "HostObjectDirectory.h"
#include "HostObjectTable.h"
#include "HostProgramTable.h"
#include "HostSql.h"
#include "HostStore.h"
#include "ProgramCall.h"

#include <QtCore/QDateTime>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace
{
using namespace hostfmt;

// "V7R5M0" as the system level of an object made on this release: "V07R05M00".
std::string SystemLevel(const std::string& release)
{
    if (release.size() != 6 || release[0] != 'V' || release[2] != 'R' || release[4] != 'M')
        return release;
    return std::string("V0") + release[1] + "R0" + release[3] + "M0" + release[5];
}

const char* ExtendedAttribute(const std::string& type)
{
    if (type == "*PGM")
        return "CLLE";
    if (type == "*FILE")
        return "PF";
    if (type == "*LIB")
        return "PROD";
    return "";
}

CommandOutcome RetrieveObject(ProgramCall& call)
{
    // Receiver, length, format, qualified object name, object type, error code.
    if (call.Count() != 6)
        return call.WrongCount();
    const size_t errorCode = 5;
    const int32_t length = call.Int(1);
    const std::string format = call.Text(2);
    const ClQualifiedName qualified = call.QualifiedName(3);
    const std::string type = call.Text(4);
    const std::string& name = qualified.name;
    const std::string& library = qualified.library;
    if (auto refused = call.RefuseReceiver(errorCode, 0, length, format, {"OBJD0100", "OBJD0200", "OBJD0300", "OBJD0400"}))
        return *refused;
    if (!CommandInterpreter::IsKnownObjectType(type))
        return call.Error(errorCode, "CPF3C31", {type});
    const std::string found = call.Commands().FindObject({library, name}, type);
    if (found.empty())
        return call.Error(errorCode, "CPF9801", {name, library});

    HostStore& store = call.Store();
    const auto object = HostObjectDirectory::Find(call.Job(), type == "*LIB" ? "QSYS" : found, name, type);
    const size_t size = format == "OBJD0100"   ? OBJD0100::kSize
                        : format == "OBJD0200" ? OBJD0200::kSize
                        : format == "OBJD0300" ? OBJD0300::kSize
                                               : OBJD0400::kSize;
    std::string record(size, '\0');
    HostBytes::Put(record, OBJD0100::Name, name);
    HostBytes::Put(record, OBJD0100::Library, found);
    HostBytes::Put(record, OBJD0100::Type, type);
    HostBytes::Put(record, OBJD0100::ReturnLibrary, found);
    HostBytes::Put(record, OBJD0100::AuxiliaryPool,
                   type == "*LIB" ? HostCatalog::AttributesOf(call.Job().db, name).asp
                                  : HostCatalog::AttributesOf(call.Job().db, found).asp);
    HostBytes::Put(record, OBJD0100::Owner, object ? object->owner : std::string("QSYS"));
    HostBytes::Put(record, OBJD0100::Domain, "*S");
    const int64_t installed = HostObjectDirectory::InstalledAt(store);
    HostBytes::Put(record, OBJD0100::Created, HostClock::DateTimeText(store, object ? object->created : installed));
    HostBytes::Put(record, OBJD0100::Changed, HostClock::DateTimeText(store, object ? object->changed : installed));
    if (size > OBJD0100::kSize)
    {
        // The object's own attribute where the directory knows it (a save file's "SAVF").
        HostBytes::Put(record, OBJD0200::ExtendedAttribute,
                       object && !object->attribute.empty() ? object->attribute : std::string(ExtendedAttribute(type)));
        HostBytes::Put(record, OBJD0200::Text, object ? object->text : std::string());
        // A program the host made from source names the member.
        std::string sourceLibrary;
        std::string sourceFile;
        std::string sourceMember;
        if (type == "*PGM" || type == "*MODULE" || type == "*SRVPGM")
            store.WithState(false,
                            [&](sqlite3* db)
                            {
                                HostSql row(db, "SELECT source_library, source_file, source_member FROM "
                                                "program_copies WHERE library = ? AND name = ? AND type = ?");
                                row.Bind(1, found).Bind(2, name).Bind(3, type);
                                if (row.Step())
                                {
                                    sourceLibrary = row.Text(0);
                                    sourceFile = row.Text(1);
                                    sourceMember = row.Text(2);
                                }
                                return true;
                            });
        HostBytes::Put(record, OBJD0200::SourceFile, sourceFile);
        HostBytes::Put(record, OBJD0200::SourceLibrary, sourceLibrary);
        HostBytes::Put(record, OBJD0200::SourceMember, sourceMember);
    }
    if (size > OBJD0200::kSize)
    {
        // Nothing on this host is ever saved or restored: blank save fields, zero counts.
        HostBytes::PutText(record, OBJD0200::kSize, OBJD0300::kSize - OBJD0200::kSize, "");
        HostBytes::Put(record, OBJD0300::SaveSize, int64_t{0});
        HostBytes::Put(record, OBJD0300::SaveSequence, int64_t{0});
        HostBytes::Put(record, OBJD0300::Creator, "QSYS");
        HostBytes::Put(record, OBJD0300::SystemCreated, store.SystemName());
        HostBytes::Put(record, OBJD0300::Storage, "*KEEP");
        HostBytes::Put(record, OBJD0300::SystemLevel, SystemLevel(store.Release()));
        HostBytes::Put(record, OBJD0300::UserChanged, "0");
        // An engine program of QSYS carries the last fix the host's table gives it.
        if (found == "QSYS" && (type == "*PGM" || type == "*SRVPGM"))
            store.WithState(false,
                            [&](sqlite3* db)
                            {
                                HostSql row(db, "SELECT ptf, apar FROM engine_program_levels WHERE name = ? AND "
                                                "type = ?");
                                if (row.Bind(1, name).Bind(2, type).Step())
                                {
                                    HostBytes::Put(record, OBJD0300::Ptf, row.Text(0));
                                    HostBytes::Put(record, OBJD0300::Apar, row.Text(1));
                                }
                                return true;
                            });
    }
    if (size > OBJD0300::kSize)
    {
        HostBytes::PutText(record, OBJD0300::kSize, OBJD0400::kSize - OBJD0300::kSize, "");
        HostBytes::Put(record, OBJD0400::Overflowed, "0");
    }
    call.Return(0, record, length);
    return {};
}

struct SystemValueDefinition
{
    const char* name;
    bool binary;
    int length;
};

const SystemValueDefinition kSystemValues[] = {
    {"QCCSID", true, 4},     {"QMAXJOB", true, 4},  {"QMODEL", false, 4},     {"QSRLNBR", false, 8},
    {"QSECURITY", false, 2}, {"QDATE", false, 6},   {"QTIME", false, 9},      {"QDATETIME", false, 20},
    {"QYEAR", false, 2},     {"QMONTH", false, 2},  {"QDAY", false, 2},       {"QHOUR", false, 2},
    {"QMINUTE", false, 2},   {"QSECOND", false, 2}, {"QUTCOFFSET", false, 5},
    {"QDATFMT", false, 3},   {"QDATSEP", false, 1}, {"QTIMSEP", false, 1},
    {"QALWOBJRST", false, 150},
};

// The clock's values come from the host's clock in its own zone, the others from its
// state file.
std::string SystemValueText(HostStore& store, const std::string& name)
{
    struct ClockValue
    {
        const char* name;
        const char* format;
    };
    static const ClockValue clockValues[] = {
        {"QDATE", "MMddyy"}, {"QTIME", "HHmmsszzz"}, {"QDATETIME", "yyyyMMddHHmmsszzz"},
        {"QYEAR", "yy"},     {"QMONTH", "MM"},       {"QDAY", "dd"},
        {"QHOUR", "HH"},     {"QMINUTE", "mm"},      {"QSECOND", "ss"},
    };
    const QDateTime now = HostClock::Now(store);
    for (const ClockValue& value : clockValues)
        if (name == value.name)
            return now.toString(QString::fromLatin1(value.format)).toStdString() + (name == "QDATETIME" ? "000" : "");
    if (name == "QUTCOFFSET")
    {
        const int minutes = now.offsetFromUtc() / 60;
        char text[16];
        std::snprintf(text, sizeof text, "%c%02d%02d", minutes < 0 ? '-' : '+', std::abs(minutes) / 60,
                      std::abs(minutes) % 60);
        return text;
    }
    // A host that never changed the restore value allows every object.
    if (name == "QALWOBJRST")
    {
        const std::string value = store.SystemValue(name);
        return value.empty() ? std::string("*ALL") : value;
    }
    return store.SystemValue(name);
}

CommandOutcome RetrieveSystemValues(ProgramCall& call)
{
    // Receiver, length, number of values, names, error code.
    if (call.Count() != 5)
        return call.WrongCount();
    const size_t errorCode = 4;
    const int32_t length = call.Int(1);
    const int32_t count = call.Int(2);
    if (!call.ReceiverFits(0, length, 4))
        return call.Error(errorCode, "CPF3C24");
    if (count < 1 || static_cast<size_t>(count) * 10 > call.Bytes(3).size())
        return call.Error(errorCode, "CPF1854", {std::to_string(count)});
    std::string record(SystemValues::kOffsetsStart + 4 * static_cast<size_t>(count), '\0');
    HostBytes::Put(record, SystemValues::Count, count);
    for (int32_t i = 0; i < count; ++i)
    {
        const std::string name = call.Text(3, static_cast<size_t>(i) * 10, 10);
        const auto* definition = std::find_if(std::begin(kSystemValues), std::end(kSystemValues),
                                              [&](const SystemValueDefinition& d) { return name == d.name; });
        if (definition == std::end(kSystemValues))
            return call.Error(errorCode, "CPF1028", {name});
        HostBytes::PutInt32(record, SystemValues::kOffsetsStart + 4 * static_cast<size_t>(i),
                            static_cast<int32_t>(record.size()));
        std::string value(SystemValues::kDataStart + (static_cast<size_t>(definition->length) + 3) / 4 * 4, '\0');
        HostBytes::Put(value, SystemValues::Name, name);
        HostBytes::Put(value, SystemValues::Type, definition->binary ? "B" : "C");
        HostBytes::Put(value, SystemValues::Status, " ");
        HostBytes::Put(value, SystemValues::Length, definition->length);
        const std::string text = SystemValueText(call.Store(), name);
        if (definition->binary)
            HostBytes::Put(value, Bin4(SystemValues::kDataStart), std::atoll(text.c_str()));
        else
            HostBytes::Put(value, Char(SystemValues::kDataStart, static_cast<uint32_t>(definition->length)), text);
        record += value;
    }
    call.Return(0, record, length, false);
    return {};
}

CommandOutcome RetrieveDataArea(ProgramCall& call)
{
    // Receiver, length, qualified data area, start position, length, error code.
    if (call.Count() != 6)
        return call.WrongCount();
    const size_t errorCode = 5;
    const int32_t length = call.Int(1);
    const ClQualifiedName qualified = call.QualifiedName(2);
    const std::string& name = qualified.name;
    const std::string& library = qualified.library;
    const int32_t start = call.Int(3);
    const int32_t wanted = call.Int(4);
    if (!call.ReceiverFits(0, length))
        return call.Error(errorCode, "CPF3C24");
    const std::string found = call.Commands().FindObject({library, name}, "*DTAARA");
    const auto area = found.empty() ? std::nullopt : HostObjectTable::FindDataArea(call.Job(), found, name);
    if (!area)
        return call.Error(errorCode, "CPF1015", {name, library});
    std::string value;
    if (area->type == "*DEC")
        value = HostBytes::ToPacked(area->value, area->length);
    else
    {
        const std::string whole = HostBytes::ToEbcdic(area->value, static_cast<size_t>(area->length));
        if (start == -1)
            value = whole;
        else if (start < 1 || wanted < 1 || start + wanted - 1 > area->length)
            return call.Error(errorCode, "CPF1088", {std::to_string(start), std::to_string(wanted)});
        else
            value = whole.substr(static_cast<size_t>(start - 1), static_cast<size_t>(wanted));
    }
    std::string record(DataArea::kValueStart, '\0');
    HostBytes::Put(record, DataArea::Type, area->type);
    HostBytes::Put(record, DataArea::Library, area->library);
    HostBytes::Put(record, DataArea::ValueLength,
                   area->type == "*DEC" ? area->length : static_cast<int64_t>(value.size()));
    HostBytes::Put(record, DataArea::DecimalPositions, area->decimals);
    record += value;
    const size_t returned = std::min(record.size(), static_cast<size_t>(length));
    HostBytes::Put(record, DataArea::BytesAvailable, static_cast<int64_t>(record.size()));
    HostBytes::Put(record, DataArea::BytesReturned, static_cast<int64_t>(returned));
    call.Return(0, record, length, false);
    return {};
}

CommandOutcome RetrieveShortName(ProgramCall& call)
{
    // Receiver, long name, its length, library, error code.
    if (call.Count() != 5)
        return call.WrongCount();
    const size_t errorCode = 4;
    const int32_t nameLength = std::clamp(call.Int(2), 0, 128);
    const std::string longName = call.Text(1, 0, static_cast<size_t>(nameLength));
    const std::string library = call.Text(3);
    const auto entry = HostCatalog::Find(call.Job().db, library, longName, "");
    if (!entry)
        return call.Error(errorCode, "CPF9812", {longName.substr(0, 10), library});
    std::string record = HostBytes::ToEbcdic(HostCatalog::SystemNameOf(call.Job().db, library, longName), 10);
    record += HostBytes::ToEbcdic(library, 10);
    call.Return(0, record, static_cast<int32_t>(record.size()), false);
    return {};
}
CommandOutcome RetrieveLibraryDescription(ProgramCall& call)
{
    // Receiver, its length, library, keys, number of keys, error code.
    if (call.Count() != 6)
        return call.WrongCount();
    const size_t errorCode = 5;
    const int32_t length = call.Int(1);
    const int32_t count = call.Int(4);
    if (!call.ReceiverFits(0, length, 8))
        return call.Error(errorCode, "CPF3C24");
    if (count < 1 || static_cast<size_t>(count) * 4 > call.Bytes(3).size())
        return call.Error(errorCode, "CPF3C1D", {"number of keys"});
    const std::string library = call.Text(2);
    const auto entry = HostObjectDirectory::Find(call.Job(), "QSYS", library, "*LIB");
    if (!entry)
        return call.Error(errorCode, "CPF2110", {library});
    std::string record(LibraryKeyRecords::kRecordsStart, '\0');
    for (int32_t i = 0; i < count; ++i)
    {
        const int32_t key = HostBytes::GetInt32(call.Bytes(3), static_cast<size_t>(i) * 4);
        std::string data;
        if (key == LibraryKeyRecords::kKeyType)
            HostBytes::Put(data, Char(0, 10),
                           entry->attribute.empty()      ? std::string("*PROD")
                           : entry->attribute[0] == '*' ? entry->attribute
                                                        : "*" + entry->attribute);
        else if (key == LibraryKeyRecords::kKeyText)
            HostBytes::Put(data, Char(0, 50), entry->text);
        else
            return call.Error(errorCode, "CPF3C82", {std::to_string(key), "QLIRLIBD"});
        std::string element(LibraryKeyRecords::kDataStart, '\0');
        const size_t padded = (LibraryKeyRecords::kDataStart + data.size() + 3) / 4 * 4;
        HostBytes::Put(element, LibraryKeyRecords::RecordLength, static_cast<int64_t>(padded));
        HostBytes::Put(element, LibraryKeyRecords::Key, key);
        HostBytes::Put(element, LibraryKeyRecords::DataSize, static_cast<int64_t>(data.size()));
        element += data;
        element.resize(padded, '\0');
        record += element;
    }
    HostBytes::Put(record, LibraryKeyRecords::RecordsReturned, count);
    call.Return(0, record, length);
    return {};
}
} // namespace

void RegisterObjectPrograms(HostProgramTable& table)
{
    // The command entry program: an object every host has, not called by clients.
    table.AddProgram("QSYS", "QCMD", nullptr);
    table.AddProgram("QSYS", "QUSROBJD", RetrieveObject);
    table.AddProgram("QSYS", "QWCRSVAL", RetrieveSystemValues);
    table.AddProgram("QSYS", "QWCRDTAA", RetrieveDataArea);
    table.AddProgram("QSYS", "QDBRTVSN", RetrieveShortName);
    table.AddProgram("QSYS", "QLIRLIBD", RetrieveLibraryDescription);
}
