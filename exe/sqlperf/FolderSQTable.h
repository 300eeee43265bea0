#pragma once
// One table of a library under "Table Metrics": its row of counters, its members (each a
// CFolderSQMember with a report entry over the table), and the host commands on it.
#include "Folder.h"
#include "FolderKinds.h"
#include "ReportCatalogEntry.h"

#include <memory>
#include <vector>

class CFolderSQCol;

class CFolderSQTable : public CFolder, public ITableStorageFolder
{
    DECLARE_DYNAMIC(CFolderSQTable)
public:
    // row: the 26 texts of TableMetricsFields::TableRowColumns.
    CFolderSQTable(CFolder* parent, std::vector<CString> row);
    ~CFolderSQTable() override;

    int DisplayProperties(IVantrelWindow* window) override;
    int Delete() override;
    bool IsExplorable() override { return true; }
    bool CanDelete() override { return true; }
    bool HasProperties() override { return true; }
    UINT GetMenuId() override;
    CString GetColumnSetVersion() const override { return "SQTable_24_10_10"; }
    FolderFieldList* GetFieldDefinitions() override;
    CString GetNameColumnCaption() const override { return "Member name"; }
    BOOL BuildList() override;

    void SetStoragePreference(const CString& unit) override;

    const CString& GetSchema() const { return m_row[0]; }
    const CString& GetTableName() const { return m_row[1]; }
    const CString& GetSystemTableName() const { return m_row[2]; }
    const std::vector<CString>& GetRow() const { return m_row; }

private:
    std::vector<CString> m_row;
    // The members' report entries, freed with the table.
    std::vector<std::unique_ptr<CReportCatalogEntry>> m_entries;
    // The library-level collection the members' reports open under (not a child).
    std::unique_ptr<CFolderSQCol> m_reports;
};
