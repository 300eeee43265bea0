#pragma once
// The base of the collection property pages: built from a collection's report
// definition, it shows "library/collection" in the header row under the button row.
#include "AppPropertyPage.h"

class CVantrelQueryDefinition;

class CColPage : public CAppPropertyPage
{
    DECLARE_DYNAMIC(CColPage)
public:
    // The placeholder template id of the base; every derived page names its own.
    static constexpr UINT kPlaceholderTemplate = 1;

    explicit CColPage(CVantrelQueryDefinition* pDefinition);

    void InitResizeLayout(BOOL bFirstPass) override;
    // The header text: the library, a slash and the collection.
    CString GetHeaderText() const { return m_strLibrary + "/" + m_strCollection; }

    CString m_strLibrary;
    CString m_strCollection;
    CString m_strComponentCode;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
