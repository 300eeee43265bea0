#pragma once
// A section of a collection or library: one category folder of the report catalogue, a
// run of an analysis program, or a user-defined or output-file section. The catalogue
// lists make them and the summary-graph menu reads them.
#include "Folder.h"

class CFolderSection : public CFolder
{
public:
    CFolderSection(CFolder* parent, int folderType, int sectionKind)
        : CFolder(parent, parent ? parent->GetSystem() : CString()), m_iSectionKind(sectionKind)
    {
        SetFolderType(folderType);
    }

    // 0 a graph section, 1 a report section; further kinds name user-defined and output-file sections.
    void SetSectionKind(int kind) { m_iSectionKind = kind; }

    CString m_strCategory;
    CString m_strDeleteProgram;
    CString m_strSubCategory;
    CString m_strCatalogID;
    CString m_strBucketID;
    int m_bCatalogSection = 0;
    int m_iSectionKind = 0;
    long m_lRunNumber = 0;
    CString m_strRunComment;
};
