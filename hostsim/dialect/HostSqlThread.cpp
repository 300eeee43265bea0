#include "HostSqlThread.h"

#include "HostSqlTranslator.h"

bool HostSqlThread::Start(std::function<void()> body)
{
    Join();
    m_body = std::move(body);
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstacksize(&attributes, kHostSqlStackBytes);
    m_started = pthread_create(&m_thread, &attributes, &HostSqlThread::Main, this) == 0;
    pthread_attr_destroy(&attributes);
    return m_started;
}

void HostSqlThread::Join()
{
    if (!m_started)
        return;
    pthread_join(m_thread, nullptr);
    m_started = false;
}

void* HostSqlThread::Main(void* self)
{
    static_cast<HostSqlThread*>(self)->m_body();
    return nullptr;
}
