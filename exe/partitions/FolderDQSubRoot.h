#pragma once
// The second- and lower-level folders of the partition-data trees, told apart by folder
// type and sub-kind; the nmon collection libraries are listed by the generic library
// listing over the "NMINTI_" tables.
#include "FolderSubRoot.h"
#include "PartitionDataText.h"

#include <memory>
#include <vector>

class CZebrunHelper;

class CFolderDQSubRoot : public CFolderSubRoot
{
    DECLARE_DYNAMIC(CFolderDQSubRoot)
public:
    CFolderDQSubRoot(CFolder* parent, int folderType, const CString& library, const CString& partition, bool passOn,
                     int subKind, bool buildFields);
    ~CFolderDQSubRoot() override;

    int Delete() override { return 1; }
    bool CanDelete() override { return false; }
    CString GetListTitle() override;
    int GetImageIndex() const override;
    BOOL BuildList() override;
    // The configuration summary and its device folders have their own menu.
    UINT GetMenuId() override;
    bool IsConfigurationList() const;
    CFolder* CreateLibraryFolder(const LibraryListEntry& row) override;
    void SetupListColumns(CVirtualList* list) override;
    // The columns of the command-output and configuration types without captions; none: the base's.
    std::vector<CString> DefaultColumns() const;

    // The helper bound to the folder's partition, made on first use; null without the layer.
    CZebrunHelper* Helper();
    CString GetDataKindName() const;
    // A caption/value row of the captured text between the markers; nothing when either is missing.
    void AddMarkerValue(const CString& start, const CString& end, const CString& caption);
    // The captured text made the partition's configuration summary, or its fibre channel
    // list, through a helper of the folder's system and component (their local copies
    // unless refresh).
    void RebuildConfigSummary(bool refresh);
    void RebuildNPIVConfig(bool refresh);
    // The configuration summary's rows and child folders from the captured text; 1.
    int BuildConfigSummary();
    // The "LPAR configuration" rows from the captured text; 1.
    int BuildLparConfiguration();
    // The partition's disks (with their volume ids and sizes on a Pellor); false with no rows
    // when the commands do not run.
    BOOL BuildPhysicalVolumes();
    // The physical fibre channel adapters of the captured fibre channel text; 1.
    int BuildFibreChannels();
    // The shared ethernet adapters; false with no rows when the command does not run.
    BOOL BuildSharedEthernetAdapters();
    // Runs the folder's command on the partition and lists its output by the sub-kind; 1 always.
    int RunCommandAndList();
    // The rows of a command's output as children (and the captions as the list's columns).
    void AddCommandOutput(const PartitionDataText::CommandOutput& output);
    // Whether the folder's document names a Halvos system.
    bool IsOnHost() const;
    // The menu of the nmon, Ovelk and Pellor Advisor folders of a kind (0, 4, 5); 0 otherwise.
    UINT DataKindMenuId(int kind) const;

    CString m_strPartition;
    bool m_bPassOn = false;
    int m_iDataKind = -1;
    std::vector<CString> m_vecCaptions;
    CString m_strCaptured;
    CString m_strCommand;
    int m_iSubKind = -1;

private:
    std::unique_ptr<CZebrunHelper> m_pHelper;
};
