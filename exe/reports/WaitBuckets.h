#pragma once
// The wait buckets of a host release as the UI catalogue's BUCKETS table lists them, shared
// per system and release for the life of the process.
#include "CString.h"

#include <vector>

struct CWaitBucket
{
    int m_iNumber = 0;
    CString m_strDescription;
};

struct CWaitBucketTable
{
    CString m_strRelease;
    std::vector<CWaitBucket> m_vecBuckets;
};

class IVantrelWindow;

// The table of the release (three digits); null when the catalogue has no bucket of it.
const CWaitBucketTable* GetWaitBuckets(const CString& system, const CString& release, IVantrelWindow* owner);
void ClearWaitBuckets();
