#pragma once
// One collection monitor of the host's server library: the collector it keeps running,
// the library its collections go to, its job and status. Its children are the
// monitor's collections.
#include "Folder.h"
#include "FolderMakers.h"

#include <vector>

class CMenu;
class CODBCDataManager;
class CVantrelRPC;

// The sixteen texts of one monitor, in the monitors list's order.
struct MonitorRecord
{
    CString m_strMonitor;
    CString m_strMonitorLibrary;
    CString m_strCollector;
    CString m_strStatusCode;
    CString m_strStatusText;
    CString m_strLastActiveCollection;
    CString m_strPartitionCount;
    CString m_strStartTime;
    CString m_strDuration;
    CString m_strMaxCollectionSize;
    CString m_strMaxCollections;
    CString m_strDefinition;
    CString m_strDescription;
    CString m_strCollectionJob;
    CString m_strTransferDefinition;
    CString m_strDataOption;
};

class CFolderMonitor : public CFolder
{
    DECLARE_DYNAMIC(CFolderMonitor)
public:
    CFolderMonitor(CFolder* parent, MonitorRecord rec);
    ~CFolderMonitor() override;

    // The status code and text of a monitors-list row from its STATUS, V_JOB_STATUS and
    // V_ACTIVE_JOB_STATUS columns.
    static void ApplyStatusRules(CString& code, CString& text, const CString& jobStatus, const CString& activeStatus);

    void BuildPopupMenu(IVantrelWindow* asker, BOOL fromTree, UINT defaultCommand) override;
    // The loaded, enabled context menu for a selection of that many monitors; its first
    // submenu, or null.
    CMenu* PrepareMonitorMenu(CMenu& menu, IVantrelWindow* asker, BOOL fromTree, UINT defaultCommand, int selected);
    int RemoteExplore() override;
    int Delete() override;
    bool IsExplorable() override { return true; }
    bool CanDelete() override { return m_doc->m_strComponentCode != "CS"; }
    bool HasProperties() override { return true; }
    bool CanEditFields() override { return true; }
    bool IsVirtualList() const override;
    UINT GetMenuId() override;
    CString GetColumnSetVersion() const override;
    FolderFieldList* GetFieldDefinitions() override;
    CString GetJobName() override { return m_rec.m_strCollectionJob; }
    CString GetNameColumnCaption() const override { return "Collection"; }
    CString GetKeyColumn() const override { return "MBRNAME"; }
    BOOL BuildList() override;
    int EnableMenuItems(CMenu* menu, BOOL fromTree) override;

    // Removes the job schedule entries that start this monitor: RMVJOBSCDE first, and
    // the stored command only once the host removed its entry.
    BOOL RemoveScheduledStarts();
    // The record copied to a new monitor name through the copy dialog; TRUE after OK.
    BOOL CopyRecord();
    // The monitor's collector definition in its properties sheet over the parent, kept among
    // this folder's open sheets; 0.
    int DisplayDfnProperties(IVantrelWindow* parent);

    const MonitorRecord& GetRecord() const { return m_rec; }

    // ---- The monitor's collections (FolderMonitorCollections.cpp) ----
    // The CALL of the collector's list routine for component type 5, 1, 7 or another (trace).
    static CString CollectionsStatement(const CString& qualifier, int componentType, const CString& library,
                                        int limit, const CString& release, int noCache, const CString& order);
    // The monitor's own collections are its name and a three-digit suffix above 0.
    static bool IsMonitorCollectionName(const CString& name, const CString& monitor);
    // The suffixes after the last one, "001" after "999".
    static std::vector<CString> NextSuffixes(const CString& last, int count);

    CString m_strMonitorName;
    CString m_strMonitorLibrary;
    MonitorRecord m_rec;
    int m_iPartitionCount = 0;
    int m_bNoCache = 0;

private:
    // Runs the collector's list routine into the data manager; false when it failed.
    bool RunCollectorRoutine(CODBCDataManager* manager, const CString& statement, int limit);
    BOOL BuildSystemCollections(CODBCDataManager* manager);
    // The members named after the monitor from its collector's list routine; false when
    // the routine failed.
    bool ReadMonitorMembers(CODBCDataManager* manager, int limit, const CString& release, bool capitalise);
    BOOL BuildTraceCollections(CODBCDataManager* manager, CVantrelRPC* session);
    // The monitor's management collection objects; the last suffix of the listed names.
    void AddManagementCollections(CVantrelRPC* session, CString& lastSuffix);
    FolderMakeArgs CollectionArgs(const CString& library, const CString& collection, const CCachedRowReader* row,
                                  const CString& release);
    // The collector's folder of the role, with the monitor's partitions and name, as a child.
    void AddCollection(FolderRole role, const FolderMakeArgs& args);
    bool m_bFieldsBuilt = false;
};
