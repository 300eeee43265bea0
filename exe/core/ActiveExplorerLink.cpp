#include "ActiveExplorerLink.h"

namespace
{
IActiveExplorer* g_pActiveExplorer = nullptr;
} // namespace

void SetActiveExplorer(IActiveExplorer* explorer)
{
    g_pActiveExplorer = explorer;
}

IActiveExplorer* GetActiveExplorer()
{
    return g_pActiveExplorer;
}
