#pragma once
// The frame of a graph: up to two displays (A for the primary values, B for the
// overlay) on four axes (X axis A at the bottom, X axis B at the top, Y axis A at the
// left, Y axis B at the right), each axis with its label block, title and tick marks.
// The layout places the plot inside the window with room for the labels and titles,
// then hands the displays' scales to the axes (with the relationships of each axis pair
// and the cross setting) and the plot rectangle to the displays.
//
// Component flag bit 29 exchanges X and Y (horizontal charts); style flag 0x80 stands the
// titles beside the label blocks.
#include "SRGAxisManager.h"
#include "SRGCompoundComponent.h"
#include "SRGDisplayBase.h"

#include <array>
#include <memory>
#include <vector>

constexpr DWORD SRG_CF_EXCHANGE_XY = 1u << 29;
constexpr DWORD SRG_CS_TITLES_BESIDE_LABELS = 0x80;

class SRGCompoundDisplay : public SRGCompoundComponent
{
public:
    SRGCompoundDisplay();
    ~SRGCompoundDisplay() override;

    // The displays; the compound owns them.
    void SetDisplayA(SRGDisplayBase* display);
    void SetDisplayB(SRGDisplayBase* display);
    SRGDisplayBase* GetDisplayA() const { return m_displayA.get(); }
    SRGDisplayBase* GetDisplayB() const { return m_displayB.get(); }

    SRGAxisManager* GetXAxisA() { return &m_axes[kXA]; }
    SRGAxisManager* GetXAxisB() { return &m_axes[kXB]; }
    SRGAxisManager* GetYAxisA() { return &m_axes[kYA]; }
    SRGAxisManager* GetYAxisB() { return &m_axes[kYB]; }
    void SetXLabelA(SRGraphLabelBlock* block) { m_axes[kXA].SetLabelBlock(block); }
    void SetXLabelB(SRGraphLabelBlock* block) { m_axes[kXB].SetLabelBlock(block); }
    void SetYLabelA(SRGraphLabelBlock* block) { m_axes[kYA].SetLabelBlock(block); }
    void SetYLabelB(SRGraphLabelBlock* block) { m_axes[kYB].SetLabelBlock(block); }
    void SetXTickMarksA(SRGTickMarks* ticks) { m_axes[kXA].SetTickMarks(ticks); }
    std::vector<int>& GetTickList(int axis) { return m_tickLists[static_cast<size_t>(axis & 3)]; }

    // Relationship of an axis pair: on, which axis leads (TRUE: axis A), the factor (0:
    // the relationship functions).
    void SetXRelationship(BOOL on, BOOL aLeads, double factor);
    void SetYRelationship(BOOL on, BOOL aLeads, double factor);
    virtual double CalcXRelationship(double value) const { return value; }
    virtual double CalcYRelationship(double value) const { return value; }
    // With the cross setting, a display drives the other direction's axis of its letter.
    void SetCross(BOOL cross) { m_bCross = cross; }
    BOOL GetCross() const { return m_bCross; }
    void SetStateFlag(BOOL on) { m_bStateFlag = on; }
    BOOL GetStateFlag() const { return m_bStateFlag; }
    DWORD GetCompoundStyle() const { return m_dwCompoundStyle; }
    void SetCompoundStyle(DWORD style) { m_dwCompoundStyle = style; }
    bool Exchanged() const { return (m_dwFlags & SRG_CF_EXCHANGE_XY) != 0; }
    // The placement of the X labels: on the horizontal axis, on the vertical axis.
    void SetLabelPlacement(BOOL horizontal, BOOL vertical);

    void SetPlotRect(const CRect& rect) override;
    void DrawForeground() override;
    virtual void DrawDeferred() {}
    // The kit's layout of the plot and the axes, then of every nested compound.
    virtual void LayoutAxes();
    virtual void LayoutAll();
    SRGraphComponent* GetDisplayAt(CPoint point) override;

protected:
    enum
    {
        kXA = 0,
        kXB = 1,
        kYA = 2,
        kYB = 3
    };
    struct Relationship
    {
        BOOL on = FALSE;
        BOOL aLeads = TRUE;
        double factor = 0;
    };
    // The axes carry the displays' scales: each display draws no labels of its own and
    // the primary one draws the ticks of the axes that have no tick marks of their own.
    void LendAxesToDisplays();
    // Gives the display's scale and scope to the axis, and to its partner by the relationship.
    void DriveAxis(int axis, SRGDisplayBase* display, bool valueAxis);
    CRect WindowRect() const;

    std::unique_ptr<SRGDisplayBase> m_displayA;
    std::unique_ptr<SRGDisplayBase> m_displayB;
    std::array<SRGAxisManager, 4> m_axes;
    std::array<std::vector<int>, 4> m_tickLists;
    // What each axis needs between the window's edge and the plot: its labels with their
    // ticks, its title and the gaps (as the last layout measured them).
    std::array<int, 4> m_room{};
    Relationship m_relX;
    Relationship m_relY;
    BOOL m_bCross = FALSE;
    BOOL m_bStateFlag = FALSE;
    DWORD m_dwCompoundStyle = 0;
    BOOL m_bLabelsHorizontal = TRUE;
    BOOL m_bLabelsVertical = FALSE;
};
