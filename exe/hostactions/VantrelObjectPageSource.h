#pragma once
// The Source page: the member an object was made from, its source type and text (the
// server's member description), the object's source date and time, and its lines through an
// alias in QTEMP, fetched by a data manager bound to the list. Read-only.
#include "VantrelObjectPage.h"

class CVantrelObjectPageSource : public CVantrelObjectPage
{
    DECLARE_DYNAMIC(CVantrelObjectPageSource)
public:
    CVantrelObjectPageSource();
    ~CVantrelObjectPageSource() override;

    // The alias, then the lines in sequence order, each statement ended by ";" and CR LF.
    static CString SourceStatements(const CString& library, const CString& file, const CString& member);
    void SetSourceMember(const CString& system, const CString& library, const CString& file, const CString& member);

    BOOL DoInit() override;
    BOOL Refresh() override;
    void InitResizeLayout(BOOL bFirstPass) override;

    CString m_strSourceType;
    CString m_strMemberText;
    CString m_strSourceChanged;
    CString m_strMember;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    void ReleaseSource();
};
