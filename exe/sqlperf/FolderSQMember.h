#pragma once
// One member (partition) of a table under "Table Metrics": a product report folder over
// its table's member, with the member's row of counters and the host commands on it.
#include "FolderKinds.h"
#include "FolderVantrelReport.h"

#include <vector>

class CFolderSQMember : public CFolderVantrelReport, public ITableStorageFolder
{
    DECLARE_DYNAMIC(CFolderSQMember)
public:
    // row: the 26 texts of TableMetricsFields::MemberRowColumns.
    CFolderSQMember(CFolder* parent, const CReportCatalogEntry* entry, std::vector<CString> row);

    int Delete() override;
    bool CanDelete() override { return true; }
    UINT GetMenuId() override;
    CVantrelQueryDefinition* CreateDefinition() override;
    // "Open" (display) runs the report, as a double click does.
    bool CanDisplay() override { return OpensReport(); }
    // The member's own menu (open, storage units, delete), not the report folders' one.
    void BuildPopupMenu(IVantrelWindow* asker, BOOL fromTree, UINT defaultCommand) override;

    void SetStoragePreference(const CString& unit) override;

    const std::vector<CString>& GetRow() const { return m_row; }

private:
    std::vector<CString> m_row;
};
