#pragma once
// The registration that the client-access install step leaves on the workstation, as
// the program's own checks read it: the product's key under HKEY_LOCAL_MACHINE
// (install folder, product id of the newer package, release 110 with fix level 29)
// and the .NET Framework 4 client key.
#include "CString.h"

// TRUE when every value has been written.
BOOL RegisterClientAccessInstall(const CString& installPath);
