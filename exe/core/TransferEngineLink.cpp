#include "TransferEngineLink.h"

#include <atomic>

namespace
{
std::atomic<ITransferEngine*> g_engine{nullptr};
} // namespace

void RegisterTransferEngine(ITransferEngine* engine)
{
    g_engine = engine;
}

ITransferEngine* GetTransferEngine()
{
    return g_engine.load();
}
