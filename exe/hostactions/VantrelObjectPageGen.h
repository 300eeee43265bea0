#pragma once
// The General page of the object properties sheet: the object's attributes as the host's
// object description (QUSROBJD, OBJD0400) gives them, grouped in sections, and its text
// description, which OK changes on the host with CHGOBJD.
#include "AppPropertyPage.h"
#include "ObjectDescriptionTexts.h"
#include "VirtualListCtrl.h"

#include <utility>
#include <vector>

class CVantrelObjectPageGen : public CAppPropertyPage
{
    DECLARE_DYNAMIC(CVantrelObjectPageGen)
public:
    static constexpr const char* kSeparator = "---------------------------------------------";
    static constexpr int kDescriptionLimit = 50;

    CVantrelObjectPageGen(const CString& system, const CString& library, const CString& object, const CString& type,
                          const CString& description);

    // The page's rows in order: empty values left out, "-1" as "*NOMAX".
    static std::vector<std::pair<CString, CString>> BuildRows(const ObjectAttributes& a);
    // The command that sets the description; apostrophes doubled.
    static CString ChangeDescriptionCommand(const CString& library, const CString& object, const CString& type,
                                            const CString& description);
    // "/QSYS.LIB/" + library + ".LIB/" + object + "." + type without its "*" (no library
    // part for QSYS).
    static CString PathText(const CString& library, const CString& object, const CString& type);
    CString GetDescription() const { return m_strDescription; }

    BOOL DoInit() override;
    BOOL DoInitEnd() override;
    BOOL Refresh() override;
    BOOL SaveChanges() override;
    void InitResizeLayout(BOOL bFirstPass) override;

    CString m_strLibraryName;
    CString m_strObjectName;
    CString m_strObjectType;
    CString m_strPath;
    CString m_strDescription;
    CString m_strInitialDescription;
    ObjectAttributes m_attributes;
    CVirtualListCtrl m_list;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    BOOL FillAttributes();
    CString m_strFailure;
};
