#pragma once
// The outcomes of a file-transfer test beyond the WinINet and Windows errors.
#include "Win32Types.h"

constexpr DWORD kMethodDisabled = 70000;
constexpr DWORD kSignonCancelled = 70001;
constexpr DWORD kBlankPassword = 70002;
constexpr DWORD kNoSystem = 70003;
constexpr DWORD kTestFailed = 1;
