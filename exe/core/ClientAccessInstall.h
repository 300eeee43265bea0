#pragma once
// The registration that the client-access install step leaves on the workstation, as
// the program's own checks read it: the product's key under HKEY_LOCAL_MACHINE
// (install folder, product id of the newer package, release 110 with fix level 29)
// and the .NET Framework 4 client key.
#include "CString.h"

// Where the install step writes and the workstation checks read.
inline constexpr const char* kClientAccessKey = "SOFTWARE\\KVD\\Ferrolink\\CurrentVersion";
inline constexpr const char* kDotNet4Key = "SOFTWARE\\Microsoft\\NET Framework Setup\\NDP\\v4\\Client";
// The product id of the newer client-access package.
inline constexpr const char* kNewClientAccessProduct = "4163-RW5";

// TRUE when every value has been written.
BOOL RegisterClientAccessInstall(const CString& installPath);
