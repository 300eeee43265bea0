#pragma once
// The "MDI tabs" page: grouped or plain tabs, their look and behaviour, tiling and the
// thickness of child-frame borders (read from the store wherever a border is drawn).
#include "VantrelPreferencesPage.h"

class CVantrelPreferencesPageTabs : public CVantrelPreferencesPage
{
    DECLARE_DYNAMIC(CVantrelPreferencesPageTabs)
public:
    CVantrelPreferencesPageTabs();
    UINT GetTemplateID() const override;
    PreferencesPageLayout GetPageLayout() const override;
    // Classic windows show as grouped tabs; the status-view box only with grouped tabs.
    void RefreshControlStates() override;

protected:
    void FillControls() override;
    void OnModeButton();

    DECLARE_MESSAGE_MAP()
};
