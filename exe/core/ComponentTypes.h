#pragma once
// The product's components: type number, two-letter code, display name and the few
// facts other subsystems ask of a type. One table answers every function.
#include "CString.h"

// The component that objects take when none is given: the host explorer.
constexpr int kDefaultComponentType = 11;

CString GetComponentCode(int type);
CString GetComponentName(int type);
// Whole text, case-sensitive, code or display name; 1 for anything unknown.
int GetComponentType(const CString& codeOrName);
// The code of the display name the text begins with ("" when none does).
CString GetComponentCodeFromName(const CString& text);
int GetComponentIconID(int type);
bool ComponentUsesLibraries(int type);
bool IsSearchableComponent(int type);
bool IsLocalComponent(int type);
