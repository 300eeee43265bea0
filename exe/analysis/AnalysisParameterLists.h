#pragma once
// The parameter lists the stored-procedure manager gives routines without asking anything:
// fixed templates with the markers the callers fill per collection, and the refusals of
// collection lists such routines cannot take.
#include "CString.h"

#include <vector>

namespace AnalysisParameterLists
{
enum class Outcome
{
    // No fixed list: the prompts or the routine's own declaration decide.
    NotFixed,
    Listed,
    // The refusal text says why.
    Refused,
};

// The routine's fixed list over the entries (a collection name, or library 1-10, collection
// 11-20 and release 21-23) of the library.
Outcome FixedList(const CString& routine, const std::vector<CString>& entries, const CString& library,
                  CString& parms, CString& refusal);

// Routines that change a collection's data for good and are confirmed first.
bool AltersCollectionData(const CString& routine);
// Routines whose trace analyses need the disk response-time bucket table QUSRSYS/QAZKMDBKT.
bool NeedsDiskBuckets(const CString& routine);
// Trace analyses that read the collection's call-stack key table PEXMIKEYS_<collection>.
bool NeedsCallStackKeys(const CString& routine);
} // namespace AnalysisParameterLists
