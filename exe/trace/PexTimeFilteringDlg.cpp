#include "PexTimeFilteringDlg.h"

#include "CComboBox.h"
#include "CDataExchange.h"
#include "CDateTimeCtrl.h"
#include "TraceResourceIds.h"
#include "VantrelPreferences.h"

IMPLEMENT_DYNAMIC(CPexTimeFilteringDlg, CVantrelDlg)

void FillTimeRangeSizes(CWnd& dialog, int id)
{
    auto* list = dynamic_cast<CComboBox*>(dialog.GetDlgItem(id));
    if (!list || list->GetCount() > 0)
        return;
    for (const char* size : {"1 second", "10 seconds", "1 minute", "10 minutes", "1 hour"})
        list->AddString(size);
}

CPexTimeFilteringDlg::CPexTimeFilteringDlg(const CString& start, const CString& end, CWnd* parent)
    : CVantrelDlg(kTemplate, CString(), parent), CPexTimeRange(start, end)
{
}

void CPexTimeFilteringDlg::DoDataExchange(CDataExchange* pDX)
{
    CVantrelDlg::DoDataExchange(pDX);
    DDX_Check(pDX, kDoNotAsk, m_bDoNotAsk);
    DDX_CBIndex(pDX, kRangeSize, m_iTimeRangeSize);
    DDX_DateTimeCtrl(pDX, kStartPicker, m_timeStart);
    DDX_DateTimeCtrl(pDX, kEndPicker, m_timeEnd);
}

BOOL CPexTimeFilteringDlg::OnInitDialog()
{
    SetSmallIcon(IDI_PEX_TIME_FILTER);
    CVantrelDlg::OnInitDialog();
    FillTimeRangeSizes(*this, kRangeSize);
    InitPickers(*this);
    UpdateData(FALSE);
    if (AcceptsAtOnce())
    {
        OnOK();
        return FALSE;
    }
    return TRUE;
}

void CPexTimeFilteringDlg::OnOK()
{
    ResetMessageBar();
    UpdateData(TRUE);
    Take();
    if (m_bDoNotAsk)
        CVantrelPreferences::SetString(m_strPrefName, "0", TRUE);
    CVantrelDlg::OnOK();
    CVantrelPreferences::SetInt(kRangeSizePreference, m_iTimeRangeSize, TRUE);
}
