#include "Registry.h"
#include "UserFolders.h"

#include "PlatformLog.h"

#include <sqlite3.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>
#include <vector>

namespace
{
constexpr LSTATUS kIoFailed = 1016; // ERROR_REGISTRY_IO_FAILED
constexpr std::uintptr_t kFirstRoot = 0x80000000;
constexpr std::uintptr_t kLastRoot = 0x80000005;

const char* const kRootNames[] = {"HKEY_CLASSES_ROOT", "HKEY_CURRENT_USER",     "HKEY_LOCAL_MACHINE",
                                  "HKEY_USERS",        "HKEY_PERFORMANCE_DATA", "HKEY_CURRENT_CONFIG"};

bool IsRoot(HKEY key)
{
    const auto v = reinterpret_cast<std::uintptr_t>(key);
    return v >= kFirstRoot && v <= kLastRoot;
}
long long RootId(HKEY key)
{
    return static_cast<long long>(reinterpret_cast<std::uintptr_t>(key) - kFirstRoot) + 1;
}

std::vector<std::string> SplitPath(const char* subKey)
{
    std::vector<std::string> parts;
    if (!subKey)
        return parts;
    std::string current;
    for (const char* p = subKey; *p; ++p)
    {
        if (*p == '\\')
        {
            if (!current.empty())
                parts.push_back(current);
            current.clear();
        }
        else
            current += *p;
    }
    if (!current.empty())
        parts.push_back(current);
    return parts;
}

void MakeDirectories(const std::string& dir)
{
    std::string partial;
    for (size_t i = 0; i < dir.size(); ++i)
    {
        partial += dir[i];
        if ((dir[i] == '/' && i > 0) || i + 1 == dir.size())
            ::mkdir(partial.c_str(), 0700);
    }
}

class Statement
{
public:
    Statement(sqlite3* db, const char* sql)
    {
        if (sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr) != SQLITE_OK)
            m_stmt = nullptr;
    }
    ~Statement() { sqlite3_finalize(m_stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool Ok() const { return m_stmt != nullptr; }
    Statement& Bind(int i, long long v)
    {
        sqlite3_bind_int64(m_stmt, i, v);
        return *this;
    }
    Statement& Bind(int i, const std::string& v)
    {
        sqlite3_bind_text(m_stmt, i, v.c_str(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Statement& BindBlob(int i, const void* data, int size)
    {
        sqlite3_bind_blob(m_stmt, i, size ? data : "", size, SQLITE_TRANSIENT);
        return *this;
    }
    int Step() { return m_stmt ? sqlite3_step(m_stmt) : SQLITE_ERROR; }
    long long Int(int col) const { return sqlite3_column_int64(m_stmt, col); }
    std::string Text(int col) const
    {
        const unsigned char* t = sqlite3_column_text(m_stmt, col);
        return t ? std::string(reinterpret_cast<const char*>(t), sqlite3_column_bytes(m_stmt, col)) : std::string();
    }
    std::string Blob(int col) const
    {
        const void* b = sqlite3_column_blob(m_stmt, col);
        return b ? std::string(static_cast<const char*>(b), sqlite3_column_bytes(m_stmt, col)) : std::string();
    }

private:
    sqlite3_stmt* m_stmt = nullptr;
};

struct OpenKey
{
    long long id = 0;
    REGSAM access = 0;
};

struct ValueRow
{
    std::string name;
    DWORD type = REG_NONE;
    std::string data;
};

class RegistryStore
{
public:
    static RegistryStore& Instance()
    {
        static RegistryStore store;
        return store;
    }

    std::mutex mutex;

    std::string DefaultPath() const
    {
        if (const char* file = std::getenv("VANTREL_REGISTRY_FILE"); file && *file)
            return file;
        return UserConfigFolder() + "/registry.db";
    }

    std::string Path() { return m_overridePath.empty() ? DefaultPath() : m_overridePath; }

    void SetPath(const std::string& path)
    {
        Close();
        m_overridePath = path;
    }

    // The connection, opened on first use; null when the file cannot be used.
    sqlite3* Db()
    {
        const std::string path = Path();
        if (m_db && path == m_openPath)
            return m_db;
        Close();
        m_corruptReason.clear();
        if (!OpenFile(path))
        {
            Close();
            if (m_corruptReason.empty())
                return nullptr;
            MoveAside(path);
            m_corruptReason.clear();
            if (!OpenFile(path))
            {
                Close();
                return nullptr;
            }
        }
        m_openPath = path;
        return m_db;
    }

    void Close()
    {
        if (m_db)
            sqlite3_close_v2(m_db);
        m_db = nullptr;
        m_openPath.clear();
    }

    bool Exec(const char* sql) { return m_db && sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

    // A store that two processes make at once: switching the journal mode or making the
    // schema can answer busy without the busy handler, so the setup tries again within
    // the busy time-out.
    bool ExecSetup(const char* sql)
    {
        const int attempts = BusyTimeoutMs() / 10;
        for (int attempt = 0;; ++attempt)
        {
            if (Exec(sql))
                return true;
            const int code = sqlite3_errcode(m_db) & 0xFF;
            if ((code != SQLITE_BUSY && code != SQLITE_LOCKED) || attempt >= attempts)
                return false;
            ::usleep(10000);
        }
    }

    // Runs a change in its own write transaction; the test hook can stop the process
    // between the writes and the commit.
    template <typename Work> LSTATUS Write(Work&& work)
    {
        if (!Db())
            return kIoFailed;
        if (!Exec("BEGIN IMMEDIATE"))
            return kIoFailed;
        const LSTATUS rc = work();
        if (rc != ERROR_SUCCESS)
        {
            Exec("ROLLBACK");
            return rc;
        }
        if (const char* pause = std::getenv("VANTREL_REGISTRY_TEST_PAUSE"); pause && std::strcmp(pause, "1") == 0)
        {
            std::fputs("paused\n", stdout);
            std::fflush(stdout);
            for (;;)
                ::pause();
        }
        if (!Exec("COMMIT"))
        {
            Exec("ROLLBACK");
            return kIoFailed;
        }
        return ERROR_SUCCESS;
    }

    HKEY AddOpenKey(long long id, REGSAM access)
    {
        const std::uintptr_t handle = m_nextKey;
        m_nextKey += 4;
        m_open.emplace(handle, OpenKey{id, access});
        return reinterpret_cast<HKEY>(handle);
    }

    bool CloseOpenKey(HKEY key) { return m_open.erase(reinterpret_cast<std::uintptr_t>(key)) > 0; }

    // The key id behind a handle; 0 when the handle is unknown, -1 when its key is gone.
    long long Resolve(HKEY key, REGSAM* access = nullptr)
    {
        if (IsRoot(key))
        {
            if (access)
                *access = KEY_ALL_ACCESS;
            return RootId(key);
        }
        auto it = m_open.find(reinterpret_cast<std::uintptr_t>(key));
        if (it == m_open.end())
            return 0;
        if (access)
            *access = it->second.access;
        Statement exists(m_db, "SELECT 1 FROM keys WHERE id = ?");
        exists.Bind(1, it->second.id);
        return exists.Step() == SQLITE_ROW ? it->second.id : -1;
    }

    // The key's id or why there is none: an unknown handle, a deleted key, or a handle
    // opened without the access bits asked for.
    LSTATUS ResolveKey(HKEY key, long long& id, REGSAM needed = 0)
    {
        REGSAM access = 0;
        id = Resolve(key, &access);
        if (id == 0)
            return ERROR_INVALID_HANDLE;
        if (id < 0)
            return ERROR_KEY_DELETED;
        if ((access & needed) != needed)
            return ERROR_ACCESS_DENIED;
        return ERROR_SUCCESS;
    }

    long long FindChild(long long parent, const std::string& name)
    {
        Statement find(m_db, "SELECT id FROM keys WHERE parent = ? AND name = ? COLLATE NOCASE");
        find.Bind(1, parent).Bind(2, name);
        return find.Step() == SQLITE_ROW ? find.Int(0) : 0;
    }

    long long Walk(long long start, const std::vector<std::string>& parts)
    {
        long long id = start;
        for (const auto& part : parts)
        {
            id = FindChild(id, part);
            if (!id)
                return 0;
        }
        return id;
    }

    long long CreateChild(long long parent, const std::string& name)
    {
        Statement insert(m_db, "INSERT INTO keys(parent, name, modified) VALUES(?, ?, ?)");
        insert.Bind(1, parent).Bind(2, name).Bind(3, static_cast<long long>(std::time(nullptr)));
        return insert.Step() == SQLITE_DONE ? sqlite3_last_insert_rowid(m_db) : 0;
    }

    bool ReadValue(long long key, const std::string& name, ValueRow& row)
    {
        Statement read(m_db, "SELECT name, type, data FROM vals WHERE key = ? AND name = ? COLLATE NOCASE");
        read.Bind(1, key).Bind(2, name);
        if (read.Step() != SQLITE_ROW)
            return false;
        row.name = read.Text(0);
        row.type = static_cast<DWORD>(read.Int(1));
        row.data = read.Blob(2);
        return true;
    }

    std::vector<std::string> ChildNames(long long key)
    {
        std::vector<std::string> names;
        Statement list(m_db, "SELECT name FROM keys WHERE parent = ? ORDER BY name COLLATE NOCASE");
        list.Bind(1, key);
        while (list.Step() == SQLITE_ROW)
            names.push_back(list.Text(0));
        return names;
    }

    std::vector<ValueRow> Values(long long key)
    {
        std::vector<ValueRow> rows;
        Statement list(m_db, "SELECT name, type, data FROM vals WHERE key = ? ORDER BY rowid");
        list.Bind(1, key);
        while (list.Step() == SQLITE_ROW)
            rows.push_back(ValueRow{list.Text(0), static_cast<DWORD>(list.Int(1)), list.Blob(2)});
        return rows;
    }

    bool DeleteSubtree(long long key, bool keepKey)
    {
        Statement values(m_db, "WITH RECURSIVE sub(id) AS (SELECT ? UNION ALL SELECT k.id FROM keys k JOIN sub ON "
                               "k.parent = sub.id) DELETE FROM vals WHERE key IN (SELECT id FROM sub)");
        values.Bind(1, key);
        if (values.Step() != SQLITE_DONE)
            return false;
        Statement keys(m_db, "WITH RECURSIVE sub(id) AS (SELECT ? UNION ALL SELECT k.id FROM keys k JOIN sub ON "
                             "k.parent = sub.id) DELETE FROM keys WHERE id IN (SELECT id FROM sub) AND id <> ?");
        keys.Bind(1, key).Bind(2, keepKey ? key : -1);
        return keys.Step() == SQLITE_DONE;
    }

private:
    RegistryStore() = default;
    ~RegistryStore() { Close(); }

    bool OpenFile(const std::string& path)
    {
        const auto slash = path.rfind('/');
        if (slash != std::string::npos && slash > 0)
            MakeDirectories(path.substr(0, slash));
        // A file that is there is only made private: closing a descriptor of it would drop
        // every lock this process holds on it, also those of another store's connection in
        // this process (a library that links this layer too), and a process that then
        // closes its own connection would delete the write-ahead log still in use here.
        if (::chmod(path.c_str(), 0600) != 0)
        {
            const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
            if (fd < 0 && errno != EEXIST)
            {
                platform::Log(platform::LogLevel::Error,
                              "Registry store " + path + " cannot be opened: " + std::strerror(errno), __FILE__,
                              __LINE__, "RegistryStore::OpenFile");
                return false;
            }
            if (fd >= 0)
                ::close(fd);
        }

        if (sqlite3_open_v2(path.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX, nullptr) != SQLITE_OK)
            return Failed(path, m_db ? sqlite3_errmsg(m_db) : "open failed");
        sqlite3_busy_timeout(m_db, BusyTimeoutMs());
        if (!ExecSetup("PRAGMA journal_mode=WAL") || !Exec("PRAGMA synchronous=NORMAL"))
            return Failed(path, sqlite3_errmsg(m_db));
        {
            Statement check(m_db, "PRAGMA quick_check");
            if (!check.Ok() || check.Step() != SQLITE_ROW)
                return Failed(path, sqlite3_errmsg(m_db));
            if (check.Text(0) != "ok")
                return Corrupt(path, check.Text(0));
        }
        if (!ExecSetup("CREATE TABLE IF NOT EXISTS keys(id INTEGER PRIMARY KEY, parent INTEGER NOT NULL, "
                  "name TEXT NOT NULL COLLATE NOCASE, modified INTEGER, UNIQUE(parent, name));"
                  "CREATE TABLE IF NOT EXISTS vals(key INTEGER NOT NULL, name TEXT NOT NULL COLLATE NOCASE, "
                  "type INTEGER NOT NULL, data BLOB, UNIQUE(key, name));"
                  "INSERT OR IGNORE INTO keys(id, parent, name) VALUES(1, 0, 'HKEY_CLASSES_ROOT'), "
                  "(2, 0, 'HKEY_CURRENT_USER'), (3, 0, 'HKEY_LOCAL_MACHINE'), (4, 0, 'HKEY_USERS'), "
                  "(5, 0, 'HKEY_PERFORMANCE_DATA'), (6, 0, 'HKEY_CURRENT_CONFIG');"))
            return Failed(path, sqlite3_errmsg(m_db));
        return true;
    }

    bool Corrupt(const std::string&, const std::string& reason)
    {
        m_corruptReason = reason.empty() ? "not a database" : reason;
        return false;
    }

    // Only a file that is no database, or a damaged one, is moved aside; a store that is
    // busy or locked by another process stays as it is and this use of it fails.
    bool Failed(const std::string& path, const std::string& reason)
    {
        const int code = m_db ? sqlite3_errcode(m_db) : SQLITE_CANTOPEN;
        if (code == SQLITE_CORRUPT || code == SQLITE_NOTADB)
            return Corrupt(path, reason);
        platform::Log(platform::LogLevel::Error, "Registry store " + path + " cannot be used now: " + reason, __FILE__,
                      __LINE__, "RegistryStore::OpenFile");
        return false;
    }

    static int BusyTimeoutMs()
    {
        // Tests shorten the wait for a store that another process holds.
        const char* text = std::getenv("VANTREL_REGISTRY_TEST_BUSY_MS");
        const int milliseconds = text ? std::atoi(text) : 0;
        return milliseconds > 0 ? milliseconds : 10000;
    }

    void MoveAside(const std::string& path)
    {
        const std::string aside = path + ".corrupt-" + std::to_string(static_cast<long long>(std::time(nullptr)));
        std::rename(path.c_str(), aside.c_str());
        ::unlink((path + "-wal").c_str());
        ::unlink((path + "-shm").c_str());
        platform::Log(platform::LogLevel::Error,
                      "Registry store " + path + " is unusable (" + m_corruptReason + "); moved aside to " + aside +
                          " and created anew",
                      __FILE__, __LINE__, "RegistryStore::MoveAside");
    }

    sqlite3* m_db = nullptr;
    std::string m_openPath;
    std::string m_overridePath;
    std::string m_corruptReason;
    std::unordered_map<std::uintptr_t, OpenKey> m_open;
    std::uintptr_t m_nextKey = 0x10000000;
};

LSTATUS RegistryCopyOut(const std::string& source, LPSTR buffer, LPDWORD length)
{
    if (!length)
        return ERROR_INVALID_PARAMETER;
    if (!buffer || *length < source.size() + 1)
    {
        *length = static_cast<DWORD>(source.size() + 1);
        return ERROR_MORE_DATA;
    }
    std::memcpy(buffer, source.c_str(), source.size() + 1);
    *length = static_cast<DWORD>(source.size());
    return ERROR_SUCCESS;
}

LSTATUS CopyData(const ValueRow& row, LPDWORD type, LPBYTE data, LPDWORD dataSize)
{
    if (type)
        *type = row.type;
    if (!dataSize)
        return data ? ERROR_INVALID_PARAMETER : ERROR_SUCCESS;
    const auto size = static_cast<DWORD>(row.data.size());
    if (data && *dataSize < size)
    {
        *dataSize = size;
        return ERROR_MORE_DATA;
    }
    if (data && size)
        std::memcpy(data, row.data.data(), size);
    *dataSize = size;
    return ERROR_SUCCESS;
}

std::string EscapeRegText(const std::string& text)
{
    std::string out;
    for (char c : text)
    {
        if (c == '\\' || c == '"')
            out += '\\';
        out += c;
    }
    return out;
}

std::string HexBytes(const std::string& data)
{
    std::string out;
    char hex[4];
    for (size_t i = 0; i < data.size(); ++i)
    {
        std::snprintf(hex, sizeof hex, "%02x", static_cast<unsigned char>(data[i]));
        if (i)
            out += ',';
        out += hex;
    }
    return out;
}

void ExportKey(RegistryStore& store, long long id, const std::string& fullPath, std::string& out)
{
    out += "[" + fullPath + "]\r\n";
    for (const auto& row : store.Values(id))
    {
        const std::string name = row.name.empty() ? "@" : "\"" + EscapeRegText(row.name) + "\"";
        if (row.type == REG_SZ)
        {
            std::string text = row.data;
            while (!text.empty() && text.back() == '\0')
                text.pop_back();
            out += name + "=\"" + EscapeRegText(text) + "\"\r\n";
        }
        else if (row.type == REG_DWORD && row.data.size() == 4)
        {
            DWORD v;
            std::memcpy(&v, row.data.data(), 4);
            char num[16];
            std::snprintf(num, sizeof num, "%08x", v);
            out += name + "=dword:" + num + "\r\n";
        }
        else if (row.type == REG_BINARY)
            out += name + "=hex:" + HexBytes(row.data) + "\r\n";
        else
            out += name + "=hex(" + std::to_string(row.type) + "):" + HexBytes(row.data) + "\r\n";
    }
    out += "\r\n";
    for (const auto& child : store.ChildNames(id))
        ExportKey(store, store.FindChild(id, child), fullPath + "\\" + child, out);
}
} // namespace

LSTATUS RegOpenKeyExA(HKEY key, LPCSTR subKey, DWORD, REGSAM access, PHKEY result)
{
    if (!result)
        return ERROR_INVALID_PARAMETER;
    auto& store = RegistryStore::Instance();
    std::lock_guard<std::mutex> lock(store.mutex);
    if (!store.Db())
        return kIoFailed;
    long long start = 0;
    if (const LSTATUS status = store.ResolveKey(key, start); status != ERROR_SUCCESS)
        return status;
    const long long id = store.Walk(start, SplitPath(subKey));
    if (!id)
        return ERROR_FILE_NOT_FOUND;
    *result = store.AddOpenKey(id, access);
    return ERROR_SUCCESS;
}

LSTATUS RegCreateKeyExA(HKEY key, LPCSTR subKey, DWORD, LPSTR, DWORD, REGSAM access, void*, PHKEY result,
                        LPDWORD disposition)
{
    if (!result)
        return ERROR_INVALID_PARAMETER;
    auto& store = RegistryStore::Instance();
    std::lock_guard<std::mutex> lock(store.mutex);
    long long id = 0;
    bool created = false;
    const LSTATUS rc = store.Write(
        [&]() -> LSTATUS
        {
            long long start = 0;
            if (const LSTATUS status = store.ResolveKey(key, start); status != ERROR_SUCCESS)
                return status;
            id = start;
            for (const auto& part : SplitPath(subKey))
            {
                long long child = store.FindChild(id, part);
                if (!child)
                {
                    child = store.CreateChild(id, part);
                    if (!child)
                        return kIoFailed;
                    created = true;
                }
                id = child;
            }
            return ERROR_SUCCESS;
        });
    if (rc != ERROR_SUCCESS)
        return rc;
    *result = store.AddOpenKey(id, access);
    if (disposition)
        *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
    return ERROR_SUCCESS;
}

LSTATUS RegCloseKey(HKEY key)
{
    if (IsRoot(key))
        return ERROR_SUCCESS;
    auto& store = RegistryStore::Instance();
    std::lock_guard<std::mutex> lock(store.mutex);
    return store.CloseOpenKey(key) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

LSTATUS RegQueryValueExA(HKEY key, LPCSTR valueName, LPDWORD, LPDWORD type, LPBYTE data, LPDWORD dataSize)
{
    auto& store = RegistryStore::Instance();
    std::lock_guard<std::mutex> lock(store.mutex);
    if (!store.Db())
        return kIoFailed;
    long long id = 0;
    if (const LSTATUS status = store.ResolveKey(key, id); status != ERROR_SUCCESS)
        return status;
    ValueRow row;
    if (!store.ReadValue(id, valueName ? valueName : "", row))
        return ERROR_FILE_NOT_FOUND;
    return CopyData(row, type, data, dataSize);
}

LSTATUS RegSetValueExA(HKEY key, LPCSTR valueName, DWORD, DWORD type, const BYTE* data, DWORD dataSize)
{
    if (type == REG_DWORD && dataSize != 4)
        return ERROR_INVALID_PARAMETER;
    if (!data && dataSize)
        return ERROR_INVALID_PARAMETER;
    auto& store = RegistryStore::Instance();
    std::lock_guard<std::mutex> lock(store.mutex);
    return store.Write(
        [&]() -> LSTATUS
        {
            long long id = 0;
            if (const LSTATUS status = store.ResolveKey(key, id, KEY_SET_VALUE); status != ERROR_SUCCESS)
                return status;
            Statement upsert(RegistryStore::Instance().Db(),
                             "INSERT INTO vals(key, name, type, data) VALUES(?, ?, ?, ?) "
                             "ON CONFLICT(key, name) DO UPDATE SET type = excluded.type, data = excluded.data");
            upsert.Bind(1, id).Bind(2, std::string(valueName ? valueName : "")).Bind(3, static_cast<long long>(type));
            upsert.BindBlob(4, data, static_cast<int>(dataSize));
            return upsert.Step() == SQLITE_DONE ? ERROR_SUCCESS : kIoFailed;
        });
}

LSTATUS RegDeleteValueA(HKEY key, LPCSTR valueName)
{
    auto& store = RegistryStore::Instance();
    std::lock_guard<std::mutex> lock(store.mutex);
    return store.Write(
        [&]() -> LSTATUS
        {
            long long id = 0;
            if (const LSTATUS status = store.ResolveKey(key, id, KEY_SET_VALUE); status != ERROR_SUCCESS)
                return status;
            Statement del(store.Db(), "DELETE FROM vals WHERE key = ? AND name = ? COLLATE NOCASE");
            del.Bind(1, id).Bind(2, std::string(valueName ? valueName : ""));
            if (del.Step() != SQLITE_DONE)
                return kIoFailed;
            return sqlite3_changes(store.Db()) > 0 ? ERROR_SUCCESS : ERROR_FILE_NOT_FOUND;
        });
}

LSTATUS RegDeleteKeyA(HKEY key, LPCSTR subKey)
{
    if (!subKey || !*subKey)
        return ERROR_INVALID_PARAMETER;
    auto& store = RegistryStore::Instance();
    std::lock_guard<std::mutex> lock(store.mutex);
    return store.Write(
        [&]() -> LSTATUS
        {
            long long start = 0;
            if (const LSTATUS status = store.ResolveKey(key, start); status != ERROR_SUCCESS)
                return status;
            const long long id = store.Walk(start, SplitPath(subKey));
            if (!id)
                return ERROR_FILE_NOT_FOUND;
            if (id <= 6)
                return ERROR_ACCESS_DENIED;
            if (!store.ChildNames(id).empty())
                return ERROR_ACCESS_DENIED;
            return store.DeleteSubtree(id, false) ? ERROR_SUCCESS : kIoFailed;
        });
}

LSTATUS RegDeleteTreeA(HKEY key, LPCSTR subKey)
{
    auto& store = RegistryStore::Instance();
    std::lock_guard<std::mutex> lock(store.mutex);
    return store.Write(
        [&]() -> LSTATUS
        {
            long long start = 0;
            if (const LSTATUS status = store.ResolveKey(key, start); status != ERROR_SUCCESS)
                return status;
            const auto parts = SplitPath(subKey);
            const long long id = store.Walk(start, parts);
            if (!id)
                return ERROR_FILE_NOT_FOUND;
            const bool keep = parts.empty() || id <= 6;
            return store.DeleteSubtree(id, keep) ? ERROR_SUCCESS : kIoFailed;
        });
}

LSTATUS RegEnumKeyExA(HKEY key, DWORD index, LPSTR name, LPDWORD nameLength, LPDWORD, LPSTR, LPDWORD, FILETIME*)
{
    auto& store = RegistryStore::Instance();
    std::lock_guard<std::mutex> lock(store.mutex);
    if (!store.Db())
        return kIoFailed;
    long long id = 0;
    if (const LSTATUS status = store.ResolveKey(key, id); status != ERROR_SUCCESS)
        return status;
    const auto names = store.ChildNames(id);
    if (index >= names.size())
        return ERROR_NO_MORE_ITEMS;
    return RegistryCopyOut(names[index], name, nameLength);
}

LSTATUS RegEnumValueA(HKEY key, DWORD index, LPSTR name, LPDWORD nameLength, LPDWORD, LPDWORD type, LPBYTE data,
                      LPDWORD dataSize)
{
    auto& store = RegistryStore::Instance();
    std::lock_guard<std::mutex> lock(store.mutex);
    if (!store.Db())
        return kIoFailed;
    long long id = 0;
    if (const LSTATUS status = store.ResolveKey(key, id); status != ERROR_SUCCESS)
        return status;
    const auto values = store.Values(id);
    if (index >= values.size())
        return ERROR_NO_MORE_ITEMS;
    const LSTATUS rc = RegistryCopyOut(values[index].name, name, nameLength);
    if (rc != ERROR_SUCCESS)
        return rc;
    return CopyData(values[index], type, data, dataSize);
}

LSTATUS RegQueryInfoKeyA(HKEY key, LPSTR, LPDWORD classLength, LPDWORD, LPDWORD subKeys, LPDWORD maxSubKeyLength,
                         LPDWORD maxClassLength, LPDWORD values, LPDWORD maxValueNameLength, LPDWORD maxValueLength,
                         LPDWORD, FILETIME*)
{
    auto& store = RegistryStore::Instance();
    std::lock_guard<std::mutex> lock(store.mutex);
    if (!store.Db())
        return kIoFailed;
    long long id = 0;
    if (const LSTATUS status = store.ResolveKey(key, id); status != ERROR_SUCCESS)
        return status;
    const auto names = store.ChildNames(id);
    const auto rows = store.Values(id);
    DWORD maxKey = 0, maxName = 0, maxData = 0;
    for (const auto& n : names)
        maxKey = std::max<DWORD>(maxKey, static_cast<DWORD>(n.size()));
    for (const auto& r : rows)
    {
        maxName = std::max<DWORD>(maxName, static_cast<DWORD>(r.name.size()));
        maxData = std::max<DWORD>(maxData, static_cast<DWORD>(r.data.size()));
    }
    if (classLength)
        *classLength = 0;
    if (maxClassLength)
        *maxClassLength = 0;
    if (subKeys)
        *subKeys = static_cast<DWORD>(names.size());
    if (maxSubKeyLength)
        *maxSubKeyLength = maxKey;
    if (values)
        *values = static_cast<DWORD>(rows.size());
    if (maxValueNameLength)
        *maxValueNameLength = maxName;
    if (maxValueLength)
        *maxValueLength = maxData;
    return ERROR_SUCCESS;
}

namespace platform
{
std::string RegistryFilePath()
{
    auto& store = RegistryStore::Instance();
    std::lock_guard<std::mutex> lock(store.mutex);
    return store.Path();
}

void SetRegistryFile(const std::string& path)
{
    auto& store = RegistryStore::Instance();
    std::lock_guard<std::mutex> lock(store.mutex);
    store.SetPath(path);
}

std::string RootKeyName(HKEY root)
{
    return IsRoot(root) ? kRootNames[RootId(root) - 1] : std::string();
}

LSTATUS RegExportKey(HKEY root, const std::string& subKey, const std::string& filePath)
{
    std::string text = "REGEDIT4\r\n\r\n";
    {
        auto& store = RegistryStore::Instance();
        std::lock_guard<std::mutex> lock(store.mutex);
        if (!store.Db())
            return kIoFailed;
        if (!IsRoot(root))
            return ERROR_INVALID_HANDLE;
        const auto parts = SplitPath(subKey.c_str());
        const long long id = store.Walk(RootId(root), parts);
        if (!id)
            return ERROR_FILE_NOT_FOUND;
        std::string full = RootKeyName(root);
        for (const auto& part : parts)
            full += "\\" + part;
        ExportKey(store, id, full, text);
    }
    FILE* out = std::fopen(filePath.c_str(), "wb");
    if (!out)
        return ERROR_ACCESS_DENIED;
    const bool ok = std::fwrite(text.data(), 1, text.size(), out) == text.size();
    return (std::fclose(out) == 0 && ok) ? ERROR_SUCCESS : ERROR_CANTWRITE;
}
} // namespace platform
