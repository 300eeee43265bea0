#include "AnalysisParameterLists.h"

#include "HostNames.h"
#include "NumberText.h"
#include "TextHelpers.h"

namespace
{
constexpr int kEntryNameWidth = 10;
const char* const kMarkers = "'<<LIBRARYXYZ>>', '<<COLLECTION>>'";
const char* const kNoCollections = "Error: Select the collections to analyze.";

bool IsOneOf(const CString& routine, std::initializer_list<const char*> names)
{
    for (const char* name : names)
        if (routine == name)
            return true;
    return false;
}

// The host object name in the text, trimmed and upper-cased; empty when it is none.
CString HostName(const CString& text)
{
    CString name = text;
    TrimUpper(name);
    return IsHostObjectName(name) ? name : CString();
}

// QZKMGVHPMB: the library and every collection, each padded to ten characters, the
// collections together in one literal.
AnalysisParameterLists::Outcome CollectionsInOneLiteral(const std::vector<CString>& entries, const CString& library,
                                                        CString& parms, CString& refusal)
{
    const CString& first = entries.front();
    // The names go into literals: only host object names are taken.
    const CString owner = HostName(first.GetLength() < kEntryNameWidth ? library : first.Left(kEntryNameWidth));
    CString collections;
    for (const CString& entry : entries)
    {
        const CString collection = HostName(entry.GetLength() > kEntryNameWidth ? entry.Mid(kEntryNameWidth, kEntryNameWidth) : entry);
        if (owner.IsEmpty() || collection.IsEmpty())
        {
            refusal = "Error: " + CString(entry).Trim() + " is not a collection of a library.";
            return AnalysisParameterLists::Outcome::Refused;
        }
        collections += PadOrTruncate(collection, kEntryNameWidth);
    }
    parms = "'" + PadOrTruncate(owner, kEntryNameWidth) + "', '" + collections + "'";
    return AnalysisParameterLists::Outcome::Listed;
}
} // namespace

namespace AnalysisParameterLists
{
Outcome FixedList(const CString& routine, const std::vector<CString>& entries, const CString& library,
                  CString& parms, CString& refusal)
{
    // These read the first collection of the list: without one there is nothing to ask for.
    if (entries.empty() && IsOneOf(routine, {"QZKMGVSH2", "QZKMCSJSUM", "QZKMVKJSUM", "QZKMCSCJS1", "QZKMVKCJS",
                                             "QZKMGVHPMB", "QZKMCSMJS"}))
    {
        refusal = kNoCollections;
        return Outcome::Refused;
    }
    if (routine == "QZKMRUNDFU")
        parms = CString(kMarkers) + ", '<<COLTYPE>>'";
    else if (IsOneOf(routine, {"QZKMCSSUM2", "QZKMVKSUM3"}))
    {
        for (const CString& entry : entries)
        {
            const CString name = entry.GetLength() > kEntryNameWidth ? entry.Mid(kEntryNameWidth, kEntryNameWidth) : entry;
            if (name.Find('@') >= 0)
            {
                refusal = "Collection " + name + " contains an '@' which cannot be processed with this option.  "
                                                 "Rename the collection in order to use this function.";
                return Outcome::Refused;
            }
        }
        // Both take the collection's library and name on the host.
        parms = kMarkers;
    }
    else if (routine == "QZKMCDBKT")
        parms = "'QUSRSYS'";
    else if (routine == "QZKMGVHPMB")
        return CollectionsInOneLiteral(entries, library, parms, refusal);
    else if (routine == "QZKMCSCONF")
        parms = CString(kMarkers) + ", '', 'Y'";
    else if (IsOneOf(routine, {"QZKMZGCDBG", "QZKMZGDSST", "QZKMZGSBG"}))
        parms = "'<<LIBRARYXYZ>>'";
    else if (routine == "QZKMVKMODI")
        parms = "'<<LIBRARYXYZ>>', '*LAST'\r\n";
    else
        return Outcome::NotFixed;
    return Outcome::Listed;
}

bool AltersCollectionData(const CString& routine)
{
    return IsOneOf(routine, {"QZKMCSXRF1", "QZKMVKXRF1", "QZKMQXXRF1", "QZKMGVXRFA", "QZKMGVXRFB"});
}

bool NeedsDiskBuckets(const CString& routine)
{
    return (routine.GetLength() > 6 && routine.Left(6) == "QZKMGV") || routine == "QZKMRUNDFU";
}
bool NeedsCallStackKeys(const CString& routine)
{
    return IsOneOf(routine, {"QZKMGVPIO3", "QZKMGVLIO3", "QZKMGVDTA3", "QZKMGVDTQ3", "QZKMGVOPN3", "QZKMGVACTD",
                             "QZKMGVIFS2", "QZKMGVASM3", "QZKMGVSR3", "QZKMGVSMT2", "QZKMGVSAR1", "QZKMGVACT2"});
}
} // namespace AnalysisParameterLists
