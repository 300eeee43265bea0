#pragma once
// The "Send to KVD" page: the support case number and the transfer user id and password used
// when collections are sent to support. It refuses a case number or id it cannot use; the
// password is stored only protected.
#include "VantrelPreferencesPage.h"

class CVantrelPreferencesPageSendToKVD : public CVantrelPreferencesPage
{
    DECLARE_DYNAMIC(CVantrelPreferencesPageSendToKVD)
public:
    CVantrelPreferencesPageSendToKVD();
    UINT GetTemplateID() const override;
    PreferencesPageLayout GetPageLayout() const override;

    // "TS" or "SF" followed by 9 digits, 11 characters in all.
    static bool IsValidCaseNumber(const CString& text);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL CheckValues() override;
    void AfterSave() override;

    CString m_strPassword;
};
