#pragma once
// A component made of others that shares its plot rectangle with them; nested ones are
// known by the kind code 0xD122.
#include "SRGraphComponent.h"

class SRGCompoundComponent : public SRGraphComponent
{
public:
    int GetKindCode() const override { return SRG_COMPOUND_CODE; }
    CRect GetPlotRect() const { return m_rcPlot; }
    virtual void SetPlotRect(const CRect& rect) { m_rcPlot = rect; }

protected:
    CRect m_rcPlot;
};
