#include "QXStrWizSheet.h"

#include "AppLog.h"
#include "AppWndLink.h"
#include "MainFrm.h"
#include "QXStrWizAdvancedOptions.h"
#include "QXStrWizBasicOptions.h"
#include "QXStrWizData.h"
#include "QXStrWizDiskSelectionOptions.h"
#include "QXStrWizFinish.h"
#include "QXStrWizIds.h"
#include "QXStrWizTermination.h"
#include "QXStrWizWelcome.h"

IMPLEMENT_DYNAMIC(CQXStrWizSheet, CVantrelWizSheet)

CQXStrWizSheet::CQXStrWizSheet(CWnd* pParent, const CString& strSystem, const CString& strLibrary,
                               const CString& strDefinition, BOOL bDefinitionMode, BOOL bModal)
    : CVantrelWizSheet(QXStrWizIds::kCaption, pParent, strSystem, bDefinitionMode ? kDefinitionTitle : kStartTitle,
                       bModal ? static_cast<const void*>(this) : nullptr),
      m_bDefinitionMode(bDefinitionMode)
{
    m_pWizData = new CQXStrWizData(this, strSystem, strLibrary, bDefinitionMode);
    if (!strDefinition.IsEmpty())
        GetQXData()->LoadDefinition(strDefinition);
    AddPages();
}

CQXStrWizSheet::CQXStrWizSheet(CWnd* pParent, const CString& strSystem, CString strValues, BOOL bPoolNumbers,
                               BOOL bModal)
    : CVantrelWizSheet(QXStrWizIds::kCaption, pParent, strSystem, kDefinitionTitle,
                       bModal ? static_cast<const void*>(this) : nullptr),
      m_bDefinitionMode(TRUE)
{
    auto* data = new CQXStrWizData(this, strSystem, CQXStrWizData::kDefaultLibrary, TRUE);
    m_pWizData = data;
    if (strValues.Right(2) == ", ")
        strValues = strValues.Left(strValues.GetLength() - 2);
    if (bPoolNumbers)
    {
        data->m_strPoolList = strValues;
        data->m_nDiskPoolChoice = 3;
    }
    else
    {
        data->m_strUnitList = strValues;
        data->m_nDiskUnitChoice = 1;
    }
    CString name = CString(bPoolNumbers ? "ASP" : "DSK") + strValues;
    name.Replace(", ", "_");
    if (name.Right(1) == "_")
        name = name.Left(name.GetLength() - 1);
    data->m_strName = name.Left(10);
    AddPages();
}

CQXStrWizSheet::~CQXStrWizSheet()
{
    delete m_pWizData;
    m_pWizData = nullptr;
}

CQXStrWizData* CQXStrWizSheet::GetQXData() const
{
    return dynamic_cast<CQXStrWizData*>(m_pWizData);
}

void CQXStrWizSheet::AddPages()
{
    AddWizardPage(new CQXStrWizWelcome, QXStrWizIds::kWelcomeTemplate);
    if (m_bDefinitionMode)
    {
        AddWizardPage(new CQXStrWizBasicOptions, QXStrWizIds::kBasicDefinitionTemplate);
        AddWizardPage(new CQXStrWizAdvancedOptions, QXStrWizIds::kAdvancedTemplate);
        AddWizardPage(new CQXStrWizDiskSelectionOptions, QXStrWizIds::kDiskSelectionTemplate);
        AddWizardPage(new CQXStrWizFinish, QXStrWizIds::kFinishDefinitionTemplate);
        return;
    }
    AddWizardPage(new CQXStrWizBasicOptions, QXStrWizIds::kBasicStartTemplate);
    AddWizardPage(new CQXStrWizTermination, QXStrWizIds::kTerminationTemplate);
    AddWizardPage(new CQXStrWizFinish, QXStrWizIds::kFinishStartTemplate);
}

namespace
{
// The sheet hosted in a child of the main window; deleted, and null, when it could not be.
CQXStrWizSheet* Host(CQXStrWizSheet* sheet)
{
    auto* frame = dynamic_cast<CMainFrame*>(GetAppWnd());
    if (frame && frame->CreateWizSheetView(sheet))
        return sheet;
    // A sheet never hosted has no window that would delete it.
    if (!sheet->GetSafeHwnd())
        delete sheet;
    return nullptr;
}
} // namespace

CQXStrWizSheet* CQXStrWizSheet::Open(CWnd* pParent, const CString& strSystem, const CString& strLibrary,
                                     const CString& strDefinition, BOOL bDefinitionMode)
{
    if (!dynamic_cast<CMainFrame*>(GetAppWnd()))
        return nullptr;
    CVantrelLog::AddToLog("CreateWizSheetView", LOG_DEBUG, __FILE__, __LINE__, "CQXStrWizSheet::Open");
    return Host(new CQXStrWizSheet(pParent, strSystem, strLibrary, strDefinition, bDefinitionMode, FALSE));
}

CQXStrWizSheet* CQXStrWizSheet::OpenForStorage(CWnd* pParent, const CString& strSystem, const CString& strValues,
                                               BOOL bPoolNumbers)
{
    if (!dynamic_cast<CMainFrame*>(GetAppWnd()))
        return nullptr;
    CVantrelLog::AddToLog("CreateWizSheetView", LOG_DEBUG, __FILE__, __LINE__, "CQXStrWizSheet::OpenForStorage");
    return Host(new CQXStrWizSheet(pParent, strSystem, strValues, bPoolNumbers, FALSE));
}
