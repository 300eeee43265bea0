#pragma once
// The Details page of a user-defined report: its description, the release window it shows
// in and where its definition is stored, with a look-up of its catalogue row. A save
// checks the releases and stores them only when a box was changed.
#include "AppPropertyPage.h"

inline constexpr UINT IDD_USER_REPORT_PAGE_DETAILS = 4623;
inline constexpr int IDC_USER_REPORT_DESCRIPTION = 4073;
inline constexpr int IDC_USER_REPORT_MIN_VRM = 1779;
inline constexpr int IDC_USER_REPORT_MAX_VRM = 1780;
inline constexpr int IDC_USER_REPORT_LOCATION = 1778;
inline constexpr int IDC_USER_REPORT_LOOKUP = 7025;

// The refusal of a release window as the page shows it; an empty text accepts it.
struct CUserReportReleaseRefusal
{
    CString strCaption;
    CString strText;
    int nControl = 0;
};
// Minimum 540 to 9999, maximum 0 to 9999 and either "0" (no maximum) or at least the
// minimum; each read as a leading decimal number.
CUserReportReleaseRefusal CheckUserReportReleases(const CString& minimum, const CString& maximum);

class CVantrelUserDefinedQryPageDetails : public CAppPropertyPage
{
    DECLARE_DYNAMIC(CVantrelUserDefinedQryPageDetails)
public:
    explicit CVantrelUserDefinedQryPageDetails(CVantrelQueryDefinition* definition);

    BOOL SaveChanges() override;
    void InitResizeLayout(BOOL bFirstPass) override;
    void OnReportDefinitionLookup();
    void OnBoxChanged() { SetModified(TRUE); }

    CVantrelQueryDefinition* m_pQueryDef;
    CString m_strDescription;
    CString m_strMinVRM;
    CString m_strMaxVRM;
    CString m_strLocation;

protected:
    BOOL OnInitDialog() override;
    BOOL DoInit() override;
    void DoDataExchange(CDataExchange* pDX) override;
    DECLARE_MESSAGE_MAP()
};
