#pragma once
// The folder of one analysis whose output tables lie in a collection's library, and the
// list that makes them: one folder per analysis of the component's local PROCEDURES table,
// each counted by one SUM column of a single statement over the host's table catalogue.
#include "Folder.h"

class CFolderAnalysisOutput : public CFolder
{
    DECLARE_DYNAMIC(CFolderAnalysisOutput)
public:
    static constexpr int kFolderType = 213;

    CFolderAnalysisOutput(CFolder* parent, const CString& name, const CString& description, const CString& filter,
                          bool showParameters, bool indexes);

    bool IsExplorable() override { return true; }
    BOOL BuildList() override { return TRUE; }

    CString m_strFilter;
    bool m_bShowParameters = false;
    bool m_bIndexes = false;
    CString m_strTableName;
    CString m_strProgram;
    CString m_strReportVersion;
};

// What the list needs of its folder besides the folder itself.
struct AnalysisOutputRequest
{
    CString library;
    CString collection;
    // Only the job summary analyses (folder type 214).
    bool jobSummaryOnly = false;
    // The "Class::Method" of the timing log line.
    const char* function = "";
};

namespace AnalysisOutputList
{
// The catalogue statement of the analyses at the release.
CString CatalogStatement(int connectionType, const CString& release, bool jobSummaryOnly, int sortByName);
// One analysis's count column.
CString CountColumn(const CString& filter, const CString& library, const CString& collection, const CString& program);
// The count statement over the host's tables (and indexes when the host has SYSINDEXES).
CString CountStatement(const CString& columns, bool withIndexes, const CString& libraryFilter);
// Fills the folder's children; 1 when the list is built, also empty, 0 otherwise.
BOOL Build(CFolder& folder, const AnalysisOutputRequest& request);
} // namespace AnalysisOutputList
