#pragma once
// The folder of one analysis whose output tables lie in a collection's library, and the
// list that makes them: one folder per analysis of the component's local PROCEDURES table,
// each counted by one SUM column of a single statement over the host's table catalogue.
#include "Folder.h"

#include <memory>
#include <vector>

struct CReportCatalogEntry;

// What the long comment of an analysis output table says: its collections ("Collections:" form,
// its first one's name and three-character code) and the job selection of the run (both forms),
// and the comment after the fixed fields.
struct AnalysisTableComment
{
    CString collections;
    CString name;
    CString code;
    CString job;
    CString jobUser;
    CString jobNumber;
    CString currentUser;
    CString subsystem;
    CString start;
    CString end;
    CString minRun;
    CString minCpu;
    CString remaining;

    static AnalysisTableComment Parse(const CString& comment);
    // The run's parameter text (the remaining comment's first 1000 characters) read as the table's
    // kind keeps it: PEXSTATSHIER_ tables a job and a name, QAZKMCSAJ tables the job selection;
    // the remaining comment keeps what follows the 1000 characters.
    void ReadParameters(const CString& table);
    // The Job column: "" for "*ALL" and for "*/*/*", a job with "%" as it stands, else
    // job/user/number (each "*" when empty) with ": " and the name after it when there is one.
    CString JobText() const;
    CString hierarchyName;
};

class CFolderAnalysisOutput : public CFolder
{
    DECLARE_DYNAMIC(CFolderAnalysisOutput)
public:
    static constexpr int kFolderType = 213;

    CFolderAnalysisOutput(CFolder* parent, const CString& name, const CString& description, const CString& filter,
                          bool showParameters, bool indexes);
    ~CFolderAnalysisOutput() override;

    bool IsExplorable() override { return true; }
    bool IsLeafInTree() override { return true; }
    bool CanDelete() override { return true; }
    UINT GetMenuId() override;
    CString GetNameColumnCaption() const override { return "Description"; }
    CString GetKeyColumn() const override { return "DESC"; }
    FolderFieldList* GetFieldDefinitions() override;
    CString GetColumnSetVersion() const override;
    CString GetListTitle() override;
    // Lists the analysis's output tables (or indexes) from the host's catalogue; 1 also
    // when there is nothing to list, 0 on failure.
    BOOL BuildList() override;
    // One collection folder of the component's kind per output table, opening as a report.
    int LoadNewRows() override;
    // Drops every output object of the analysis through the host routine; 1.
    int Delete() override;

    // The listing statement over the host's catalogue (library filter already placed).
    CString ListStatement(const CString& libraryFilter) const;
    // The member name a table of the analysis belongs to; the hierarchy part of a
    // PEXSTATSHIER_ table of the folder's collection.
    CString MemberOfTable(const CString& table, CString& hierarchy) const;

    CString m_strFilter;
    bool m_bShowParameters = false;
    bool m_bIndexes = false;
    CString m_strTableName;
    CString m_strProgram;
    CString m_strReportVersion;

private:
    std::vector<std::unique_ptr<CReportCatalogEntry>> m_vecRecords;
    bool m_bFieldsBuilt = false;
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
