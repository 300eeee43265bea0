#pragma once
// The wait buckets of each host release (description, colour and hatch pattern by bucket
// number) and the analyst's waits of interest, read once per run from the local
// catalogues and cached until the program exits. Callers keep the list pointers: nothing
// removes an entry before FreeWaitBucketCache. User-interface thread only.
#include "CString.h"

#include <vector>

struct CWaitBucket
{
    // Filled only in the colour overrides.
    CString m_strRelease;
    CString m_strDescription;
    // "red,green,blue" as the graph code reads it.
    CString m_strColor;
    // The bucket's row position in its release, from 1.
    CString m_strNumber;
    int m_iPattern = 0;
};

// Element 0 is an empty placeholder, so that element n is bucket n.
struct CWaitBucketList : std::vector<CWaitBucket>
{
    // Bucket n, or null outside the list.
    const CWaitBucket* Bucket(int n) const { return n >= 0 && n < static_cast<int>(size()) ? &(*this)[n] : nullptr; }
};

class IVantrelWindow;

// The list of the release ("" is "720"); null when the bucket query cannot run.
const CWaitBucketList* GetWaitBuckets(const CString& release, IVantrelWindow* owner);
// The display name of a bucket code ("05", "01T" ...).
CString GetWaitBucketName(const CString& release, const CString& bucketCode, IVantrelWindow* owner);
// The caption of a report column holding one bucket's metric and the bucket number in it.
CString GetBucketColumnCaption(const CString& column, const CWaitBucketList* buckets, int& bucketNumber);
// The series colour of a bucket column.
CString GetBucketColumnColor(const CString& column, const CString& release, IVantrelWindow* owner);
// Only the descriptions are filled; an empty list when the query failed.
const CWaitBucketList* GetWaitsOfInterest(IVantrelWindow* owner);
// At exit only: holders keep pointers into the cache.
void FreeWaitBucketCache();
// The analyst's workbench database: the user's copy when the data folder has one.
CString GetUserWorkbenchDataSource();
