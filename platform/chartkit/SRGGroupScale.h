#pragma once
// Category labels of groups: each group's header along the axis, one place per group, or one
// place per run of groups (a Gantt row holds two) labelled by the run's first header.
#include "SRGIndexScale.h"

class SRGGroupScale : public SRGIndexScale
{
public:
    void CreateLabels() override;
    void SetGroupsPerLabel(int groups) { m_nGroupsPerLabel = groups < 1 ? 1 : groups; }
    int GetGroupsPerLabel() const { return m_nGroupsPerLabel; }

private:
    int m_nGroupsPerLabel = 1;
};
