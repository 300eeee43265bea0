#include "InstallerHostChecks.h"

#include "VantrelRPC.h"
#include "SystemCache.h"
#include "globals.h"

#include <algorithm>

CString GetServerVRMBySystem(CVantrelRPC* session, const CString& system)
{
    if (session)
        return CSystemCache::GetOSVRM(session);
    const CString code = GetHostReleaseCode(system);
    return code.GetLength() == 3 ? code : CString();
}

CString ServerVRMText(const CString& vrm)
{
    return CSystemCache::VRMText(vrm);
}
