#pragma once
// What a wait-object report looks for: an object name, type or address, a wait enum or
// bucket (one at least), the report form, all jobs or only the report's own, and the
// interval range. Runs no query of its own; the caller reads the members after OK.
#include "CComboBox.h"
#include "VantrelDlg.h"

#include <vector>

struct CWaitBucketList;

class CVKWaitObjectOptionsDlg : public CVantrelDlg
{
    DECLARE_DYNAMIC(CVKWaitObjectOptionsDlg)
public:
    static constexpr int kReportFormCombo = 1272;
    static constexpr int kAllJobsRadio = 2023;
    static constexpr int kThisJobRadio = 2669;
    static constexpr int kFromIntervalEdit = 2434;
    static constexpr int kToIntervalEdit = 4375;
    static constexpr int kObjectNameCombo = 1252;
    static constexpr int kObjectTypeCombo = 1253;
    static constexpr int kObjectAddressCombo = 1250;
    static constexpr int kWaitEnumCombo = 1202;
    static constexpr int kWaitBucketCombo = 1179;

    // The bucket list and the enum texts may be null; neither is owned.
    CVKWaitObjectOptionsDlg(const CString& system, int reportForm, int scope, const CString& fromInterval,
                            const CString& toInterval, const CString& objectName, const CString& objectType,
                            const CString& objectAddress, const CWaitBucketList* buckets,
                            const std::vector<CString>* enums, CWnd* parent);

    // 0 all jobs, 1 only the job or task of the report's task count.
    int GetScope() const { return m_nRadioSel[0]; }

    // The checks of OK in their order on the analyst's texts: name, type and address
    // trimmed and upper-cased, enum and bucket cut to their numbers. The first failure's
    // message, empty when all pass.
    static CString CheckFilters(CString& name, CString& type, CString& address, CString& waitEnum,
                                CString& bucket);

    int m_iReportForm = 0;
    CString m_strFromInterval;
    CString m_strToInterval;
    CString m_strObjectName;
    CString m_strObjectType;
    CString m_strObjectAddress;
    CString m_strWaitEnum;
    CString m_strWaitBucket;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnAllJobs();
    void OnThisJob();
    DECLARE_MESSAGE_MAP()

private:
    CString m_strSuggestedName;
    CString m_strSuggestedType;
    CString m_strSuggestedAddress;
    const CWaitBucketList* m_pBuckets;
    const std::vector<CString>* m_pEnums;
    CComboBox m_cbReportForm;
    CComboBox m_cbObjectName;
    CComboBox m_cbObjectType;
    CComboBox m_cbObjectAddress;
    CComboBox m_cbWaitEnum;
    CComboBox m_cbWaitBucket;
};
