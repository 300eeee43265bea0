#include "MonitorSystems.h"

#include "CodeLookups.h"
#include "FolderMonitor.h"
#include "HostApiWrappers.h"

std::vector<CString> MonitorSystems(CFolderMonitor& monitor, const CString& name, const CString& system,
                                    IVantrelWindow* owner)
{
    constexpr int kMaxSystems = 100;
    std::vector<CString> systems;
    CVantrelRPC* session = monitor.GetRPCConnection();
    LookupRows rows;
    if (session && FileExists(session, "QUSRSYS", "DURIREZAZ") &&
        RunLookupQueryOnDataManager(system, "SELECT SYSTEM FROM QUSRSYS/DURIREZAZ WHERE MONITOR = ? ORDER BY 1", {name},
                                    kMaxSystems, owner, rows))
    {
        for (size_t row = 0; row < rows.rows.size(); ++row)
        {
            CString listed = rows.Value(row, "SYSTEM");
            listed.Trim();
            if (!listed.IsEmpty())
                systems.push_back(listed);
        }
    }
    if (systems.empty())
        systems.push_back(system);
    return systems;
}
