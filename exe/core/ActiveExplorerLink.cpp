#include "ActiveExplorerLink.h"

#include "CWnd.h"

#include <mutex>

namespace
{
IActiveExplorer* g_pActiveExplorer = nullptr;
std::mutex g_treeWindowLock;
CWnd* g_pTreeWindow = nullptr;
HWND g_hTreeWindow = nullptr;
int g_iCommandDepth = 0;
unsigned g_uCommandsStarted = 0;
} // namespace

void SetActiveExplorer(IActiveExplorer* explorer)
{
    g_pActiveExplorer = explorer;
    CWnd* window = explorer ? explorer->GetTreeWindow() : nullptr;
    const std::lock_guard<std::mutex> lock(g_treeWindowLock);
    g_pTreeWindow = window;
    g_hTreeWindow = window ? window->GetSafeHwnd() : nullptr;
}

IActiveExplorer* GetActiveExplorer()
{
    return g_pActiveExplorer;
}

CWnd* GetActiveTreeWindow(HWND& handle)
{
    const std::lock_guard<std::mutex> lock(g_treeWindowLock);
    handle = g_hTreeWindow;
    return g_pTreeWindow;
}

CExplorerCommandScope::CExplorerCommandScope()
{
    ++g_iCommandDepth;
    ++g_uCommandsStarted;
}

CExplorerCommandScope::~CExplorerCommandScope()
{
    --g_iCommandDepth;
}

bool CExplorerCommandScope::IsActive()
{
    return g_iCommandDepth > 0;
}

unsigned CExplorerCommandScope::Started()
{
    return g_uCommandsStarted;
}
