#include "FolderJVMCol.h"

#include "FolderJVMReport.h"
#include "MinorIds.h"
#include "VantrelQueryDefinition.h"

IMPLEMENT_DYNAMIC(CFolderJVMCol, CFolderMinorCol)

CFolderJVMCol::CFolderJVMCol(CFolder* parent, const CString& collection, const CString& library, const CString& table,
                             const CString& created, const CString& knownUser)
    : CFolderMinorCol(parent, library, collection), m_strCreated(created), m_strTable(table)
{
    SetFolderType(MinorIds::kJvmCollectionFolderType);
    SplitTableName(table, m_strJobName, m_strJobUser, m_strJobNumber, knownUser);
    SetRowValues(nullptr);
}

void CFolderJVMCol::SplitTableName(const CString& table, CString& job, CString& user, CString& number,
                                   const CString& knownUser)
{
    // Many collections of a library are one user's: that text is shared, not copied again.
    const auto setUser = [&](int first, int count)
    {
        if (knownUser.Q() == QStringView(table.Q()).mid(first, count))
            user = knownUser;
        else
            user = table.Mid(first, count);
    };
    job.Empty();
    user.Empty();
    number.Empty();
    static const CString prefix(MinorIds::kJvmTablePrefix);
    if (!table.Q().startsWith(prefix.Q()))
        return;
    const int start = prefix.GetLength();
    // A job name has at least one character, so its end is looked for from two on.
    const int jobEnd = table.Find('_', start + 2);
    if (jobEnd < 0)
    {
        job = table.Mid(start);
        return;
    }
    job = table.Mid(start, jobEnd - start);
    const int userEnd = table.Find('_', jobEnd + 1);
    if (userEnd < 0)
    {
        setUser(jobEnd + 1, table.GetLength() - jobEnd - 1);
        return;
    }
    setUser(jobEnd + 1, userEnd - jobEnd - 1);
    number = table.Mid(userEnd + 1);
}

void CFolderJVMCol::SetRowValues(CODBCDataManager* /*rows*/)
{
    // The column names made once, not for every row.
    static const CString created("GENTIME"), job("JOBNAME"), user("JOBUSER"), number("JOBNBR");
    SetValue(0, m_strCollectionName);
    SetValuesByName({{created, m_strCreated}, {job, m_strJobName}, {user, m_strJobUser}, {number, m_strJobNumber}});
}

int CFolderJVMCol::DisplayProperties(IVantrelWindow* window)
{
    return m_bSQLTable || m_bSQLIndex ? CFolderCollection::DisplayProperties(window) : 0;
}

CString CFolderJVMCol::OwnTablesCondition() const
{
    return "TABLE_NAME LIKE 'QAZKMJVM%" + m_strCollectionName + "'";
}

CString CFolderJVMCol::DeleteRoutine() const
{
    return MinorIds::kJvmDeleteProgram;
}

int CFolderJVMCol::DeleteComponentType() const
{
    return MinorIds::kJvmDeleteComponentType;
}

CVantrelQueryDefinition* CFolderJVMCol::CreateDefinition()
{
    CVantrelQueryDefinition* definition = CFolderMinorCol::CreateDefinition();
    if (definition)
        definition->m_bGraphMode = true;
    return definition;
}

CFolder* CFolderJVMCol::NewSection(CFolder* parent, int folderType, int sectionKind, const CString& tableFilter)
{
    return new CFolderJVMColSection(parent, folderType, sectionKind, tableFilter);
}
