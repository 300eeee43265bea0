#pragma once
// The directories a find script searches for one kind of performance data on a system,
// remembered per kind and system. The opener reads m_strPath after IDOK.
#include "VantrelDlg.h"

class CVantrelFindPellorDataDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CVantrelFindPellorDataDlg)
public:
    // The kind is also the template; the system type is kept, not used.
    CVantrelFindPellorDataDlg(const CString& system, const CString& systemType, int dataKind, CWnd* parent);

    // The preference that remembers the directories of the kind for the system text.
    static CString PathKey(int dataKind, const CString& system);
    static constexpr const char* kBatchKey = "CVantrelFindPellorDataDlg_m_iBatch";
    static constexpr const char* kDefaultPath = "/home /tmp";

    CString m_strPath;
    int m_iBatch = 0;
    int m_iDataKind;
    CString m_strSystemType;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
};
