#pragma once
// What the live work sheets take from the subsystems above them. Empty until set.
#include "CString.h"
#include "Hook.h"

// The version of the workstation's Java runtime ("17.0.2"); "UNKNOWN" when there is none.
using LocalJavaVersion = CString();
platform::Hook<LocalJavaVersion>& LocalJavaVersionLink();
// The link's answer, "UNKNOWN" while nothing is registered.
CString GetLocalJavaVersion();
