#pragma once
// The "Terminal sessions" page: where the terminal emulator and its session files are, and
// the command that opens a client-access session file.
#include "VantrelPreferencesPage.h"

class CVantrelPreferencesPageFK : public CVantrelPreferencesPage
{
    DECLARE_DYNAMIC(CVantrelPreferencesPageFK)
public:
    CVantrelPreferencesPageFK();
    UINT GetTemplateID() const override;
    PreferencesPageLayout GetPageLayout() const override;

    CString m_strLaunch;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void AfterSave() override;
};
