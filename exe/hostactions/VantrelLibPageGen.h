#pragma once
// The General page of the library properties sheet: the library's name, its text
// description and its attributes as the host's object description gives them.
#include "AppPropertyPage.h"
#include "VirtualListCtrl.h"

class CVantrelLibPageGen : public CAppPropertyPage
{
    DECLARE_DYNAMIC(CVantrelLibPageGen)
public:
    static constexpr const char* kSeparator = "---------------------------------------------";

    CVantrelLibPageGen(const CString& strSystemName, const CString& strLibraryName, const CString& strDescription);

    BOOL DoInit() override;
    BOOL DoInitEnd() override;
    BOOL Refresh() override;
    void InitResizeLayout(BOOL bFirstPass) override;

    CString m_strLibraryName;
    CString m_strDescription;
    CVirtualListCtrl m_list;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    // Reads the library's object description into the fields and the list; FALSE with
    // the reason in the message bar.
    BOOL FillAttributes();

    // Why the last reading failed; empty after a success.
    CString m_strFailure;
};
