#pragma once
// The base of every report definition: its owner window, field definitions, sort
// criteria and the files its statement reads.
#include "FieldDefCriteria.h"
#include "SortCriteria.h"

#include <vector>

class IVantrelWindow;

// One file a statement reads: nine texts (library, file, ..., correlation name, ...) and a kind.
struct CResultFileReference
{
    CString m_strTexts[9];
    DWORD m_dwKind = 0;
};

class CVirtualDataDefinition
{
public:
    CVirtualDataDefinition() = default;
    virtual ~CVirtualDataDefinition() = default;

    void SetOwnerWnd(IVantrelWindow* window);
    IVantrelWindow* GetOwnerWnd() const { return m_pOwnerWnd; }
    HWND GetOwnerHwnd() const { return m_hOwnerWnd; }

    int GetFieldDefCount() const { return static_cast<int>(m_vecFieldDefs.size()); }
    // Null outside the range / for an unknown name.
    const CFieldDefCriteria* GetFieldDef(int index) const;
    const CFieldDefCriteria* GetFieldDef(const CString& name) const;
    const CFieldDefCriteria* FindFieldDef(const CString& name) const { return GetFieldDef(name); }
    void AddFieldDef(const CFieldDefCriteria& definition) { m_vecFieldDefs.push_back(definition); }
    void ClearFieldDefs() { m_vecFieldDefs.clear(); }
    // The description of the named column when the definition has one, else "".
    CString GetColumnDescription(const CString& name) const;

    const std::vector<CSortCriteria>& GetSortCriteria() const { return m_vecSortCriteria; }
    void AddSortCriteria(const CSortCriteria& criterion) { m_vecSortCriteria.push_back(criterion); }
    void ClearSortCriteria();
    // Replaces the criterion of the same column; FALSE when none names it.
    BOOL ChangeSortCriteria(const CSortCriteria& criterion);

    int GetResultColumnCount() const { return static_cast<int>(m_vecFileReferences.size()); }
    CResultFileReference GetResultColumn(int index) const;
    void AddResultColumn(const CResultFileReference& reference) { m_vecFileReferences.push_back(reference); }

    CString m_strOrderBy;

protected:
    IVantrelWindow* m_pOwnerWnd = nullptr;
    HWND m_hOwnerWnd = nullptr;
    std::vector<CFieldDefCriteria> m_vecFieldDefs;
    std::vector<CSortCriteria> m_vecSortCriteria;
    std::vector<CResultFileReference> m_vecFileReferences;
};
