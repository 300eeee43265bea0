#pragma once
// The limit the simulated host can reach for a statement: the same statement translated and
// run by a server job's own database code on the host's files in this process, every row
// fetched in blocks, with no link and no driver. Fetch returns the rows read (-1 when it
// cannot run); seconds: the run and the fetches. Printed as "host_ratio <x>" (plain fetch / this).
#include "HostStore.h"
#include "JobDatabase.h"
#include "WireBuffer.h"
#include "WireProtocol.h"

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>

// One in-process job on the host's files that runs statement after statement.
class BenchHostJob
{
public:
    explicit BenchHostJob(const std::string& hostDirectory)
    {
        std::string error;
        // The daemon holds the host's files for a moment now and then (a job that ends writes
        // its end): a locked store is tried again, for a few seconds at most.
        for (int attempt = 0; attempt < 40 && !m_store; ++attempt)
        {
            auto store = std::make_unique<HostStore>();
            if (store->Open(hostDirectory, error))
                m_store = std::move(store);
            else if (error.find("locked") == std::string::npos)
                break;
            else
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        if (!m_store)
        {
            std::printf("the host cannot be opened: %s\n", error.c_str());
            return;
        }
        m_job = std::make_unique<JobDatabase>(*m_store);
        // As the driver's connection opens its job: system naming, QGPL first, extended column information.
        if (!m_job->Open(true, "QGPL", false, error))
        {
            std::printf("the host's job cannot start: %s\n", error.c_str());
            m_job.reset();
            return;
        }
        m_job->SetExtendedColumnInfo(true);
    }

    long Fetch(const std::string& sql, double& seconds)
    {
        constexpr uint32_t kBlockRows = 1000;
        if (!m_job)
            return -1;
        const auto started = std::chrono::steady_clock::now();
        const std::vector<uint8_t> reply = m_job->ExecDirect(1, sql, {});
        WireReader result(reply);
        const uint8_t type = result.GetU8();
        if (type == wire::kError)
            std::printf("the host refused the statement: %s\n", wire::GetError(result).text.c_str());
        if (type != wire::kResult || !wire::GetResult(result).hasResultSet)
            return -1;
        long rows = 0;
        for (;;)
        {
            const std::vector<uint8_t> block = m_job->Fetch(1, rows, kBlockRows);
            WireReader reader(block);
            if (reader.GetU8() != wire::kRows)
                return -1;
            reader.GetI64();
            const uint32_t count = reader.GetU32();
            // A block holds as many rows as its bytes allow: the end is a block without rows.
            if (count == 0)
                break;
            rows += static_cast<long>(count);
        }
        m_job->CloseCursor(1);
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        return rows;
    }

private:
    std::unique_ptr<HostStore> m_store;
    std::unique_ptr<JobDatabase> m_job;
};

inline long BenchHostFetch(const std::string& hostDirectory, const std::string& sql, double& seconds)
{
    BenchHostJob job(hostDirectory);
    return job.Fetch(sql, seconds);
}

inline void PrintHostSeconds(const char* name, double hostSeconds, double plainSeconds)
{
    std::printf("%s: host in-process %.3f s, plain fetch %.3f s\n", name, hostSeconds, plainSeconds);
    std::printf("host_ratio %.3f\n", plainSeconds / hostSeconds);
}

// Prints the host's own time for the statement and host_ratio, the plain fetch through the
// driver against it.
inline void PrintHostRatio(const char* name, const std::string& hostDirectory, const std::string& sql,
                           double plainSeconds, long expectedRows)
{
    double hostSeconds = 1e9;
    for (int run = 0; run < 3; ++run)
    {
        double seconds = 0;
        if (const long rows = BenchHostFetch(hostDirectory, sql, seconds); rows != expectedRows)
        {
            std::printf("%s: the host's own run of the statement read %ld rows, not %ld\n", name, rows, expectedRows);
            return;
        }
        hostSeconds = std::min(hostSeconds, seconds);
    }
    PrintHostSeconds(name, hostSeconds, plainSeconds);
}
