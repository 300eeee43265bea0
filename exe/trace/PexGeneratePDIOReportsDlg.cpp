#include "PexGeneratePDIOReportsDlg.h"

#include "AppLog.h"
#include "CComboBox.h"
#include "CDataExchange.h"
#include "CDateTimeCtrl.h"
#include "CodeLookups.h"
#include "HostApiWrappers.h"
#include "MessageMap.h"
#include "PexGeneratePDIOReportsEditDlg.h"
#include "PexTimeFilteringDlg.h"
#include "VantrelPreferences.h"

IMPLEMENT_DYNAMIC(CPexGeneratePDIOReportsDlg, CVantrelDlg)

BEGIN_MESSAGE_MAP(CPexGeneratePDIOReportsDlg, CVantrelDlg)
ON_BN_CLICKED(CPexGeneratePDIOReportsDlg::kNew, OnNew)
ON_BN_CLICKED(CPexGeneratePDIOReportsDlg::kEdit, OnEdit)
END_MESSAGE_MAP()

CPexGeneratePDIOReportsDlg::CPexGeneratePDIOReportsDlg(const CString& system, const CString& start, const CString& end,
                                                       CWnd* parent)
    : CVantrelDlg(kTemplate, system, parent), CPexTimeRange(start, end),
      m_strMapping(CVantrelPreferences::GetString(kMappingPreference, "DFT"))
{
    m_strDescription = "The disk response time mapping identifies the disk response time bucket mapping to use in "
                       "QUSRSYS/QAZKMDBKT.  These values are based on the same G* thresholds found in QAPMCONF.";
}

void CPexGeneratePDIOReportsDlg::DoDataExchange(CDataExchange* pDX)
{
    CVantrelDlg::DoDataExchange(pDX);
    DDX_Text(pDX, 1770, m_strDescription);
    DDX_CBString(pDX, kMappingList, m_strMapping);
    DDX_CBIndex(pDX, kRangeSize, m_iTimeRangeSize);
    DDX_DateTimeCtrl(pDX, kStartPicker, m_timeStart);
    DDX_DateTimeCtrl(pDX, kEndPicker, m_timeEnd);
}

BOOL CPexGeneratePDIOReportsDlg::LoadMappings()
{
    CVantrelRPC* session = GetRPCConnection();
    if (!session)
        return FALSE;
    if (!FileExists(session, "QUSRSYS", "QAZKMDBKT"))
    {
        SetError(kNoTable, 0, 0, 0, FALSE, TRUE);
        return FALSE;
    }
    LookupRows rows;
    if (!RunLookupQueryOnDataManager(m_strSystemName, "SELECT DKEY FROM QUSRSYS/QAZKMDBKT ORDER BY DKEY", {}, 0, this,
                                     rows))
        return FALSE;
    auto* list = dynamic_cast<CComboBox*>(GetDlgItem(kMappingList));
    m_vecMappings.clear();
    if (list)
        list->ResetContent();
    for (size_t i = 0; i < rows.rows.size(); ++i)
    {
        CString key = rows.Value(i, "DKEY").Trim();
        m_vecMappings.push_back(key);
        if (list)
            list->AddString(key.GetString());
    }
    if (list)
    {
        const int found = list->FindStringExact(-1, m_strMapping.GetString());
        list->SetCurSel(found >= 0 ? found : 0);
        if (found < 0 && !m_vecMappings.empty())
            m_strMapping = m_vecMappings.front();
    }
    return TRUE;
}

BOOL CPexGeneratePDIOReportsDlg::OnInitDialog()
{
    CVantrelDlg::OnInitDialog();
    FillTimeRangeSizes(*this, kRangeSize);
    InitPickers(*this);
    if (!LoadMappings())
    {
        CVantrelDlg::OnCancel();
        return FALSE;
    }
    UpdateData(FALSE);
    if (AcceptsAtOnce())
    {
        OnOK();
        return FALSE;
    }
    return TRUE;
}

void CPexGeneratePDIOReportsDlg::OnOK()
{
    ResetMessageBar();
    CVantrelDlg::OnOK();
    // The picked range is handed back as the other dialogs with a range do.
    Take();
    CVantrelPreferences::SetString(kMappingPreference, m_strMapping, TRUE);
    CVantrelPreferences::SetInt("PEXTimeRangeSize", m_iTimeRangeSize, TRUE);
}

void CPexGeneratePDIOReportsDlg::RunEditor(const CString& mapping, const char* method)
{
    UpdateData(TRUE);
    CVantrelLog::AddToLog("Creating modal dialog", LOG_DEBUG, "pexGeneratePDIOReportsDlg", __LINE__, method);
    CPexGeneratePDIOReportsEditDlg editor(m_strSystemName, mapping, this);
    if (editor.DoModal() == IDOK)
        LoadMappings();
}

void CPexGeneratePDIOReportsDlg::OnNew()
{
    RunEditor(CString(), "CPexGeneratePDIOReportsDlg::OnNew");
}

void CPexGeneratePDIOReportsDlg::OnEdit()
{
    UpdateData(TRUE);
    RunEditor(m_strMapping, "CPexGeneratePDIOReportsDlg::OnEdit");
}
