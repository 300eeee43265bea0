#pragma once
// The base of the preference pages: no data manager, the placeholder system, and the
// initialised flag that keeps a page never shown from writing anything.
#include "AppPropertyPage.h"

class CVantrelPreferencesPage : public CAppPropertyPage
{
    DECLARE_DYNAMIC(CVantrelPreferencesPage)
public:
    CVantrelPreferencesPage(UINT templateId, const CString& className);

    UINT GetTemplateID() const override = 0;

protected:
    BOOL OnInitDialog() override;

    BOOL m_bInitialized = FALSE;
};
