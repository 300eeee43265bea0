#include "HostSaveFiles.h"

#include "HostBytes.h"
#include "HostCatalog.h"
#include "HostJob.h"
#include "HostMembers.h"
#include "HostObjectDirectory.h"
#include "HostReferences.h"
#include "HostSql.h"
#include "HostStore.h"

#include <QtCore/QByteArray>
#include <QtCore/QCryptographicHash>
#include <QtCore/QDateTime>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>

#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{
// The stream: the magic line, the format's version, the payload's encoding, the SHA-256
// of the payload as hex, then the payload (JSON, compressed when asked).
constexpr const char* kMagic = "VANTREL-SAVF";
constexpr int kVersion = 1;

// The state tables that keep objects by library and name.
struct SavedStateTable
{
    const char* type;
    const char* table;
};
const SavedStateTable kSavedStateTables[] = {{"*DTAARA", "data_areas"},
                                             {"*JOBD", "job_descriptions"},
                                             {"*JOBQ", "job_queues"},
                                             {"*MGTCOL", "management_collections"},
                                             {"*CMD", "command_objects"}};

const char* SavedStateTableOf(const std::string& type)
{
    for (const SavedStateTable& table : kSavedStateTables)
        if (type == table.type)
            return table.table;
    return nullptr;
}

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

std::string S(const QJsonValue& value)
{
    return value.toString().toStdString();
}

bool SaveFileMatches(const std::vector<std::string>& patterns, const std::string& name)
{
    for (const std::string& pattern : patterns)
        if (HostObjectDirectory::MatchesName(pattern, name))
            return true;
    return false;
}

bool SaveWanted(const std::vector<std::string>& types, const std::string& type)
{
    for (const std::string& wanted : types)
        if (wanted == "*ALL" || wanted == type)
            return true;
    return false;
}

// A column's value as JSON: numbers and texts as they are, bytes as hex.
QJsonValue ColumnValue(sqlite3_stmt* row, int column)
{
    switch (sqlite3_column_type(row, column))
    {
    case SQLITE_INTEGER:
        return QJsonValue(static_cast<qint64>(sqlite3_column_int64(row, column)));
    case SQLITE_FLOAT:
        return QJsonValue(sqlite3_column_double(row, column));
    case SQLITE_BLOB:
    {
        const QByteArray bytes(static_cast<const char*>(sqlite3_column_blob(row, column)),
                               sqlite3_column_bytes(row, column));
        return QJsonObject{{"x", QString::fromLatin1(bytes.toHex())}};
    }
    case SQLITE_NULL:
        return QJsonValue();
    default:
        return QJsonValue(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(row, column)),
                                            sqlite3_column_bytes(row, column)));
    }
}

void BindSaveValue(sqlite3_stmt* statement, int index, const QJsonValue& value)
{
    if (value.isNull() || value.isUndefined())
        sqlite3_bind_null(statement, index);
    else if (value.isObject())
    {
        const QByteArray bytes = QByteArray::fromHex(value.toObject().value("x").toString().toLatin1());
        sqlite3_bind_blob(statement, index, bytes.constData(), static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
    }
    else if (value.isDouble())
    {
        const double number = value.toDouble();
        if (number == static_cast<double>(value.toInteger()))
            sqlite3_bind_int64(statement, index, value.toInteger());
        else
            sqlite3_bind_double(statement, index, number);
    }
    else
    {
        const QByteArray text = value.toString().toUtf8();
        sqlite3_bind_text(statement, index, text.constData(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
}

QJsonArray Rows(sqlite3* db, const std::string& sqliteName)
{
    QJsonArray rows;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, ("SELECT * FROM " + sqliteName + " ORDER BY rowid").c_str(), -1, &statement, nullptr) ==
        SQLITE_OK)
        while (sqlite3_step(statement) == SQLITE_ROW)
        {
            QJsonArray row;
            for (int i = 0; i < sqlite3_column_count(statement); ++i)
                row.append(ColumnValue(statement, i));
            rows.append(row);
        }
    sqlite3_finalize(statement);
    return rows;
}

bool InsertRows(sqlite3* db, const std::string& sqliteName, const QJsonArray& rows, std::string& error)
{
    if (rows.isEmpty())
        return true;
    const int columns = static_cast<int>(rows.first().toArray().size());
    std::string marks;
    for (int i = 0; i < columns; ++i)
        marks += i == 0 ? "?" : ", ?";
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, ("INSERT INTO " + sqliteName + " VALUES(" + marks + ")").c_str(), -1, &statement,
                           nullptr) != SQLITE_OK)
    {
        error = sqlite3_errmsg(db);
        sqlite3_finalize(statement);
        return false;
    }
    bool ok = true;
    for (const QJsonValue& value : rows)
    {
        const QJsonArray row = value.toArray();
        if (row.size() != columns)
        {
            ok = false;
            error = "a saved row does not fit the file";
            break;
        }
        for (int i = 0; i < columns; ++i)
            BindSaveValue(statement, i + 1, row.at(i));
        if (sqlite3_step(statement) != SQLITE_DONE)
        {
            ok = false;
            error = sqlite3_errmsg(db);
            break;
        }
        sqlite3_reset(statement);
    }
    sqlite3_finalize(statement);
    return ok;
}

QJsonObject SaveFile(HostJob& job, const HostObjectInfo& object, const std::vector<std::string>& members)
{
    sqlite3* db = job.db;
    const auto entry = HostCatalog::FindFile(db, object.library, object.name);
    QJsonObject file;
    if (!entry || entry->kind != "TABLE")
        return file;
    HostSql definition(db, "SELECT sql FROM sqlite_master WHERE type = 'table' AND name = ?");
    definition.Bind(1, entry->sqliteTable);
    const std::string sql = definition.Step() ? definition.Text(0) : std::string();
    const size_t open = sql.find('(');
    if (open == std::string::npos)
        return file;
    file["format"] = Q(sql.substr(open));
    file["maxMembers"] = HostMembers::MaxMembers(db, object.library, object.name);
    QJsonArray texts;
    HostSql columnTexts(db, "SELECT column_name, text FROM hostsim_column_text WHERE library = ? AND name = ?");
    columnTexts.Bind(1, object.library).Bind(2, object.name);
    while (columnTexts.Step())
        texts.append(QJsonArray{Q(columnTexts.Text(0)), Q(columnTexts.Text(1))});
    file["columnTexts"] = texts;
    QJsonArray comments;
    HostSql commentRows(db, "SELECT column_name, kind, text FROM hostsim_comments WHERE library = ? AND name = ?");
    commentRows.Bind(1, object.library).Bind(2, object.name);
    while (commentRows.Step())
        comments.append(QJsonArray{Q(commentRows.Text(0)), Q(commentRows.Text(1)), Q(commentRows.Text(2))});
    file["comments"] = comments;
    QJsonArray saved;
    for (const HostMember& member : HostMembers::List(db, object.library, object.name))
    {
        if (!members.empty() && !SaveFileMatches(members, member.name))
            continue;
        saved.append(
            QJsonObject{{"name", Q(member.name)}, {"text", Q(member.text)}, {"rows", Rows(db, member.SqliteName())}});
    }
    file["members"] = saved;
    return file;
}

QJsonObject SaveStateObject(HostStore& store, const HostObjectInfo& object)
{
    QJsonObject values;
    const char* table = SavedStateTableOf(object.type);
    if (!table)
        return values;
    store.WithState(false,
                    [&](sqlite3* db)
                    {
                        sqlite3_stmt* row = nullptr;
                        const std::string sql =
                            std::string("SELECT * FROM ") + table + " WHERE library = ? AND name = ?";
                        sqlite3_prepare_v2(db, sql.c_str(), -1, &row, nullptr);
                        sqlite3_bind_text(row, 1, object.library.c_str(), -1, SQLITE_TRANSIENT);
                        sqlite3_bind_text(row, 2, object.name.c_str(), -1, SQLITE_TRANSIENT);
                        if (sqlite3_step(row) == SQLITE_ROW)
                            for (int i = 0; i < sqlite3_column_count(row); ++i)
                                values[QString::fromUtf8(sqlite3_column_name(row, i))] = ColumnValue(row, i);
                        sqlite3_finalize(row);
                        return true;
                    });
    return values;
}

bool WriteStream(const std::string& path, const QByteArray& json, bool compressed)
{
    const QByteArray payload = compressed ? qCompress(json) : json;
    const QByteArray hash = QCryptographicHash::hash(payload, QCryptographicHash::Sha256).toHex();
    const std::string temporary = path + ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << kMagic << "\n"
            << kVersion << "\n"
            << (compressed ? "zlib" : "json") << "\n"
            << hash.toStdString() << "\n";
        out.write(payload.constData(), payload.size());
        if (!out)
            return false;
    }
    std::error_code failed;
    std::filesystem::rename(temporary, path, failed);
    return !failed;
}

// Creates the file from its saved format in the library, with its members and rows.
bool RestoreNewFile(HostJob& job, const std::string& library, const std::string& name, const QJsonObject& file,
                    std::string& error)
{
    sqlite3* db = job.db;
    const std::string table = HostCatalog::TableNameFor(library, name);
    const std::string reference = "main." + HostCatalog::QuoteIdentifier(table);
    if (!HostSqlExec(db, ("CREATE TABLE " + reference + S(file["format"])).c_str(), error) ||
        !HostCatalog::AddObject(db, {library, name, "", "TABLE", reference, table}, error))
        return false;
    for (const QJsonValue& text : file["columnTexts"].toArray())
        HostCatalog::SetText(db, library, name, S(text.toArray().at(0)), S(text.toArray().at(1)));
    for (const QJsonValue& comment : file["comments"].toArray())
        HostCatalog::SetComment(db, library, name, S(comment.toArray().at(0)), S(comment.toArray().at(1)),
                                S(comment.toArray().at(2)));
    HostMembers::SetMaxMembers(db, library, name, file["maxMembers"].toInt());
    const auto first = HostMembers::Find(db, library, name, "*FIRST");
    const auto entry = HostCatalog::FindFile(db, library, name);
    if (!first || !entry)
    {
        error = "the restored file has no first member";
        return false;
    }
    const QJsonArray members = file["members"].toArray();
    if (members.isEmpty())
        return HostMembers::Remove(db, *first, error);
    bool firstUsed = false;
    for (const QJsonValue& value : members)
    {
        const QJsonObject member = value.toObject();
        if (!firstUsed)
        {
            HostMembers::Rename(db, *first, S(member["name"]));
            HostMembers::SetText(db, *first, S(member["text"]));
            firstUsed = true;
        }
        else if (!HostMembers::Add(db, *entry, S(member["name"]), S(member["text"]), error))
            return false;
        const auto made = HostMembers::Find(db, library, name, S(member["name"]));
        if (!made || !HostMembers::SuspendCounting(db, *made, error) ||
            !InsertRows(db, made->SqliteName(), member["rows"].toArray(), error) ||
            !HostMembers::ResumeCounting(db, *made, error))
            return false;
    }
    return true;
}

// The saved members into a file that exists, as the member option says.
bool RestoreMembers(HostJob& job, const std::string& library, const std::string& name, const QJsonObject& file,
                    const std::string& option, std::string& messageId)
{
    sqlite3* db = job.db;
    const auto entry = HostCatalog::FindFile(db, library, name);
    if (!entry || entry->kind != "TABLE")
    {
        messageId = "CPF3773";
        return false;
    }
    const QJsonArray members = file["members"].toArray();
    if (option == "*MATCH")
    {
        std::vector<std::string> saved, present;
        for (const QJsonValue& value : members)
            saved.push_back(S(value.toObject()["name"]));
        for (const HostMember& member : HostMembers::List(db, library, name))
            present.push_back(member.name);
        std::sort(saved.begin(), saved.end());
        std::sort(present.begin(), present.end());
        if (saved != present)
        {
            messageId = "CPF3773";
            return false;
        }
    }
    std::string error;
    for (const QJsonValue& value : members)
    {
        const QJsonObject member = value.toObject();
        const std::string memberName = S(member["name"]);
        auto existing = HostMembers::Find(db, library, name, memberName);
        if ((existing && option == "*NEW") || (!existing && option == "*OLD"))
            continue;
        if (!existing)
        {
            if (!HostMembers::Add(db, *entry, memberName, S(member["text"]), error))
            {
                messageId = "CPF3773";
                return false;
            }
            existing = HostMembers::Find(db, library, name, memberName);
        }
        if (!existing || !HostSqlExec(db, ("DELETE FROM " + existing->SqliteName()).c_str(), error) ||
            !HostMembers::SuspendCounting(db, *existing, error) ||
            !InsertRows(db, existing->SqliteName(), member["rows"].toArray(), error) ||
            !HostMembers::ResumeCounting(db, *existing, error))
        {
            messageId = "CPF3773";
            return false;
        }
        HostMembers::SetText(db, *existing, S(member["text"]));
    }
    return true;
}

bool RestoreStateObject(HostStore& store, const std::string& type, const std::string& library, const QJsonObject& state)
{
    const char* table = SavedStateTableOf(type);
    if (!table || state.isEmpty())
        return false;
    return store.WithState(true,
                           [&](sqlite3* db)
                           {
                               std::string columns, marks;
                               std::vector<QJsonValue> values;
                               for (auto it = state.begin(); it != state.end(); ++it)
                               {
                                   columns += (columns.empty() ? "" : ", ") + it.key().toStdString();
                                   marks += marks.empty() ? "?" : ", ?";
                                   values.push_back(it.key() == "library" ? QJsonValue(Q(library)) : it.value());
                               }
                               sqlite3_stmt* insert = nullptr;
                               const std::string sql = std::string("INSERT OR REPLACE INTO ") + table + "(" + columns +
                                                       ") VALUES(" + marks + ")";
                               if (sqlite3_prepare_v2(db, sql.c_str(), -1, &insert, nullptr) != SQLITE_OK)
                               {
                                   sqlite3_finalize(insert);
                                   return false;
                               }
                               for (size_t i = 0; i < values.size(); ++i)
                                   BindSaveValue(insert, static_cast<int>(i) + 1, values[i]);
                               const bool ok = sqlite3_step(insert) == SQLITE_DONE;
                               sqlite3_finalize(insert);
                               return ok;
                           });
}

// The entry of a folder whose name is the given one in any case; empty when none.
std::vector<std::filesystem::path> EntriesNamed(const std::filesystem::path& folder, const std::string& name)
{
    std::vector<std::filesystem::path> found;
    std::error_code failed;
    const QString wanted = QString::fromStdString(name);
    for (const auto& item : std::filesystem::directory_iterator(folder, failed))
        if (QString::fromStdString(item.path().filename().string()).compare(wanted, Qt::CaseInsensitive) == 0)
            found.push_back(item.path());
    return found;
}

// A stream written into the save file by name (FTP's ".savf", secure copy's ".FILE", a
// path in lower case) becomes the save file's own once it is newer than the save file.
void AdoptWrittenStream(HostStore& store, const std::string& library, const std::string& name)
{
    const std::filesystem::path own = HostSaveFiles::PathOf(store, library, name);
    std::error_code failed;
    if (!std::filesystem::is_regular_file(own, failed))
        return;
    std::filesystem::path newest;
    auto newestTime = std::filesystem::last_write_time(own, failed);
    for (const auto& system : EntriesNamed(store.IfsRoot(), "QSYS.LIB"))
        for (const auto& folder : EntriesNamed(system, library + ".LIB"))
            for (const char* suffix : {".SAVF", ".FILE"})
                for (const auto& file : EntriesNamed(folder, name + suffix))
                {
                    if (file == own || !std::filesystem::is_regular_file(file, failed))
                        continue;
                    const auto written = std::filesystem::last_write_time(file, failed);
                    if (!failed && written >= newestTime)
                    {
                        newest = file;
                        newestTime = written;
                    }
                }
    if (!newest.empty())
        std::filesystem::rename(newest, own, failed);
}

// A stream copied in as the save file by secure copy (".FILE" or ".SAVF" in any case)
// while no save file of that name is there; empty when none.
std::filesystem::path CopiedStream(HostStore& store, const std::string& library, const std::string& name)
{
    std::error_code failed;
    for (const auto& system : EntriesNamed(store.IfsRoot(), "QSYS.LIB"))
        for (const auto& folder : EntriesNamed(system, library + ".LIB"))
            for (const char* suffix : {".SAVF", ".FILE"})
                for (const auto& file : EntriesNamed(folder, name + suffix))
                    if (std::filesystem::is_regular_file(file, failed))
                        return file;
    return {};
}

bool LibraryExists(HostStore& store, const std::string& library)
{
    std::string error;
    sqlite3* db = store.OpenLibraries(error);
    if (!db)
        return false;
    const bool exists = HostCatalog::LibraryExists(db, library);
    sqlite3_close(db);
    return exists;
}

bool OwnFileExists(HostStore& store, const std::string& library, const std::string& name)
{
    std::error_code ignored;
    return std::filesystem::is_regular_file(HostSaveFiles::PathOf(store, library, name), ignored);
}

// The save file's object and its (empty) stream, with its attributes.
void MakeSaveFile(HostStore& store, const std::string& library, const std::string& name, const std::string& text)
{
    std::error_code failed;
    std::filesystem::create_directories(store.IfsRoot() + "/QSYS.LIB/" + library + ".LIB", failed);
    if (failed)
        return;
    std::ofstream(HostSaveFiles::PathOf(store, library, name), std::ios::binary | std::ios::trunc);
    store.WithState(true,
                    [&](sqlite3* db)
                    {
                        return HostSql(db, "INSERT OR REPLACE INTO object_attributes(library, name, type, owner, "
                                           "text) VALUES(?, ?, '*SAVF', 'QSYS', ?)")
                            .Bind(1, library)
                            .Bind(2, name)
                            .Bind(3, text)
                            .Run();
                    });
    HostObjectDirectory::NoteCreated(store, library, name, "*SAVF");
}
} // namespace

namespace HostSaveFiles
{
std::string PathOf(HostStore& store, const std::string& library, const std::string& name)
{
    return store.IfsRoot() + "/QSYS.LIB/" + library + ".LIB/" + name + ".SAVF";
}

bool Exists(HostStore& store, const std::string& library, const std::string& name)
{
    if (OwnFileExists(store, library, name))
        return true;
    // A save file copied into an existing library by secure copy (SFTP writes the stream
    // straight into the IFS) is one from then on, as an FTP put makes one.
    const std::filesystem::path copied = CopiedStream(store, library, name);
    if (copied.empty() || !LibraryExists(store, library))
        return false;
    MakeSaveFile(store, library, name, "");
    std::error_code failed;
    std::filesystem::rename(copied, PathOf(store, library, name), failed);
    return OwnFileExists(store, library, name);
}

bool Create(HostStore& store, const std::string& library, const std::string& name, const std::string& text)
{
    if (Exists(store, library, name))
        return false;
    MakeSaveFile(store, library, name, text);
    return OwnFileExists(store, library, name);
}

bool Clear(HostStore& store, const std::string& library, const std::string& name)
{
    if (!Exists(store, library, name))
        return false;
    std::ofstream(PathOf(store, library, name), std::ios::binary | std::ios::trunc);
    HostObjectDirectory::NoteChanged(store, library, name, "*SAVF");
    return true;
}

bool Remove(HostStore& store, const std::string& library, const std::string& name)
{
    std::error_code failed;
    const bool removed = std::filesystem::remove(PathOf(store, library, name), failed);
    store.WithState(true,
                    [&](sqlite3* db)
                    {
                        return HostSql(db, "DELETE FROM object_attributes WHERE library = ? AND name = ? AND type = "
                                           "'*SAVF'")
                            .Bind(1, library)
                            .Bind(2, name)
                            .Run();
                    });
    return removed;
}

bool IsEmpty(HostStore& store, const std::string& library, const std::string& name)
{
    AdoptWrittenStream(store, library, name);
    std::error_code failed;
    return std::filesystem::file_size(PathOf(store, library, name), failed) == 0 && !failed;
}

int64_t StreamSize(HostStore& store, const std::string& library, const std::string& name)
{
    AdoptWrittenStream(store, library, name);
    std::error_code failed;
    const auto size = std::filesystem::file_size(PathOf(store, library, name), failed);
    return failed ? 0 : static_cast<int64_t>(size);
}

std::vector<std::string> Names(HostStore& store, const std::string& library)
{
    std::vector<std::string> names;
    std::error_code failed;
    for (const auto& item :
         std::filesystem::directory_iterator(store.IfsRoot() + "/QSYS.LIB/" + library + ".LIB", failed))
        if (item.is_regular_file() && item.path().extension() == ".SAVF")
            names.push_back(item.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

bool Attributes(HostStore& store, const std::string& library, const std::string& name, std::string& owner,
                std::string& text)
{
    bool found = false;
    store.WithState(false,
                    [&](sqlite3* db)
                    {
                        HostSql row(db, "SELECT owner, text FROM object_attributes WHERE library = ? AND name = ? AND "
                                        "type = '*SAVF'");
                        row.Bind(1, library).Bind(2, name);
                        if ((found = row.Step()))
                        {
                            owner = row.Text(0);
                            text = row.Text(1);
                        }
                        return true;
                    });
    return found;
}

int Save(HostJob& job, const HostSaveRequest& request, const std::string& saveFileLibrary, const std::string& saveFile,
         std::string& error)
{
    if (!job.store)
        return -1;
    HostStore& store = *job.store;
    QJsonObject content;
    content["command"] = Q(request.command);
    content["library"] = Q(request.library);
    content["saved"] = static_cast<qint64>(QDateTime::currentSecsSinceEpoch());
    content["release"] = Q(
        request.targetRelease.empty() || request.targetRelease == "*CURRENT" ? store.Release() : request.targetRelease);
    content["system"] = Q(store.SystemName());
    const auto library = HostObjectDirectory::Find(job, "QSYS", request.library, "*LIB");
    if (!library)
    {
        error = "CPF2110";
        return -1;
    }
    content["libraryText"] = Q(library->text);
    content["libraryOwner"] = Q(library->owner);
    content["libraryType"] = Q(library->attribute == "TEST" ? "*TEST" : "*PROD");
    content["libraryCreated"] = static_cast<qint64>(library->created);
    QJsonArray objects;
    for (const HostObjectInfo& object : HostObjectDirectory::List(job, request.library, "*ALL", "*ALL"))
    {
        if (!SaveFileMatches(request.objects, object.name) || !SaveWanted(request.types, object.type))
            continue;
        QJsonObject saved{{"name", Q(object.name)},
                          {"type", Q(object.type)},
                          {"attribute", Q(object.attribute)},
                          {"owner", Q(object.owner)},
                          {"text", Q(object.text)},
                          {"created", static_cast<qint64>(object.created)},
                          {"size", static_cast<qint64>(object.size)}};
        QJsonArray authorities;
        for (const auto& [user, authority] :
             HostObjectDirectory::PrivateAuthorities(store, object.library, object.name, object.type))
            authorities.append(QJsonArray{Q(user), Q(authority)});
        saved["authorities"] = authorities;
        if (object.type == "*FILE")
        {
            std::vector<std::string> members;
            for (const auto& [file, names] : request.members)
                if (file == "*ALL" || file == object.name)
                    members = names;
            const QJsonObject file = SaveFile(job, object, members);
            if (file.isEmpty())
                continue; // views and aliases are not saved
            saved["file"] = file;
        }
        else if (SavedStateTableOf(object.type))
            saved["state"] = SaveStateObject(store, object);
        else
            continue;
        objects.append(saved);
    }
    content["objects"] = objects;
    if (!WriteStream(PathOf(store, saveFileLibrary, saveFile), QJsonDocument(content).toJson(QJsonDocument::Compact),
                     request.compressed))
    {
        error = "CPF3782";
        return -1;
    }
    HostObjectDirectory::NoteChanged(store, saveFileLibrary, saveFile, "*SAVF");
    return static_cast<int>(objects.size());
}

std::optional<QJsonObject> Read(HostStore& store, const std::string& library, const std::string& name)
{
    AdoptWrittenStream(store, library, name);
    std::ifstream in(PathOf(store, library, name), std::ios::binary);
    std::string magic, version, encoding, hash;
    if (!std::getline(in, magic) || magic != kMagic || !std::getline(in, version) ||
        version != std::to_string(kVersion) || !std::getline(in, encoding) || !std::getline(in, hash))
        return std::nullopt;
    std::ostringstream rest;
    rest << in.rdbuf();
    const QByteArray payload = QByteArray::fromStdString(rest.str());
    if (QCryptographicHash::hash(payload, QCryptographicHash::Sha256).toHex().toStdString() != hash)
        return std::nullopt;
    const QByteArray json = encoding == "zlib" ? qUncompress(payload) : payload;
    QJsonParseError parsed;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parsed);
    if (parsed.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

int Restore(HostJob& job, const QJsonObject& content, const HostRestoreRequest& request, std::string& messageId,
            std::vector<std::string>& values)
{
    if (!job.store)
        return -1;
    HostStore& store = *job.store;
    const std::string saved = S(content["library"]);
    if (saved != request.savedLibrary)
    {
        messageId = "CPF3781";
        values = {request.savedLibrary};
        return -1;
    }
    const std::string library = request.toLibrary.empty() ? saved : request.toLibrary;
    HostSqlSavepoint savepoint(job.db, "restore_objects");
    std::string error;
    if (!HostCatalog::LibraryExists(job.db, library))
    {
        if (!HostCatalog::AddLibrary(job.db, library, S(content["libraryType"]), S(content["libraryText"]), error))
        {
            messageId = "CPF3781";
            values = {library};
            return -1;
        }
        HostObjectDirectory::SetOwner(job, {"QSYS", library, "*LIB", "", S(content["libraryOwner"]), ""},
                                      S(content["libraryOwner"]));
        // A restored object keeps when it was made; restoring it changes it.
        HostObjectDirectory::NoteCreated(store, "QSYS", library, "*LIB",
                                         content["libraryCreated"].toVariant().toLongLong());
    }
    // The state file's objects go in only once the files are all in.
    std::vector<QJsonObject> stateObjects;
    std::vector<std::string> replaced;
    int restored = 0;
    for (const QJsonValue& value : content["objects"].toArray())
    {
        const QJsonObject object = value.toObject();
        const std::string name = S(object["name"]);
        const std::string type = S(object["type"]);
        if (!SaveFileMatches(request.objects, name) || !SaveWanted(request.types, type))
            continue;
        if (type == "*FILE")
        {
            const QJsonObject file = object["file"].toObject();
            const bool exists = HostCatalog::FindFile(job.db, library, name).has_value();
            if (exists ? !RestoreMembers(job, library, name, file, request.memberOption, messageId)
                       : !RestoreNewFile(job, library, name, file, error))
            {
                if (messageId.empty())
                    messageId = "CPF3773";
                values = {name, library};
                return -1;
            }
            if (exists)
                replaced.push_back(name);
            else
            {
                HostCatalog::SetText(job.db, library, name, "", S(object["text"]));
                HostObjectDirectory::SetOwner(job, {library, name, "*FILE", "", "", ""}, S(object["owner"]));
            }
        }
        else
            stateObjects.push_back(object);
        ++restored;
    }
    // Rows restored into files that exist still meet those files' referential constraints.
    for (const std::string& name : replaced)
        if (HostReferences::Broken(job.db, library, name))
        {
            messageId = "CPF3773";
            values = {name, library};
            return -1;
        }
    for (const QJsonObject& object : stateObjects)
    {
        const std::string type = S(object["type"]);
        QJsonObject state = object["state"].toObject();
        if (!RestoreStateObject(store, type, library, state))
        {
            messageId = "CPF3773";
            values = {S(object["name"]), library};
            return -1;
        }
        HostObjectDirectory::SetOwner(job, {library, S(object["name"]), type, "", "", ""}, S(object["owner"]));
        HostObjectDirectory::NoteCreated(store, library, S(object["name"]), type,
                                         object["created"].toVariant().toLongLong());
    }
    for (const QJsonValue& value : content["objects"].toArray())
    {
        const QJsonObject object = value.toObject();
        if (!SaveFileMatches(request.objects, S(object["name"])) || !SaveWanted(request.types, S(object["type"])))
            continue;
        for (const QJsonValue& authority : object["authorities"].toArray())
            HostObjectDirectory::GrantAuthority(store, library, S(object["name"]), S(object["type"]),
                                                S(authority.toArray().at(0)), S(authority.toArray().at(1)));
    }
    savepoint.Release();
    return restored;
}
} // namespace HostSaveFiles
