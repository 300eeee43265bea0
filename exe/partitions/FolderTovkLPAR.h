#pragma once
// One LPAR of a console's data set, or one of its pages (CPU, Memory, Slots, Virtual
// adapters, Advanced): the LPAR lists its general details and then its pages.
#include "Folder.h"
#include "TovkFolders.h"

#include <vector>

class CODBCDataManager;

class CFolderTovkLPAR : public CFolder, public ITovkFolder
{
    DECLARE_DYNAMIC(CFolderTovkLPAR)
public:
    enum Page
    {
        kGeneral = 0,
        kCPU = 7,
        kMemory = 8,
        kAdvanced = 29,
        kSlots = 30,
        kVirtualAdapters = 31,
    };

    CFolderTovkLPAR(CFolder* parent, int page, const CString& suffix, bool live);
    // An LPAR of a list: its values in the list's column order, shown as the lists show
    // them, and its names, id and allow value from the row.
    static CFolderTovkLPAR* FromRow(CFolder* parent, CODBCDataManager& rows, const std::vector<CString>& columns,
                                    const CString& managedSystem);

    const TovkDataSet& GetDataSet() const override { return m_dataSet; }
    int GetPage() const { return m_iPage; }
    CString GetManagedSystem() const { return m_strManagedSystem; }
    CString GetLPARName() const { return m_strName; }
    CString GetLPARId() const { return m_strId; }
    // "Halvos", "Pellor", "Zebrun" or empty, from the LPAR's environment.
    CString GetPartitionType() const { return m_strPartitionType; }
    int GetAllowPerfCollection() const { return m_iAllowPerfCollection; }
    CString GetColumnList() const;
    // The statement of a page's details.
    CString DetailsStatement() const;

    // The console allows (or disallows) the LPAR's performance-data collection; false when
    // the console cannot be reached or the id is no number.
    bool EnablePerfCollection(bool enable);
    // Opens the LPAR as a connection of its own: a Halvos LPAR's components dialog once its
    // host connection checks, a console's or a Pellor server's partition window, else the
    // file-transfer explorer.
    void OpenConnection();
    // A partition's window by its type after its connection defaults: a Halvos system's
    // components after the host check, a console's or Pellor server's window, else its files.
    static void OpenPartitionConnection(const CString& name, const CString& type);
    // What a partition's connection needs before it is opened: a Halvos system its connect
    // time-out and sign-on mode, any other its type.
    static void SetPartitionConnectionDefaults(const CString& system, const CString& type);

    void SetupListColumns(CVirtualList* list) override;
    UINT GetMenuId() override { return m_dataSet.live ? 1375 : 4986; }
    // Allow and disallow only with a managed system.
    int EnableMenuItems(CMenu* menu, BOOL fromTree) override;
    bool IsExplorable() override { return true; }
    BOOL BuildList() override;
    BOOL BuildDetails();

private:
    bool ListsRows() const { return m_iPage == kSlots || m_iPage == kVirtualAdapters; }
    CFolderTovkLPAR* MakePage(int page);

    int m_iPage = kGeneral;
    CString m_strManagedSystem;
    CString m_strName;
    CString m_strId;
    CString m_strPartitionType;
    int m_iAllowPerfCollection = -1;
    TovkDataSet m_dataSet;
};
