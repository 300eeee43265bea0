#pragma once
// The "Generate Reports" page of the preferences sheet: where the report generator writes
// and copies its reports, what it captures, and the display defaults of the graphs it opens.
#include "CComboBox.h"
#include "VantrelPreferencesPage.h"

class CVantrelPreferencesPageReport : public CVantrelPreferencesPage
{
    DECLARE_DYNAMIC(CVantrelPreferencesPageReport)
public:
    CVantrelPreferencesPageReport();

    UINT GetTemplateID() const override;
    PreferencesPageLayout GetPageLayout() const override;
    BOOL SaveChanges() override;
    // The e-mail box follows the PDF box, the address both.
    void RefreshControlStates() override;

    CString m_strReportDir;
    CString m_strIFSDir;
    int m_iUpload = 0;
    int m_iPDF = 1;
    int m_iEmail = 0;
    CString m_strEmailAddress;
    CString m_strPages;
    int m_iDebug = 0;
    int m_iDebug2 = 0;
    int m_iTimeRangeGroupBy = 9;
    CString m_strBarsPerPageVert;
    CString m_strBarsPerPageHorz;
    int m_iUseHatchings = 0;
    int m_iSituationsMode = 0;
    int m_iContrastSituations = 0;
    int m_iSituationsPerBar = 1;
    int m_iAlwaysShowLegend = 1;
    CString m_strDefaultLegendPct;
    int m_iEachASP = 0;
    CString m_strRepeat;
    int m_iGraphMultiplesIndividually = 0;
    int m_iGraphLvl2 = 0;
    int m_iGraphLvl3 = 0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnBrowseReportDir();
    void OnRemoveReportFiles();
    void OnOutputBox();

    DECLARE_MESSAGE_MAP()

private:
    // The sheet shows this page, the control takes the focus and the text is shown; FALSE.
    BOOL Refuse(int control, const CString& text, UINT type, bool errorLine);

    CComboBox m_wndTimeGrouping;
    CComboBox m_wndSituationsPerBar;
};
