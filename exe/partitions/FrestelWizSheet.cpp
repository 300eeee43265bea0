#include "FrestelWizSheet.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "FrestelWizAdvanced.h"
#include "FrestelWizBasicOptions.h"
#include "FrestelWizConnection.h"
#include "FrestelWizData.h"
#include "FrestelWizFinish.h"
#include "FrestelWizIds.h"
#include "FrestelWizNMONOptions.h"
#include "FrestelWizWelcome.h"
#include "MainFrm.h"

IMPLEMENT_DYNAMIC(CFrestelWizSheet, CVantrelWizSheet)

CFrestelWizSheet::CFrestelWizSheet(CWnd* pOwner, const CString& strSystem, int iStartMode, CVantrelComponentDoc* pDoc,
                                   BOOL bModal)
    : CVantrelWizSheet(FrestelWizIds::kSheetTemplate, pOwner, strSystem, kTitle, nullptr)
{
    m_bModal = bModal;
    // The data's questions go to the wizard, not to the window it blocks.
    m_pWizData = new CFrestelWizData(this, strSystem, iStartMode, pDoc);
    AddPages();
}

CFrestelWizSheet::~CFrestelWizSheet()
{
    delete m_pWizData;
    m_pWizData = nullptr;
}

CFrestelWizData* CFrestelWizSheet::GetFrestelData() const
{
    return dynamic_cast<CFrestelWizData*>(m_pWizData);
}

void CFrestelWizSheet::AddPages()
{
    AddWizardPage(new CFrestelWizWelcome, FrestelWizIds::kWelcomeTemplate);
    AddWizardPage(new CFrestelWizConnection, FrestelWizIds::kConnectionTemplate);
    AddWizardPage(new CFrestelWizBasicOptions, FrestelWizIds::kBasicOptionsTemplate);
    AddWizardPage(new CFrestelWizNMONOptions, FrestelWizIds::kNMONOptionsTemplate);
    AddWizardPage(new CFrestelWizAdvanced, FrestelWizIds::kAdvancedTemplate);
    AddWizardPage(new CFrestelWizFinish, FrestelWizIds::kFinishTemplate);
}

CFrestelWizSheet* CFrestelWizSheet::OpenView(CWnd* pOwner, const CString& strSystem, CVantrelComponentDoc* pDoc)
{
    auto* frame = dynamic_cast<CMainFrame*>(GetAppWnd());
    if (!frame || !frame->GetSafeHwnd())
        return nullptr;
    VANTREL_LOG("CreateWizSheetView", LOG_DEBUG, "CFrestelWizSheet::OpenView");
    auto* sheet = new CFrestelWizSheet(pOwner, strSystem, 0, pDoc, FALSE);
    if (!frame->CreateWizSheetView(sheet))
    {
        if (!sheet->GetSafeHwnd())
            delete sheet;
        return nullptr;
    }
    return sheet;
}

BOOL CFrestelWizSheet::RunModal(CWnd* pOwner, const CString& strSystem, CVantrelComponentDoc* pDoc, int iStartMode)
{
    CFrestelWizSheet sheet(pOwner, strSystem, iStartMode, pDoc, TRUE);
    return sheet.DoModal() == ID_WIZFINISH ? TRUE : FALSE;
}
