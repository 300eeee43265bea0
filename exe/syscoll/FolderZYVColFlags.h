#pragma once
// The flags text of a system collection decoded: one flag per collector file or analysis,
// and the status, missing-file, analysis and report-version texts the explorer shows.
#include "FolderCollectionFlags.h"

#include <utility>
#include <vector>

class CFolderZYVColFlags : public CFolderCollectionFlags
{
public:
    // The decoded flags text is always this long.
    static constexpr int kSystemFlagsLength = 100;

    // Positions of the flags text that name a file or an analysis.
    enum Position
    {
        kJobWT = 0,
        kSystem = 2,
        kJobMI = 3,
        kJobOS = 4,
        kISum = 6,
        kDiskDigit = 7,
        kDiskRB = 8,
        kXstgV = 9,
        kXstgD = 10,
        kLparH = 12,
        kCacheStats73 = 13,
        kSummaryFirst = 14, // 14, 15 and 16
        kSituations = 17,
        kConf = 18,
        kPoolB = 19,
        kJvm = 20,
        kSysPrc = 24,
        kIaspBandwidth = 25,
        kWorkloadCapping = 26,
        kSysAfn = 27,
        kTlbies = 28,
        kLinksRanks73 = 36,
        kSysCpu = 41,
        kSysVp = 42,
        kPlanCache = 43,
        kSanitized = 48,
        kSystemMissingIntervals = 53,
        kJobWTG = 54,
        kInterrupts = 56,
        kSharedPools = 57,
        kLinksRanksNewFirst = 58, // 58, 59 and 60
        kMirroring = 61,
        kSummary72First = 62,
        kSvCache = 63,
        kMirrorTopology = 64,
        kSummary72Second = 67,
    };

    CFolderZYVColFlags() = default;
    // Every decoded flag, and the texts they were decoded from.
    CFolderZYVColFlags(const CFolderZYVColFlags& other);

    void SetFlags(const CString& flags, const CString& release, const CString& collection) override;
    CString GetReportVersions() override;
    CString GetStatusText() override;
    CString GetStatusExplanation() override;
    CString GetAnalysesRun() override;
    CString GetAnalysesDescription() override;

    // The flag of a position as the last SetFlags decoded it.
    bool Has(int position) const { return position >= 0 && position < kSystemFlagsLength && m_bFlags[position]; }
    bool HasDisk() const { return m_iDiskDigit > 0; }
    bool HasFreeSpaceMap() const { return m_iDiskDigit > 2; }
    bool HasLinksRanksNew() const { return m_bLinksRanksNew; }

    // The storage virtualisation products named in the cache-data lines.
    static const char* StorageVirtualisationNames();

private:
    int Release() const;
    // The analyses present as (code, description) pairs, in the order both texts list them.
    std::vector<std::pair<CString, CString>> Analyses() const;

    bool m_bFlags[kSystemFlagsLength] = {};
    int m_iDiskDigit = 0;
    bool m_bLinksRanksNew = false;
};
