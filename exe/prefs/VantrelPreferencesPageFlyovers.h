#pragma once
// The "Graph Flyovers" page: which result fields a graph bar's flyover lists, per kind of
// collection, as comma-separated names.
#include "VantrelPreferencesPage.h"

class CVantrelPreferencesPageFlyovers : public CVantrelPreferencesPage
{
    DECLARE_DYNAMIC(CVantrelPreferencesPageFlyovers)
public:
    CVantrelPreferencesPageFlyovers();
    UINT GetTemplateID() const override;
    PreferencesPageLayout GetPageLayout() const override;
};
