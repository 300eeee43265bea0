#pragma once
// The "Resize" page: how much room resized controls take, drop-down list length, the redraw
// rate while a window is dragged, a list's largest share of a sheet, and what full-screen
// mode hides. The resize mode takes effect at once.
#include "VantrelPreferencesPage.h"

class CVantrelPreferencesPageResize : public CVantrelPreferencesPage
{
    DECLARE_DYNAMIC(CVantrelPreferencesPageResize)
public:
    CVantrelPreferencesPageResize();
    UINT GetTemplateID() const override;
    PreferencesPageLayout GetPageLayout() const override;
    // Mode 0 fixes the minimal percentage at 2; mode 1 turns a 2 back into 20.
    void RefreshControlStates() override;

    // The message for a redraw rate outside 0 to 10000 milliseconds; empty when within.
    static CString RedrawRateError(const CString& text);

protected:
    void FillControls() override;
    BOOL CheckValues() override;
    void BeforeWrite() override;
    void AfterSave() override;
    void OnModeChange();

    DECLARE_MESSAGE_MAP()
};
