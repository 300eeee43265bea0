#pragma once
// The Creation events page of a trace collection's properties: the additional event groups
// switched on when the collection was created, decoded from the record's flag string.
#include "ColPage.h"
#include "PexColData.h"
#include "VirtualListCtrl.h"

#include <utility>
#include <vector>

class CPexDataDefinition;

class CPexColPageCreationEvents : public CColPage
{
    DECLARE_DYNAMIC(CPexColPageCreationEvents)
public:
    CPexColPageCreationEvents(const CPexColData& record, CPexDataDefinition* pDefinition);

    UINT GetTemplateID() const override;
    BOOL HasDataManager() override { return FALSE; }
    BOOL OnInitDialog() override;
    BOOL DoInit() override;
    void InitResizeLayout(BOOL bFirstPass) override;

    // (description, event group) of every group the 30-character flag string switches on.
    static std::vector<std::pair<CString, CString>> EventGroups(const CString& flags);

    CPexColData m_record;
    CVirtualListCtrl m_list;
};
