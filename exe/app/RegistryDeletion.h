#pragma once
// Deletion of one registry value, and the names of the product's cached values that the
// settings reset removes.
#include "CString.h"
#include "Registry.h"

#include <vector>

// Opens the subkey with full access and deletes the named value. An empty name deletes
// nothing (it would empty the key). TRUE when the key could not be opened or the
// deletion failed, as the callers test it.
BOOL DeleteRegistryValue(HKEY root, const CString& subkey, const CString& name);

// The cached server build, performance-group and PTF-group values of the releases 710
// to 760 and the debug switches, as the reset deletes them.
std::vector<CString> GetResetSettingsValueNames();
