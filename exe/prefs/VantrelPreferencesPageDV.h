#pragma once
// The "Data Viewer" page: how opened reports find their data viewer, how running
// collections refresh, how generic names are formed, and the row limits of rankings and
// tree tables.
#include "VantrelPreferencesPage.h"

class CVantrelPreferencesPageDV : public CVantrelPreferencesPage
{
    DECLARE_DYNAMIC(CVantrelPreferencesPageDV)
public:
    CVantrelPreferencesPageDV();
    UINT GetTemplateID() const override;
    PreferencesPageLayout GetPageLayout() const override;
    // The refresh fields follow the refresh box, the grouping buttons the reuse box.
    void RefreshControlStates() override;

protected:
    void FillControls() override;
    void OnDependentBox();

    DECLARE_MESSAGE_MAP()
};
