#pragma once
// The "Misc." page: start-up behaviour, connection upkeep, collection-list limits, the
// developer and diagnostic switches, and a button that opens the program's data folder.
// Numbers out of range are replaced by their fall-backs when saved, without a message.
#include "VantrelPreferencesPage.h"

class CVantrelPreferencesPageMisc : public CVantrelPreferencesPage
{
    DECLARE_DYNAMIC(CVantrelPreferencesPageMisc)
public:
    CVantrelPreferencesPageMisc();
    UINT GetTemplateID() const override;
    PreferencesPageLayout GetPageLayout() const override;
    // The SQL logging boxes follow the debug log box; turned off, they are cleared.
    void RefreshControlStates() override;

    // The text a number field is stored as: its fall-back when the number it starts with
    // (atoi's reading) lies outside least … most (most < 0: no upper bound), else as typed.
    static CString Corrected(const CString& text, long long least, long long most, const char* fallback);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void BeforeWrite() override;
    void AfterSave() override;
    void OnDebugLogClicked();
    void OnOpenLogFolder();

    // The product key's DWORD, not a general setting.
    int m_nDebugLog = 0;

    DECLARE_MESSAGE_MAP()
};
