#pragma once
// The program's only reader and writer of single registry values: 32-bit numbers
// and texts, named by root, key path and value name. A failed read never touches
// the caller's out value, so callers preset it with their default.
#include "CString.h"
#include "Registry.h"

class CVantrelReg
{
public:
    static BOOL ReadDWORD(HKEY root, const CString& path, const CString& name, DWORD& value);
    static DWORD ReadDWORDOrZero(HKEY root, const CString& path, const CString& name);
    static BOOL ReadString(HKEY root, const CString& path, const CString& name, CString& value);
    // status receives the registry's code of the last call made; untouched when the
    // arguments are refused before any call.
    static BOOL WriteDWORD(HKEY root, const CString& path, const CString& name, DWORD value, LONG& status);
    static BOOL WriteString(HKEY root, const CString& path, const CString& name, const CString& value, LONG& status);
    // The root's name for log texts, "<UNKNOWN_HKEY>" for any other handle.
    static CString RootName(HKEY root);
};

extern CVantrelReg g_reg;
