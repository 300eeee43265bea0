#pragma once
// The base of what a data manager runs: the result's field definitions and the sort order.
#include "FieldDefCriteria.h"
#include "SortCriteria.h"

#include <vector>

class CVirtualDataDefinition
{
public:
    virtual ~CVirtualDataDefinition() = default;

    int GetFieldDefCount() const { return static_cast<int>(m_vecFieldDefs.size()); }
    const CFieldDefCriteria& GetFieldDef(int index) const { return m_vecFieldDefs.at(static_cast<size_t>(index)); }
    // By name, case aside; a default definition for a name the result lacks.
    CFieldDefCriteria GetFieldDef(const CString& name) const;
    void ClearFieldDefs() { m_vecFieldDefs.clear(); }
    void AddFieldDef(const CFieldDefCriteria& field) { m_vecFieldDefs.push_back(field); }

    const std::vector<CSortCriteria>& GetSortCriteria() const { return m_vecSort; }
    void AddSortCriteria(const CSortCriteria& criteria) { m_vecSort.push_back(criteria); }
    void ClearSortCriteria() { m_vecSort.clear(); }
    // FALSE when no criterion names the column.
    BOOL ReplaceSortCriteria(const CString& name, const CSortCriteria& criteria);

private:
    std::vector<CFieldDefCriteria> m_vecFieldDefs;
    std::vector<CSortCriteria> m_vecSort;
};
