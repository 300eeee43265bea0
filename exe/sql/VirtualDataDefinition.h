#pragma once
// The document base of every report and query: owner window, component, system,
// data-source kind, field definitions, filter and sort criteria, the statement's
// tables, per-definition column captions and the running flag.
#include "CGraphDoc.h"
#include "FieldDefCriteria.h"
#include "FilterCriteria.h"
#include "SortCriteria.h"
#include "TableRef.h"

#include <map>
#include <mutex>
#include <unordered_map>
#include <vector>

class IVantrelWindow;
struct CReportCatalogEntry;

class CVirtualDataDefinition : public CGraphDoc
{
    DECLARE_DYNCREATE(CVirtualDataDefinition)
public:
    static constexpr DWORD kSignature = 0x4445464E;
    static constexpr DWORD kDeadSignature = 0xDEADBEEF;

    CVirtualDataDefinition() = default;
    ~CVirtualDataDefinition() override;
    CVirtualDataDefinition(const CVirtualDataDefinition&) = delete;
    CVirtualDataDefinition& operator=(const CVirtualDataDefinition&) = delete;

    // The document's views get the program's own hint values.
    void UpdateViews(LPARAM hint) { UpdateAllViews(nullptr, hint); }

    // Usable only when not null and its tag is the definition's.
    static bool IsValidDefinition(const CVirtualDataDefinition* definition);

    void SetOwnerWnd(IVantrelWindow* window);
    IVantrelWindow* GetOwnerWnd() const { return m_pOwnerWnd; }
    HWND GetOwnerHwnd() const { return m_hOwnerWnd; }
    // The owner while its handle is still a window, else null.
    IVantrelWindow* GetValidOwnerWnd() const;

    // Field definitions (indexes are positions in the list).
    // A statement's worker replaces the list while the window's views read it: the list's
    // own members take its lock (references from GetFieldDefs do not).
    void AddFieldDef(const CFieldDefCriteria& definition)
    {
        std::lock_guard<std::recursive_mutex> guard(m_fieldDefsLock);
        m_vecFieldDefs.push_back(definition);
    }
    // The whole list at once.
    void ReplaceFieldDefs(std::vector<CFieldDefCriteria> definitions)
    {
        std::lock_guard<std::recursive_mutex> guard(m_fieldDefsLock);
        m_vecFieldDefs.swap(definitions);
    }
    // A copy of the whole list, taken under its lock.
    std::vector<CFieldDefCriteria> CopyFieldDefs() const
    {
        std::lock_guard<std::recursive_mutex> guard(m_fieldDefsLock);
        return m_vecFieldDefs;
    }
    // A default record when out of range.
    CFieldDefCriteria GetFieldDef(int index) const;
    // Null outside the range; for callers that read a definition in place.
    const CFieldDefCriteria* FieldDefAt(int index) const
    {
        return index >= 0 && index < GetFieldDefCount() ? &m_vecFieldDefs[static_cast<size_t>(index)] : nullptr;
    }
    CString GetFieldName(int index) const;
    // The first definition named so, or named so in double quotes; index -1 when none.
    CFieldDefCriteria FindFieldDef(const CString& name, int* index) const;
    int GetFieldDefCount() const
    {
        std::lock_guard<std::recursive_mutex> guard(m_fieldDefsLock);
        return static_cast<int>(m_vecFieldDefs.size());
    }
    std::vector<CFieldDefCriteria>& GetFieldDefs() { return m_vecFieldDefs; }
    const std::vector<CFieldDefCriteria>& GetFieldDefs() const { return m_vecFieldDefs; }
    void SetFieldDef(int index, const CFieldDefCriteria& definition);
    void ReplaceFieldDef(const CString& name, const CFieldDefCriteria& definition);
    int IsFieldNumeric(int index) const;
    int IsFieldTimestamp(int index) const;
    void ClearFieldDefs()
    {
        std::lock_guard<std::recursive_mutex> guard(m_fieldDefsLock);
        m_vecFieldDefs.clear();
    }

    // Filters: an equal condition already present drops the new one.
    void AddFilter(CFilterCriteria filter);
    CFilterCriteria GetFilter(int index) const { return m_vecFilters[static_cast<size_t>(index)]; }
    int GetFilterCount() const { return static_cast<int>(m_vecFilters.size()); }
    std::vector<CFilterCriteria>& GetFilters() { return m_vecFilters; }
    const std::vector<CFilterCriteria>& GetFilters() const { return m_vecFilters; }
    void SetFilter(int index, const CFilterCriteria& filter);
    void RemoveFilter(int index);
    void ClearFilters() { m_vecFilters.clear(); }

    void AddSort(const CSortCriteria& sort) { m_vecSorts.push_back(sort); }
    CSortCriteria GetSort(int index) const { return m_vecSorts[static_cast<size_t>(index)]; }
    int GetSortCount() const { return static_cast<int>(m_vecSorts.size()); }
    const std::vector<CSortCriteria>& GetSorts() const { return m_vecSorts; }
    void ReplaceSort(const CString& name, const CSortCriteria& sort);
    // Also empties the ORDER BY text.
    void ClearSorts();

    // Derived tables and repeats are dropped.
    void AddTableRef(const CTableRef& reference);
    CTableRef GetTableRef(int index) const { return m_vecTableRefs[static_cast<size_t>(index)]; }
    int GetTableRefCount() const { return static_cast<int>(m_vecTableRefs.size()); }
    std::vector<CTableRef>& GetTableRefs() { return m_vecTableRefs; }
    const std::vector<CTableRef>& GetTableRefs() const { return m_vecTableRefs; }
    void ClearTableRefs() { m_vecTableRefs.clear(); }

    // The WHERE condition of all filters; "ERROR" (after a message) when their
    // parentheses do not match or a filter is more than one condition.
    CString BuildWhereText();
    CString BuildOrderByText();

    // A caption for this definition only, or for every definition of the component.
    void SetColumnDesc(const CString& name, const CString& caption, bool thisDefinitionOnly);
    CString GetColumnDesc(const CString& name);

    // The text in the owning main frame's message bar, else in the log.
    void HandleError(const CString& text);
    // Tells the analyst a catalogue report cannot be opened (reason 0: no statement,
    // 1: a required field is missing); nothing is shown during report generation.
    static CString ReportOpenError(const CReportCatalogEntry* entry, int reason, const CString& text);

    virtual int IsRunning() const { return m_bIsRunning; }
    virtual void SetRunning(int running) { m_bIsRunning = running; }
    virtual bool IsGavrexComponent() const { return m_iComponentType == 0; }
    virtual bool IsQuexilComponent() const { return m_iComponentType == 7; }
    virtual bool IsVorskerComponent() const { return m_iComponentType == 1; }
    virtual bool IsZyvanthComponent() const { return m_iComponentType == 5; }
    virtual bool IsFenzorComponent() const { return m_iComponentType == 6; }
    virtual bool IsNesquorComponent() const { return m_iComponentType == 9; }
    virtual bool IsTamriskComponent() const { return m_iComponentType == 16; }
    virtual bool IsRAZOVComponent() const { return m_iComponentType == 8; }
    virtual bool IsNmonComponent() const { return m_iComponentType == 22; }
    virtual BOOL ParameterizeSQL() { return 0; }
    virtual BOOL WrapFilterSQL() { return 1; }
    virtual CString PassThroughText(const CString& text) { return text; }
    // Clears the select flag, field definitions, ORDER BY text, sorts and filters.
    virtual void ResetCriteria();
    virtual void ResetFilterSQL() {}

    DWORD m_dwSignature = kSignature;
    std::unordered_map<CString, CFieldDefCriteria> m_mapFieldDefs;
    std::map<CString, CString> m_mapColumnDescs;
    IVantrelWindow* m_pOwnerWnd = nullptr;
    HWND m_hOwnerWnd = nullptr;
    int m_iComponentType = 1;
    int m_bIsSelectStatement = 1;
    int m_bRebuildTableRefs = 1;
    // The FROM clauses' tables are checked on the host.
    int m_bCheckTables = 1;
    CString m_strSystemName;
    CString m_strDescription;
    CString m_strFromClause;
    CString m_strFromClauseCopy;
    CString m_strWhereClause;
    CString m_strOrderByClause;
    CString m_strSingleTableOrderBy;
    int m_iDataSourceKind = 0;
    int m_bIsUserDefined = 0;
    std::vector<CTableRef> m_vecTableRefs;
    std::vector<CSortCriteria> m_vecSorts;
    std::vector<CFieldDefCriteria> m_vecFieldDefs;
    mutable std::recursive_mutex m_fieldDefsLock;
    std::vector<CFilterCriteria> m_vecFilters;
    int m_bIsRunning = 0;
    CString m_strMainFile;
};
