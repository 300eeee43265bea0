#pragma once
// The one reader and writer of the analyst's wait-bucket tables: the colour and pattern of
// each bucket (BUCKETS_ALL) and the ordered waits of interest (BUCKETS_INT). Reads use the
// user's workbench database while it exists, else the shipped one; writes go to the user's,
// which the first write copies from the shipped one. Each rewrite is one unit of work.
#include "WaitBuckets.h"

#include <vector>

class IVantrelWindow;

class CWaitBucketTables
{
public:
    explicit CWaitBucketTables(IVantrelWindow* owner);

    // Every row of BUCKETS_ALL in PATTERNNUM order; empty when the read failed, with the
    // driver's text in error.
    bool LoadAllBuckets(std::vector<CWaitBucket>& buckets, CString* error = nullptr) const;
    // Replaces BUCKETS_ALL with the rows, in their order; false (nothing changed) with the
    // error text when the user's database cannot be had or a statement fails.
    bool SaveAllBuckets(const std::vector<CWaitBucket>& buckets, CString& error) const;
    // Replaces BUCKETS_INT with the descriptions, SEQ 0 for the first; then the user's
    // database's reading connection is closed so that the next reader opens it afresh.
    bool SaveWaitsOfInterest(const std::vector<CString>& descriptions, CString& error) const;

    // The user's database file, and the shipped one beside the program that the first
    // write copies.
    static CString UserDatabasePath();
    static CString ShippedDatabasePath();
    // The user's database exists after this, or error says why not.
    static bool EnsureUserDatabase(CString& error);

private:
    bool Rewrite(const std::vector<CString>& statements, CString& error) const;

    IVantrelWindow* m_pOwner;
};
