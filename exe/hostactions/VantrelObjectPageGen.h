#pragma once
// The General page of the object properties sheet: the object's attributes as the host's
// object description (QUSROBJD, OBJD0400) or, with the source switch on, its SQL object
// statistics give them, grouped in sections, and its text description, which OK changes on
// the host with CHGOBJD.
#include "ObjectDescriptionTexts.h"
#include "VantrelObjectPage.h"

#include <utility>
#include <vector>

class CVirtualDataManager;
class CVantrelRPC;

class CVantrelObjectPageGen : public CVantrelObjectPage
{
    DECLARE_DYNAMIC(CVantrelObjectPageGen)
public:
    static constexpr const char* kSeparator = "---------------------------------------------";
    static constexpr int kDescriptionLimit = 50;

    static constexpr UINT kSourceSwitch = IDC_OBJECT_SOURCE_SWITCH;
    static constexpr const char* kSourcePreference = "CVantrelObjectPageGen_m_iSize";

    // The switch comes from its preference and goes back to it with the page.
    CVantrelObjectPageGen(const CString& system, const CString& library, const CString& object, const CString& type,
                          const CString& description);
    ~CVantrelObjectPageGen() override;

    // The page's rows in order: empty values left out, "-1" as "*NOMAX".
    static std::vector<std::pair<CString, CString>> BuildRows(const ObjectAttributes& a);
    // The command that sets the description; apostrophes doubled.
    static CString ChangeDescriptionCommand(const CString& library, const CString& object, const CString& type,
                                            const CString& description);
    // The host's statistics of the one object, upper case; apostrophes doubled.
    static CString StatisticsStatement(const CString& library, const CString& object, const CString& type);
    // The current row of the statistics into the attributes; columns the row lacks keep theirs.
    static void ReadStatisticsRow(CVirtualDataManager& manager, ObjectAttributes& a);
    CString GetDescription() const { return m_strDescription; }

    BOOL DoInit() override;
    BOOL DoInitEnd() override;
    BOOL Refresh() override;
    BOOL SaveChanges() override;
    void InitResizeLayout(BOOL bFirstPass) override;

    CString m_strDescription;
    CString m_strInitialDescription;
    ObjectAttributes m_attributes;
    // The source switch: nonzero reads the host's OBJECT_STATISTICS, else its object description.
    int m_iSize = 0;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnFillList();
    DECLARE_MESSAGE_MAP()

private:
    BOOL FillAttributes();
    BOOL ReadDescription(CVantrelRPC* session);
    BOOL ReadStatistics();
    CString m_strFailure;
};
