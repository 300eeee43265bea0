#pragma once
// The host whose database holds the analysis tables of partition performance data, and
// whether to ask again when a console or Pellor window opens. OK stores both once the
// choice is usable; Cancel stores nothing.
#include "VantrelDlg.h"

class CVantrelSetAnalysisDBDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CVantrelSetAnalysisDBDlg)
public:
    CVantrelSetAnalysisDBDlg(const CString& system, int componentType, CWnd* parent);

    static constexpr const char* kSystemKey = "VantrelAnalysisSystem";
    static constexpr const char* kTypeKey = "AnalysisDBType";
    static constexpr const char* kDontShowKey = "DontShowSetAnalysisDBWindow";

    int m_iComponentType;
    int m_iAnalysisDBType;
    int m_iDontShow;
    CString m_strAnalysisSystem;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
};
