#include "DriverCancel.h"

#include <dlfcn.h>
#include <link.h>

#include <cstring>
#include <string>

namespace
{
struct LoadedLibrary
{
    std::string name;
    std::string path;
};

int MatchLibrary(dl_phdr_info* info, size_t, void* data)
{
    auto* wanted = static_cast<LoadedLibrary*>(data);
    if (!info->dlpi_name || !*info->dlpi_name)
        return 0;
    const char* slash = std::strrchr(info->dlpi_name, '/');
    if (wanted->name == (slash ? slash + 1 : info->dlpi_name))
    {
        wanted->path = info->dlpi_name;
        return 1;
    }
    return 0;
}
} // namespace

DriverCancel DriverCancel::Find(SQLHDBC connection, SQLHSTMT statement)
{
    DriverCancel found;
    if (!connection || !statement)
        return found;
    char name[256] = {};
    SQLSMALLINT length = 0;
    if (!SQL_SUCCEEDED(SQLGetInfo(connection, SQL_DRIVER_NAME, name, sizeof name, &length)) || !*name)
        return found;
    SQLHSTMT driverStatement = statement;
    if (!SQL_SUCCEEDED(SQLGetInfo(connection, SQL_DRIVER_HSTMT, &driverStatement, sizeof driverStatement, nullptr)) ||
        !driverStatement || driverStatement == statement)
        return found;
    LoadedLibrary library{name, {}};
    dl_iterate_phdr(&MatchLibrary, &library);
    if (library.path.empty())
        return found;
    // The driver manager keeps the driver loaded while the connection lives.
    void* handle = dlopen(library.path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (!handle)
        return found;
    auto cancel = reinterpret_cast<CancelFunction>(dlsym(handle, "SQLCancel"));
    dlclose(handle);
    if (!cancel || cancel == &SQLCancel)
        return found;
    found.m_hDriverStatement = driverStatement;
    found.m_pCancel = cancel;
    return found;
}

SQLRETURN DriverCancel::Run(SQLHSTMT statement) const
{
    if (m_pCancel && m_hDriverStatement)
        return m_pCancel(m_hDriverStatement);
    return SQLCancel(statement);
}
