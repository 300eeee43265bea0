#pragma once
// The program's scales, labels and compound display on the kit's classes: labels know
// the view they are drawn in; the compound display keeps one title margin for all.
#include "GraphDisplayFactory.h"
#include "GraphLabelHost.h"

// An axis label bound to its view: hit by its outline, marked when a find matched it,
// and drawn as up to three lines centred in the view when its text has line breaks.
class CVantrelSRGraphLabel : public SRGraphLabel
{
public:
    static constexpr int kOutlineKind = 2000;
    static constexpr int kIndexOutlineKind = 1000;

    explicit CVantrelSRGraphLabel(IGraphLabelHost* view = nullptr) : m_pView(view) {}
    IGraphLabelHost* GetView() const { return m_pView; }
    void SetOutlineKind(int kind) { m_iOutlineKind = kind; }
    int GetOutlineKind() const { return m_iOutlineKind; }
    void SetLabelNumber(int number) { m_iLabelNumber = number; }
    int GetLabelNumber() const { return m_iLabelNumber; }

    void Draw(CDC* dc, CWnd* window) override;
    void DrawForeground() override;

private:
    IGraphLabelHost* m_pView;
    int m_iOutlineKind = kOutlineKind;
    int m_iLabelNumber = 0;
};

class CVantrelTimestamp;

// Time labels: a step from a table that fits one label per text line of the axis, a
// format that fits the step, calendar months and years for steps of 30 days and more.
class CVantrelSRDateScale : public CGraphDateScaleBase
{
public:
    // Reads "XAxisDates" (1: time labels show their date).
    explicit CVantrelSRDateScale(IGraphLabelHost* view = nullptr);
    IGraphLabelHost* GetView() const { return m_pView; }

    using CGraphDateScaleBase::SetMaxDate;
    using CGraphDateScaleBase::SetMinDate;
    virtual void SetMaxDate(const CVantrelTimestamp& timestamp);
    virtual void SetMinDate(const CVantrelTimestamp& timestamp);

    void CreateLabels() override;

    // The step (days) for a span over a number of label places; a resolution other than
    // 0 and 0.1 is the step itself.
    static double ChooseStep(double span, int places, double resolution);
    CString ChooseFormat(double step) const;
    // The text of a time label: the format, with the fraction of the second before " AM"
    // or " PM" when the step is below one second.
    static CString TimeText(double date, const CString& format, double step);
    // The height of a text line in the scale's font on the context drawn on (1 without one).
    int LineHeight();

protected:
    SRGraphLabel* MakeLabel() override;

private:
    // What the labels were last made from: the same again leaves them as they are.
    struct Inputs
    {
        double minimum = 0;
        double maximum = 0;
        double resolution = 0;
        CPoint start;
        CPoint end;
        CPoint offset;
        int height = 0;
        int side = 0;
        int tickSize = 0;
        int fontSize = 0;
        int fontStyle = 0;
        COLORREF color = 0;
        CString face;
        CString format;
        const void* parent = nullptr;
        const void* ticks = nullptr;
        int count = -1;
        bool operator==(const Inputs&) const = default;
    };
    Inputs LabelInputs(int height) const;
    // What the label texts were last made from, and how many.
    struct Texts
    {
        double minimum = 0;
        double maximum = 0;
        double step = 0;
        CString format;
        int count = -1;
        bool operator==(const Texts&) const = default;
    };

    IGraphLabelHost* m_pView;
    BOOL m_bXAxisDates = TRUE;
    Inputs m_made;
    Texts m_texts;
};

// Index labels: the kit's steps, each label numbered by its place with outline kind 1000;
// one point gives two labels at the axis start.
class CVantrelSRIndexScale : public SRGIndexScale
{
public:
    explicit CVantrelSRIndexScale(IGraphLabelHost* view = nullptr) : m_pView(view) {}
    IGraphLabelHost* GetView() const { return m_pView; }
    void CreateLabels() override;

protected:
    SRGraphLabel* MakeLabel() override { return new CVantrelSRGraphLabel(m_pView); }

private:
    IGraphLabelHost* m_pView;
};

class CVantrelSRGraphCompoundDisplay : public CGraphCompoundDisplayBase
{
public:
    // Reads the title margin (percent, "TitleMargin", 80) for every compound display.
    CVantrelSRGraphCompoundDisplay();
    static int GetTitleMargin() { return s_iTitleMargin; }

    // The kit's layout, then the plot keeps the title margin's share of its margins to
    // the window and the titles stand at the plot's or the window's edges.
    void LayoutAxes() override;
    // The plot (left, top, right, bottom) on entry, moved by a margin below 100.
    static CRect MarginPlot(const CRect& plot, const CRect& window, int margin, bool exchanged, int yaLabelWidth,
                            int ybLabelWidth, int xbLabelHeight);

private:
    void PlaceTitles(const CRect& plot, const CRect& window);
    static int s_iTitleMargin;
};
