#pragma once
// The modal "Advanced Options" sheet of the job-wait wizard's basic options page: one page
// per optional data category. OK saves every page that was shown, in page order, and stays
// on the first that refuses; Cancel leaves the wizard data as it was.
#include "AppPropertySheet.h"
#include "VKWizAdvOptionsActGrpPage.h"
#include "VKWizAdvOptionsCallStackPage.h"
#include "VKWizAdvOptionsConditionsPage.h"
#include "VKWizAdvOptionsQ7Page.h"
#include "VKWizAdvOptionsSQLPage.h"
#include "VKWizAdvOptionsSocketsPage.h"

class CVKWizAdvOptionsSheet : public CAppPropertySheet
{
    DECLARE_DYNAMIC(CVKWizAdvOptionsSheet)
public:
    CVKWizAdvOptionsSheet(CWnd* parent, CVKWizV6Data* data);
    ~CVKWizAdvOptionsSheet() override;

    void AddPages() override;
    void ApplyAndClose() override;

    CVKWizAdvOptionsCallStackPage m_callStackPage;
    CVKWizAdvOptionsSQLPage m_sqlPage;
    CVKWizAdvOptionsQ7Page m_javaPage;
    CVKWizAdvOptionsActGrpPage m_actGrpPage;
    CVKWizAdvOptionsSocketsPage m_socketsPage;
    CVKWizAdvOptionsConditionsPage m_conditionsPage;

private:
    CVKWizV6Data* m_pData;
};
