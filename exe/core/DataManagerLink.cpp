#include "DataManagerLink.h"

#include <atomic>
#include <mutex>

namespace
{
std::atomic<IDataManagerFactory*> g_factory{nullptr};
std::mutex g_systemTypeMutex;
SystemTypeSource g_systemTypeSource;
} // namespace

void SetDataManagerFactory(IDataManagerFactory* factory)
{
    g_factory = factory;
}
IDataManagerFactory* GetDataManagerFactory()
{
    return g_factory;
}

void SetSystemTypeSource(SystemTypeSource source)
{
    std::lock_guard<std::mutex> lock(g_systemTypeMutex);
    g_systemTypeSource = std::move(source);
}

CString GetConfiguredSystemType(const CString& system)
{
    SystemTypeSource source;
    {
        std::lock_guard<std::mutex> lock(g_systemTypeMutex);
        source = g_systemTypeSource;
    }
    return source ? source(system) : CString();
}
