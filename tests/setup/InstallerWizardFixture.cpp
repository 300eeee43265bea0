#include "InstallerWizardFixture.h"

IMPLEMENT_DYNAMIC(CTestWizardFirstPage, CVantrelWizPage)
IMPLEMENT_DYNAMIC(CTestWizardMiddlePage, CVantrelWizPage)
IMPLEMENT_DYNAMIC(CTestWizardLastPage, CVantrelWizPage)

CTestWizardFirstPage::CTestWizardFirstPage(CVantrelWizData* data)
    : CTestWizardPage(data, "First", RUNTIME_CLASS(CTestWizardMiddlePage), true)
{
}

CTestWizardMiddlePage::CTestWizardMiddlePage(CVantrelWizData* data)
    : CTestWizardPage(data, "Middle", RUNTIME_CLASS(CTestWizardLastPage), false)
{
}

CTestWizardLastPage::CTestWizardLastPage(CVantrelWizData* data) : CTestWizardPage(data, "Last", nullptr, false) {}
