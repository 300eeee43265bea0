#include "ProgressLink.h"

#include <mutex>

namespace
{
std::mutex g_factoryMutex;
ProgressWindowFactory g_progressFactory;
} // namespace

void SetProgressWindowFactory(ProgressWindowFactory factory)
{
    std::lock_guard<std::mutex> guard(g_factoryMutex);
    g_progressFactory = std::move(factory);
}

std::unique_ptr<IProgressWindow> CreateProgressWindow(IVantrelWindow* parent)
{
    ProgressWindowFactory factory;
    {
        std::lock_guard<std::mutex> guard(g_factoryMutex);
        factory = g_progressFactory;
    }
    return factory ? factory(parent) : nullptr;
}
