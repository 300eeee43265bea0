#include "QXStrWizAdvancedOptions.h"

#include "CDataExchange.h"
#include "MessageMap.h"
#include "QXStrWizData.h"
#include "QXStrWizIds.h"
#include "TextHelpers.h"

IMPLEMENT_DYNAMIC(CQXStrWizAdvancedOptions, CQXStrWizPage)

BEGIN_MESSAGE_MAP(CQXStrWizAdvancedOptions, CQXStrWizPage)
ON_BN_CLICKED(QXStrWizIds::kAtCollectionEnd, OnUpdateControls)
ON_BN_CLICKED(QXStrWizIds::kAtIntervalEnd, OnUpdateControls)
ON_BN_CLICKED(QXStrWizIds::kFileThresholdSystem, OnUpdateControls)
ON_BN_CLICKED(QXStrWizIds::kFileThresholdOverride, OnUpdateControls)
ON_BN_CLICKED(QXStrWizIds::kSystemThresholdSystem, OnUpdateControls)
ON_BN_CLICKED(QXStrWizIds::kSystemThresholdOverride, OnUpdateControls)
END_MESSAGE_MAP()

CString CQXStrWizAdvancedOptions::CheckThreshold(BOOL overridden, const CString& threshold)
{
    if (!overridden)
        return CString();
    // A plain decimal number: a sign or a second part ("5-0") is no percentage.
    const int point = threshold.Find('.');
    const CString whole = point < 0 ? threshold : threshold.Left(point);
    const CString fraction = point < 0 ? CString("0") : threshold.Mid(point + 1);
    const auto digits = [](const CString& part) { return !part.IsEmpty() && part.SpanIncluding("0123456789") == part; };
    if (!IsNumericText(threshold) || !digits(whole) || !digits(fraction) || TextToDouble(threshold) < 1 ||
        TextToDouble(threshold) > 99)
        return "Provide a valid override percentage from 1 to 99.";
    return CString();
}

BOOL CQXStrWizAdvancedOptions::OnInitDialog()
{
    const BOOL result = CQXStrWizPage::OnInitDialog();
    UpdateControls(FALSE);
    OnUpdateControls();
    return result;
}

void CQXStrWizAdvancedOptions::OnUpdateControls()
{
    UpdateControls(TRUE);
    const CQXStrWizData* data = GetData();
    if (!data)
        return;
    EnableControl(QXStrWizIds::kFileThresholdLabel, data->m_bFilePoolThreshold);
    EnableControl(QXStrWizIds::kFileThreshold, data->m_bFilePoolThreshold);
    EnableControl(QXStrWizIds::kSystemThresholdLabel, data->m_bSystemPoolThreshold);
    EnableControl(QXStrWizIds::kSystemThreshold, data->m_bSystemPoolThreshold);
}

LRESULT CQXStrWizAdvancedOptions::OnWizardNext()
{
    UpdateControls(TRUE);
    const CQXStrWizData* data = GetData();
    if (!data)
        return -1;
    if (const CString refused = CheckThreshold(data->m_bFilePoolThreshold, data->m_strFilePoolThreshold);
        !refused.IsEmpty())
    {
        ShowError(refused, QXStrWizIds::kFileThreshold);
        return -1;
    }
    if (const CString refused = CheckThreshold(data->m_bSystemPoolThreshold, data->m_strSystemPoolThreshold);
        !refused.IsEmpty())
    {
        ShowError(refused, QXStrWizIds::kSystemThreshold);
        return -1;
    }
    return CQXStrWizPage::OnWizardNext();
}

void CQXStrWizAdvancedOptions::DoDataExchange(CDataExchange* pDX)
{
    CQXStrWizPage::DoDataExchange(pDX);
    CQXStrWizData* data = GetData();
    if (!data || !GetDlgItem(QXStrWizIds::kAtCollectionEnd))
        return;
    DDX_Radio(pDX, QXStrWizIds::kAtCollectionEnd, data->m_nDataAvailability);
    int file = data->m_bFilePoolThreshold ? 1 : 0;
    DDX_Radio(pDX, QXStrWizIds::kFileThresholdSystem, file);
    data->m_bFilePoolThreshold = file == 1;
    DDX_Text(pDX, QXStrWizIds::kFileThreshold, data->m_strFilePoolThreshold);
    int system = data->m_bSystemPoolThreshold ? 1 : 0;
    DDX_Radio(pDX, QXStrWizIds::kSystemThresholdSystem, system);
    data->m_bSystemPoolThreshold = system == 1;
    DDX_Text(pDX, QXStrWizIds::kSystemThreshold, data->m_strSystemPoolThreshold);
}
