#include "VKWizSheet.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "MainFrm.h"
#include "VKWizAdvancedOptions.h"
#include "VKWizBasicOptions.h"
#include "VKWizFinish.h"
#include "VKWizIds.h"
#include "VKWizJobOptions.h"
#include "VKWizJobSelection.h"
#include "VKWizStartOptions.h"
#include "VKWizTermOptions.h"
#include "VKWizV6Data.h"
#include "VKWizWelcome.h"
#include "VantrelChildWnd.h"

IMPLEMENT_DYNAMIC(CVKWizSheet, CVantrelWizSheet)

BEGIN_MESSAGE_MAP(CVKWizSheet, CVantrelWizSheet)
ON_WM_TIMER()
END_MESSAGE_MAP()

namespace
{
CString WizardTitle(BOOL add)
{
    return add ? "Add Vorsker Definition Wizard" : "Start Vorsker Collection Wizard";
}
} // namespace

CVKWizSheet::CVKWizSheet(CWnd* pParent, const CString& strSystem, const CString& strLibrary, const CString& strName,
                         BOOL bAddDefinition, BOOL bDialog, BOOL bActivate)
    : CVantrelWizSheet(VKWizIds::kCaption, pParent, strSystem, WizardTitle(bAddDefinition),
                       bDialog ? static_cast<const void*>(this) : nullptr),
      m_bAddDefinition(bAddDefinition), m_bActivate(bActivate)
{
    CWnd* app = dynamic_cast<CWnd*>(GetAppWnd());
    m_pWizData = new CVKWizV6Data(app ? app : pParent, strSystem, strLibrary, strName, bAddDefinition);
    AddPages();
}

CVKWizSheet::~CVKWizSheet()
{
    delete m_pWizData;
    m_pWizData = nullptr;
}

CVKWizV6Data* CVKWizSheet::GetVKData() const
{
    return dynamic_cast<CVKWizV6Data*>(m_pWizData);
}

void CVKWizSheet::AddPages()
{
    AddWizardPage(new CVKWizWelcome, VKWizIds::kWelcomeTemplate);
    if (m_bAddDefinition)
    {
        AddWizardPage(new CVKWizBasicOptions, VKWizIds::kBasicTemplate);
        AddWizardPage(new CVKWizAdvancedOptions, VKWizIds::kAdvancedTemplate);
        AddWizardPage(new CVKWizJobOptions, VKWizIds::kJobOptionsTemplate);
        AddWizardPage(new CVKWizJobSelection, VKWizIds::kJobSelectionTemplate);
        AddWizardPage(new CVKWizFinish, VKWizIds::kFinishAddTemplate);
        return;
    }
    AddWizardPage(new CVKWizStartOptions, VKWizIds::kStartTemplate);
    AddWizardPage(new CVKWizTermOptions, VKWizIds::kTermTemplate);
    AddWizardPage(new CVKWizFinish, VKWizIds::kFinishStartTemplate);
}

BOOL CVKWizSheet::OnInitDialog()
{
    const BOOL result = CVantrelWizSheet::OnInitDialog();
    if (m_bActivate)
        SetTimer(VKWizIds::kActivateTimer, VKWizIds::kActivateDelay, nullptr);
    return result;
}

void CVKWizSheet::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != VKWizIds::kActivateTimer)
        return;
    // The child holding the new wizard comes to the front once.
    if (auto* child = dynamic_cast<CVantrelChildWnd*>(GetParentFrame()))
        child->MDIActivate();
    KillTimer(VKWizIds::kActivateTimer);
}

void CVKWizSheet::SetJobSelection(const CString& strJobList)
{
    if (CVKWizV6Data* data = GetVKData())
        data->AddJobsFromList(strJobList);
}

CVKWizSheet* CVKWizSheet::Open(CWnd* pParent, const CString& strSystem, const CString& strLibrary,
                               const CString& strName, BOOL bAddDefinition, BOOL bActivate, const CString& strJobList)
{
    auto* frame = dynamic_cast<CMainFrame*>(GetAppWnd());
    if (!frame)
        return nullptr;
    CVantrelLog::AddToLog("CreateWizSheetView", LOG_DEBUG, __FILE__, __LINE__, "CVKWizSheet::Open");
    auto* sheet = new CVKWizSheet(pParent, strSystem, strLibrary, strName, bAddDefinition, FALSE, bActivate);
    if (!strJobList.IsEmpty())
        sheet->SetJobSelection(strJobList);
    if (!frame->CreateWizSheetView(sheet))
    {
        // A sheet never hosted has no window that would delete it.
        if (!sheet->GetSafeHwnd())
            delete sheet;
        return nullptr;
    }
    return sheet;
}
