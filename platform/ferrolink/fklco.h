#pragma once
// fklco of the client-access libraries: systems, environments and sign-on.
#include "Win32Types.h"

constexpr UINT FKL_OK = 0;
constexpr UINT FKL_BUFFER_TOO_SMALL = 111;
constexpr UINT FKL_NO_ACTIVE_ENVIRONMENT = 6008;

// The product's per-user key; environments lie below it in "Environments".
constexpr const char* kFerrolinkCurrentVersionKey = "Software\\KVD\\Ferrolink Express\\CurrentVersion";
constexpr const char* kFerrolinkCurrentEnvironmentValue = "Current Environment";

// Name of the active environment. 6008 when none is set; 111 (length set to the
// size needed) when the buffer is too small.
UINT fklCO_GetActiveEnvironment(char* buffer, ULONG* length);
