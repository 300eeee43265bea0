#pragma once
// The host half of the system cache: what it asks of a host, through the host API
// wrappers and the data manager. Registered with the cache at start.
#include "SystemCache.h"

class CSystemCacheHost : public ISystemCacheHost
{
public:
    CString SessionSystem(CVantrelRPC* session) override;
    CVantrelRPC* MainSession(const CString& system, IVantrelWindow* owner) override;
    CString ReadSystemLevel(CVantrelRPC* session) override;
    CString ReadProductRelease(CVantrelRPC* session, const CString& product) override;
    CString CheckLibraryDescriptions(const CString& system) override;
    CString CallCheckInstall(const CString& system) override;
    CString QueryLibraryRelease(int component, const CString& system, const CString& library,
                                IVantrelWindow* owner) override;

    // The statement that reads a collection library's release; "" for components
    // whose release comes from elsewhere.
    static CString LibraryReleaseStatement(int component, const CString& library);
};
