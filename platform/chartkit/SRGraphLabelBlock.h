#pragma once
// A row or column of labels along an axis from its start point to its end point. The
// labels are made by CreateLabels (each scale has its own); with overlap checking on,
// a label whose rectangle meets an earlier one is not drawn. The block reports its
// rectangle and fills its tick list with the labels' positions along the axis.
#include "SRGraphLabel.h"

#include <memory>
#include <vector>

class SRGraphLabelBlock : public SRGraphLabel
{
public:
    SRGraphLabelBlock();
    ~SRGraphLabelBlock() override;

    void SetStartPos(CPoint point) { m_ptStart = point; }
    void SetEndPos(CPoint point) { m_ptEnd = point; }
    CPoint GetStartPos() const { return m_ptStart; }
    CPoint GetEndPos() const { return m_ptEnd; }
    void SetMinValue(double value) { m_dMin = value; }
    void SetMaxValue(double value) { m_dMax = value; }
    double GetMinValue() const { return m_dMin; }
    double GetMaxValue() const { return m_dMax; }
    void SetResolution(double step) { m_dResolution = step; }
    double GetResolution() const { return m_dResolution; }
    void SetFormatString(const CString& format) { m_strFormat = format; }
    const CString& GetFormatString() const { return m_strFormat; }
    // 0: labels below a horizontal axis or left of a vertical one; 1: the other side.
    void SetLabelSide(int side) { m_nSide = side; }
    int GetLabelSide() const { return m_nSide; }
    void SetAscending(BOOL ascending = TRUE) { m_bAscending = ascending; }
    BOOL GetAscending() const { return m_bAscending; }
    void SetOverlapCheck(BOOL on) { m_bOverlapCheck = on; }
    // Index labels on the data points (1) or centred in their slots (0).
    void SetNodeAdjust(BOOL on) { m_bNodeAdjust = on; }
    BOOL GetNodeAdjust() const { return m_bNodeAdjust; }
    void SetTickSize(int size) { m_nTickSize = size; }
    int GetTickSize() const { return m_nTickSize; }
    void SetTickList(std::vector<int>* ticks) { m_pTicks = ticks; }
    CPoint GetOffset() const { return m_ptOffset; }
    void SetOffset(CPoint offset) { m_ptOffset = offset; }
    int GetMargin() const { return m_nMargin; }

    // The labels; the block owns them.
    void AddLabel(SRGraphLabel* label);
    int GetLabelCount() const { return static_cast<int>(m_labels.size()); }
    SRGraphLabel* GetLabel(int index) const;
    int GetLabelIndex(const SRGraphLabel* label) const;
    // Deletes the labels from the position on.
    void TruncateLabels(int count);
    CRect GetBlockRect() const { return m_rcBlock; }

    virtual void CreateLabels() {}
    // Sets each label's sector from the axis direction and the side.
    void SetRTAngles();
    // The tick list from the labels' anchors, moved by the offset.
    void UpdateTickList(CPoint offset);
    // The label text of a value.
    virtual CString FormatValue(double value) const;

    // Makes the labels and measures them without drawing; the block rectangle follows.
    void Layout(CDC* dc, CWnd* window);
    // Makes the labels and their tick list only.
    void MakeLabels(CDC* dc, CWnd* window);
    void Draw(CDC* dc, CWnd* window) override;
    void DrawForeground() override;

protected:
    bool IsVertical() const { return std::abs(m_ptEnd.y - m_ptStart.y) > std::abs(m_ptEnd.x - m_ptStart.x); }
    // A label in the block's font and colour, reused from the list or added to it (made
    // by MakeLabel).
    SRGraphLabel* LabelAt(int index);
    virtual SRGraphLabel* MakeLabel() { return new SRGraphLabel; }
    CPoint AnchorAt(double fraction) const;
    // Makes the labels, then measures or draws them when asked to place them.
    void Pass(CDC* dc, CWnd* window, bool placeLabels);

    CPoint m_ptStart;
    CPoint m_ptEnd;
    double m_dMin = 0;
    double m_dMax = 0;
    double m_dResolution = 0;
    CString m_strFormat;
    int m_nSide = 0;
    BOOL m_bAscending = TRUE;
    BOOL m_bOverlapCheck = TRUE;
    BOOL m_bNodeAdjust = FALSE;
    int m_nTickSize = 4;
    int m_nMargin = 2;
    CPoint m_ptOffset;
    std::vector<int>* m_pTicks = nullptr;
    std::vector<std::unique_ptr<SRGraphLabel>> m_labels;
    CRect m_rcBlock;
    bool m_bMeasureOnly = false;
};
