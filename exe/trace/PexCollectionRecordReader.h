#pragma once
// The record of one trace collection read from the host's collection list of its library,
// for a sheet opened from a bookmark or a saved window.
#include "CString.h"

class CPexColData;
class IVantrelWindow;

// FALSE when the names are not host object names, the list cannot be read or does not
// hold the collection; the record then keeps what it had.
BOOL ReadPexCollectionRecord(const CString& system, const CString& library, const CString& collection,
                             IVantrelWindow* owner, CPexColData& record);
