#pragma once
// The graphs pane's search of the local graph and report catalogues: the pane's saved
// criteria, applied to each chosen component's entries, give one row of the Graphs folder
// per matching SQL variant, with the category label and what the graph needs of a
// collection.
#include "HostObjectLinks.h"
#include "ReportCatalogEntry.h"

#include <vector>

class CFolderGraphSearch;

// The criteria as the graphs pane stores them.
struct GraphSearchCriteria
{
    CString m_strGraph;
    CString m_strRelease; // empty: every release
    CString m_strSQLSearch;
    int m_iGraphs = 1;
    int m_iAllVRMs = 0;
    int m_iSUMOnly = 1;
    int m_iTables = 0;
    // Job-wait, system-collection, trace, disk-watch, plan-cache and virtual I/O server.
    int m_iComponents[6] = {1, 1, 0, 0, 0, 0};
    int m_iHidden = 0;
    CString m_strSQRYCAT;
    CString m_strSQRYVER;

    // The stored criteria, without a release.
    static GraphSearchCriteria LoadStored();
    // The stored criteria; the release is the system's unless every release is wanted.
    static GraphSearchCriteria Load(const CString& system);
    // Every criterion into the preferences.
    void Save() const;
};

// One accepted variant: its entry and the sixteen column values.
struct GraphSearchRow
{
    const CReportCatalogEntry* entry = nullptr;
    BOOL graph = FALSE;
    std::vector<CString> values;
};

class CGraphSearch : public IGraphSearch
{
public:
    explicit CGraphSearch(const CString& system) : m_strSystemName(system) {}

    BOOL Run(CFolderGraphSearch& target) override { return BuildResults(&target); }
    // Adds a folder per accepted variant to the parent; FALSE without a parent.
    BOOL BuildResults(CFolderGraphSearch* parent);

    // The component types in the order they are searched, their flags' order.
    static constexpr int kComponentTypes[6] = {1, 5, 0, 7, 9, 4};
    // The lookup of one component's entries by the criteria.
    static CReportCatalogFilter LookupFor(const GraphSearchCriteria& criteria, int componentType);
    // The rows of one component's graph and report entries (either list may be null).
    static std::vector<GraphSearchRow> SelectRows(const GraphSearchCriteria& criteria, int componentType,
                                                  const CReportCatalogList* graphs,
                                                  const CReportCatalogList* reports);
    // A requirement number is digits only (blanks around them aside); empty means none.
    static bool IsRequirementNumber(const CString& text);
    // The label of the category (and sub-category) for the component; empty when unlisted.
    static CString GetCategoryLabel(int componentType, const CString& category, const CString& subCategory);
    // The Location, Comments, Files and Analyses values the requirement number, category
    // and sub-category give (values has the sixteen columns).
    static void SetRequirementColumns(int componentType, std::vector<CString>& values, const CString& number,
                                      const CString& category, const CString& subCategory);

private:
    static void SetVKRequirements(std::vector<CString>& values, int number, const CString& category,
                                  const CString& subCategory);
    static void SetZYVRequirements(std::vector<CString>& values, int number);
    static void SetGVRequirements(std::vector<CString>& values, int number);

    CString m_strSystemName;
};

// Installs the search as the Graphs folder's.
void InstallGraphSearch();
