#pragma once
// What a JVM and a temporary-storage collection share: the component's reports, the output
// tables and user reports of the collection's own tables, the delete by the family's routine.
#include "FolderCollection.h"

class CFolderMinorCol : public CFolderCollection
{
    DECLARE_DYNAMIC(CFolderMinorCol)
public:
    CFolderMinorCol(CFolder* parent, const CString& library, const CString& collection);

    int Delete() override;
    // The menu of the collection's own icon id; a table or index row takes the base's.
    UINT GetMenuId() override;
    BOOL BuildList() override;
    CString GetReportVersionFilter() override;
    CFolder* CreateSectionFolder(CFolder* parent) override;
    void AddSection(int folderType, int sectionKind) override;

    CString m_strVersionFilter;

protected:
    // The condition on TABLE_NAME that picks the collection's own tables for a section.
    virtual CString OwnTablesCondition() const = 0;
    // The server library's routine that deletes the collection, and the component whose
    // routine table it is made from.
    virtual CString DeleteRoutine() const = 0;
    virtual int DeleteComponentType() const = 0;
    // A section of the family's own class.
    virtual CFolder* NewSection(CFolder* parent, int folderType, int sectionKind, const CString& tableFilter);
};
