#pragma once
// Texts about hosts that their property pages and PTF checks show. Stateless; any thread.
#include "CString.h"

// One line ending in CR-LF: status "NOT INSTALLED" says the component is not installed,
// another status lists the missing PTFs, an empty one says all are there. The kind is
// the caller's qualifier with its leading blank (" HIPER") or "".
CString FormatPTFStatusLine(const CString& system, const CString& status, int componentType, const CString& kind);
// "+" for the later machine type-models of the seventh processor generation, which
// callers append to the generation's tag ("P7"); "" for the others.
CString GetProcessorGenerationSuffix(const CString& typeModel);
