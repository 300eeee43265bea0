#pragma once
// What a JVM and a temporary-storage collection share: the component's reports, the output
// tables and user reports of the collection's own tables; no delete program on the host yet.
#include "FolderCollection.h"

class CFolderMinorCol : public CFolderCollection
{
    DECLARE_DYNAMIC(CFolderMinorCol)
public:
    CFolderMinorCol(CFolder* parent, const CString& library, const CString& collection);

    int Delete() override;
    BOOL BuildList() override;
    CString GetReportVersionFilter() override;
    CFolder* CreateSectionFolder(CFolder* parent) override;
    void AddSection(int folderType, int sectionKind) override;

    CString m_strVersionFilter;

protected:
    // The condition on TABLE_NAME that picks the collection's own tables for a section.
    virtual CString OwnTablesCondition() const = 0;
};
