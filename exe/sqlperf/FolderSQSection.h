#pragma once
// A report section of a table-statistics snapshot collection: its output files are the
// collection's snapshot table and delta table.
#include "FolderSection.h"

class CFolderSQSection : public CFolderSection
{
    DECLARE_DYNAMIC(CFolderSQSection)
public:
    CFolderSQSection(CFolder* parent, int folderType, int kind);

    // Kind 0 lists the table snapshot's tables, kind 10 the member snapshot's; others none.
    BOOL GetTableFilter() override;
    // The condition of a kind's tables of the collection; empty for other kinds.
    static CString TablesCondition(int kind, const CString& collection);

    int m_iKind = 0;
};
