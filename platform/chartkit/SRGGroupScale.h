#pragma once
// Category labels of groups: each group's header along the axis, one place per group.
#include "SRGIndexScale.h"

class SRGGroupScale : public SRGIndexScale
{
public:
    void CreateLabels() override;
};
