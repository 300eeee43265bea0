#pragma once
// The base of the query builders over one trace collection for its property pages: a copy
// of the collection's record and the identity texts every query needs.
#include "PexColData.h"

class CPexQueries
{
public:
    CPexQueries() = default;
    virtual ~CPexQueries() = default;

    // Replaces everything taken from an earlier collection.
    virtual void SetCollection(CPexColData record);

    CPexColData m_colData;
    CString m_strLibraryName;
    CString m_strCollectionName;
    CString m_strSystemName;
    CString m_strCollectionVRM;
    int m_bVRM520 = 0;
};

// The processor totals of the profile and statistics pages.
class CPexCPUTotalsQueries : public CPexQueries
{
};
