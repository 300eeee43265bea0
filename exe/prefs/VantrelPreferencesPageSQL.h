#pragma once
// The "SQL" page: fetch and field sizes, the row cache, the host connection string's extra
// keywords, the query attributes every server job gets, the job CCSID override. Saving makes
// the connection-time options and the cache limit current at once.
#include "VantrelPreferencesPage.h"

class CVantrelPreferencesPageSQL : public CVantrelPreferencesPage
{
    DECLARE_DYNAMIC(CVantrelPreferencesPageSQL)
public:
    CVantrelPreferencesPageSQL();
    UINT GetTemplateID() const override;
    PreferencesPageLayout GetPageLayout() const override;
    // The CCSID field follows its override box, Configure the replace box.
    void RefreshControlStates() override;

    // The first failing check of the values as their texts: the control to focus (0: none)
    // and the message; an empty message when all pass. askFetchSize tells whether the
    // fetch-size question is due (checked after the three fetch bounds). The options
    // library is trimmed and upper-cased in place.
    struct Refusal
    {
        int control = 0;
        CString message;
        bool askFetchSize = false;
    };
    static Refusal FirstRefusal(const CString& fetchSize, const CString& rowsHalvos, const CString& rowsAccess,
                                const CString& fieldBytes, const CString& timeLimit, const CString& storageLimit,
                                const CString& degree, const CString& cacheSize, CString& optionsLib,
                                bool fetchSizeAccepted);

protected:
    void FillControls() override;
    BOOL CheckValues() override;
    void AfterSave() override;
    void OnConfigureOptions();
    void OnEnableChange();

    DECLARE_MESSAGE_MAP()
};
