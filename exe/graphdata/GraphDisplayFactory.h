#pragma once
// The chart classes a graph build makes. The graph views register the factory that makes
// the program's own displays, scales and labels; the graph data managers make them only
// through it, so that they sit below the views.
#include "CString.h"
#include "SRGCompoundDisplay.h"
#include "SRGDateScale.h"
#include "SRGIndexScale.h"
#include "SRGraphDisplay.h"
#include "SRGraphLabel.h"
#include "SituationRecord.h"

#include <cstdint>

class CVantrelGraphDefinition;
class CVantrelGraphNewDataManager;
class IGraphViewHost;

// What a display reads of the page its manager built.
class IGraphDisplayData
{
public:
    virtual ~IGraphDisplayData() = default;
    virtual BOOL IsUsingVarWidths() const = 0;
    virtual int GetBarsPerPage() const = 0;
    // Bars of the whole result.
    virtual long GetGraphRecordCount() const = 0;
    virtual int GetFirstRecord() const = 0;
    virtual int GetFirstRow() const = 0;
    virtual BOOL HasSituations() const = 0;
    virtual BOOL IsRowMarked(double bar) const = 0;
    // The interval end ("INTENDSTR") of a record; "" when not cached.
    virtual CString GetIntervalEnd(long record) = 0;
};

// The compound display of one chart: a primary display and an optional overlay.
class CGraphCompoundDisplayBase : public SRGCompoundDisplay
{
public:
    void SetHorizontal(bool horizontal)
    {
        SetComponentFlags(horizontal ? (GetComponentFlags() | SRG_CF_EXCHANGE_XY)
                                     : (GetComponentFlags() & ~SRG_CF_EXCHANGE_XY));
    }
    bool IsHorizontal() const { return Exchanged(); }
    void GetLabelPlacement(BOOL& horizontal, BOOL& vertical) const
    {
        horizontal = m_bLabelsHorizontal;
        vertical = m_bLabelsVertical;
    }
};

// A display of the program: the kit's display with the marks the creator feeds it.
class CGraphDisplayBase : public SRGraphDisplay
{
public:
    virtual void ClearIntervals() = 0;
    // One interval of a variable-width page: its text and length in microseconds.
    virtual void AddInterval(const CString& text, std::int64_t lengthMicroseconds) = 0;
    virtual bool IntervalsAscending() const = 0;
    virtual void AddTimeBreak(double index) = 0;
    virtual void AddSituation(const CString& key, const CSituationRecord& record) = 0;
    virtual void SetGanttRange(double minimum, double maximum) = 0;
    virtual void SetTablePosition(int first, int last) = 0;

    // The series (groups) the display draws.
    void SetSeriesRange(int first, int last) { SetDisplayScope(-1, -1, first, last); }
    // Strata charts lay their group labels out across (horizontal) or along the bars.
    void SetStrataLayout(bool horizontal) { m_iStrataLayout = horizontal ? 1 : 2; }
    int GetStrataLayout() const { return m_iStrataLayout; }

private:
    int m_iStrataLayout = 0;
};

// A date axis for a graph view.
class CGraphDateScaleBase : public SRGDateScale
{
public:
    // Host timestamps ("2026-01-05-10.00.00.000000"); a text that is no timestamp
    // leaves that end alone.
    void SetDateRange(const CString& first, const CString& last);
    void SetDateRange(double first, double last)
    {
        SetMinDate(first);
        SetMaxDate(last);
    }
};

// The date value of a host timestamp text; false when the text is none.
bool HostTimestampToDate(const CString& text, double& date);

class IGraphDisplayFactory
{
public:
    virtual ~IGraphDisplayFactory() = default;
    virtual CGraphCompoundDisplayBase* CreateCompoundDisplay() = 0;
    virtual CGraphDisplayBase* CreateDisplay(CVantrelGraphDefinition* definition, CVantrelGraphNewDataManager* manager,
                                             IGraphViewHost* view) = 0;
    virtual CGraphDateScaleBase* CreateDateScale(IGraphViewHost* view) = 0;
    virtual SRGIndexScale* CreateIndexScale(IGraphViewHost* view) = 0;
    virtual SRGraphLabel* CreateLabel(IGraphViewHost* view) = 0;
};

// The factory the graph views register at start; null (the default) unregisters.
void SetGraphDisplayFactory(IGraphDisplayFactory* factory);
IGraphDisplayFactory* GetGraphDisplayFactory();
