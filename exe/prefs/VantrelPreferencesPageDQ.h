#pragma once
// The "Frestel" page: how partitions are reached over SSH (the PuTTY folder, the Java console
// and its options, the script and data folders on the partition) and how imported nmon disk
// data is shown.
#include "VantrelPreferencesPage.h"

class CVantrelPreferencesPageDQ : public CVantrelPreferencesPage
{
    DECLARE_DYNAMIC(CVantrelPreferencesPageDQ)
public:
    CVantrelPreferencesPageDQ();
    UINT GetTemplateID() const override;
    PreferencesPageLayout GetPageLayout() const override;

protected:
    void FillControls() override;
    void OnBrowsePutty();

    DECLARE_MESSAGE_MAP()
};
