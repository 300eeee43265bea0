#pragma once
// One pool of a host before the release that lists disk units: its units from the Open List
// of ASPs API, with their activity since a baseline sample the folder takes at its first
// build and keeps while it lives.
#include "FolderKinds.h"
#include "FolderSubRoot.h"

#include <utility>
#include <vector>

// A unit's counters at the baseline sample.
struct CDiskUnitStatistics
{
    CString m_strText;
    int m_iUnit = 0;
    int m_iReads = 0;
    int m_iWrites = 0;
    int m_iBlocksRead = 0;
    int m_iBlocksWritten = 0;
    int m_iSamples = 0;
    int m_iNotBusy = 0;
    int m_iReserved1 = 0;
    int m_iReserved2 = 0;
};

// One unit's entry of a sample, as the list gives it (capacities in megabytes).
struct AspUnitSample
{
    CString diskType, model, serial, resource;
    int unit = 0, capacity = 0, available = 0;
    CString mirroredProtected, mirroredReported, mirroredStatus, raidType;
    int blocksRead = 0, blocksWritten = 0, reads = 0, writes = 0, samples = 0, notBusy = 0;
    CString compression, protection;
};

class CFolderASP : public CFolderSubRoot, public IStorageUnitFolder
{
    DECLARE_DYNAMIC(CFolderASP)
public:
    static constexpr int kFolderType = 30;

    // The row values of a unit by column name: its entry against its baseline over the
    // whole seconds between the two samples.
    static std::vector<std::pair<CString, CString>> UnitValues(const AspUnitSample& now,
                                                               const CDiskUnitStatistics& baseline, long long seconds);

    CFolderASP(CFolder* parent, const CString& asp);

    // The name column, then a column per field: the sub-root kind alone would give name and description.
    void SetupListColumns(CVirtualList* list) override { CFolder::SetupListColumns(list); }
    BOOL BuildList() override;
    UINT GetMenuId() override;
    bool IsExplorable() override { return true; }
    bool IsLeafInTree() override { return true; }
    bool CanEditFields() override { return true; }
    CString GetNameColumnCaption() const override { return "Disk unit"; }
    FolderFieldList* GetFieldDefinitions() override;
    CString GetListTitle() override;
    bool IsStoragePool() const override { return true; }

    CString GetAspNumber() const { return m_strAsp; }
    const CString& GetBaselineTime() const { return m_strBaselineTime; }

private:
    CString m_strAsp;
    CString m_strBaselineTime;
    CString m_strLastSampleTime;
    std::vector<CDiskUnitStatistics> m_arrBaseline;
};
