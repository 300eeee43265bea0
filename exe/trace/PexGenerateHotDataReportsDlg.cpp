#include "PexGenerateHotDataReportsDlg.h"

#include "CComboBox.h"
#include "CDataExchange.h"

IMPLEMENT_DYNAMIC(CPexGenerateHotDataReportsDlg, CVantrelDlg)

CPexGenerateHotDataReportsDlg::CPexGenerateHotDataReportsDlg(CWnd* parent) : CVantrelDlg(kTemplate, CString(), parent)
{
}

void CPexGenerateHotDataReportsDlg::DoDataExchange(CDataExchange* pDX)
{
    CVantrelDlg::DoDataExchange(pDX);
    DDX_CBString(pDX, 1181, m_strValue);
}

BOOL CPexGenerateHotDataReportsDlg::OnInitDialog()
{
    CVantrelDlg::OnInitDialog();
    if (auto* list = dynamic_cast<CComboBox*>(GetDlgItem(1181)); list && list->GetCount() == 0)
        for (const char* value : {"64", "128", "256", "512", "1024"})
            list->AddString(value);
    m_strValue = "256";
    UpdateData(FALSE);
    return TRUE;
}
