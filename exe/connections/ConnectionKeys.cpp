#include "ConnectionKeys.h"

#include "RegistryKeyTree.h"
#include "fklco.h"

CString ConnectionSystemKeyPath(const CString& environment, const CString& system)
{
    return CString(FerrolinkSystemKey(environment.ToStdString(), system.ToStdString()).c_str());
}

CString ConnectionTimeStampsKeyPath(const CString& system)
{
    return CString(kFerrolinkCurrentVersionKey) + "\\Volatile\\Communication\\Time Stamps\\" + system;
}

BOOL DeleteConnectionKeys(const CString& environment, const CString& system)
{
    const BOOL systemKey = DeleteRegistryKeyTree(HKEY_CURRENT_USER, ConnectionSystemKeyPath(environment, system));
    const BOOL stamps = DeleteRegistryKeyTree(HKEY_CURRENT_USER, ConnectionTimeStampsKeyPath(system));
    return systemKey && stamps;
}
