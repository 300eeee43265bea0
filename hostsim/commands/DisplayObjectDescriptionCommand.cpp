// DSPOBJD OUTPUT(*OUTFILE): the descriptions of the objects a name, library and type select,
// one row each, into a database file (in QTEMP: the job's own), replaced each time.
#include "AsciiText.h"
#include "CommandInterpreter.h"
#include "HostCatalog.h"
#include "HostClock.h"
#include "HostMessages.h"
#include "HostObjectDirectory.h"
#include "HostSql.h"
#include "HostStore.h"

#include <sqlite3.h>

namespace
{
// The outfile's columns, as the host's model file QADSPOBJ names them.
const char* const kObjectDescriptionColumns =
    "ODLBNM CHAR(10) COLLATE HOSTTEXT, ODOBNM CHAR(10) COLLATE HOSTTEXT, "
    "ODOBTP CHAR(8) COLLATE HOSTTEXT, ODOBAT CHAR(10) COLLATE HOSTTEXT, "
    "ODOBSZ DECIMAL(15, 0), ODOBTX CHAR(50) COLLATE HOSTTEXT, "
    "ODOBOW CHAR(10) COLLATE HOSTTEXT, ODCCEN CHAR(1), ODCDAT CHAR(6), ODCTIM CHAR(6), "
    "ODCRTU CHAR(10) COLLATE HOSTTEXT, ODCRTS CHAR(8) COLLATE HOSTTEXT, "
    "ODCPVR CHAR(9) COLLATE HOSTTEXT, ODLCEN CHAR(1), ODLDAT CHAR(6), ODLTIM CHAR(6)";

// The century digit, MMDDYY and HHMMSS of a time, from the host's CYYMMDDHHMMSS.
struct ObjdDateParts
{
    std::string century;
    std::string date;
    std::string time;
};

ObjdDateParts ObjdParts(HostStore& store, int64_t seconds)
{
    const std::string text = HostClock::DateTimeText(store, seconds);
    if (text.size() < 13)
        return {"0", "000000", "000000"};
    return {text.substr(0, 1), text.substr(3, 4) + text.substr(1, 2), text.substr(7, 6)};
}
} // namespace

CommandOutcome CommandInterpreter::Dspobjd(const ClCommand& command)
{
    const ClQualifiedName object = ParseQualifiedName(command.Value("OBJ", 0));
    std::string type = command.Value("OBJTYPE", 1);
    std::string output = command.Value("OUTPUT", 3);
    const ClQualifiedName outfile = ParseQualifiedName(command.Value("OUTFILE"));
    if (object.name.empty())
        return ParameterError("CPD0074", {"OBJ"});
    if (type.empty())
        return ParameterError("CPD0074", {"OBJTYPE"});
    if (type != "*ALL" && !HostObjectDirectory::IsType(type))
        return ParameterError("CPD0071", {type, "OBJTYPE"});
    if (output.empty())
        output = "*";
    if (output != "*" && output != "*PRINT" && output != "*OUTFILE")
        return ParameterError("CPD0071", {output, "OUTPUT"});
    // The display and the printed list have no user here: a job of this host has no display
    // and prints nothing for this command.
    if (output != "*OUTFILE")
        return EscapeOutcome("CPF9898", {"DSPOBJD OUTPUT(" + output + ") is not available on this system"});
    if (outfile.name.empty())
        return ParameterError("CPD0074", {"OUTFILE"});
    if (!IsValidName(outfile.name) || outfile.name.size() > 10)
        return ParameterError("CPD0071", {outfile.name, "OUTFILE"});
    const bool allLibraries = object.library == "*ALL";
    if (!allLibraries && object.library != "*LIBL" && !HostCatalog::LibraryExists(m_job.db, object.library))
        return EscapeOutcome("CPF2110", {object.library});
    const std::string outLibrary =
        outfile.library == "*LIBL" || outfile.library == "*CURLIB" ? "QGPL" : outfile.library;
    if (outLibrary != "QTEMP" && !HostCatalog::LibraryExists(m_job.db, outLibrary))
        return EscapeOutcome("CPF2110", {outLibrary});
    if (!m_job.store)
        return EscapeOutcome("CPF9898", {"Object descriptions not available"});

    std::vector<HostObjectInfo> objects;
    if (allLibraries)
        objects = HostObjectDirectory::List(m_job, "*ALL", object.name, type);
    else if (object.library == "*LIBL")
        for (const std::string& library : m_job.libraryList)
            for (HostObjectInfo& found : HostObjectDirectory::List(m_job, library, object.name, type))
                objects.push_back(std::move(found));
    else
        objects = HostObjectDirectory::List(m_job, object.library, object.name, type);
    if (objects.empty())
        return EscapeOutcome("CPF2123", {object.library});

    // The outfile is made at its first use and its rows replaced after.
    std::string reference;
    if (outLibrary == "QTEMP")
        reference = "qtemp." + HostCatalog::QuoteIdentifier(outfile.name);
    else if (const auto existing = HostCatalog::Find(m_job.db, outLibrary, outfile.name, ""))
        reference = existing->sqliteName;
    bool made = false;
    if (reference.empty() ||
        (outLibrary == "QTEMP" &&
         !HostSql(m_job.db, "SELECT 1 FROM qtemp.sqlite_master WHERE name = ?").Bind(1, outfile.name).Step()))
    {
        const std::string tableName = HostCatalog::TableNameFor(outLibrary, outfile.name);
        if (reference.empty())
            reference = "main." + HostCatalog::QuoteIdentifier(tableName);
        std::string failure;
        if (sqlite3_exec(m_job.db, ("CREATE TABLE " + reference + "(" + kObjectDescriptionColumns + ")").c_str(),
                         nullptr, nullptr, nullptr) != SQLITE_OK ||
            (outLibrary != "QTEMP" &&
             !HostCatalog::AddObject(m_job.db, {outLibrary, outfile.name, "", "TABLE", reference, tableName}, failure)))
            return EscapeOutcome("CPF9898", {"Outfile " + outfile.name + " in " + outLibrary + " not created"});
        made = true;
    }
    if (!made && sqlite3_exec(m_job.db, ("DELETE FROM " + reference).c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        return EscapeOutcome("CPF9898", {"Outfile " + outfile.name + " in " + outLibrary + " not cleared"});
    const std::string system = AsciiUpper(m_job.store->SystemName());
    const std::string release = m_job.store->Release();
    const std::string insert = "INSERT INTO " + reference +
                               "(ODLBNM, ODOBNM, ODOBTP, ODOBAT, ODOBSZ, ODOBTX, ODOBOW, ODCCEN, ODCDAT, ODCTIM, "
                               "ODCRTU, ODCRTS, ODCPVR, ODLCEN, ODLDAT, ODLTIM) "
                               "VALUES(?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
    for (const HostObjectInfo& found : objects)
    {
        const ObjdDateParts created = ObjdParts(*m_job.store, found.created);
        const ObjdDateParts changed = ObjdParts(*m_job.store, found.changed);
        HostSql row(m_job.db, insert.c_str());
        row.Bind(1, found.library).Bind(2, found.name).Bind(3, found.type).Bind(4, found.attribute);
        row.Bind(5, found.size).Bind(6, found.text).Bind(7, found.owner);
        row.Bind(8, created.century).Bind(9, created.date).Bind(10, created.time);
        // The creating profile is not kept apart from the owner.
        row.Bind(11, found.owner).Bind(12, system).Bind(13, release);
        row.Bind(14, changed.century).Bind(15, changed.date).Bind(16, changed.time);
        if (!row.Run())
            return EscapeOutcome("CPF9898", {"Outfile " + outfile.name + " in " + outLibrary + " not written"});
    }
    CommandOutcome outcome = Completed("CPF9862", {outfile.name, outLibrary, outfile.name});
    if (made)
        outcome.messages.insert(outcome.messages.begin(),
                                HostMessages::Make("CPF9861", wire::kMessageInformational, {outfile.name, outLibrary}));
    return outcome;
}
