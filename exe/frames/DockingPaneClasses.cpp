#include "DockingPaneClasses.h"

#include "AppLog.h"

#include <map>
#include <mutex>

namespace
{
std::mutex g_dockingPaneClassesLock;

std::map<CString, DockingPaneFactory>& DockingPaneFactories()
{
    static std::map<CString, DockingPaneFactory> factories;
    return factories;
}
} // namespace

void RegisterDockingPaneClass(const CString& paneClass, DockingPaneFactory factory)
{
    std::lock_guard<std::mutex> lock(g_dockingPaneClassesLock);
    if (factory)
        DockingPaneFactories()[paneClass] = std::move(factory);
    else
        DockingPaneFactories().erase(paneClass);
}

bool IsDockingPaneClassRegistered(const CString& paneClass)
{
    std::lock_guard<std::mutex> lock(g_dockingPaneClassesLock);
    return DockingPaneFactories().count(paneClass) > 0;
}

CVantrelPane* CreateDockingPane(const CString& paneClass, const DockingPaneRequest& request)
{
    DockingPaneFactory factory;
    {
        std::lock_guard<std::mutex> lock(g_dockingPaneClassesLock);
        const auto found = DockingPaneFactories().find(paneClass);
        if (found == DockingPaneFactories().end())
            return nullptr;
        factory = found->second;
    }
    CVantrelPane* pane = factory(request);
    if (!pane)
        VANTREL_LOG("Cannot create pane " + paneClass, LOG_ERROR, "CreateDockingPane");
    return pane;
}
