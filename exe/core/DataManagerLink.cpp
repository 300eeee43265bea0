#include "DataManagerLink.h"

#include "Hook.h"

#include <atomic>

namespace
{
std::atomic<IDataManagerFactory*> g_factory{nullptr};
platform::HookOf<SystemTypeSource>::type g_systemTypeSource;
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
    g_systemTypeSource.Set(std::move(source));
}

CString GetConfiguredSystemType(const CString& system)
{
    const SystemTypeSource source = g_systemTypeSource.Get();
    return source ? source(system) : CString();
}
