#pragma once
// The General page of the library properties sheet: the library's name, its text
// description, which OK changes on the host with CHGLIB, and its attributes as the host's
// object description gives them.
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
    BOOL SaveChanges() override;
    void InitResizeLayout(BOOL bFirstPass) override;
    // The command that sets the description; empty for a library name the host would not take.
    static CString ChangeDescriptionCommand(const CString& library, const CString& description);

    CString m_strLibraryName;
    CString m_strDescription;
    CString m_strInitialDescription;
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
