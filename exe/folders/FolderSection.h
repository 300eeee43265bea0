#pragma once
// A section of a collection or library: one category folder of the report catalogue, a
// run of an analysis program, or a user-defined or output-file section. The catalogue
// lists make them and the summary-graph menu reads them.
#include "Folder.h"

class CFolderSection : public CFolder
{
public:
    using CFolder::CFolder;

    // 0 a graph section, 1 a report section; further kinds name user-defined and output-file sections.
    virtual void SetSectionKind(int kind) { m_iSectionKind = kind; }

    int m_iSectionKind = 0;
    CString m_strCategory;
    CString m_strSubCategory;
    CString m_strBucketID;
    CString m_strCatalogID;
    CString m_strDeleteProgram;
    BOOL m_bCatalogSection = FALSE;
    long m_lRunNumber = 0;
    CString m_strRunComment;
};
