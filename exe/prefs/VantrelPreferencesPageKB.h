#pragma once
// The "KB" page: the knowledge base's local folder, the default owner and interested
// parties of a new document (picked from its user list), and the look of its mails.
#include "VantrelPreferencesPage.h"

class CVantrelPreferencesPageKB : public CVantrelPreferencesPage
{
    DECLARE_DYNAMIC(CVantrelPreferencesPageKB)
public:
    CVantrelPreferencesPageKB();
    UINT GetTemplateID() const override;
    PreferencesPageLayout GetPageLayout() const override;
    // The pickers' buttons work only while the knowledge base has registered its picker.
    void RefreshControlStates() override;

protected:
    void OnBrowse1();
    void OnBrowse2();
    void Browse(const char* key, bool several, const char* method);

    DECLARE_MESSAGE_MAP()
};
