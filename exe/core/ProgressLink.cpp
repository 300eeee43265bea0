#include "ProgressLink.h"

#include <mutex>

namespace
{
std::mutex g_factoryMutex;
ProgressWindowFactory g_factory;
} // namespace

void SetProgressWindowFactory(ProgressWindowFactory factory)
{
    std::lock_guard<std::mutex> guard(g_factoryMutex);
    g_factory = std::move(factory);
}

std::unique_ptr<IProgressWindow> CreateProgressWindow(IVantrelWindow* parent)
{
    ProgressWindowFactory factory;
    {
        std::lock_guard<std::mutex> guard(g_factoryMutex);
        factory = g_factory;
    }
    return factory ? factory(parent) : nullptr;
}
