#include "HostSqlActivity.h"

#include <QDateTime>

#include <algorithm>
#include <cstdio>
#include <map>
#include <mutex>

namespace
{
std::mutex g_activityLock;
std::map<std::string, HostSqlJobActivity> g_activity;
} // namespace

namespace HostSqlActivity
{
std::string CursorName(uint32_t statementId)
{
    char name[16];
    std::snprintf(name, sizeof name, "CRSR%04u", statementId % 10000);
    return name;
}

std::string StatementName(uint32_t statementId)
{
    char name[16];
    std::snprintf(name, sizeof name, "STMT%04u", statementId % 10000);
    return name;
}

void SetClientAddress(const std::string& qualifiedJob, const std::string& address)
{
    std::lock_guard<std::mutex> guard(g_activityLock);
    g_activity[qualifiedJob].clientAddress = address;
}

void Started(const std::string& qualifiedJob, uint32_t statementId, const std::string& statement)
{
    if (qualifiedJob.size() < 26)
        return;
    const QString now = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HH.mm.ss.zzz000"));
    std::lock_guard<std::mutex> guard(g_activityLock);
    HostSqlJobActivity& activity = g_activity[qualifiedJob];
    activity.statement = statement;
    activity.statementId = statementId;
    activity.status = 1;
    activity.startTimestamp = now.toStdString();
}

void Completed(const std::string& qualifiedJob)
{
    std::lock_guard<std::mutex> guard(g_activityLock);
    if (const auto found = g_activity.find(qualifiedJob); found != g_activity.end())
        found->second.status = 2;
}

void SetOpenCursors(const std::string& qualifiedJob, const std::vector<uint32_t>& statementIds)
{
    if (qualifiedJob.size() < 26)
        return;
    std::lock_guard<std::mutex> guard(g_activityLock);
    HostSqlJobActivity& activity = g_activity[qualifiedJob];
    std::vector<HostSqlCursor> cursors;
    for (const uint32_t id : statementIds)
    {
        const bool wasOpen = std::any_of(activity.cursors.begin(), activity.cursors.end(),
                                         [id](const HostSqlCursor& cursor) { return cursor.statementId == id; });
        if (!wasOpen)
            ++activity.fullOpens;
        cursors.push_back({id, CursorName(id), StatementName(id)});
    }
    activity.cursors = std::move(cursors);
}

void Forget(const std::string& qualifiedJob)
{
    std::lock_guard<std::mutex> guard(g_activityLock);
    g_activity.erase(qualifiedJob);
}

std::optional<HostSqlJobActivity> Of(const std::string& qualifiedJob)
{
    std::lock_guard<std::mutex> guard(g_activityLock);
    const auto found = g_activity.find(qualifiedJob);
    if (found == g_activity.end())
        return std::nullopt;
    return found->second;
}
} // namespace HostSqlActivity
