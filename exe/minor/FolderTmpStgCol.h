#pragma once
// One temporary-storage collection: a row of the library's run-information file, with
// its two tables QAZKMSYSTMPSTG_<name> and QAZKMSYSTMPSTGSNAP_<name>.
#include "FolderCollection.h"

class CFolderTmpStgCol : public CFolderCollection
{
    DECLARE_DYNAMIC(CFolderTmpStgCol)
public:
    CFolderTmpStgCol(CFolder* parent, const CString& collection, const CString& library, const CString& created,
                     const CString& intervals, const CString& intervalSeconds, const CString& createdBy);

    int Delete() override;
    BOOL BuildList() override;
    CString GetReportVersionFilter() override;
    CFolder* CreateSectionFolder(CFolder* parent) override;
    void AddSection(int folderType, int sectionKind) override;

    // The interval length in minutes, two decimals.
    static CString IntervalMinutes(const CString& seconds);

    CString m_strCreated;
    CString m_strCreatedBy;
    CString m_strVersionFilter;
};
