#pragma once
// The values one search field takes in the job-wait collections being searched (jobs and
// tasks, subsystems, current users, programs, statements, wait objects and the like),
// listed from the catalogue's browse statement of that kind; OK returns the first three
// cells of the one chosen row.
#include "JobWaitResourceIds.h"
#include "ListBrowseDlg.h"

#include <vector>

class CVKJobSearchBrowseDlg : public CListBrowseDlg
{
    DECLARE_DYNAMIC(CVKJobSearchBrowseDlg)
public:
    static constexpr UINT kTemplate = IDD_VK_SEARCH_BROWSE;
    static constexpr const char* kNoBrowseQuery =
        "ERROR: The query to produce the browse function could not be found on this system.";
    static constexpr const char* kSelectOne = "Select a value from the list and try again.";

    CVKJobSearchBrowseDlg(CWnd* owner, const CString& system, const std::vector<CString>& collections,
                          const CString& release, int kind, int includeTasks, int startsWith,
                          const CString& searchText);

    // The kind's markers of the catalogue statement filled from the choices; kinds without
    // a marker leave it as it is.
    static CString FillBrowseStatement(CString sql, int kind, int includeTasks, int startsWith,
                                       const CString& searchText);

    CString m_strLibrary;
    CString m_strMember;
    CString m_strVRM;
    std::vector<CString> m_vecOfCollections;
    int m_iBrowseKind = 0;
    int m_iIncludeTasks = 1;
    int m_iStartsWith = 0;
    CString m_strSearchText;
    // The chosen row's first, second and third cells.
    CString m_strValue;
    CString m_strValue2;
    CString m_strValue3;

protected:
    BOOL OnInitDialog() override;
    BOOL DoInit() override;
    void OnOK() override;
    void InitResizeLayout(BOOL bFirstPass) override;
};
