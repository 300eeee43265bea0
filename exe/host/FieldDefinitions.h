#pragma once
// The field definitions of the files a report reads, from the host's own descriptions
// (record format list RCDL0100, field list FLDL0100), with four process-wide caches so
// that each file of a system is described by the host once: the record format, the
// user space of its field list, and copies of the list's text and raw views.
#include "CString.h"
#include "Win32Types.h"

class CODBCDataManager;

// The data manager's InitializeFieldDefinitions.
BOOL InitializeHostFieldDefinitions(CODBCDataManager& manager);
// Empties the four caches for one system, or for every system when it is empty.
void PurgeFieldDefinitionCaches(const CString& system);
