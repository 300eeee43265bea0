#pragma once
// The folder of one performance collection in a collection library (also an analysis
// output table or an index row of a library): the collection's identity, its state flags
// and its flags object, and the operations the collection types override for their
// collector.
#include "Folder.h"
#include "ReportCatalogEntry.h"

#include <map>
#include <memory>
#include <vector>

class CFolderCollectionFlags;
class CFolderSection;
struct CReportCatalogEntry;
struct CReportCatalogFilter;

using CatalogEntryList = std::vector<CReportCatalogEntry*>;

// While one lives on a thread, the collection folders made there under its library take
// the library's server release as read once, instead of asking the library's connection
// for each folder: a listing makes thousands of them.
class CCollectionListRelease
{
public:
    explicit CCollectionListRelease(CFolder& library);
    // A listing whose collections carry a release of their own, not their host's (a
    // console's analysis data): no connection is asked.
    CCollectionListRelease(CFolder& library, const CString& release);
    ~CCollectionListRelease();
    CCollectionListRelease(const CCollectionListRelease&) = delete;
    CCollectionListRelease& operator=(const CCollectionListRelease&) = delete;
    // The parent's server release: the listing's when the parent is its library.
    static CString Of(CFolder& parent);

private:
    CFolder& m_library;
    CString m_strRelease;
    CCollectionListRelease* m_pOuter = nullptr;
};

class CFolderCollection : public CFolder
{
    DECLARE_DYNAMIC(CFolderCollection)
public:
    static constexpr int kFlagsTextLength = 256;
    static constexpr double kSecondsPerMonth = 2592000.0;

    CFolderCollection(CFolder* parent, const CString& library, const CString& collection);
    CFolderCollection(const CFolderCollection& other);
    // The delete dialog offers the refresh of the host's collections database by this code.
    CString GetCollectionComponent() const override { return GetDocument().m_strComponentCode; }
    ~CFolderCollection() override;
    // A temporary folder whose command left a property sheet of it open: kept until its
    // last sheet closes, then deleted.
    static void KeepWhileSheetsOpen(std::unique_ptr<CFolderCollection> folder);
    void RemoveOpenedSheet(HWND sheet) override;

    // ---- CFolder ----
    CString GetMessagePrefix() override;
    void SetupListColumns(CVirtualList* list) override;
    CString GetViewInfo(CString& title) override;
    bool CanDelete() override { return !IsActive(); }
    bool HasProperties() override { return true; }
    bool IsExplorable() override { return !m_bSQLTable && !m_bSQLIndex; }
    bool OpensReport() override { return m_bSQLTable; }
    // 1, or 0 for an SQL table row without a table name; collections delete themselves.
    int Delete() override;
    // 2 after a cancel and after the rename routine was called; 0 when it cannot be.
    int Rename(const CString& name) override;
    // The collection deleted by the server library's routine (library, collection) through a
    // stored-procedure manager of the component type, which shows the outcome.
    void DeleteThroughRoutine(const CString& routine, int componentType);

    // ---- Collection actions on the host ----
    // True after the host took the new description (apostrophes removed).
    virtual bool ChangeDescription();
    // Queues the recompute of the collection's flags in the host's collections cache (with
    // update 1); true when queued. A kind without a cache row queues nothing.
    virtual bool RefreshStatusFlags(int update)
    {
        (void)update;
        return false;
    }
    // Analysis number N of the analysis-procedure manager over the collection entries
    // (library, name and release) and their span; TRUE when started. A kind that cannot be
    // analysed starts nothing.
    // 255 runs the default analyses (or opens the Analyze Data window when the analyst
    // wants to choose them). No entries: this collection alone (FolderCollectionAnalyses.cpp).
    virtual BOOL Summarize(int analysis, std::vector<CString>& entries, const CString& start, const CString& end);
    // The analysis chooser over the entries, in the mode (0 from the list's command); TRUE
    // when the analyst started something.
    virtual BOOL AnalyzeCollection(const CString& system, int componentType, const CString& componentCode,
                                   std::vector<CString>& entries, const CString& start, const CString& end, int mode,
                                   const CString& versionFilter);
    // The object properties sheet of an SQL table or index row; 0 in every case.
    int DisplayProperties(IVantrelWindow* window) override;
    // False, after saying why, while the collection cannot be summarized yet.
    virtual bool CanSummarize() { return true; }
    // An SQL table row's comment; true when the comment statement ran.
    bool SetTableComment(const CString& comment);
    // The comment stored for a new comment over the table's full comment text: a
    // "Collections: " head keeps its list field of 900 characters.
    static CString ComposeTableComment(const CString& stored, const CString& comment);

    // ---- Operations the collection types override ----
    virtual CString GetStatusText(const CString& first, const CString& second, int number, const CString& third);
    virtual void PrepareIntervalDefinition(CVantrelQueryDefinition* definition) { (void)definition; }
    virtual void SearchCollection(const CString& text, int number, const CString& other);
    // The search over several collections, each "LIB/COLLECTION(release)" (none: this one);
    // the base searches this collection alone.
    virtual void SearchCollections(const CString& connection, const std::vector<CString>* collections,
                                   const CString& text);
    // Asks how to split the collection and queues the host's work: the split of its report
    // definition, which in the base does nothing.
    virtual void SplitCollection();
    virtual void CopyCollection(const CString& library, const CString& collection, int mode, int flag);
    virtual void ShowJobProperties(const CString& job);
    virtual void GraphJob(const CString& job);
    virtual void GraphJobSummary(const CString& job);
    // The job-pair dialog for this collection (no list: this collection alone), owned by
    // the window, its graphs of the category; a preset graph id opens that graph at once.
    bool GraphJobs(const std::vector<CString>* collections, IVantrelWindow* owner, const CString& category,
                   const CString& graphID);
    virtual void GraphAllJobs();
    virtual bool IsActive() const { return m_bActive; }
    virtual CString GetSystemTableName(const CString& table)
    {
        (void)table;
        return CString();
    }
    virtual void SetRunValues(const CString& endReason, const CString& start, const CString& end,
                              const CString& callingJob, const CString& size, const CString& description,
                              const CString& unused, const CString& system, const CString& serialNumber);
    // Collection types set their list values from the data manager's current row.
    virtual void SetRowValues(CODBCDataManager* rows) { (void)rows; }
    virtual CFolder* CreateSectionFolder(CFolder* parent)
    {
        (void)parent;
        return nullptr;
    }
    virtual void RefreshFlags(const CString& flags);
    virtual void AddSection(int folderType, int sectionKind)
    {
        (void)folderType;
        (void)sectionKind;
    }
    virtual CString GetStatusWarnings();
    virtual CString GetAnalysesText() { return CString(); }
    virtual bool UpdateFlags(const CString& flags)
    {
        (void)flags;
        return false;
    }
    virtual bool LocateJob(const CString& job)
    {
        (void)job;
        return false;
    }
    virtual CString GetPropertiesHTML(const CString& what)
    {
        (void)what;
        return CString();
    }
    // ---- Report generation ----
    // The report set of the selected collections (the list's, or this one): the dialog's
    // reports opened, captured and written into one page; TRUE when the run reached its end
    // or was scheduled (FolderCollectionReports.cpp).
    virtual BOOL GenerateReports(BOOL fromTree, const CString& listName, BOOL skipConfirm);
    // Queues the making of the IFS directory and of the set's directory below it (the set's
    // own with its "/") on the host.
    void QueueReportDirectories(const CString& ifsDirectory, const CString& hostDirectory);
    // Queues the upload of one file of the set's report directory into the host directory.
    virtual void UploadReports(const CString& fileName, int index, int count, const CString& hostDirectory);
    // The collection's report, graph and analysis entries in the popup; 1 when filled.
    int BuildReportMenu(CMenu* menu) { return LoadSummaryGraphMenu(menu, nullptr, FALSE, nullptr, nullptr, FALSE, FALSE); }
    // The folder type the collection takes when it becomes active or not; -1 keeps it.
    virtual int GetActiveFolderType(bool active) const
    {
        (void)active;
        return -1;
    }

    // ---- Setters, in the order list builders call them ----
    void SetCollectionStart(const CString& start) { m_strCollectionStart = start; }
    void SetCollectionEnd(const CString& end);
    void SetCollectionSystem(const CString& system);
    void SetActive(bool active);
    void SetReleaseLevels(const CString& release, const CString& createdOn);
    bool IsSummarized() const;
    void ApplyTimeRangeGrouping(int rows, CVantrelQueryDefinition* definition) const;
    // The row count the preferred grouping gives a definition of this collection.
    int GroupedRowCount(int rows) const;
    void AddOutputFilesSection() { AddSection(51, 2); }
    // The "User defined reports" node (its graphs, tables, column overrides and the other
    // repositories) of a collection on the host's data source.
    void AddUserDefinedReports();
    // A collection's own list: its SQL tables, its catalogue sections, output files and user reports.
    BOOL BuildCollectionContents();
    // The catalogue sections of the category, the output files and the user reports.
    void AddCatalogueContents(const CString& category);
    // The catalogue sections of the category alone, appended.
    void AddCatalogueSections(const CString& category);
    void SetCatalogEntry(CReportCatalogEntry* entry) { m_pCatalogEntry = entry; }
    // The graph list first, then the report list; null when neither holds the id.
    CReportCatalogEntry* FindCatalogEntry(const CString& commandId) const;
    CFolderCollectionFlags* GetFlags() const { return m_pFlags; }
    // Takes ownership; the previous object is destroyed.
    void SetFlagsObject(CFolderCollectionFlags* flags);

    // Microseconds from the end timestamp to now are at least "MonthsOld" months.
    static bool IsOlderThanMonthsOld(const CString& end);

    // ---- Collection menus, catalogue lists and report definitions ----
    void BuildPopupMenu(IVantrelWindow* asker, BOOL fromTree, UINT defaultCommand) override;
    int EnableMenuItems(CMenu* menu, BOOL fromTree) override;
    void BuildAnalysesMenu(CMenu* menu, int position);
    // Whether the Analyses submenu offers the analyses of a running collection; it then holds
    // only those.
    virtual bool OffersRunningAnalyses() const { return false; }
    void SetMenuFilterType(CMenu* menu);
    void BuildUserDefinedMenu(CMenu* menu, CFolder* anchor, BOOL anchorFlag, BOOL graphs);
    // A new definition filled for this collection; the caller owns it.
    virtual CVantrelQueryDefinition* CreateDefinition();
    virtual void SetDefinitionParameters(CVantrelQueryDefinition* definition);
    // 1, or 0 when the entry's graph definition cannot be found.
    int PrepareDefinitionForReportID(CReportCatalogEntry* entry, CVantrelQueryDefinition* definition,
                                     IVantrelWindow* owner);
    virtual CString GetReportVersionFilter();
    void GetReportCatalogFilter(CReportCatalogFilter& filter, BOOL multiple);
    // The sections of one catalogue level below the parent (the collection or one of its sections).
    virtual BOOL BuildReportCatalogList(CFolder* parent, std::vector<CFolder*>* children, const CString& category);
    // 1 filled, 2 no summary-graph menu for the collection, 3 no menu, 4 no catalogue sections.
    virtual int LoadSummaryGraphMenu(CMenu* menu, CFolder* owner, BOOL fromTree, CatalogEntryList* reports,
                                     CatalogEntryList* graphs, BOOL ignoreCache, BOOL multiple);
    // Destroys the built menus of every collection.
    static void FreeMenuCache();

    CString m_strCollectionLib;
    CString m_strCollectionName;
    CString m_strSQLObjectName;
    CString m_strVRM;
    CString m_strVRMText;
    CString m_strCreatedOnVRM;
    CString m_strCategory = DefaultText(kSumCategory);
    int m_iPartitionCount = 1;
    CString m_strMonitor;
    bool m_bTypeMarker = false;
    CString m_strCollectionStart;
    CString m_strCollectionEnd;
    CString m_strCollectionSystem;
    CString m_strReportVersions;
    CString m_strSQLTableComment;
    CString m_strSQLTableCollections;
    // A trace's statistics-hierarchy table: its name after PEXSTATSHIER_<collection>_.
    CString m_strStatsHierarchy;
    CString m_strDuration;
    CString m_strFlagsText;
    CFolderCollectionFlags* m_pFlags = nullptr;
    CString m_strTimeRangeGroup;
    bool m_bSummarized = false;
    bool m_bFilesMissing = false;
    bool m_bSanitized = false;
    bool m_bMgtColObject = false;
    bool m_bActive = false;
    bool m_bSQLTable = false;
    bool m_bSQLIndex = false;
    bool m_bTypeFlag = false;
    bool m_bAnalysesAllowed = true;
    bool m_bConverted = false;
    bool m_bReportGenDebug = false;
    // Made for one command on the active collection, no row of any list.
    bool m_bTemporary = false;
    bool m_bKeptForSheets = false;
    CReportCatalogEntry* m_pCatalogEntry = nullptr;
    CString m_strSelectedInterval;
    bool m_bOld = false;
    CString m_strMainFile;
    CString m_strDescriptionColumn = DefaultText(kDescriptionColumn);

    // What few collection folders set, made on first use: a list makes a folder per row.
    struct Extras
    {
        // The lists the last catalogue lookup gave, held while their entries are borrowed.
        CReportCatalogListPtr m_spReportEntries;
        CReportCatalogListPtr m_spGraphEntries;
        CatalogEntryList m_vecReportEntries;
        CatalogEntryList m_vecGraphEntries;
        CatalogEntryList* m_pReportList = nullptr;
        CatalogEntryList* m_pGraphList = nullptr;
        std::map<CString, CatalogEntryList> m_mapTreeItems;
        CString m_strMinTimestamp;
        CString m_strMaxTimestamp;
        CString m_strReportText;
        CString m_strTypeText3;
        std::vector<CString> m_vecJobPairList1;
        std::vector<CString> m_vecJobPairList2;
    };
    // The block, made now if it was not.
    Extras& EditExtras();
    // The block as it is: every member empty while it was never made.
    const Extras& GetExtras() const;

protected:
    // The members' default texts, shared: a new row makes no string of its own for them.
    enum DefaultTextKind
    {
        kSumCategory,
        kDescriptionColumn
    };
    static const CString& DefaultText(DefaultTextKind kind);

    // "This function not yet implemented." in the message bar.
    void NotImplemented();

private:
    void FillSectionMenu(CMenu* menu, CFolderSection* section, BOOL fromTree, BOOL multiple);

    std::unique_ptr<Extras> m_pExtras;
};
