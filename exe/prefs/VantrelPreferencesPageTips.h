#pragma once
// The "Tips" page: tooltip delays, length and width, what graph flyovers include, and the
// kinds of window that show no tips. The five numbers are checked before anything is written.
#include "VantrelPreferencesPage.h"

class CVantrelPreferencesPageTips : public CVantrelPreferencesPage
{
    DECLARE_DYNAMIC(CVantrelPreferencesPageTips)
public:
    CVantrelPreferencesPageTips();
    UINT GetTemplateID() const override;
    PreferencesPageLayout GetPageLayout() const override;

    // The message of the first number outside its range; empty when all are within.
    static CString FirstRangeError(const CString& initial, const CString& visible, const CString& reshow,
                                   const CString& maxChars, const CString& maxWidth);

protected:
    BOOL CheckValues() override;
};
