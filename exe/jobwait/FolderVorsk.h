#pragma once
// The folder of one job-wait collection: its row values and status from the collection
// list, its flags text kept with the host's cache, and its children (the analysis tables
// of the collection, the report sections, the output files and the user-defined reports).
#include "FolderCollection.h"
#include "FolderKinds.h"
#include "FolderSection.h"
#include "FolderVorskSection.h"

#include <memory>
#include <vector>

class CFolderVorskFlags;
class CVorskDataDefinition;
struct CReportCatalogEntry;
struct VKSearchRequest;

class CFolderVorsk : public CFolderCollection, public IJobWaitCollectionFolder
{
    DECLARE_DYNAMIC(CFolderVorsk)
public:
    static constexpr int kFolderType = 232;
    static constexpr int kActiveFolderType = 231;
    static constexpr int kConvertedFolderType = 233;

    CFolderVorsk(CFolder* parent, const CString& library, const CString& collection, const CString& system,
                 const CString& callJob);
    // Closes the job sheets before the lookups they show go.
    ~CFolderVorsk() override;

    BOOL BuildList() override;
    UINT GetMenuId() override;
    // A collection, or one of its analysis table or index rows.
    int GetImageIndex() const override;
    int GetActiveFolderType(bool active) const override { return active ? kActiveFolderType : kFolderType; }
    CString GetStatusText(const CString& flags, const CString& release, int updateTable,
                          const CString& versions) override;
    bool UpdateFlags(const CString& flags) override;
    // The list's status refresh recomputes the cached flags on the host as UpdateFlags does.
    bool RefreshStatusFlags(int) override { return UpdateFlags(CString()); }
    // The flags record's SQRYVER clause (the summary's versions for a summarised collection),
    // kept until the flags are read again.
    CString GetReportVersionFilter() override;

    // ---- Actions on the host ----
    // Queues the copy (mode 0) or move of the collection's members; a move with flag 1 moves
    // its summary too. Targets that are not object names are refused.
    void CopyCollection(const CString& library, const CString& collection, int mode, int flag) override;
    // Queues the collection's delete; refused while it runs.
    int Delete() override;
    // The base's change, then the run information's description.
    bool ChangeDescription() override;
    // The collection's properties sheet, modeless in the main frame; 0.
    int DisplayProperties(IVantrelWindow* window) override;
    // An HTML fragment of the report generator: "0" creation settings, "1" the definition,
    // "2" a row of system information, "3" its header row; empty below release 610.
    CString GetPropertiesHTML(const CString& what) override;
    // A definition of the collection as its properties show it; the caller owns it.
    CVorskDataDefinition* CreatePropertiesDefinition();

    // ---- The collection search ----
    // The job search of this collection alone (the active-collection view passes a job).
    void SearchCollection(const CString& viewName, int number, const CString& initialText) override;
    // The job search dialog over the collections ("library/collection(release)"; none:
    // this one), then the report of its choices in a data viewer.
    void SearchCollections(const CString& viewName, const std::vector<CString>* collections,
                           const CString& initialText) override;
    // The search's report from the first "JFD" entry of the request's type; true when a
    // frame took it.
    bool OpenSearchReport(const VKSearchRequest& request, const std::vector<CString>& collections,
                          const CString& viewName, int dataViewer);
    // The definition made ready from a catalogue entry: its statement, or for a graph
    // entry the graph's statement and graph definition (a bucket of 1 or more ranks it).
    bool PrepareCatalogReport(CReportCatalogEntry& entry, CVorskDataDefinition* definition, const CString& bucket);

    // ---- One job of the collection ----
    // The job's task counts and object names ("job" or "job:thread"; empty: every job of
    // the collection); true when one task counts. A named job without rows says so.
    bool LoadJobTaskCounts(const CString& job);
    // The report properties of the job's first task at its matched interval, modeless.
    void OpenJobProperties(const CString& job);
    // The job's objects graph, when the job has tasks in the collection.
    void GraphJobObjects(const CString& job);
    // The job's graph by interval (every job's for an empty text), after a lookup of a named job.
    void GraphJobIntervals(const CString& job);
    // The collection's graph of its jobs.
    void GraphCollectionJobs();
    // The active collection's job commands.
    void ShowJobProperties(const CString& job) override { OpenJobProperties(job); }
    void GraphJob(const CString& job) override { GraphJobObjects(job); }
    void GraphJobSummary(const CString& job) override { GraphJobIntervals(job); }
    void GraphAllJobs() override { GraphCollectionJobs(); }
    // Inserts the data type's command ("Call stack", "Job signature") into the first submenu.
    int EnableMenuItems(CMenu* menu, BOOL fromTree) override;

    // The collection as the tree and the explorer list end it.
    bool IsCollecting() const override { return IsActive(); }
    bool OffersRunningAnalyses() const override { return IsActive(); }
    void SetCollecting(bool collecting) override { SetActive(collecting); }
    CString GetCollectionLibrary() override { return m_strCollectionLib; }
    CString GetCollectionName() override { return m_strCollectionName; }
    CString GetCollectionJob() override { return m_strCallJob; }
    // A collection still being collected is not summarized: says so and answers false.
    bool CanSummarize() override;
    CFolder* CreateSectionFolder(CFolder* parent) override;
    void AddSection(int folderType, int sectionKind) override;

    // The collection's row from the library's list, in the list's order.
    void SetCollectionValues(const CString& start, const CString& end, const CString& callJob, const CString& interval,
                             const CString& records, const CString& size, const CString& collectorStatus,
                             const CString& dataType, const CString& endReason, const CString& description,
                             const CString& reserved, const CString& systemName, const CString& serial,
                             const CString& intervalSetting, const CString& processorType, const CString& jobStatus,
                             const CString& dayOfWeek);

    // "QPMJWCOL  QSYS      123456" as "Qpmjwcol / Qsys / 123456"; other texts stay.
    static CString DisplayJob(const CString& qualified);
    static CString EndReasonText(const CString& code);
    // The status text's prefix for a collector status code; "E" and the others give none.
    static CString CollectorStatusPrefix(const CString& code);
    static CString DataTypeText(const CString& code);

    CString m_strCallJob;
    CString m_strIntervalSetting;
    CString m_strDefinitionCommand;
    CString m_strStartCommand;
    CString m_strStatus;
    bool m_bDataTypeKnown = false;
    // What the last job lookup found.
    std::vector<CString> m_vecTaskCounts;
    std::vector<CString> m_vecObjectNames;
    CString m_strMatchedInterval;

private:
    static constexpr int kPlanCacheLinkFlag = 38;
    static constexpr int kPlanCacheComponent = 9;
    // The plan-cache snapshot the collection is linked to, as a child when its table is on
    // the host; a link to a dropped table is removed. TRUE when added.
    BOOL AddPlanCacheLink();
    CString m_strReportVersionFilter;
    // The found tasks (none when not found) as the job-pair dialog's preset filter and job keys.
    void HandFoundTasksToGraph(bool found);
    struct JobLookup;
    // The lookups behind the job sheets this folder opened; they live as long as the folder.
    std::vector<std::unique_ptr<JobLookup>> m_vecJobLookups;
    std::unique_ptr<JobLookup> m_pLastLookup;
};
