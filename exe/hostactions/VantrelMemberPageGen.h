#pragma once
// The General page of a database file member: its path, source type and text, which OK
// changes on the host with CHGPFM, and the attributes of the host's member description
// (QUSRMBRD, MBRD0300) grouped in sections.
#include "MemberPropertiesIds.h"
#include "VantrelMbrPage.h"
#include "VirtualListCtrl.h"

#include <utility>
#include <vector>

class CVantrelMemberPageGen : public CVantrelMbrPage
{
    DECLARE_DYNAMIC(CVantrelMemberPageGen)
public:
    static constexpr const char* kSeparator = "---------------------------------------------";
    static constexpr const char* kChangeFailed = "Unable to change physical file member";

    CVantrelMemberPageGen(const CString& system, const CString& library, const CString& file, const CString& member,
                          const CString& sourceType, const CString& text);

    // The rows of the description, the two views of the receiver: label, value and whether
    // the row shows when its value is empty.
    struct AttributeRow
    {
        CString label;
        CString value;
        bool always = false;
    };
    static std::vector<AttributeRow> BuildRows(const BYTE* text, const BYTE* raw);
    // The command that sets the source type (left out when empty; quoted unless a plain
    // word, so that it stays one value) and the text (apostrophes removed, cut to 50
    // characters).
    static CString ChangeCommand(const CString& library, const CString& file, const CString& member,
                                 const CString& sourceType, const CString& text);

    BOOL SaveChanges() override;
    void InitResizeLayout(BOOL bFirstPass) override;

    CVirtualListCtrl m_list;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    // Typing marks the page changed; the page's own fills of the fields do not.
    void OnTypeOrTextChange();
    DECLARE_MESSAGE_MAP()

private:
    BOOL FillAttributes();
    BOOL m_bColumns = FALSE;
};
