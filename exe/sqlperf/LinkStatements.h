#pragma once
// The statements of a link between a plan-cache snapshot and a job-wait collection: the
// collections that overlap the snapshot, the QTEMP alias of the collection's thread file,
// the hashes both hold (with the collection's processor time and reads), and the link.
#include "CString.h"

#include <vector>

namespace LinkStatements
{
// Job-wait collections of the collections database taken on the system that lie in, or
// hold the start or end of, the period; the whole text upper case.
CString OverlappingCollections(const CString& system, const CString& start, const CString& end);
CString ThreadFileAlias(const CString& library, const CString& collection);
// The hashes common to the snapshot table (library/table) and the collection, ascending.
CString CommonHashes(const CString& library, const CString& collection, const CString& snapshotTable,
                     const CString& hashColumn);
// The same with their processor time and reads, the most processor time first.
CString CommonHashesWithUse(const CString& library, const CString& collection, const CString& snapshotLibrary,
                            const CString& snapshotTable, const CString& hashColumn);
// The comment, drop, create and insert of a link, in their order; literals quoted.
std::vector<CString> Link(const CString& snapshotTable, const CString& snapshotName, const CString& library,
                          const CString& collection, const CString& hashes);
} // namespace LinkStatements
