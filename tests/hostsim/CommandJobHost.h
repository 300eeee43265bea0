#pragma once
// A host of its own in a test's folder, made and opened, and a command-server job on it
// (QUSER's, run for TUSER) for the tests that call the host's command handlers directly.
#include "HostJob.h"
#include "HostStore.h"

#include <QtCore/QTemporaryDir>

#include <sqlite3.h>

#include <string>

// "" when the host is open and the job ready (with its libraries open when asked), else
// the reason. The options name the system and what the host is made with; the folder and
// the light hashing are set here.
inline std::string OpenCommandJobHost(const QTemporaryDir& folder, HostCreateOptions create, HostStore& store,
                                      HostJob& job, bool openLibraries = true)
{
    if (!folder.isValid())
        return "no test folder";
    create.directory = folder.path().toStdString() + "/host";
    if (create.user.empty())
        create.user = "TUSER";
    if (create.password.empty())
        create.password = "tpassword";
    create.lightHashing = true;
    std::string error;
    if (!HostStore::Create(create, error) || !store.Open(create.directory, error))
        return error.empty() ? std::string("the host was not made") : error;
    job.store = &store;
    job.name = "QZRCSRVS  ";
    job.user = "QUSER     ";
    job.currentUser = "TUSER     ";
    job.number = "100001";
    if (openLibraries && !(job.db = store.OpenLibraries(error)))
        return error.empty() ? std::string("the host's libraries did not open") : error;
    return std::string();
}
