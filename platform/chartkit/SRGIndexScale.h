#pragma once
// Category labels, one position per data point: the label text of each shown point of
// the first group (its index when it has none), every step-th point, the step chosen
// from 1, 2, 5, 10, 20, 50, … so that the labels fit the axis.
#include "SRGDecimalScale.h"

class SRGIndexScale : public SRGDecimalScale
{
public:
    void CreateLabels() override;
    // The step for count points on places label places.
    static int IndexStep(int count, int places);

protected:
    // The first and last index and the first group of the labels.
    virtual void LabelScope(int& first, int& last, int& group) const;
};
