#include "PexGenerateCallStacksDlg.h"

#include "CComboBox.h"
#include "CDataExchange.h"
#include "CDateTimeCtrl.h"
#include "VantrelPreferences.h"

IMPLEMENT_DYNAMIC(CPexGenerateCallStacksDlg, CVantrelDlg)

namespace
{
constexpr const char* kJobsTable = "CPexGenerateCallStacksDlg_m_iIncludeJobsTable";
constexpr const char* kJobsTable2 = "CPexGenerateCallStacksDlg_m_iIncludeJobsTable2";
constexpr const char* kLevel0 = "CPexGenerateCallStacksDlg_m_iGrpByLevel0";
} // namespace

CPexGenerateCallStacksDlg::CPexGenerateCallStacksDlg(const CString& start, const CString& end, CWnd* parent)
    : CVantrelDlg(kTemplate, CString(), parent), CPexTimeRange(start, end),
      m_iIncludeJobsTable(CVantrelPreferences::GetInt(kJobsTable, 0)),
      m_iIncludeJobsTable2(CVantrelPreferences::GetInt(kJobsTable2, 0)),
      m_iGrpDefault(CVantrelPreferences::GetInt(kGroupingPreference, 0)), m_iGrpByLevel0(CVantrelPreferences::GetInt(kLevel0, 1))
{
}

CPexGenerateCallStacksDlg::~CPexGenerateCallStacksDlg()
{
    CVantrelPreferences::SetInt(kJobsTable, m_iIncludeJobsTable, TRUE);
    CVantrelPreferences::SetInt(kJobsTable2, m_iIncludeJobsTable2, TRUE);
    CVantrelPreferences::SetInt(kGroupingPreference, m_iGrpDefault, TRUE);
    CVantrelPreferences::SetInt(kLevel0, m_iGrpByLevel0, TRUE);
}

CString CPexGenerateCallStacksDlg::GetOptionsText() const
{
    const auto yn = [](int value) { return CString(value ? "Y" : "N"); };
    return yn(m_iIncludeJobsTable) + CString::Formatted("%d", m_iGrpDefault) + yn(m_iGrpByLevel0) + "YY" +
           yn(m_iIncludeJobsTable2) + "Y";
}

void CPexGenerateCallStacksDlg::DoDataExchange(CDataExchange* pDX)
{
    CVantrelDlg::DoDataExchange(pDX);
    DDX_Check(pDX, 2980, m_iIncludeJobsTable);
    DDX_Check(pDX, 2981, m_iIncludeJobsTable2);
    DDX_CBIndex(pDX, 1216, m_iGrpDefault);
    DDX_Check(pDX, 1433, m_iGrpByLevel0);
    DDX_DateTimeCtrl(pDX, kStartPicker, m_timeStart);
    DDX_DateTimeCtrl(pDX, kEndPicker, m_timeEnd);
}

BOOL CPexGenerateCallStacksDlg::OnInitDialog()
{
    CVantrelDlg::OnInitDialog();
    if (auto* list = dynamic_cast<CComboBox*>(GetDlgItem(1216)); list && list->GetCount() == 0)
        for (const char* grouping : {"Job and thread", "Job", "Task", "Program", "Procedure"})
            list->AddString(grouping);
    InitPickers(*this);
    UpdateData(FALSE);
    return TRUE;
}

void CPexGenerateCallStacksDlg::OnOK()
{
    ResetMessageBar();
    UpdateData(TRUE);
    Take();
    CVantrelDlg::OnOK();
}
