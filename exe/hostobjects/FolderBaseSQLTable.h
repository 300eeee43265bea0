#pragma once
// One SQL table of a host library that opens as a table, is dropped through the server
// library's QRUNSQL and, found by the table search, bookmarks as that search of its table.
#include "FolderSQLViewable.h"

class CFolderBaseSQLTable : public CFolderSQLViewable
{
    DECLARE_DYNAMIC(CFolderBaseSQLTable)
public:
    static constexpr int kFolderType = 782;

    CFolderBaseSQLTable(CFolder* parent, const CString& library, const CString& table, const CString& shortName);

    bool CanDelete() override { return true; }
    // Queues the table's DROP TABLE; FALSE, as the list refreshes by the queue.
    int Delete() override;
    static CString DropCommand(const CString& library, const CString& table);
    // Under a table search while the tables pane is up: the pane's bookmark of this table.
    CString GetViewInfo(CString& title) override;
    // The pane's bookmark text and title made to name the library and table, its tables and
    // physical and logical files shown.
    static CString TableSearchViewInfo(CString text, CString& title, const CString& library, const CString& table);
};
