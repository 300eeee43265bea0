#pragma once
// The "Confirm" page: which questions are asked and which checks run at start. A question
// turned off here is answered Yes from then on, as the user asked not to be prompted.
#include "VantrelPreferencesPage.h"

#include <vector>

class CVantrelPreferencesPageConfirm : public CVantrelPreferencesPage
{
    DECLARE_DYNAMIC(CVantrelPreferencesPageConfirm)
public:
    CVantrelPreferencesPageConfirm();
    UINT GetTemplateID() const override;
    PreferencesPageLayout GetPageLayout() const override;

protected:
    void AfterSave() override;

    // The boxes as read, to know which questions were turned off.
    std::vector<int> m_vecRead;
};
