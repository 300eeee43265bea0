#pragma once
// The settings of a console configuration capture: the console, the library and the
// collection that receive it, the managed systems to capture and the analysis database.
// The four texts are kept as preferences when the dialog goes, whatever its result.
#include "VantrelDlg.h"

struct TovkCaptureParms;

class CTovkRebuildDBDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CTovkRebuildDBDlg)
public:
    CTovkRebuildDBDlg(const CString& system, int connectionKind, CWnd* parent, UINT templateId);
    ~CTovkRebuildDBDlg() override;

    // Copies the choices into the capture's parameters; a null target does nothing.
    void GetCaptureParameters(TovkCaptureParms* parms) const;
    // The database type and analysis system texts from the "AnalysisDBType" preference.
    void RefreshAnalysisDatabase();

    CString m_strDBSchema;
    CString m_strCollectionName;
    CString m_strSystemFilter;
    CString m_strDBTypeText;
    CString m_strAnalysisSystem;
    int m_iAnalysisDBType = 0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    void InitResizeLayout(BOOL bFirstPass) override;
    // The browse button: the console's managed systems to choose the filter from.
    void OnFilter();
    DECLARE_MESSAGE_MAP()

private:
    int m_iConnectionKind;
};
