#pragma once
// The "Scheduling" page: how far ahead of the host's clock a scheduled time starts.
#include "VantrelPreferencesPage.h"

class CVantrelPreferencesPageSched : public CVantrelPreferencesPage
{
    DECLARE_DYNAMIC(CVantrelPreferencesPageSched)
public:
    CVantrelPreferencesPageSched();
    UINT GetTemplateID() const override;
    PreferencesPageLayout GetPageLayout() const override;
};
