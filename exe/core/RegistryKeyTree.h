#pragma once
// Deleting a registry key together with everything below it.
#include "CString.h"
#include "Registry.h"

// Subkeys one by one first, then the key itself, up to five attempts; TRUE when the key
// is gone, also when it never existed.
BOOL DeleteRegistryKeyTree(HKEY root, const CString& path);
