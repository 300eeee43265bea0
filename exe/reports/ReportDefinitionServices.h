#pragma once
// The report definitions' answers to what a report definition asks through its link:
// code descriptions, wait buckets, collection libraries, source texts and the catalogue's
// release condition.
#include "ReportDefinitionLink.h"
#include "VantrelQueryDefinition.h"

class CReportDefinitionServices : public ReportDefinitionLink
{
public:
    std::vector<CString> LoadEnums(CVantrelQueryDefinition& definition) override;
    const CWaitBucketList* GetWaitBucketTable(CVantrelQueryDefinition& definition) override;
    CString GetCollectionLibrary(CVantrelQueryDefinition& definition, const CString& collection) override;
    CString GetDefinitionSourceText(const CVantrelQueryDefinition& definition) override;
    CString GetReportVersionFilter(const CVantrelQueryDefinition& definition) override;

    BOOL PrepareDefinition(CVantrelQueryDefinition& definition) override;
    CString FormatTitle(CVantrelQueryDefinition& definition, const CString& format,
                        CVirtualDataManager* manager) override;
    void ApplyFilterAndSort(CVantrelQueryDefinition& definition, bool useAlternateFieldList) override;
    BOOL WrapFilterSQL(CVantrelQueryDefinition& definition) override;
    void ResetFilterSQL(CVantrelQueryDefinition& definition) override;
    CString WrapRelativeRecordNumbers(CVantrelQueryDefinition& definition, const CString& sql, bool appendFetch,
                                      bool useRRN, bool useRowNumber) override;
    BOOL BuildTableSQL(CVantrelQueryDefinition& definition) override;
    // The bucket padded to two or three digits, and the wait-bucket parameters it selects.
    void SetBucket(CVantrelQueryDefinition& definition, const CString& bucket) override;
    CString DumpViewInfo(CVantrelQueryDefinition& definition) override;
    BOOL RestoreViewInfo(CVantrelQueryDefinition& definition, const CString& text) override;
    BOOL ParameterizeSQL(CVantrelQueryDefinition& definition) override;
    BOOL AnalyseSQL(CVantrelQueryDefinition& definition, const CString& sql) override;
    BOOL DeriveLibraryFromTables(CVantrelQueryDefinition& definition, bool force) override;
    BOOL RecoverFilterCriteria(CVantrelQueryDefinition& definition) override;
    BOOL RecoverSortCriteria(CVantrelQueryDefinition& definition) override;
    void ChangeCollection(CVantrelQueryDefinition& definition, const CString& oldLibrary, const CString& oldMember,
                          const CString& newMember, const CString& newLibrary) override;
    void SetNewSQL(CVantrelQueryDefinition& definition, const CString& sql) override;
    BOOL PrepareAliases(CVantrelQueryDefinition& definition, CODBCDataManager* manager,
                        const CString& componentCode) override;
    BOOL CheckSQLSyntax(CVantrelQueryDefinition& definition, const CString& sql, BYTE** infoOut, BYTE** infoIn,
                        int thread, BOOL openSession) override;
    void AddKeyOrderBy(CVantrelQueryDefinition& definition) override;
    int PrepareContextMenu(CVantrelQueryDefinition& definition, HMENU menu, HWND list, int listFlag,
                           CVirtualDataManager* manager, const std::vector<int>* rows, bool menuFlag) override;
    void AddPropertiesMenu(CVantrelQueryDefinition& definition, HMENU menu) override;
    void AddDuplicateMenu(CVantrelQueryDefinition& definition, HMENU menu) override;
    BOOL SetASPSelection(CVantrelQueryDefinition& definition, const CString& token) override;
    BOOL LoadGraphDefinition(CVantrelQueryDefinition& definition, IVantrelWindow* owner,
                             const CReportCatalogEntry* entry) override;
    void ApplyCatalogEntry(CVantrelQueryDefinition& definition, const CReportCatalogEntry& entry) override;
    void BuildReportMenu(CVantrelQueryDefinition& definition, HMENU menu, CVirtualDataManager* manager,
                         int& position) override;
    BOOL InstantiateReport(CVantrelQueryDefinition& definition, int id, const std::vector<int>& rows,
                           CVirtualDataManager* manager) override;
    BOOL DisplayDrillDownReport(CVantrelQueryDefinition& definition, int id, const std::vector<int>& rows,
                                CVirtualDataManager* manager) override;
    CString StripTitlePlaceholders(const CString& title) override;
    BOOL DeleteUserReportDefinition(const CReportCatalogEntry& entry) override;
    BOOL DeleteUserGraphDefinition(const CReportCatalogEntry& entry) override;
    BOOL DeleteUserColumnDescription(const CGraphField& record) override;

    // Collection menus.
    CString GetWaitBucketDescription(IVantrelWindow* owner, const CString& system, const CString& bucket,
                                     const CString& release) override;

    BOOL SaveQueryDefinition(IVantrelWindow* parent, CVantrelQueryDefinition& definition, bool replace,
                             bool summary) override;
    BOOL SaveGraphDefinition(IVantrelWindow* parent, CVantrelQueryDefinition& definition, bool replace) override;

    // "Kelv" + code + ".mdb QAZKMSQL table " + category, subtype and report id.
    static CString GetShortSourceText(const CVantrelQueryDefinition& definition);
    // Component, system, subtype, release, rankings and report id joined by "_".
    static CString GetReportKey(const CVantrelQueryDefinition& definition);
    // The entry of the drill-down menu a command id falls in (its index becomes the
    // definition's choice); null when none.
    static const CDrillDownMenuEntry* FindDrillDownEntry(CVantrelQueryDefinition& definition, UINT command);
};

// Registers the report definitions' link at start.
void InstallReportDefinitions();
