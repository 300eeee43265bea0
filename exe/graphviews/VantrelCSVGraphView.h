#pragma once
// The graph view of a CSV graph window: it draws the graph of its CSV document, the X
// labels from the X field's column and one series per Y1 field from its column, without
// running any SQL. While it cannot draw it paints its state instead.
#include "SRGraphView.h"
#include "VantrelView.h"

#include <vector>

class CCSVGraphDocLink;
class CVantrelGraphDefinition;
class SRGraphDisplay;

class CVantrelCSVGraphView : public SRGraphView, public CVantrelView
{
    DECLARE_DYNCREATE(CVantrelCSVGraphView)
public:
    // The refusal shown while the process's GDI objects would pass their limit.
    static constexpr const char* kGDILimitText =
        "This graph cannot be opened because the GDI limit has been exceeded or would be by proceeding.  You should "
        "close down several graphs immediately to avoid crashing.  Also from the Main Window use the Edit -> Increase "
        "Windows GDI limit option to increase the # of graphs you can open at once.";

    CVantrelCSVGraphView();
    ~CVantrelCSVGraphView() override;

    // The document when it is a CSV graph document, and its graph definition.
    CCSVGraphDocLink* GetCSVDocument() const;
    CVantrelGraphDefinition* GetGraphDefinition() const;
    CString GetGraphTitle(int maxChars = 100) const;

    // The data read from the document; rows from 1, and a row or series outside reads "" or 0.
    CString GetXLabel(int row) const;
    double GetY1Value(int series, int row) const;
    bool IsY1Null(int series, int row) const;
    int GetY1SeriesCount() const { return static_cast<int>(m_vecY1Series.size()); }
    int GetRowCount() const { return static_cast<int>(m_vecXLabels.size()); }

    // Reads the document's grid and builds the graph; FALSE when nothing could be built.
    BOOL LoadFirstPage1();
    // Builds the kit graph from the lists read: one point per row and series.
    void BuildSeries();
    // The refresh command: the document reads its source again, then the graph is built again.
    void OnViewRefresh();
    void ReloadGraph();
    void RedrawGraph(int ignored, BOOL focus);
    void SetError(const CString& text, int kind = 0);

    void OnInitialUpdate() override;
    void OnUpdate(CView* sender, LPARAM hint, CObject* hintObject) override;
    void OnDraw(CDC* dc) override;

    // The GDI object limit the check uses (the machine's quota unless a test sets it).
    static DWORD s_dwGDILimit;

    BOOL m_bReady = FALSE;
    BOOL m_bInitializing = TRUE;
    CString m_strErrorText;
    int m_iRecordCount = 200;
    int m_iFirstRecord = 0;
    int m_iLastRecord = 200;
    int m_iBarsPerPage = 200;
    DWORD m_dwGDIAtStart = 0;
    SRGraphDisplay* m_pDisplay = nullptr;

protected:
    DECLARE_MESSAGE_MAP()
    int OnCreate(LPCREATESTRUCT create);
    void OnRefreshCommand() { OnViewRefresh(); }


private:
    std::vector<CString> m_vecXLabels;
    std::vector<std::vector<double>> m_vecY1Series;
    std::vector<std::vector<bool>> m_vecY1Null;
};
