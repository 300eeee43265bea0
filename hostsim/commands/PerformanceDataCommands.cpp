// Collection Services data on the host: CHGSYSVAL for the date and time formats,
// CRTPFRDTA (database files from a management collection), CPYPFRCOL, DLTMGTCOL, and the
// server library's CPYCSCOL, MOVCSCOL and DLTCSCOL over a collection's members, its
// analysis tables and its row of the collections cache.
#include "CommandInterpreter.h"

#include "AsciiText.h"
#include "CollectionLayouts.h"
#include "DemoData.h"
#include "DemoRows.h"
#include "HostCatalog.h"
#include "HostCollector.h"
#include "HostLog.h"
#include "HostMembers.h"
#include "HostSql.h"
#include "HostStore.h"
#include "SystemCollectionFlags.h"

#include <QtCore/QDateTime>

#include <sqlite3.h>

#include <cmath>
#include <algorithm>
#include <map>
#include <sstream>

namespace
{
const char* const kCollectionsTable = "\"QUSRSYS/QAZKMCOLS\"";

struct CategoryFile
{
    const char* category;
    const char* file;
};

// The files each category writes; QAPMCONF is written for every collection.
const CategoryFile kCategoryFiles[] = {
    {"*SYSLVL", "QAPMSYSTEM"}, {"*DISK", "QAPMDISK"},  {"*JOBMI", "QAPMJOBMI"}, {"*JOBOS", "QAPMJOBOS"},
    {"*POOL", "QAPMPOOLB"},    {"*HDWCFG", "QAPMHDWR"}, {"*SYSINT", "QAPMISUM"},
};

// The system collection files of the collector, by their layouts.
std::vector<std::string> SystemCollectionFiles()
{
    std::vector<std::string> files;
    for (const CollectionFileLayout& layout : CollectionLayouts::Files())
        if (std::string(layout.kind) == "CS")
            files.push_back(layout.file);
    return files;
}

QDateTime FromCompact(const std::string& compact)
{
    return QDateTime::fromString(QString::fromStdString(compact), QStringLiteral("yyyyMMddHHmmss"));
}

// A FROMTIME or TOTIME value: a date and a time in the job's date format and separators.
std::optional<QDateTime> ParseJobTime(const ClValue& value, const std::string& format, const std::string& dateSeparator,
                                      const std::string& timeSeparator)
{
    if (value.elements.size() != 2 || dateSeparator.size() != 1 || timeSeparator.size() != 1)
        return std::nullopt;
    const std::string order = format == "YMD" ? "yy?MM?dd" : format == "DMY" ? "dd?MM?yy" : "MM?dd?yy";
    if (format != "YMD" && format != "DMY" && format != "MDY")
        return std::nullopt;
    QString dateFormat = QString::fromStdString(order).replace('?', QChar(dateSeparator[0]));
    QString timeFormat = QStringLiteral("HH?mm?ss").replace('?', QChar(timeSeparator[0]));
    QDate date = QDate::fromString(QString::fromStdString(value.elements[0]), dateFormat);
    const QTime time = QTime::fromString(QString::fromStdString(value.elements[1]), timeFormat);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    // Two-digit years 40-99 are of the last century, as the host reads them.
    if (date.year() < 1940)
        date = date.addYears(100);
    return QDateTime(date, time);
}

bool DropObject(sqlite3* db, const std::string& library, const std::string& name, std::string& error)
{
    const auto entry = HostCatalog::Find(db, library, name, "");
    if (!entry)
        return true;
    const std::string kind = entry->kind == "INDEX" ? "INDEX" : entry->kind == "VIEW" ? "VIEW" : "TABLE";
    if (!HostSqlExec(db, ("DROP " + kind + " IF EXISTS " + entry->sqliteName).c_str(), error))
        return false;
    HostCatalog::RemoveObject(db, library, name);
    return true;
}

// The analysis tables a collection's job summary leaves, and those of its summary.
std::vector<std::string> AnalysisTables(const std::string& collection, bool summary)
{
    std::vector<std::string> names;
    if (!summary)
        return {"QAZKMCSX_" + collection, "QAZKMCSJ_" + collection};
    for (const SystemCollectionFlags::SummaryTable& table : SystemCollectionFlags::SummaryTables())
        names.push_back(table.prefix + collection);
    return names;
}

// QALWOBJRST's list: up to 15 of the host's restore values, each 10 characters wide; *ALL
// and *NONE only alone. The list as the host keeps it, or false.
bool RestoreValueList(const ClValue& given, std::string& stored)
{
    static const char* const kAllowed[] = {"*ALL",      "*NONE",     "*ALWSYSSTT", "*ALWPGMADP", "*ALWPTF",
                                           "*ALWSETUID", "*ALWSETGID", "*ALWVLDERR"};
    std::vector<std::string> values;
    for (const std::string& element : given.elements)
    {
        std::istringstream words(element);
        for (std::string word; words >> word;)
            values.push_back(AsciiUpper(word));
    }
    if (values.empty() || values.size() > 15)
        return false;
    stored.clear();
    for (const std::string& value : values)
    {
        if (std::find(std::begin(kAllowed), std::end(kAllowed), value) == std::end(kAllowed) ||
            ((value == "*ALL" || value == "*NONE") && values.size() > 1))
            return false;
        stored += value + std::string(10 - value.size(), ' ');
    }
    return true;
}
} // namespace

bool CopyCollectionTable(sqlite3* db, const std::string& fromLibrary, const std::string& name, const std::string& toLibrary,
               const std::string& newName, std::string& error)
{
    const auto entry = HostCatalog::Find(db, fromLibrary, name, "");
    if (!entry || entry->kind != "TABLE")
        return true;
    const std::string table = HostCatalog::TableNameFor(toLibrary, newName);
    const std::string reference = "main." + HostCatalog::QuoteIdentifier(table);
    if (!HostSqlExec(db, ("CREATE TABLE " + reference + " AS SELECT * FROM " + entry->sqliteName).c_str(), error) ||
        !HostCatalog::AddObject(db, {toLibrary, newName, "", "TABLE", reference, table}, error))
        return false;
    HostCatalog::MarkSqlTable(db, toLibrary, newName);
    return true;
}

CommandOutcome CommandInterpreter::Chgsysval(const ClCommand& command)
{
    const std::string name = command.Value("SYSVAL", 0);
    const ClValue* given = command.Find("VALUE");
    if (name.empty() || (!given && command.positional.size() < 2))
        return ParameterError("CPD0074", {name.empty() ? "SYSVAL" : "VALUE"});
    std::string value = given ? given->First() : command.positional[1].First();
    if (!m_job.store)
        return EscapeOutcome("CPF1028", {name});
    bool valid = false;
    if (name == "QALWOBJRST")
        valid = RestoreValueList(given ? *given : command.positional[1], value);
    else if (name == "QDATFMT")
        valid = value == "YMD" || value == "MDY" || value == "DMY" || value == "JUL";
    else if (name == "QDATSEP")
        valid = value == "/" || value == "-" || value == "." || value == "," || value == " ";
    else if (name == "QTIMSEP")
        valid = value == ":" || value == "." || value == "," || value == " ";
    else
        return EscapeOutcome("CPF1028", {name});
    if (!valid)
        return ParameterError("CPD0071", {value, "VALUE"});
    if (!m_job.store->SetSystemValue(name, value))
        return EscapeOutcome("CPF1028", {name});
    return Completed("CPC1E05", {name});
}

CommandOutcome CommandInterpreter::Crtpfrdta(const ClCommand& command)
{
    const ClQualifiedName object = ParseQualifiedName(command.Value("FROMMGTCOL", 0));
    if (object.name.empty())
        return ParameterError("CPD0074", {"FROMMGTCOL"});
    if (!IsValidName(object.name))
        return ParameterError("CPD0071", {object.name, "FROMMGTCOL"});
    if (!m_job.store)
        return EscapeOutcome("CPF2105", {object.name, object.library, "MGTCOL"});
    HostStore& store = *m_job.store;
    const std::string objectLibrary = FindObject(object, "*MGTCOL");
    const auto collection =
        objectLibrary.empty() ? std::nullopt : HostCollector::FindCollection(store, objectLibrary, object.name);
    if (!collection)
        return EscapeOutcome("CPF2105", {object.name, object.library, "MGTCOL"});

    auto orObject = [](const std::string& value, const std::string& own)
    { return value.empty() || value == "*FROMMGTCOL" ? own : value; };
    const std::string member = orObject(command.Value("TOMBR"), collection->name);
    const std::string library = orObject(command.Value("TOLIB"), collection->library);
    for (const auto& [keyword, name] : {std::pair<const char*, std::string>{"TOMBR", member}, {"TOLIB", library}})
        if (!IsValidName(name))
            return ParameterError("CPD0071", {name, keyword});
    if (!HostCatalog::LibraryExists(m_job.db, library))
        return EscapeOutcome("CPF2110", {library});

    // The categories: those given, or the object's own.
    std::vector<std::string> categories;
    const ClValue* given = command.Find("CGY");
    if (!given || given->First().empty() || given->First() == "*FROMMGTCOL")
        for (const HostManagementRepository& repository : collection->repositories)
            categories.push_back(repository.repository);
    else
        categories = given->elements;
    std::vector<std::string> files = {"QAPMCONF"};
    for (const std::string& category : categories)
    {
        const auto* found = std::find_if(std::begin(kCategoryFiles), std::end(kCategoryFiles),
                                         [&](const CategoryFile& c) { return category == c.category; });
        if (found == std::end(kCategoryFiles))
        {
            if (category.empty() || category[0] != '*')
                return ParameterError("CPD0071", {category, "CGY"});
            continue;
        }
        if (std::find(files.begin(), files.end(), found->file) == files.end())
            files.push_back(found->file);
    }

    // The interval: the object's, or minutes (fractions of a minute down to 15 seconds).
    int intervalSeconds = collection->interval;
    const std::string interval = command.Value("INTERVAL");
    if (!interval.empty() && interval != "*FROMMGTCOL")
    {
        bool ok = false;
        const double minutes = QString::fromStdString(interval).toDouble(&ok);
        static const double allowed[] = {0.25, 0.5, 1, 5, 15, 30, 60};
        if (!ok || std::none_of(std::begin(allowed), std::end(allowed),
                                [&](double a) { return std::fabs(a - minutes) < 1e-9; }))
            return ParameterError("CPD0071", {interval, "INTERVAL"});
        intervalSeconds = static_cast<int>(std::lround(minutes * 60));
    }

    // The range: the object's span, or the times given in the job's date format.
    const QDateTime spanStart = FromCompact(collection->started);
    const QDateTime spanEnd = collection->ended.empty() ? QDateTime::currentDateTime() : FromCompact(collection->ended);
    QDateTime start = spanStart;
    QDateTime end = spanEnd;
    const std::string format = store.SystemValue("QDATFMT");
    for (const auto& [keyword, target] : {std::pair<const char*, QDateTime*>{"FROMTIME", &start}, {"TOTIME", &end}})
    {
        const ClValue* value = command.Find(keyword);
        if (!value || value->First().empty() || value->First() == "*FROMMGTCOL")
            continue;
        const auto parsed = ParseJobTime(*value, format, store.SystemValue("QDATSEP"), store.SystemValue("QTIMSEP"));
        if (!parsed)
            return ParameterError("CPD0071", {value->raw, keyword});
        *target = *parsed;
    }
    if (start >= end || start < spanStart.addSecs(-1) || end > spanEnd.addSecs(intervalSeconds) ||
        end <= spanStart || start >= spanEnd)
        return EscapeOutcome("CPF9898", {"Time range is outside the data of management collection " + object.name});

    for (const std::string& file : files)
        if (HostMembers::Find(m_job.db, library, file, member))
            return EscapeOutcome("CPF7306", {member, file, library}, {Diagnostic("CPF5812", {member, file, library})});

    DemoCollection rows;
    rows.seed = 1;
    rows.ordinal = 1;
    rows.name = member;
    rows.systemName = store.SystemValue("SYSNAME");
    rows.release = store.SystemValue("RELEASE");
    rows.description = command.Value("TEXT");
    rows.start = start.toSecsSinceEpoch();
    rows.end = end.toSecsSinceEpoch();
    rows.intervalSeconds = intervalSeconds;
    rows.intervals = std::max<int>(1, static_cast<int>((rows.end - rows.start) / intervalSeconds));
    rows.end = rows.start + static_cast<int64_t>(rows.intervals) * intervalSeconds;
    std::string error;
    for (const std::string& file : files)
        if (!DemoData::AddCollectionMember(m_job.db, library, file, rows, error))
        {
            HOSTSIM_LOG(Error, "CRTPFRDTA " + file + ": " + error, "CommandInterpreter::Crtpfrdta");
            return EscapeOutcome("CPF9898", {"Database files not created for " + object.name});
        }
    return Completed("CPC9801", {"Database files created for " + member + " in library " + library});
}

CommandOutcome CommandInterpreter::Dltmgtcol(const ClCommand& command)
{
    const ClQualifiedName object = ParseQualifiedName(command.Value("MGTCOL", 0));
    if (object.name.empty())
        return ParameterError("CPD0074", {"MGTCOL"});
    if (!IsValidName(object.name))
        return ParameterError("CPD0071", {object.name, "MGTCOL"});
    const std::string library = m_job.store ? FindObject(object, "*MGTCOL") : std::string();
    const auto collection =
        library.empty() ? std::nullopt : HostCollector::FindCollection(*m_job.store, library, object.name);
    if (!collection)
        return EscapeOutcome("CPF2105", {object.name, object.library, "MGTCOL"});
    if (collection->active)
        return EscapeOutcome("CPF3202", {object.name, library},
                             {Diagnostic("CPF9898", {"Management collection " + object.name + " is active"})});
    const bool deleted = m_job.store->WithState(
        true,
        [&](sqlite3* db)
        {
            for (const char* table : {"management_intervals", "management_repositories", "management_collections"})
                if (!HostSql(db, (std::string("DELETE FROM ") + table + " WHERE library = ? AND name = ?").c_str())
                         .Bind(1, library)
                         .Bind(2, object.name)
                         .Run())
                    return false;
            return true;
        });
    if (!deleted)
        return EscapeOutcome("CPF2117", {object.name, library});
    return Completed("CPC2191", {object.name, library, "MGTCOL"});
}

std::optional<CommandOutcome> CommandInterpreter::CopyCollectionMembers(const std::string& fromLibrary,
                                                                       const std::string& collection,
                                                                       const std::string& toLibrary,
                                                                       const std::string& newName,
                                                                       const std::vector<std::string>* files)
{
    for (const auto& [keyword, name] : {std::pair<const char*, std::string>{"FROMCOL", collection},
                                        {"FROMLIB", fromLibrary},
                                        {"TOCOL", newName},
                                        {"TOLIB", toLibrary}})
        if (!IsValidName(name))
            return ParameterError("CPD0071", {name, keyword});
    for (const std::string& library : {fromLibrary, toLibrary})
        if (!HostCatalog::LibraryExists(m_job.db, library))
            return EscapeOutcome("CPF2110", {library});
    std::vector<HostMember> members;
    for (const std::string& file : files ? *files : SystemCollectionFiles())
        if (const auto member = HostMembers::Find(m_job.db, fromLibrary, file, collection);
            member && member->name == collection)
        {
            if (HostMembers::Find(m_job.db, toLibrary, file, newName))
                return EscapeOutcome("CPF7306", {newName, file, toLibrary},
                                     {Diagnostic("CPF5812", {newName, file, toLibrary})});
            members.push_back(*member);
        }
    if (members.empty() || (fromLibrary == toLibrary && collection == newName))
        return EscapeOutcome("CPF9898", {"Collection " + collection + " not found in library " + fromLibrary});
    std::string error;
    for (const HostMember& member : members)
    {
        std::string reference;
        if (!DemoData::AddCollectorMember(m_job.db, toLibrary, member.file, newName, member.text, reference, error) ||
            !HostSqlExec(m_job.db, ("INSERT INTO " + reference + " SELECT * FROM " + member.SqliteName()).c_str(),
                         error))
        {
            HOSTSIM_LOG(Error, "copy of " + member.file + ": " + error, "CommandInterpreter::CopyCollectionMembers");
            return EscapeOutcome("CPF9898", {"Collection " + collection + " not copied"});
        }
    }
    return std::nullopt;
}

CommandOutcome CommandInterpreter::Cpypfrcol(const ClCommand& command)
{
    const std::string collection = command.Value("FROMCOL");
    const std::string library = command.Value("FROMLIB");
    const std::string target = command.Value("TOLIB");
    std::string newName = command.Value("TOCOL");
    if (newName.empty() || newName == "*FROMCOL")
        newName = collection;
    std::string type = command.Value("COLTYPE");
    if (collection.empty() || library.empty() || target.empty())
        return ParameterError("CPD0074", {collection.empty() ? "FROMCOL" : library.empty() ? "FROMLIB" : "TOLIB"});
    if (!type.empty() && type != "*CSFILE")
        return ParameterError("CPD0071", {type, "COLTYPE"});
    if (auto failed = CopyCollectionMembers(library, collection, target, newName))
        return *failed;
    return Completed("CPC9801", {"Collection " + collection + " copied to " + newName + " in library " + target});
}

// The collection's cache row, analysis tables and members gone; the tables of its summary
// only when summary is set.
bool CommandInterpreter::RemoveSystemCollection(const std::string& library, const std::string& collection,
                                                bool tables, bool summary, std::string& error)
{
    for (const std::string& file : SystemCollectionFiles())
        if (const auto member = HostMembers::Find(m_job.db, library, file, collection);
            member && member->name == collection && !HostMembers::Remove(m_job.db, *member, error))
            return false;
    if (tables)
        for (const std::string& name : AnalysisTables(collection, false))
            if (!DropObject(m_job.db, library, name, error))
                return false;
    if (summary)
        for (const std::string& name : AnalysisTables(collection, true))
            if (!DropObject(m_job.db, library, name, error))
                return false;
    if (!HostSql(m_job.db, (std::string("DELETE FROM ") + kCollectionsTable +
                            " WHERE COLTYPE = 'CS' AND LIBNAME = ? AND COLNAME = ?")
                               .c_str())
             .Bind(1, library)
             .Bind(2, collection)
             .Run())
    {
        error = sqlite3_errmsg(m_job.db);
        return false;
    }
    return true;
}

CommandOutcome CommandInterpreter::ProductCollectionCommand(const ClCommand& command)
{
    if (command.name == "DLTCSCOL")
    {
        const std::string collection = command.Value("COL");
        const std::string library = command.Value("LIB");
        if (collection.empty() || library.empty())
            return ParameterError("CPD0074", {collection.empty() ? "COL" : "LIB"});
        if (!IsValidName(collection) || !IsValidName(library))
            return ParameterError("CPD0071", {IsValidName(library) ? collection : library, "COL"});
        if (!HostCatalog::LibraryExists(m_job.db, library))
            return EscapeOutcome("CPF2110", {library});
        if (!HostMembers::Find(m_job.db, library, "QAPMCONF", collection))
            return EscapeOutcome("CPF9898", {"Collection " + collection + " not found in library " + library});
        std::string error;
        if (!RemoveSystemCollection(library, collection, true, true, error))
        {
            HOSTSIM_LOG(Error, "DLTCSCOL " + collection + ": " + error, "CommandInterpreter::ProductCollectionCommand");
            return EscapeOutcome("CPF9898", {"Collection " + collection + " not deleted"});
        }
        return Completed("CPF9897", {"Collection " + collection + " deleted from library " + library});
    }
    const bool move = command.name == "MOVCSCOL";
    const std::string collection = command.Value("FROMCOL");
    const std::string library = command.Value("FROMLIB");
    const std::string target = command.Value("TOLIB");
    std::string newName = command.Value("TOCOL");
    if (newName.empty() || newName == "*FROMCOL")
        newName = collection;
    if (collection.empty() || library.empty() || target.empty())
        return ParameterError("CPD0074", {collection.empty() ? "FROMCOL" : library.empty() ? "FROMLIB" : "TOLIB"});
    std::string summary = command.Value("SUM");
    if (summary.empty())
        summary = "N";
    if (!move && command.Find("SUM"))
        return ParameterError("CPD0043", {"SUM"});
    if (summary != "Y" && summary != "N")
        return ParameterError("CPD0071", {summary, "SUM"});
    if (auto failed = CopyCollectionMembers(library, collection, target, newName))
        return *failed;
    std::string error;
    bool ok = true;
    if (summary == "Y")
        for (const std::string& name : AnalysisTables(collection, true))
        {
            const std::string suffix = name.substr(0, name.size() - collection.size());
            ok = ok && CopyCollectionTable(m_job.db, library, name, target, suffix + newName, error);
        }
    // The cache row follows the copy under its new library and name.
    ok = ok && HostSql(m_job.db, (std::string("INSERT OR REPLACE INTO ") + kCollectionsTable +
                                  "(COLTYPE, LIBNAME, COLNAME, COLDESC, FLAGS, SYSNAME, SYSOSVRM, STARTTOD, ENDTOD) "
                                  "SELECT COLTYPE, ?, ?, COLDESC, FLAGS, SYSNAME, SYSOSVRM, STARTTOD, ENDTOD FROM " +
                                  kCollectionsTable + " WHERE COLTYPE = 'CS' AND LIBNAME = ? AND COLNAME = ?")
                                     .c_str())
                           .Bind(1, target)
                           .Bind(2, newName)
                           .Bind(3, library)
                           .Bind(4, collection)
                           .Run();
    if (ok && move)
        ok = RemoveSystemCollection(library, collection, true, true, error);
    if (!ok)
    {
        HOSTSIM_LOG(Error, command.name + " " + collection + ": " + error, "CommandInterpreter::ProductCollectionCommand");
        return EscapeOutcome("CPF9898", {"Collection " + collection + " not " + (move ? "moved" : "copied")});
    }
    return Completed("CPF9897", {"Collection " + collection + (move ? " moved" : " copied") + " to library " + target});
}
