#include "FolderTmpStgCol.h"

#include "MinorIds.h"
#include "NumberText.h"
#include "TextHelpers.h"

IMPLEMENT_DYNAMIC(CFolderTmpStgCol, CFolderMinorCol)

CFolderTmpStgCol::CFolderTmpStgCol(CFolder* parent, const CString& collection, const CString& library,
                                   const CString& created, const CString& intervals, const CString& intervalSeconds,
                                   const CString& createdBy)
    : CFolderMinorCol(parent, library, collection), m_strCreated(created), m_strCreatedBy(createdBy)
{
    SetFolderType(MinorIds::kTmpStgCollectionFolderType);
    SetValueByName("CRTTIME", created);
    SetValueByName("INTERVALS", intervals);
    SetValueByName("INTERVALDURATION", IntervalMinutes(intervalSeconds));
    SetValueByName("CREATEDBY", createdBy);
}

CString CFolderTmpStgCol::IntervalMinutes(const CString& seconds)
{
    return FormatDouble(TextToDouble(seconds) / 60.0, 2);
}

CString CFolderTmpStgCol::OwnTablesCondition() const
{
    const CString prefix = MinorIds::kTmpStgTablePrefix;
    return "table_name IN('" + prefix + "_" + m_strCollectionName + "', '" + prefix + "SNAP_" + m_strCollectionName +
           "') ";
}

CString CFolderTmpStgCol::DeleteRoutine() const
{
    return MinorIds::kTmpStgDeleteProgram;
}

int CFolderTmpStgCol::DeleteComponentType() const
{
    return MinorIds::kTmpStgComponentType;
}
