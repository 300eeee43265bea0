#pragma once
// The explorer node of one system collection: a database collection listed from the
// collections table, or a management collection object. It keeps the collection's
// information and flags record, builds its sections, enables its commands, moves its flags
// between host and folder and parameterises the system-collection report definition.
#include "FolderCollection.h"
#include "FolderKinds.h"
#include "ZYVColInfo.h"

class CFolderZYVColFlags;
class CZYVDataDefinition;
struct CWaitBucketList;

class CFolderZYVCol : public CFolderCollection, public IManagementCollectionFolder
{
    DECLARE_DYNAMIC(CFolderZYVCol)
public:
    static constexpr int kComponentType = 5;
    enum FolderType
    {
        kGraphHistory = 11,
        kAnalysisOutputRow = 54,
        kListed = 262,
        kConverted = 263,
        kActiveMgtCol = 266,
        kMgtCol = 267,
        kActiveListed = 268
    };

    CFolderZYVCol(CFolder* parent, const CString& library, const CString& collection, const CString& system,
                  bool active);
    CFolderZYVCol(const CFolderZYVCol& other);
    ~CFolderZYVCol() override;

    // ---- CFolder ----
    bool IsExplorable() override;
    UINT GetMenuId() override;
    BOOL BuildList() override;
    int EnableMenuItems(CMenu* menu, BOOL fromTree) override;
    // Opens the collection's properties sheet as a view of the folder's main frame.
    int DisplayProperties(IVantrelWindow* window) override;

    // ---- CFolderCollection ----
    int GetActiveFolderType(bool active) const override { return active ? kActiveMgtCol : kMgtCol; }
    CString GetStatusText(const CString& flags, const CString& release, int updateTable,
                          const CString& releaseText) override;
    void RefreshFlags(const CString& flags) override { RefreshFlags(flags, false); }
    // Reads the stored flags (or, forced, asks the host) before the base decodes them.
    void RefreshFlags(const CString& flags, bool force);
    // Queues the host's recomputation of the stored flags (from release 7.2 on).
    bool UpdateFlags(const CString& flags) override;
    CString GetStatusWarnings() override;
    CString GetAnalysesText() override;
    CFolder* CreateSectionFolder(CFolder* parent) override;
    void AddSection(int folderType, int sectionKind) override;
    CVantrelQueryDefinition* CreateDefinition() override;
    void SetDefinitionParameters(CVantrelQueryDefinition* definition) override;
    CString GetReportVersionFilter() override;
    // A graph of a finished single collection groups its intervals, or asks for one row
    // for the idle totals.
    void PrepareIntervalDefinition(CVantrelQueryDefinition* definition) override;
    // One HTML table row of the configuration: mode "3" the header cells, else the values.
    CString GetPropertiesHTML(const CString& what) override;

    // ---- Copy, move, delete, split and database files (FolderZYVColActions.cpp) ----
    // Queues the copy or move into the library under the new name ("" keeps the name);
    // summary 1 moves the summary tables too. Invalid names are refused with a message.
    void CopyCollection(const CString& library, const CString& newName, int move, int summary) override;
    // TRUE when a delete command was queued; an active management collection is not deleted.
    int Delete() override;
    // Opens the create dialog for the management collection of the collection's name.
    void SplitCollection() override;
    // Queues CRTPFRDTA for the 20-character object names: with one, after the dialog.
    void CreateCollection(const std::vector<CString>& objects, bool split);
    Collector GetCollector() const override { return kSystemCollector; }
    bool IsManagementCollection() const override;
    CString GetManagementEntry() override;
    void CreateCollectionsFrom(const std::vector<CString>& entries) override { CreateCollection(entries, false); }
    // FROMTIME and TOTIME in the job's date format; "" for a format other than YMD, MDY, DMY.
    static CString FormatTimeRange(const CString& from, const CString& to, const CString& dateFormat,
                                   const CString& dateSeparator, const CString& timeSeparator);

    // ---- Search (FolderZYVColSearch.cpp) ----
    // What the search dialog hands over.
    struct SearchRequest
    {
        int type = 0; // 0 job, 1 subsystem, 2 pool, 3 current user, 4 enum, 5 task count
        bool startsWith = false;
        bool includeTasks = true;
        bool includeSecondaries = false;
        bool caseSensitive = false;
        CString value;
        CString from;
        CString to;
        // The search dialog's data viewer target: -1 the preferences decide, -2 a new one,
        // else the number of an open data viewer.
        int dataViewer = -1;
    };
    static constexpr int kNewDataViewer = -2;
    static constexpr const char* kNoSearchQuery = "The query to produce the search results could not be found.";
    static constexpr const char* kNotWholeNumber = "The search value must be a whole number.";
    // A job signature graph's title when it ranks by one wait bucket; the bucket's name follows.
    static constexpr const char* kRankedTitle = "Job run/wait time signatures, ranked by ";
    // The search dialog over this collection; OK opens the search's report.
    void SearchCollection(const CString& frameHint, int number, const CString& initialText) override;
    // The same over a list of "LIB/COLLECTION(release)" entries (none: this collection).
    void SearchCollections(const CString& frameHint, const std::vector<CString>* collections,
                           const CString& initialText) override;
    // Opens the search's report from the entries of category JFD; false when nothing opened.
    bool OpenSearchReport(const SearchRequest& request, const std::vector<CString>& collections,
                          const CString& frameHint);
    // The catalogue statement with the request's tokens filled and its title; false with
    // the reason when the value cannot stand in the statement.
    static bool FillSearchStatement(const SearchRequest& request, CString& sql, CString& title, CString& error);
    // Readies the definition for a job signature report of the entry (SQL, titles, column
    // captions, file, graph parameters).
    bool PrepareJobSignatureReport(CReportCatalogEntry* entry, CVantrelQueryDefinition* definition,
                                   const CString& bucket);
    // The same for a caller without a folder (the browse dialog); messages go to the owner.
    static bool PrepareJobSignatureReport(IVantrelWindow* owner, CReportCatalogEntry* entry,
                                          CVantrelQueryDefinition* definition, const CString& bucket);

    // ---- Job graphs (FolderZYVColJobs.cpp) ----
    // The job's rows of the collection into the job lists (task counts, job names) and its
    // last interval; false with "Job not found" when it has none. The job text names the
    // job in 10 characters, then its user and number.
    bool FindJob(const CString& job);
    // The job text as the statement compares it: the name padded to 16, then the rest.
    static CString FindJobKey(const CString& job);
    // The job-pair dialog opens the found job's graph at once.
    bool GraphFoundJob(const CString& job);
    // The job-pair dialog opens the collection's job-interval graph at once; a job text
    // finds the job first.
    bool GraphJobIntervals(const CString& job = CString());
    bool GraphTopJobs();
    // The running collection's commands for a job.
    void GraphJob(const CString& job) override { GraphFoundJob(job); }
    void GraphJobSummary(const CString& job) override { GraphJobIntervals(job); }
    void GraphAllJobs() override { GraphTopJobs(); }

    // ---- The sizing service's page (FolderZYVColSizing.cpp) ----
    // The collection's processor and disk figures in a local page whose form posts them to
    // the sizing service (the setting QVLAddress); the page opens in the browser. Both
    // times set: only the intervals between them.
    void LaunchSizingService(const CString& from, const CString& to);
    struct SizingDisk
    {
        CString type, mirror, storage, protection, busy, readRate, readSize, writeRate, writeSize;
    };
    struct SizingFigures
    {
        CString cpu;
        CString interactive;
        std::vector<SizingDisk> disks;
    };
    // The page's version of a release ("V7R5" gives "7.5"); "" when the service has none.
    static CString SizingVersion(const CString& release);
    static CString SizingTimeFilter(const CString& from, const CString& to);
    static CString SizingProcessorStatement(const CString& filter);
    static CString SizingDiskStatement(const CString& filter);
    static CString SizingProtection(const CString& dsps, const CString& dsrdt, const CString& dmflag);
    // 0 one partition; 1 dedicated, 2 shared capped, 3 shared uncapped processors.
    static int SizingPartitionValue(const CZYVColInfo& info);
    CString SizingPageHTML(const SizingFigures& figures, const CString& version, const CString& from,
                           const CString& to, const CString& saved) const;

    // ---- Own operations ----
    // One row of the collections list: COLLDESC, FLAGS, OSVRM, FILELEVEL, INTERVALSIZE,
    // STARTTOD, ENDTOD, SYSTNAME, PTYPE and DAYOFWEEK.
    void SetCollectionRow(int folderType, const CString& description, const CString& flags, const CString& release,
                          const CString& fileLevel, const CString& intervalMinutes, const CString& start,
                          const CString& end, const CString& collectedOn, const CString& processorType,
                          bool readHost, const CString& dayOfWeek);
    // The row of the configuration rows: header cells (mode 3) or value cells after the name.
    static CString PropertiesRowHTML(const std::vector<CString>& rows, int mode, const CString& name);
    // 0 without a flags record, 4 summarised, else 2.
    int GetSummaryLevel() const;
    bool IsZYVSummarized() const;
    CZYVColInfo& GetCollectionInfo() { return m_colInfo; }
    // The wait-bucket table of the collection's release (720 when none is known), kept.
    const CWaitBucketList* GetWaitBuckets();
    CFolderZYVColFlags* GetZYVFlags() const;
    static std::unique_ptr<CFolderZYVColFlags> MakeZYVFlags();
    // The library and member the flags are computed for ("LIB/MBR" names both).
    void GetFlagsTarget(CString& library, CString& collection) const;

    CZYVColInfo m_colInfo;
    const CWaitBucketList* m_pWaitBuckets = nullptr;
    CString m_strProcessorType;

protected:
    // The first FLAGS value of the statement on the folder's system; "" when it fails.
    CString QueryFlags(const CString& sql, const std::vector<CString>& parameters);
    bool IsDatabaseCollection() const;
};
