#pragma once
// A section of a JVM or temporary-storage collection: the base's sections, with the
// output files read by the collection's own table filter.
#include "FolderSection.h"

class CFolderMinorSection : public CFolderSection
{
    DECLARE_DYNAMIC(CFolderMinorSection)
public:
    CFolderMinorSection(CFolder* parent, int folderType, int sectionKind, const CString& tableFilter);

    BOOL GetTableFilter() override;

private:
    CString m_strTableFilter;
};
