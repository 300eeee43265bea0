#pragma once
// Facts about the configured host systems that many features ask again and again, each
// learnt once per run: now the client-access half (the system list of the active
// environment with releases, and the type of a system). All members are static; the
// cache lives for the whole run and is emptied at shut-down. Any thread.
#include "CString.h"

#include <vector>

class CSystemCache
{
public:
    // The display lines of the configured systems ("Simhost - V7R5"), built on first use;
    // null when the client-access product is not installed. A reload is honoured only
    // once the application has started.
    static const std::vector<CString>* GetCache(BOOL reload);
    // "Halvos" for a system of the client-access environment, else the "Type" of the
    // program's own connection key; empty when unknown.
    static CString GetSystemType(const CString& system);
    static BOOL IsHalvosSystem(const CString& system);
    static void Cleanup();
};
