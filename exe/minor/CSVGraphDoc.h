#pragma once
// The document of a watcher graph: the graph definition and title of its catalogue entry
// in the watcher's local reports database (component "CM"), and the watcher's snapshot
// or detail rows as a grid of cells, each a text and a number (-1.0: no number). The CSV graph
// window draws it; a refresh takes the watcher's rows again.
#include "CSVGraphDocLink.h"
#include "ReportCatalogEntry.h"

#include <map>
#include <vector>

class CHoskel;
struct HoskelSnapshotRow;
struct HoskelDetailRow;

class CCSVGraphDoc : public CCSVGraphDocLink
{
    DECLARE_DYNCREATE(CCSVGraphDoc)
public:
    // The process's registered watcher when none is given.
    explicit CCSVGraphDoc(CHoskel* watcher = nullptr);
    ~CCSVGraphDoc() override;

    struct Cell
    {
        CString text;
        double value = -1.0;
    };
    struct ColumnDescriptor
    {
        int number = 0;
        int position = 0;
        CString name;
        int typeCode = 1;
        int width = 8;
    };

    // Fills the document for one of the watcher's graph commands; FALSE after its message
    // was posted to the main window's message bar.
    BOOL LoadGraph(UINT commandId);
    BOOL ClearRows();
    // The grid from the rows given: the timestamp, then the snapshot number, CPU, commit,
    // memory load and disk busy percents.
    void FillSnapshotRows(const std::vector<HoskelSnapshotRow>& rows);
    // The applications graph's grid: each application and its average processor percent.
    void FillDetailRows(const std::vector<HoskelDetailRow>& rows);

    int GetRowCount() const override { return static_cast<int>(m_mapRows.size()); }
    int FindColumn(const CString& name) const override;
    CString GetCellText(int row, int column) const override;
    double GetCellValue(int row, int column) const override;
    // The text of the named column in the row (the current row for -1); TRUE when the name is found.
    BOOL GetCellTextByName(const CString& name, int row, CString& text) const;
    int GetCurrentRow() const override { return m_iCurrentRow; }
    CString GetReportVersionFilter() const;
    CString FormatTitle(const CString& title) override;
    // The refresh: the watcher's rows as they are now; the shown rows stay when it has none.
    BOOL LoadFirstPage1() override;
    int GetTimeRangeGrouping() const override { return m_iTimeInterval; }

    CReportCatalogEntry m_GraphEntry;
    std::vector<ColumnDescriptor> m_vecColumns;
    std::map<int, std::vector<Cell>> m_mapRows;
    CString m_strSystem;
    CString m_strFile;
    CString m_strCollectionStart;
    CString m_strCollectionEnd;
    CString m_strCollectionSystem;
    CString m_strSelectedInterval;
    CString m_strMinTime;
    CString m_strMaxTime;
    CString m_strReportVersionFilter;
    CString m_strReportName;
    int m_iTimeInterval = 3600;
    BOOL m_bGraphDefinitionLoaded = FALSE;
    int m_iCurrentRow = 0;

private:
    CHoskel* Watcher() const;
    BOOL PrepareDefinition(const CReportCatalogEntry& entry, const CString& graphId);
    void AddColumn(const char* name, int typeCode, int width);

    CHoskel* m_pWatcher = nullptr;
    UINT m_nCommand = 0;
};
