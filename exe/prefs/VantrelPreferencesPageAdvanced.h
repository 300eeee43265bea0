#pragma once
// The "Display - Advanced" page: dimming behind modal windows, graph details, the look of
// docking panes and which panes the main window and each data viewer create.
#include "VantrelPreferencesPage.h"

class CVantrelPreferencesPageAdvanced : public CVantrelPreferencesPage
{
    DECLARE_DYNAMIC(CVantrelPreferencesPageAdvanced)
public:
    CVantrelPreferencesPageAdvanced();
    UINT GetTemplateID() const override;
    PreferencesPageLayout GetPageLayout() const override;
    // The floating box shows only while panes have captions.
    void RefreshControlStates() override;
    // The eight main-window panes on (auto-hide off) or off.
    void SelectAllMainPanes();
    void ClearAllMainPanes();

protected:
    BOOL OnInitDialog() override;
    void FillControls() override;
    void OnGrippersClicked();

    DECLARE_MESSAGE_MAP()

private:
    void SetMainPanes(int value);
};
