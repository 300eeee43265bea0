#include "OutputAndProfileCatalog.h"

#include "HostClock.h"
#include "HostJobTable.h"
#include "HostSql.h"
#include "HostStore.h"
#include "JobLogInfo.h"

#include <sqlite3.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace
{
const char* const kQueueTable = "QSYS2/OUTPUT_QUEUE_INFO";
const char* const kEntryTable = "QSYS2/OUTPUT_QUEUE_ENTRIES";
const char* const kUserTable = "QSYS2/USER_INFO";

const char* const kOutputProfileTables = R"SQL(
CREATE TABLE IF NOT EXISTS "QSYS2/OUTPUT_QUEUE_INFO"(OUTPUT_QUEUE_NAME VARCHAR(10),
    OUTPUT_QUEUE_LIBRARY_NAME VARCHAR(10), NUMBER_OF_FILES INTEGER, PRINTER_DEVICE_NAME VARCHAR(10),
    TEXT_DESCRIPTION VARCHAR(50), OUTPUT_QUEUE_STATUS VARCHAR(8), WRITERS INTEGER, WRITERS_TO_AUTOSTART INTEGER,
    ORDER_OF_FILES VARCHAR(6), DISPLAY_ANY_FILE VARCHAR(6), OPERATOR_CONTROLLED VARCHAR(3),
    AUTHORITY_TO_CHECK VARCHAR(7), DATA_QUEUE_LIBRARY VARCHAR(10), DATA_QUEUE_NAME VARCHAR(10),
    WRITER_JOB_NAME VARCHAR(28), WRITER_JOB_STATUS VARCHAR(4), WRITER_TYPE VARCHAR(7),
    SPOOLED_FILE_ASP_ATTRIBUTE VARCHAR(7), SPOOLED_FILE_ASP_NUMBER INTEGER, SPOOLED_FILE_ASPGRP VARCHAR(10),
    MESSAGE_QUEUE_LIBRARY VARCHAR(10), MESSAGE_QUEUE_NAME VARCHAR(10), HOST_PRINT_TRANSFORM VARCHAR(3),
    IMAGE_CONFIGURATION_NAME VARCHAR(10), MANUFACTURER_TYPE_AND_MODEL VARCHAR(17),
    WORKSTATION_CUSTOMIZING_OBJECT_LIBRARY VARCHAR(10), WORKSTATION_CUSTOMIZING_OBJECT_NAME VARCHAR(10),
    NETWORK_CONNECTION_TYPE VARCHAR(6), DESTINATION_TYPE VARCHAR(6), REMOTE_SYSTEM_NAME VARCHAR(255),
    REMOTE_PRINTER_QUEUE VARCHAR(128), DESTINATION_OPTIONS VARCHAR(128), USER_DRIVER_PROGRAM_LIBRARY VARCHAR(10),
    USER_DRIVER_PROGRAM_NAME VARCHAR(10), USER_DEFINED_OBJECT_LIBRARY VARCHAR(10),
    USER_DEFINED_OBJECT_NAME VARCHAR(10), USER_DEFINED_OBJECT_TYPE VARCHAR(7), LDAP_PUBLISHING_STATUS VARCHAR(3),
    FORMS_CONTROL_BUFFER VARCHAR(10), VM_MVS_CLASS VARCHAR(1));
CREATE TABLE IF NOT EXISTS "QSYS2/OUTPUT_QUEUE_ENTRIES"(OUTPUT_QUEUE_NAME VARCHAR(10),
    OUTPUT_QUEUE_LIBRARY_NAME VARCHAR(10), CREATE_TIMESTAMP TIMESTAMP, SPOOLED_FILE_NAME VARCHAR(10),
    USER_NAME VARCHAR(10), USER_DATA VARCHAR(10), STATUS VARCHAR(15), SIZE INTEGER, TOTAL_PAGES INTEGER,
    COPIES INTEGER, FORM_TYPE VARCHAR(10), JOB_NAME VARCHAR(28), DEVICE_TYPE VARCHAR(10), OUTPUT_PRIORITY INTEGER,
    FILE_NUMBER INTEGER, SYSTEM VARCHAR(8), ACCOUNTING_CODE VARCHAR(15), EXPIRATION_DATE DATE);
CREATE TABLE IF NOT EXISTS "QSYS2/USER_INFO"(AUTHORIZATION_NAME VARCHAR(10), TEXT_DESCRIPTION VARCHAR(50),
    LAST_USED_TIMESTAMP TIMESTAMP, STATUS VARCHAR(9), PREVIOUS_SIGNON TIMESTAMP, SIGN_ON_ATTEMPTS_NOT_VALID INTEGER,
    PASSWORD_CHANGE_DATE TIMESTAMP, NO_PASSWORD_INDICATOR VARCHAR(3), PASSWORD_EXPIRATION_INTERVAL INTEGER,
    DATE_PASSWORD_EXPIRES TIMESTAMP, DAYS_UNTIL_PASSWORD_EXPIRES INTEGER, SET_PASSWORD_TO_EXPIRE VARCHAR(3),
    USER_CLASS_NAME VARCHAR(10), SPECIAL_AUTHORITIES VARCHAR(88), GROUP_PROFILE_NAME VARCHAR(10), OWNER VARCHAR(10),
    GROUP_AUTHORITY VARCHAR(10), ASSISTANCE_LEVEL VARCHAR(10), LIMIT_CAPABILITIES VARCHAR(10),
    ACCOUNTING_CODE VARCHAR(15), LANGUAGE_ID VARCHAR(10), COUNTRY_OR_REGION_ID VARCHAR(10),
    CHARACTER_CODE_SET_ID VARCHAR(10), HOME_DIRECTORY VARCHAR(1024), USER_OWNER VARCHAR(10),
    USER_CREATOR VARCHAR(10));
)SQL";

struct QueueRow
{
    std::string library;
    std::string name;
    std::string text;
    std::string status;
    std::string printer;
    std::string writer;
    std::string order;
};

struct ProfileRow
{
    std::string name;
    std::string text;
    bool disabled = false;
    bool expired = false;
    std::string userClass;
    std::string group;
    std::string owner;
    std::string specialAuthorities;
    std::string home;
    int64_t lastSignOn = 0;
    int64_t previousSignOn = 0;
    int64_t invalidSignOns = 0;
    int64_t passwordChanged = 0;
    int64_t passwordInterval = 0;
};

std::string CatalogTimestamp(HostStore& store, int64_t seconds)
{
    return seconds > 0 ? HostJobLog::Timestamp(HostClock::DateTimeText(store, seconds)) : std::string();
}

bool CatalogFailed(sqlite3* libraries, std::string& error)
{
    error = sqlite3_errmsg(libraries);
    return false;
}

bool FillQueues(sqlite3* libraries, HostStore& store, const std::vector<HostSpooledFile>& files, std::string& error)
{
    std::vector<QueueRow> queues;
    if (!store.WithState(false,
                         [&](sqlite3* db)
                         {
                             HostSql rows(db, "SELECT library, name, text, status, printer_device, writer_job, "
                                              "file_order FROM output_queues ORDER BY library, name");
                             while (rows.Step())
                                 queues.push_back({rows.Text(0), rows.Text(1), rows.Text(2), rows.Text(3), rows.Text(4),
                                                   rows.Text(5), rows.Text(6)});
                             return true;
                         }))
    {
        error = "the host's output queues cannot be read";
        return false;
    }
    std::map<std::pair<std::string, std::string>, int64_t> counts;
    for (const HostSpooledFile& file : files)
        ++counts[{file.outputQueueLibrary, file.outputQueue}];
    for (const QueueRow& queue : queues)
    {
        const bool writing = !queue.writer.empty();
        HostSql insert(libraries,
                       "INSERT INTO \"QSYS2/OUTPUT_QUEUE_INFO\"(OUTPUT_QUEUE_NAME, OUTPUT_QUEUE_LIBRARY_NAME, "
                       "NUMBER_OF_FILES, PRINTER_DEVICE_NAME, TEXT_DESCRIPTION, OUTPUT_QUEUE_STATUS, WRITERS, "
                       "WRITERS_TO_AUTOSTART, ORDER_OF_FILES, DISPLAY_ANY_FILE, OPERATOR_CONTROLLED, "
                       "AUTHORITY_TO_CHECK, WRITER_JOB_NAME, WRITER_JOB_STATUS, WRITER_TYPE, "
                       "SPOOLED_FILE_ASP_ATTRIBUTE, SPOOLED_FILE_ASP_NUMBER, HOST_PRINT_TRANSFORM, "
                       "LDAP_PUBLISHING_STATUS) VALUES(?1, ?2, ?3, NULLIF(?4, ''), ?5, ?6, ?7, ?7, ?8, 'NO', 'YES', "
                       "'*OWNER', NULLIF(?9, ''), CASE WHEN ?7 > 0 THEN 'STR' END, CASE WHEN ?7 > 0 THEN "
                       "'PRINTER' END, '*SYSTEM', 1, 'NO', 'NO')");
        const auto count = counts.find({queue.library, queue.name});
        if (!insert.Bind(1, queue.name)
                 .Bind(2, queue.library)
                 .Bind(3, count == counts.end() ? int64_t(0) : count->second)
                 .Bind(4, queue.printer)
                 .Bind(5, queue.text)
                 .Bind(6, queue.status)
                 .Bind(7, int64_t(writing ? 1 : 0))
                 .Bind(8, queue.order)
                 .Bind(9, queue.writer)
                 .Run())
            return CatalogFailed(libraries, error);
    }
    return true;
}

bool FillEntries(sqlite3* libraries, HostStore& store, const std::vector<HostSpooledFile>& files, std::string& error)
{
    const std::string system = store.SystemName();
    for (const HostSpooledFile& file : files)
    {
        // The size is the kilobytes the file's data takes, at least one.
        const int64_t kilobytes = static_cast<int64_t>(file.data.size() + 1023) / 1024;
        HostSql insert(libraries, "INSERT INTO \"QSYS2/OUTPUT_QUEUE_ENTRIES\" VALUES(?1, ?2, NULLIF(?3, ''), ?4, ?5, "
                                  "NULLIF(?6, ''), ?7, ?8, ?9, 1, ?10, ?11, '*SCS', 5, ?12, ?13, NULL, NULL)");
        if (!insert.Bind(1, file.outputQueue)
                 .Bind(2, file.outputQueueLibrary)
                 .Bind(3, HostJobLog::Timestamp(file.created))
                 .Bind(4, file.file)
                 .Bind(5, file.owner.empty() ? file.jobUser : file.owner)
                 .Bind(6, file.userData)
                 .Bind(7, std::string(file.status == 1 ? "READY" : "HELD"))
                 .Bind(8, kilobytes < 1 ? int64_t(1) : kilobytes)
                 .Bind(9, static_cast<int64_t>(file.pages))
                 .Bind(10, file.formType)
                 .Bind(11, file.jobNumber + "/" + file.jobUser + "/" + file.jobName)
                 .Bind(12, static_cast<int64_t>(file.number))
                 .Bind(13, system)
                 .Run())
            return CatalogFailed(libraries, error);
    }
    return true;
}

bool FillProfiles(sqlite3* libraries, HostStore& store, std::string& error)
{
    std::vector<ProfileRow> profiles;
    if (!store.WithState(false,
                         [&](sqlite3* db)
                         {
                             HostSql rows(db, "SELECT name, text, disabled, expired, user_class, group_profile, "
                                              "owner, special_authorities, home_directory, last_signon, "
                                              "previous_signon, invalid_signons, password_changed, "
                                              "password_interval FROM user_profiles ORDER BY name");
                             while (rows.Step())
                                 profiles.push_back({rows.Text(0), rows.Text(1), rows.Int(2) != 0, rows.Int(3) != 0,
                                                     rows.Text(4), rows.Text(5), rows.Text(6), rows.Text(7),
                                                     rows.Text(8), rows.Int(9), rows.Int(10), rows.Int(11),
                                                     rows.Int(12), rows.Int(13)});
                             return true;
                         }))
    {
        error = "the host's user profiles cannot be read";
        return false;
    }
    const int64_t installed = [&]
    {
        const std::string text = store.SystemValue("INSTALLED");
        return text.empty() ? int64_t(0) : static_cast<int64_t>(std::stoll(text));
    }();
    const int64_t now = HostClock::Now(store).toSecsSinceEpoch();
    for (const ProfileRow& profile : profiles)
    {
        const int64_t changed = profile.passwordChanged > 0 ? profile.passwordChanged : installed;
        // An interval of 0 is the system's, which keeps passwords for ever (-1, *NOMAX).
        const int64_t interval = profile.passwordInterval > 0 ? profile.passwordInterval : -1;
        const int64_t expires = interval > 0 ? changed + interval * 86400 : 0;
        HostSql insert(libraries, "INSERT INTO \"QSYS2/USER_INFO\" VALUES(?1, NULLIF(?2, ''), NULLIF(?3, ''), ?4, "
                                  "NULLIF(?5, ''), ?6, NULLIF(?7, ''), 'NO', ?8, NULLIF(?9, ''), ?10, ?11, ?12, "
                                  "NULLIF(?13, ''), NULLIF(?14, '*NONE'), ?15, '*NONE', '*SYSVAL', '*NO', NULL, "
                                  "'*SYSVAL', '*SYSVAL', '*SYSVAL', ?16, 'QSECOFR', 'QSECOFR')");
        if (!insert.Bind(1, profile.name)
                 .Bind(2, profile.text)
                 .Bind(3, CatalogTimestamp(store, profile.lastSignOn))
                 .Bind(4, std::string(profile.disabled ? "*DISABLED" : "*ENABLED"))
                 .Bind(5, CatalogTimestamp(store, profile.previousSignOn))
                 .Bind(6, profile.invalidSignOns)
                 .Bind(7, CatalogTimestamp(store, changed))
                 .Bind(8, interval)
                 .Bind(9, CatalogTimestamp(store, expires))
                 .Bind(10, expires > 0 ? (expires - now) / 86400 : int64_t(-1))
                 .Bind(11, std::string(profile.expired ? "YES" : "NO"))
                 .Bind(12, profile.userClass)
                 .Bind(13, profile.specialAuthorities)
                 .Bind(14, profile.group)
                 .Bind(15, profile.owner)
                 .Bind(16, profile.home.empty() ? "/home/" + profile.name : profile.home)
                 .Run())
            return CatalogFailed(libraries, error);
    }
    return true;
}
} // namespace

namespace OutputAndProfileCatalog
{
bool CreateTables(sqlite3* libraries, std::string& error)
{
    return HostSqlExec(libraries, kOutputProfileTables, error);
}

bool IsNamedIn(const std::string& sqliteText)
{
    return sqliteText.find(kQueueTable) != std::string::npos || sqliteText.find(kEntryTable) != std::string::npos ||
           sqliteText.find(kUserTable) != std::string::npos;
}

bool Refresh(sqlite3* libraries, HostStore& store, const std::string& sqliteText, std::string& error)
{
    const bool queues = sqliteText.find(kQueueTable) != std::string::npos;
    const bool entries = sqliteText.find(kEntryTable) != std::string::npos;
    std::vector<HostSpooledFile> files;
    if (queues || entries)
        files = HostJobTable::SpooledFiles(store, "", "", "", "", "");
    if (queues && (!HostSql(libraries, "DELETE FROM \"QSYS2/OUTPUT_QUEUE_INFO\"").Run() ||
                   !FillQueues(libraries, store, files, error)))
        return error.empty() ? CatalogFailed(libraries, error) : false;
    if (entries && (!HostSql(libraries, "DELETE FROM \"QSYS2/OUTPUT_QUEUE_ENTRIES\"").Run() ||
                    !FillEntries(libraries, store, files, error)))
        return error.empty() ? CatalogFailed(libraries, error) : false;
    if (sqliteText.find(kUserTable) != std::string::npos &&
        (!HostSql(libraries, "DELETE FROM \"QSYS2/USER_INFO\"").Run() || !FillProfiles(libraries, store, error)))
        return error.empty() ? CatalogFailed(libraries, error) : false;
    return true;
}
} // namespace OutputAndProfileCatalog
