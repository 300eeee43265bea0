#pragma once
// One statistics snapshot collection the product's host programs captured: a table
// snapshot (kind 0, folder type 658) or a member snapshot (kind 10, 659), each a snapshot
// table and, when captured twice, a delta table; or, as the library folder needs one, a
// library-level collection (kind 999) for the library's reports.
#include "FolderCollection.h"

class CFolderSQCol : public CFolderCollection
{
    DECLARE_DYNAMIC(CFolderSQCol)
public:
    CFolderSQCol(CFolder* parent, const CString& library, const CString& collection, const CString& changed,
                 const CString& creator, int kind, bool delta);
    // The library-level collection.
    CFolderSQCol(CFolder* parent, const CString& name);

    int Delete() override;
    UINT GetMenuId() override;
    BOOL BuildList() override;
    CVantrelQueryDefinition* CreateDefinition() override;
    CString GetReportVersionFilter() override;
    CFolder* CreateSectionFolder(CFolder* parent) override;
    void AddSection(int folderType, int sectionKind) override;

    // The routine that drops the collection's tables.
    CString GetDeleteRoutine() const { return m_iKind == 10 ? "QZKMMBDLT" : "QZKMTBDLT"; }

    int m_iKind = 0;
    bool m_bDelta = false;
    CString m_strChanged;
    CString m_strCreator;

private:
    CString m_strVersionFilter;
};
