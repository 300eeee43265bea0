#pragma once
// The report definition: the SQL template of a report with its parameters and their
// remembered values, the system, library, collection and member it runs against, its
// time range and grouping, its catalogue record, drill-down state and paging state.
// Every report window, graph and ad-hoc host query is driven by one; the component
// definitions derive from it.
#include "ReportCatalogLink.h"
#include "ReportMenuRange.h"
#include "SubQueryBlock.h"
#include "VirtualDataDefinition.h"

#include <map>
#include <unordered_map>
#include <vector>

class CListCtrl;
class CPropertySheet;
class CWnd;
class CODBCDataManager;
class CVantrelGraphDefinition;
struct CWaitBucketList;

class CVirtualDataManager;

class CVantrelQueryDefinition : public CVirtualDataDefinition
{
    DECLARE_DYNCREATE(CVantrelQueryDefinition)
public:
    static constexpr UINT kContextMenuResourceID = 5050;

    CVantrelQueryDefinition();
    explicit CVantrelQueryDefinition(IVantrelWindow* owner);
    // An ad-hoc host query, or a local data source name as the system.
    CVantrelQueryDefinition(const CString& system, const CString& library, const CString& file, const CString& member);
    // Copies only from a source with the definition's tag; component type 11.
    explicit CVantrelQueryDefinition(CVantrelQueryDefinition* source);
    CVantrelQueryDefinition(const CVantrelQueryDefinition&) = delete;
    CVantrelQueryDefinition& operator=(const CVantrelQueryDefinition&) = delete;
    ~CVantrelQueryDefinition() override;

    bool IsValid() const { return m_dwSignature == kSignature; }

    // Takes over the source's state in the order the setters need.
    virtual void CopyDefinition(CVantrelQueryDefinition* source);
    // A new copy of this definition as its own class; the caller owns it.
    virtual CVantrelQueryDefinition* CreateNewDefinition();
    // The report properties sheet ("Quick View Properties") for rows of the report: made
    // with every argument but the record key, which this class does not use; null when no
    // sheet can be made. Component definitions make sheets of their own.
    virtual CPropertySheet* CreateReportPropSheet(CWnd* pParent, CODBCDataManager* pManager, int nStartPage,
                                                  const CString& strRecordKey, const std::vector<int>* pSelectedRows,
                                                  const CString& strStartPageTitle, HWND hMainFrame);
    // Before the property sheet of a list's rows: a definition that shows one job or
    // interval takes it from the first selected row (at group level its group's).
    virtual void TakeRowForProperties(CODBCDataManager& /*manager*/, long /*row*/, BOOL /*groupLevel*/) {}
    virtual UINT GetContextMenuResourceID() const { return kContextMenuResourceID; }
    // The report's rows carry a call stack that a double click may show.
    virtual bool IsCallStackAvailable() const { return false; }
    virtual BOOL HookBeforeReport(int, int, int, int) { return TRUE; }
    virtual BOOL HookAfterReport(int, int, int, int) { return TRUE; }
    virtual void SplitCollection() {}
    virtual CString GetGroupValue() const { return m_strGroupValue; }
    virtual CString GetGroupName() const { return m_strGroupName; }
    virtual CString GetParentGroupValue() const { return m_strParentGroupValue; }
    virtual CString GetParentGroupName() const { return m_strParentGroupName; }
    // The selections the report was made with and their values, for the data pane; none by default.
    virtual CString GetSelectionsText() const { return CString(); }
    virtual CString GetSelectionValuesText() const { return CString(); }
    // Fetched once through the report definitions' link; not owned.
    virtual const CWaitBucketList* GetWaitBucketTable();
    virtual void SetWaitBucketTable(const CWaitBucketList* table) { m_pWaitBuckets = table; }
    virtual std::vector<CString> LoadEnums();
    // Returns the number of texts.
    virtual int SetEnums(const std::vector<CString>& texts);
    virtual void SetBucketID(const CString& bucket);
    virtual CString GetBucketID() const { return m_strBucketID; }
    virtual void SetBaseClauseText(const CString& text) { m_strWhereClause = text; }
    virtual CString GetReportVersionFilter() const;
    // The catalogue lookup of the definition's reports: component, system, subtype,
    // release, rankings, version condition, the local-data and several-collections flags.
    CReportCatalogFilter GetReportCatalogFilter() const;
    virtual void SetWhereClause(const CString& text) { m_strWhereClause = text; }
    virtual void SetReportWaitBuckets(const CWaitBucketList* table) { m_pWaitBuckets = table; }
    virtual void SetEnumList(const std::vector<CString>& texts) { m_arrEnums = texts; }

    void AddASPSelection(CString text);
    CString GetASPSelection(int index) const;
    void CopyDrillDownMenu(const CVantrelQueryDefinition* source);
    // The drill-down state of another definition: its menu ranges and selected rows.
    void CopyDrillDownState(const CVantrelQueryDefinition* source);
    // The drill-down range whose ids hold the id (0 < id - first <= count), remembered as the
    // current one; none when no range holds it.
    const CDrillDownMenuEntry* FindMenuRange(int id);
    // Adds a token ("<<COLUMN>>" of a clicked series, or a time-range token) to the
    // definition's series tokens, once; an empty text clears them.
    void AddSeriesToken(const CString& token);

    // Accessors.
    CString GetSystemName() const { return m_strSystemName; }
    // The library; an empty one is first set to the collection library.
    CString GetLibraryName();
    // The member, else the collection, else the current member, else "".
    CString GetMemberName() const;
    CString GetCollectionName() const { return GetMemberName(); }
    CString GetParameterValue(const CString& token) const;
    // The report release, else the release of its creation.
    CString GetReportVRM() const;
    CString GetCollectionLibrary(const CString& collection);
    CString GetDefinitionSourceText() const;

    // Setters.
    void SetSQL(CString sql);
    void SetParameterizedSQL(const CString& sql) { m_strParameterizedSQL = sql; }
    void SetCreateViewSQL(const CString& sql) { m_strCreateViewSQL = sql; }
    void SetReportDesc(const CString& description) { m_strReportDesc = description; }
    void SetParameterizedTitle(const CString& title) { m_strParameterizedTitle = title; }
    void SetSQLObjectName(const CString& name);
    // Without one leading and one trailing ", " (texts longer than two characters).
    void SetFieldList(CString fields);
    void SetHiddenFieldList(const CString& fields) { m_strHiddenFieldList = fields; }
    void SetFixedRangeStart(const CString& start) { m_strFixedRangeStart = start; }
    void SetCurTimeStart(const CString& start) { m_strCurTimeStart = start; }
    void SetCurTimeEnd(const CString& end) { m_strCurTimeEnd = end; }
    void SetNumberOfRows(int rows) { m_iNumberOfRows = rows; }
    void SetSQLErrorPosition(int position, const CString& text);
    void SetGroupName(const CString& name);
    void SetGroupValue(const CString& value);
    void SetJobGroupType(const CString& type);
    void SetDiskGroupType(const CString& type);
    void SetReportOSVRM(const CString& release);
    void SetReportCreatedOnVRM(const CString& release);
    void SetReportRecord(const CReportCatalogEntry* entry);
    void SetGraphDefinition(CVantrelGraphDefinition* graph) { m_pGraphDefinition = graph; }
    void SetSelectedRows(const std::vector<int>* rows);
    void SetSQLTableArray(const std::vector<CString>* tables);
    void SetCollectionAndLibrary(const CString& collection, const CString& library);
    void SetCollectionList(const std::vector<CString>* collections);
    // The library/output names of the analysis-output rows the report was opened for.
    void SetAnalysisOutputList(const std::vector<CString>* outputs) { m_vecAnalysisOutputs = outputs ? *outputs : std::vector<CString>(); }
    void SetSingleTableOrderBy(const CString& orderBy) { m_strSingleTableOrderBy = orderBy; }
    // Replaces the token ("<<NAME>>") in the statement and the description and
    // remembers the value; without force a value remembered earlier wins.
    void SetParameter(const CString& token, CString value, int force);
    // Replaces the statement and analyses it again; paging starts before the first page.
    void SetNewSQL(const CString& sql);
    // Drops one remembered value, or all of them for "".
    void ForgetParameter(const CString& token);
    // Moves the definition from one collection to another.
    void ChangeCollection(const CString& oldLibrary, const CString& oldMember, const CString& newMember,
                          const CString& newLibrary);

    // Fills the template's parameters and sets the titles; FALSE when a value was refused.
    virtual BOOL PrepareDefinition();
    virtual CString FormatTitle(const CString& format, CVirtualDataManager* manager);
    // Rewrites the statement for the filters and sorts; the requery runs it before each run.
    virtual void ApplyFilterAndSort(bool useAlternateFieldList);
    BOOL WrapFilterSQL() override;
    void ResetFilterSQL() override;
    virtual CString WrapRelativeRecordNumbers(const CString& sql, bool appendFetch, bool useRRN, bool useRowNumber);
    BOOL BuildTableSQL();
    // Appends the table's key fields as ORDER BY to a plain table statement.
    virtual void AddKeyOrderBy();
    // Before a row's context menu shows: greys the row commands, keeps the selected rows
    // and adds the report entries and the "Properties" submenu; 0 when it is no menu.
    virtual int PrepareContextMenu(HMENU menu, HWND list, int listFlag, CVirtualDataManager* manager,
                                   const std::vector<int>* rows, bool menuFlag);
    // The catalogue's report and drill-down entries of the row menu, from position 0.
    virtual void AddComponentMenus(HMENU menu, CVirtualDataManager* manager);
    virtual void BuildReportMenu(HMENU menu, CVirtualDataManager* manager, int& position);
    // The catalogue's entries at the top of the menu, set apart from what follows by a
    // separator when there were any.
    void AddReportMenuAndSeparator(HMENU menu, CVirtualDataManager* manager);
    // A report menu command (sub-query blocks 56900 to 56998): TRUE when a report window
    // was requested.
    virtual BOOL InstantiateReport(int id, const std::vector<int>& rows, CVirtualDataManager* manager);
    virtual BOOL DisplayDrillDownReport(int id, const std::vector<int>& rows, CVirtualDataManager* manager);
    virtual void AddPropertiesMenu(HMENU menu);
    virtual void AddDuplicateMenu(HMENU menu);
    // Settles the ASP parameter of a disk report; FALSE only when the analyst cancels.
    BOOL SetASPSelection(const CString& token);
    // Attaches the graph definition of a catalogue entry; FALSE when there is none.
    virtual BOOL LoadGraphDefinition(IVantrelWindow* owner, const CReportCatalogEntry* entry);
    // Stores the waits flag and builds the statement, titles and series of the report again
    // from the entry: with waits the graph shows one series per wait bucket.
    virtual void ApplyCatalogEntry(const CReportCatalogEntry& entry, int waits);
    virtual void SetBucket(const CString& bucket);
    // The host's syntax check; the error position is kept (Part of the failed-run path).
    virtual BOOL CheckSQLSyntax(const CString& sql, BYTE** infoOut, BYTE** infoIn);
    // After a failed run on the manager's thread: checks with a session that is already open.
    BOOL CheckFailedStatement(const CString& sql, int thread);
    // Expression filters are never refused here.
    virtual int ValidateExpressionFilter(CFilterCriteria filter);

    // The saved text form.
    virtual CString DumpViewInfo();
    virtual BOOL RestoreViewInfo(CString text);
    void AddViewInfoField(const CString& key, const CString& value);
    void AddViewInfoField(const CString& key, int value);
    CString GetViewInfoField(const CString& key) const;

    // Clause analysis.
    BOOL AnalyseSQL(const CString& sql);
    virtual BOOL DeriveLibraryFromTables(bool force);
    virtual BOOL RecoverFilterCriteria();
    BOOL RecoverSortCriteria();
    CString GetOrderByClause() const;
    static CString SplitAtKeyword(const CString& text, int start, const std::vector<CString>& keywords,
                                  CString* keyword, CString* rest, int* position);
    static BOOL HasBalancedParentheses(const CString& text);

    // Clears the statement, its error position, the table references and the fields.
    void ResetSQL();
    void SetFieldDescription(const CString& name, const CString& description);
    BOOL LookupFieldDefinition(const CString& name, const CString& table, CFieldDefCriteria* result) const;
    static void ReplaceNoCase(CString& target, const CString& find, const CString& replacement);

    // Into the map of field definitions under "TABLE.FIELD" (or the field name); a
    // description key publishes the caption to the component's shared descriptions.
    void AddFieldDefCriteria(CFieldDefCriteria field);
    // Replaces the list's columns by one per shown field definition (100 pixels, numbers
    // right-aligned), headed by captions (bCaptions) or names; the captions found are
    // written back. Redraw of the list and its header is left off for the caller.
    // 0, with the list untouched, without field definitions.
    virtual int BuildListColumns(CListCtrl* list, BOOL bCaptions, int nUnused = 0);
    // The six fixed columns of the filter lists of the filter dialog and page.
    void AddFilterListColumns(CListCtrl* list);
    // The grouping column's caption: the disk grouping name or the job grouping's.
    CString GetGroupingCaption() const;

    // Builds the sort criteria from the ORDER BY text when there are none yet.
    void BuildSortCriteria();
    // The statement's last top-level ORDER BY replaced by the sort criteria (added
    // before FETCH FIRST, OPTIMIZE FOR and the read-only clauses when it has none).
    void ApplySortCriteria();
    static CString ReplaceOrderBy(const CString& sql, const CString& orderBy);
    // The field definition the report catalogue stores for the column; null when none.
    virtual const CFieldDefCriteria* GetColumnFieldDef(const CString&) const { return nullptr; }
    // The column's caption for this definition or its component; the name itself when
    // there is none.
    virtual CString LookupColumnDescription(const CString& name);

    // Hooks of the report definitions; here each has nothing to do and succeeds, but
    // for the sort criteria, which WrapPagingSQL writes into the statement.
    BOOL ParameterizeSQL() override;
    virtual BOOL PrepareAliases(CODBCDataManager* manager, const CString& componentCode);
    virtual BOOL WrapPagingSQL(int option);
    virtual BOOL ResolveLibraries(int number, IVantrelWindow* owner);
    // A host report whose library is empty or QTEMP, or whose member is empty, takes them
    // from its first collection ("LIB/MEMBER"); always TRUE.
    virtual BOOL ResolveLibrary(BOOL force);
    virtual BOOL BuildFilterCriteria() { return TRUE; }
    // A host report's library: an empty or QTEMP one is filled from the collection that the
    // statement's work aliases (QTEMP/FILE_LIB_MEMBER) name, else from its collection list.
    // Forced, a single collection those aliases name becomes the report's collection and
    // library even when it has others. FALSE when the statement needs a library and none
    // is found.
    virtual BOOL CheckSQLLibrary(BOOL force, int reserved = 0);
    // The filter and sort criteria again from the statement, after a re-parameterising has
    // dropped them.
    virtual BOOL PrepareFieldCriteria();
    // Receives the text of a failed statement before the manager reports it.
    virtual void OnSQLError(const CString& errorText);

    std::vector<CString> m_vecDrillDownFields;
    std::vector<CDrillDownMenuEntry> m_vecDrillDownMenu;
    int m_iDrillDownIndex = -1;
    CReportCatalogEntry m_DefaultDrillDown;
    CReportCatalogEntry m_ReportRecord;
    bool m_bMenuItemsAdded = false;
    std::vector<int> m_vecSelectedRows;
    std::vector<CString> m_vecSeriesTokens;
    int m_iPartitionCount = 1;
    CString m_strMonitor;
    CString m_strNamingSeparator = "/";
    int m_iCompareType = 0;
    int m_iCompareIndex = -1;
    int m_iMergedWindowValue = -1;
    std::vector<CString> m_vecASPSelection;
    CString m_strViewInfo;
    CString m_strCollectionUser;
    CString m_strReportDesc;
    CString m_strSQLObjectName;
    CString m_strSQLTableComment;
    CString m_strSQLTableCollections;
    CString m_strLibraryName;
    CString m_strLibraryDesc;
    CString m_strFileName;
    CString m_strMemberName;
    CString m_strCurMember;
    CString m_strCollectionName;
    CString m_strCollectionLib;
    CString m_strFieldList;
    CString m_strSQL;
    CString m_strParameterizedSQL;
    CString m_strOriginalSQL;
    CString m_strCreateViewSQL;
    // Values bound, in order, to the parameter markers of m_strSQL; empty for none.
    std::vector<CString> m_vecSQLMarkerValues;
    std::map<CString, CString> m_mapParameterizedSQLValues;
    std::vector<CSubQueryBlock> m_vecSubQueries;
    CString m_strWorkSQL;
    CString m_strParameterizedTitle;
    CString m_strParameterizedTitle2;
    bool m_bNoCollectionTokens = false;
    bool m_bGraphMode = false;
    bool m_bCreatingWindow = false;
    CString m_strDefaultFieldList;
    CString m_strHiddenFieldList;
    // Owned; deleted through the graph definitions' link.
    CVantrelGraphDefinition* m_pGraphDefinition = nullptr;
    CString m_strCollectionStart;
    CString m_strCollectionEnd;
    CString m_strCollectionSystem;
    bool m_bInteractiveSQL = false;
    bool m_bIsLogicalFile = false;
    BYTE m_bFirstReport = 1;
    int m_iMenuID = -1;
    int m_iReportType = -1;
    int m_iGroupingKind = 0;
    std::vector<CString> m_vecOfCollections;
    std::vector<CString> m_vecAnalysisOutputs;
    std::vector<CString> m_vecMergedTables;
    bool m_bIsEditMode = false;
    int m_iOpeningFrameValue = -1;
    std::unordered_map<CString, int> m_mapTableAliases;
    const CWaitBucketList* m_pWaitBuckets = nullptr;
    std::vector<CString> m_arrEnums;
    CString m_strBucketID = "01";
    CString m_strCurInterval;
    CString m_strSelectedInterval;
    CString m_strStartingInterval;
    CString m_strFixedRangeStart;
    CString m_strFixedRangeEnd;
    CString m_strDuration;
    CString m_strCurTimeStart;
    CString m_strCurTimeEnd;
    int m_iPagePosition = -1;
    CString m_strPageText;
    int m_iTimeRangeID = 0;
    int m_iMinTimeRangeID = 0;
    int m_iJobGroupType = 0;
    int m_iDiskGroupType = 0;
    int m_iParentDiskGroupType = 0;
    int m_iParentJobGroupType = 0;
    CString m_strGroupValue;
    CString m_strGroupName;
    CString m_strParentGroupName;
    CString m_strParentGroupValue;
    CString m_strObjValue;
    CString m_strCategoryVersionSQL;
    CString m_strDefinitionSource;
    bool m_bSkipTableAliases = true;
    bool m_bSkipColumnLookup = true;
    bool m_bIsSQLTable = false;
    bool m_bParseSQL = true;
    CString m_strStartTimeFilter;
    CString m_strEndTimeFilter;
    int m_iJobSumFilterMode = 1;
    bool m_bLeafRowSelected = false;
    CString m_strCollectionText;
    bool m_bSummarized = false;
    int m_iNumberOfRows = 0;
    int m_iWaitsGraphValue = 0;
    bool m_bDoubleClickDefault = false;
    bool m_bKeepParentJobGroup = false;

    // The statement state of the accessors.
    int m_iSQLErrorPosition = -1;
    CString m_strSQLErrorText;
    std::vector<CString> m_vecOfSQLTables;

    // The preparation's state.
    std::vector<CReportMenuRange> m_vecOfMenuRanges;
    int m_iCurMenuRange = -1;
    int m_iLastGroupKind = 0;
    bool m_bChangingParameters = false;
    bool m_bOpenAsGraph = false;
    bool m_bWaitSignature = false;
    bool m_bLocalData = false;
    bool m_bCriteria = false;
    // The first parameter whose value the substitution refused; "" when none.
    CString m_strRefusedParameter;

    // What the data manager's runs read beside the statement.
    CString m_strTempLibrary;
    BOOL m_bSkipFieldLists = FALSE;
    BOOL m_bFetchAll = FALSE;
    std::vector<CString> m_vecPreSQLCommands;
    std::vector<CString> m_vecPreSQLStatements;
    CString m_strPreCountSQL;
    int m_iSplitNumber = -1;
    std::vector<CString> m_vecSplitValues;
    std::vector<CString> m_vecPartitions;

    // What the frames read and stamp when they open the definition's window.
    CString m_strReportCategory;
    CString m_strReportSubType;
    CString m_strReportID;
    CString m_strReportRankings;
    BYTE m_bTreeTable = 0;
    CString m_strDataViewerKey;
    int m_iDataViewerNumber = 0;

    // What a save into the user-defined reports database reads: the host library that
    // holds it (empty: the database the preferences choose), the collection's run
    // number and the report's creator.
    CString m_strUserDBLibrary;
    CString m_strRunNumber;
    CString m_strCreatedBy;

    void SetDataViewerKey(const CString& key) { m_strDataViewerKey = key; }

private:
    void InitialiseCommon();
};
