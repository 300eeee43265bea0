#pragma once
// One temporary-storage collection: a row of the library's run-information file, with
// its two tables QAZKMSYSTMPSTG_<name> and QAZKMSYSTMPSTGSNAP_<name>.
#include "FolderMinorCol.h"
#include "FoldersResourceIds.h"

class CFolderTmpStgCol : public CFolderMinorCol
{
    DECLARE_DYNAMIC(CFolderTmpStgCol)
public:
    CFolderTmpStgCol(CFolder* parent, const CString& collection, const CString& library, const CString& created,
                     const CString& intervals, const CString& intervalSeconds, const CString& createdBy);

    // The interval length in minutes, two decimals.
    static CString IntervalMinutes(const CString& seconds);

    int GetImageIndex() const override { return IDI_FOLDER_TS_COLLECTION; }

    CString m_strCreated;
    CString m_strCreatedBy;

protected:
    CString OwnTablesCondition() const override;
    CString DeleteRoutine() const override;
    int DeleteComponentType() const override;
};
