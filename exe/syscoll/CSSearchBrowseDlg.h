#pragma once
// The values one search kind finds in the chosen system collections (jobs and threads,
// subsystems, current users, pools, enum values), listed from the catalogue's browse
// statement of that kind; OK returns the first three cells of the one chosen row.
#include "ListBrowseDlg.h"
#include "SysCollResourceIds.h"

#include <vector>

class CCSSearchBrowseDlg : public CListBrowseDlg
{
    DECLARE_DYNAMIC(CCSSearchBrowseDlg)
public:
    static constexpr UINT kTemplate = IDD_CS_SEARCH_BROWSE;
    static constexpr const char* kSelectOne = "Select a value from the list and try again.";

    CCSSearchBrowseDlg(CWnd* owner, const CString& system, const CString& library,
                       const std::vector<CString>& collections, const CString& release, int kind, int includeTasks,
                       int includeSecondaries, int startsWith, const CString& searchText);

    // The kind's tokens of the catalogue statement filled from the choices; other kinds
    // leave it as it is.
    static CString FillBrowseStatement(CString sql, int kind, int includeTasks, int includeSecondaries, int startsWith,
                                       const CString& searchText);

    CString m_strLibrary;
    CString m_strCollection;
    std::vector<CString> m_vecCollections;
    CString m_strRelease;
    int m_iKind = 0;
    int m_iIncludeTasks = 1;
    int m_iIncludeSecondaries = 0;
    int m_iStartsWith = 0;
    CString m_strSearchText;
    // The chosen row's first, second and third cells.
    CString m_strValue;
    CString m_strText;
    CString m_strKey;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void InitResizeLayout(BOOL bFirstPass) override;
};
