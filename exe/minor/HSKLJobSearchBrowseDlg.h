#pragma once
// The processes of one month of the workstation watcher's detail table, found by
// application and user, user, application or process id, listed from the catalogue's
// browse statement; OK returns the chosen row's first and last cells.
#include "ListBrowseDlg.h"

#include <vector>

class CHSKLJobSearchBrowseDlg : public CListBrowseDlg
{
    DECLARE_DYNAMIC(CHSKLJobSearchBrowseDlg)
public:
    static constexpr UINT kTemplate = 3286;
    static constexpr UINT kList = 2348;
    enum SearchType
    {
        kApplicationAndUser = 130,
        kUser = 131,
        kApplication = 132,
        kProcessId = 133
    };

    // Each selected collection is a library, "/" and a month.
    CHSKLJobSearchBrowseDlg(CWnd* owner, const CString& system, const std::vector<CString>& collections,
                            const CString& release, int searchType, bool startsWith, const CString& searchText);

    // The condition of a search type on the detail table's columns; "" for no filter.
    static CString SearchFilter(int searchType, const CString& text, bool startsWith);
    // The catalogue statement with the filter at "<<SEARCHFILTER>>", else before its GROUP BY.
    static CString PlaceFilter(CString sql, const CString& filter);

    CString m_strLibrary;
    CString m_strCollection;
    CString m_strRelease;
    std::vector<CString> m_vecCollections;
    int m_iSearchType;
    bool m_bStartsWith;
    CString m_strSearchText;
    // The chosen row's first cell, and its last without commas.
    CString m_strFirstValue;
    CString m_strLastValue;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void InitResizeLayout(BOOL bFirstPass) override;
};
