#pragma once
// The folder of one host library of system collections: two fixed sub-roots ("SQL
// tables" and "Job Summary") and one collection folder per collection the server
// routine lists, filtered by the pane's collection-name filter, with the collector's
// running collection marked active; and its library commands.
#include "FolderKinds.h"
#include "FolderLib.h"

#include <memory>

class CCachedRowReader;
class CFolderCollectionFlags;
class CFolderZYVCol;

class CFolderZYVLib : public CFolderLib, public ICcsidRepairFolder
{
    DECLARE_DYNAMIC(CFolderZYVLib)
public:
    static constexpr int kDefaultLimit = 500;

    CFolderZYVLib(CFolder* parent, const LibraryListEntry& row, bool currentCollector);
    ~CFolderZYVLib() override;

    UINT GetMenuId() override;
    CString GetColumnSetVersion() const override { return "CSLib_24_10_10"; }
    FolderFieldList* GetFieldDefinitions() override;
    BOOL BuildList() override;
    CString GetStatusTip() override;
    CString GetAnalysesTip() override;
    BOOL BuildCollections() override;
    CString GetReportVersionFilter() override;
    // The collections follow the library's sub-roots.
    int GetFirstPagedRow() const override { return IsVirtualList() ? m_iFixedChildren : -1; }

    // Copies each collection into a new library named after this one with a number;
    // a collection for which no free name is left is skipped with a message.
    bool CopyOnePerLibrary() override;
    // A child while the list is being built, when GetChild does not give it yet.
    CFolder* ChildAt(int index) const;
    // The sub-roots and the collections, without the partition hint.
    BOOL BuildChildren();
    // The two ALTERs of QAPMSYSTEM's time columns after the user's Yes; TRUE when queued.
    BOOL FixCCSIDs() override;
    // Asks, once the answer is remembered no more, whether to learn about collecting
    // processor data of all partitions; TRUE when the tip command ran.
    BOOL ShowPartitionHint();
    // The CALL of the server routine that lists the library's collections.
    CString BuildCollectionsStatement(int limit, int release);
    // A collection name passes the pane's filter ("*ALL", a name, "X*" or "*...").
    static bool PassesCollectionFilter(const CString& name, const CString& filter);
    // A collection's values from the current row of the collector's list routine.
    static void ApplyListedRow(CFolderZYVCol& collection, const CCachedRowReader& field);

    bool m_bCurrentCollector = false;
    int m_iFixedChildren = 0;
    std::unique_ptr<CFolderCollectionFlags> m_pLibraryFlags;
};
