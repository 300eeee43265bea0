#pragma once
// The client-access configuration keys of one system: its key below the current
// environment and its time-stamps key, deleted with all their subkeys.
#include "CString.h"

// The system's key below the environment, and below "Volatile\Communication\Time Stamps".
CString ConnectionSystemKeyPath(const CString& environment, const CString& system);
CString ConnectionTimeStampsKeyPath(const CString& system);
// Deletes both keys (missing keys are no failure); each deletion is tried up to five
// times. TRUE when neither key is left.
BOOL DeleteConnectionKeys(const CString& environment, const CString& system);
