#pragma once
// Doubles of the page data and the view a display reads, and a chart of the kit that
// draws one program display alone into an image.
#include "CDC.h"
#include "GraphLabelHost.h"
#include "SRGraph.h"
#include "VantrelGraphDefinition.h"
#include "VantrelSRGraphDisplay.h"

#include <QImage>
#include <QPainter>

#include <map>
#include <set>
#include <vector>

class TestDisplayData : public IGraphDisplayData
{
public:
    BOOL IsUsingVarWidths() const override { return m_bVarWidths; }
    int GetBarsPerPage() const override { return m_iBarsPerPage; }
    long GetGraphRecordCount() const override { return m_lRecords; }
    int GetFirstRecord() const override { return m_iFirstRecord; }
    int GetFirstRow() const override { return m_iFirstRow; }
    BOOL HasSituations() const override { return m_bSituations; }
    BOOL IsRowMarked(double row) const override { return m_markedRows.count(static_cast<int>(row)) > 0; }
    CString GetIntervalEnd(long record) override
    {
        auto found = m_intervalEnds.find(record);
        return found == m_intervalEnds.end() ? CString() : found->second;
    }

    BOOL m_bVarWidths = FALSE;
    int m_iBarsPerPage = 20;
    long m_lRecords = 4;
    int m_iFirstRecord = 1;
    int m_iFirstRow = 1;
    BOOL m_bSituations = FALSE;
    std::map<long, CString> m_intervalEnds;
    std::set<int> m_markedRows;
};

class TestLabelHost : public IGraphLabelHost
{
public:
    BOOL IsWindowReady() const override { return m_bWindow; }
    BOOL GetShownTableRows(int& first, int& last) override
    {
        first = m_iFirst;
        last = m_iLast;
        return m_bShown;
    }
    const std::vector<int>& GetFoundLabels() const override { return m_found; }
    int GetFindPosition() const override { return m_iFindPosition; }
    int GetDrawnLabelCount() const override { return static_cast<int>(m_drawn.size()); }
    void AddDrawnLabelText(int, const CString& text) override { m_drawn.push_back(text); }

    BOOL m_bWindow = TRUE;
    BOOL m_bShown = FALSE;
    int m_iFirst = -1;
    int m_iLast = -1;
    std::vector<int> m_found;
    int m_iFindPosition = -1;
    std::vector<CString> m_drawn;
};

// One display on a fixed plot (no labels, no axis, no layout) in a white image.
struct DisplayChart
{
    explicit DisplayChart(CVantrelSRGraphDisplay* shown, CRect plot = CRect(0, 0, 400, 200), int width = 400,
                          int height = 200);
    // Values [group][index]; NaN is a null item.
    void Fill(const std::vector<std::vector<double>>& values);
    void GroupColor(int group, COLORREF fill);
    QImage Draw();
    // The display's printer ratio, read while the last drawing's DC was alive.
    double xPrinterRatio = 0;

    SRGraph graph;
    CVantrelSRGraphDisplay* display;
    int width;
    int height;
};

QRgb Rgb(COLORREF color);
constexpr QRgb kWhite = 0xFFFFFFFF;
