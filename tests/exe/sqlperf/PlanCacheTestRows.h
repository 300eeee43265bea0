#pragma once
// Report rows for the plan-cache tests: a data manager over fixed rows of named values,
// whose FindColumn knows the names as they are given.
#include "VirtualDataManager.h"

#include <map>
#include <utility>
#include <vector>

class PlanCacheTestRows : public CVirtualDataManager
{
public:
    using Row = std::map<CString, CString>;
    PlanCacheTestRows(CVantrelQueryDefinition* definition, std::vector<Row> rows)
        : CVirtualDataManager(definition, 0), m_rows(std::move(rows))
    {
    }
    BOOL GetFieldValue(const CString& column, CString& value, long row, int) override
    {
        value.Empty();
        if (row < 0 || row >= static_cast<long>(m_rows.size()))
            return FALSE;
        const auto found = m_rows[static_cast<size_t>(row)].find(column);
        if (found == m_rows[static_cast<size_t>(row)].end())
            return FALSE;
        value = found->second;
        return TRUE;
    }
    int FindColumn(CString name) const override
    {
        if (m_rows.empty())
            return -1;
        int index = 0;
        for (const auto& entry : m_rows.front())
        {
            if (entry.first == name)
                return index;
            ++index;
        }
        return -1;
    }

    std::vector<Row> m_rows;
};
