#pragma once
// One axis of a compound display: its display, its label block and title (both owned),
// its tick marks, its end points and its tick-position list, and the scale and scope it
// shows.
#include "CScale.h"
#include "SRGScope.h"
#include "SRGTickMarks.h"
#include "SRGraphLabel.h"
#include "SRGraphLabelBlock.h"

#include <memory>
#include <vector>

class SRGDisplayBase;

class SRGAxisManager
{
public:
    void SetDisplay(SRGDisplayBase* display) { m_pDisplay = display; }
    SRGDisplayBase* GetDisplay() const { return m_pDisplay; }
    void SetLabelBlock(SRGraphLabelBlock* block) { m_block.reset(block); }
    SRGraphLabelBlock* GetLabelBlock() const { return m_block.get(); }
    // Takes the title: the axis places it.
    void AddTitle(SRGraphLabel* title) { m_title.reset(title); }
    SRGraphLabel* GetTitle() const { return m_title.get(); }
    void SetTickMarks(SRGTickMarks* ticks) { m_ticks.reset(ticks); }
    SRGTickMarks* GetTickMarks() const { return m_ticks.get(); }

    void SetEnds(CPoint start, CPoint end)
    {
        m_ptStart = start;
        m_ptEnd = end;
    }
    CPoint GetStart() const { return m_ptStart; }
    CPoint GetEnd() const { return m_ptEnd; }
    void SetTickList(std::vector<int>* ticks) { m_pTicks = ticks; }
    std::vector<int>* GetTickList() const { return m_pTicks; }
    void SetScale(double minimum, double maximum) { m_scale.Set(minimum, maximum); }
    const CScale& GetScale() const { return m_scale; }
    void SetScope(const SRGScope& scope) { m_scope = scope; }
    const SRGScope& GetScope() const { return m_scope; }
    // Whether a display drives the axis with its indexes rather than its values.
    void SetHoldsIndexes(bool indexes) { m_bIndexes = indexes; }
    bool HoldsIndexes() const { return m_bIndexes; }
    // The size of the labels as last laid out.
    int GetLabelWidth() const { return m_block ? m_block->GetBlockRect().Width() : 0; }
    int GetLabelHeight() const { return m_block ? m_block->GetBlockRect().Height() : 0; }

private:
    SRGDisplayBase* m_pDisplay = nullptr;
    std::unique_ptr<SRGraphLabelBlock> m_block;
    std::unique_ptr<SRGraphLabel> m_title;
    std::unique_ptr<SRGTickMarks> m_ticks;
    CPoint m_ptStart;
    CPoint m_ptEnd;
    std::vector<int>* m_pTicks = nullptr;
    CScale m_scale;
    SRGScope m_scope;
    bool m_bIndexes = false;
};
