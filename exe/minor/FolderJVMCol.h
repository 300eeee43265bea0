#pragma once
// One JVM collection: a QAZKMJVMGC_<job>_<user>_<number> table of a library, its job
// parts in the list row, the component's reports, its output tables and user reports.
#include "FolderMinorCol.h"
#include "FoldersResourceIds.h"

class CFolderJVMCol : public CFolderMinorCol
{
    DECLARE_DYNAMIC(CFolderJVMCol)
public:
    CFolderJVMCol(CFolder* parent, const CString& collection, const CString& library, const CString& table,
                  const CString& created, const CString& knownUser = CString());

    bool HasProperties() override { return false; }
    int DisplayProperties(IVantrelWindow* window) override;
    void SetRowValues(CODBCDataManager* rows) override;
    // The collection's definition, whose properties offer "Quick View".
    CVantrelQueryDefinition* CreateDefinition() override;
    int GetImageIndex() const override
    {
        return m_bSQLTable ? IDI_FOLDER_VK_SQL_TABLE : m_bSQLIndex ? IDI_FOLDER_VK_SQL_INDEX : IDI_FOLDER_JV_COLLECTION;
    }

    // The job name, user and number of a QAZKMJVMGC_ table name; the parts not found stay empty.
    // A user equal to knownUser shares its text.
    static void SplitTableName(const CString& table, CString& job, CString& user, CString& number,
                               const CString& knownUser = CString());

    CString m_strCreated;
    CString m_strTable;
    CString m_strJobName;
    CString m_strJobUser;
    CString m_strJobNumber;

protected:
    CString OwnTablesCondition() const override;
    CString DeleteRoutine() const override;
    int DeleteComponentType() const override;
    CFolder* NewSection(CFolder* parent, int folderType, int sectionKind, const CString& tableFilter) override;
};
