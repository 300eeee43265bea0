#pragma once
// The "Copy/Export" page: separators, quotes, headings, columns and rows of copies and
// exports, and the HTML table tag's attributes. Its copy switches take effect at once, when
// the frames reload their settings after OK.
#include "VantrelPreferencesPage.h"

class CVantrelPreferencesPageClipboard : public CVantrelPreferencesPage
{
    DECLARE_DYNAMIC(CVantrelPreferencesPageClipboard)
public:
    CVantrelPreferencesPageClipboard();
    UINT GetTemplateID() const override;
    PreferencesPageLayout GetPageLayout() const override;
    // The quotes box follows the CSV box, the multiple-lines box the headings box; hidden
    // boxes keep their values.
    void RefreshControlStates() override;

protected:
    void OnDependentBox();

    DECLARE_MESSAGE_MAP()
};
