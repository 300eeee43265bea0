#pragma once
// A thread with the stack every statement runs on (kHostSqlStackBytes): the daemon's job
// threads and the fuzz targets translate and run statements on it alike.
#include <functional>

#include <pthread.h>

class HostSqlThread
{
public:
    HostSqlThread() = default;
    ~HostSqlThread() { Join(); }
    HostSqlThread(const HostSqlThread&) = delete;
    HostSqlThread& operator=(const HostSqlThread&) = delete;

    // False when the thread could not start.
    bool Start(std::function<void()> body);
    void Join();
    bool Joinable() const { return m_started; }

private:
    static void* Main(void* self);

    std::function<void()> m_body;
    pthread_t m_thread{};
    bool m_started = false;
};
