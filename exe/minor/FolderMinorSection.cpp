#include "FolderMinorSection.h"

IMPLEMENT_DYNAMIC(CFolderMinorSection, CFolderSection)

CFolderMinorSection::CFolderMinorSection(CFolder* parent, int folderType, int sectionKind, const CString& tableFilter)
    : CFolderSection(parent, folderType, sectionKind), m_strTableFilter(tableFilter)
{
    InitFieldDefinitions();
}

BOOL CFolderMinorSection::GetTableFilter()
{
    return BuildOutputFilesListHelper("DTL", CString(), m_strTableFilter);
}
