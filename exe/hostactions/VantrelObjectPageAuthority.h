#pragma once
// The Authorities page: the users authorized to the object as the host lists them
// (QSYLUSRA, USRA0100), one row per user with its object authority and each specific
// authority, and the owner and the two further names of the list's header. Read-only.
#include "VantrelObjectPage.h"

class CVantrelObjectPageAuthority : public CVantrelObjectPage
{
    DECLARE_DYNAMIC(CVantrelObjectPageAuthority)
public:
    CVantrelObjectPageAuthority(const CString& system, const CString& library, const CString& object,
                                const CString& type);

    BOOL DoInit() override;
    BOOL Refresh() override;
    void InitResizeLayout(BOOL bFirstPass) override;

    CString m_strOwner;
    CString m_strPrimaryGroup;
    CString m_strAuthorizationList;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    // Whether the list has the "List Mgt" column (an authorization list at initialisation).
    BOOL m_bListManagement = FALSE;
};
