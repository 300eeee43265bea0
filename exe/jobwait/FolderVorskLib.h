#pragma once
// The folder of one job-wait collection library: the sub-roots of its analysis and job
// summary tables, then one collection folder per collection the server routine lists,
// newest first, filtered by the pane's member filter.
#include "FolderLib.h"

#include <memory>

class CCachedRowReader;
class CFolderCollectionFlags;
class CFolderVorsk;

class CFolderVorskLib : public CFolderLib
{
    DECLARE_DYNAMIC(CFolderVorskLib)
public:
    static constexpr int kBlockRows = 200;
    static constexpr int kNoCacheRelease = 720;

    CFolderVorskLib(CFolder* parent, const LibraryListEntry& row);
    ~CFolderVorskLib() override;

    // Every collection is read at once and the cursor closed: the list holds the folders
    // themselves rather than paging rows of the data manager.
    bool IsVirtualList() const override { return false; }
    UINT GetMenuId() override;
    int GetImageIndex() const override;
    CString GetColumnSetVersion() const override { return "VKLib_24_10_10"; }
    FolderFieldList* GetFieldDefinitions() override;
    BOOL BuildList() override;
    BOOL BuildCollections() override;
    CString GetReportVersionFilter() override;
    bool CopyOnePerLibrary() override { return CopyEachCollectionToOwnLibrary(); }

    // The CALL of the server routine; the library may be a pattern ("QZKMDR*").
    CString BuildCollectionsStatement(int limit) const;
    // "V7R5M0" as "750"; any other text gives the host release.
    static CString ReleaseText(const CString& osvrm, const CString& hostRelease);
    // The COLITV of the start command, of the definition for "*DFN"; "-1" for "*NODELAY".
    static CString IntervalSetting(const CString& startCommand, const CString& definitionCommand);
    // The collection of the current row of the collector's list routine (a library's or a
    // monitor's), its OSVRM as digits or the host's release.
    static CFolderVorsk* MakeListedCollection(CFolder* parent, const CCachedRowReader& field, const CString& library,
                                              const CString& hostRelease);

    int m_iLeadingChildren = 0;
    std::unique_ptr<CFolderCollectionFlags> m_pLibraryFlags;
};
