#pragma once
// One section of a console's data set (overview, settings, managed-system lists, switches)
// or a list of the analysis database's console collections; the kind is the folder type.
#include "Folder.h"
#include "TovkFolders.h"

class CFolderTovkSubRoot : public CFolder, public ITovkFolder
{
    DECLARE_DYNAMIC(CFolderTovkSubRoot)
public:
    // An empty suffix is the parent's system name; the schema replaces the inherited one.
    CFolderTovkSubRoot(CFolder* parent, int kind, const CString& schema, const CString& suffix, bool live);

    // A list of the analysis database's console collections (kinds 0 and 442) on that database.
    static CFolderTovkSubRoot* MakeAnalysisList(CFolder* parent, int kind, const CString& analysisSystem,
                                                int analysisKind);

    const TovkDataSet& GetDataSet() const override { return m_dataSet; }
    int GetKind() const { return m_iFolderType; }
    CString GetColumnList() const;

    void SetupListColumns(CVirtualList* list) override;
    UINT GetMenuId() override;
    CString GetColumnSetVersion() const override { return "TovkSubRoot_24_10_10"; }
    bool IsExplorable() override { return true; }
    BOOL BuildList() override;

    // The rows of prefix + suffix: one per column (transposed) or one per table row.
    BOOL BuildTableList(bool transposed);
    // One managed-system folder per row of the data set, then "All LPARs".
    BOOL BuildManagedSystems(int managedKind);
    BOOL BuildUtilisationCollections();
    // The analysis database's libraries that hold configurations.
    BOOL BuildConfigurationLibraries();
    // The console's managed systems with their lslparutil sample rates in minutes, asked
    // of the console over its SSH session.
    BOOL BuildSampleRates();
    // The console-wide lslparutil sample rate (seconds).
    void SetSampleRate(int rate);

private:
    void SetCaption();

    TovkDataSet m_dataSet;
};
