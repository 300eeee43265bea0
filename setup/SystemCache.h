#pragma once
// The installer's system cache: per system (any case) its connection type and the host
// release that the sign-on service gave, so that a release is asked for once.
#include "CString.h"

class CVantrelRPC;

class CSystemCache
{
public:
    // The system's connection type: cached, else its connection record's, "Halvos" for a
    // host of the client-access environment.
    static CString GetSystemType(const CString& system);
    // "740": the release of the session's system; "" when it cannot be determined.
    static CString GetOSVRM(CVantrelRPC* session);
    // The same for a system, over its session of connection number 0.
    static CString GetOSVRMForSystem(const CString& system);
    // "V7R4M0" for "740"; any other text as it is.
    static CString VRMText(const CString& vrm);
    static void Clear();
};

// TRUE when the system cache gives the system's type as the host's.
BOOL IsHalvosSystem(const CString& system);
