#pragma once
// The Flyover page of the graph definition sheet: the fields whose values the tip over a
// bar shows, each with the description used as its label. Add takes at most ten; a save
// keeps at most twenty.
#include "GraphDefFieldPage.h"

inline constexpr UINT IDD_GRAPHDEF_TIPFIELDS = 3306;
inline constexpr int IDC_GRAPHDEF_DESCRIPTION = 4073;

class CGraphDefPageTipFields : public CGraphDefFieldPage
{
    DECLARE_DYNAMIC(CGraphDefPageTipFields)
public:
    CGraphDefPageTipFields(CVantrelQueryDefinition* definition, CVantrelGraphDefinition* graph);

    BOOL SaveChanges() override;
    void InitResizeLayout(BOOL bFirstPass) override;
    void UpdateButtons() override;
    void OnAdd();
    void OnUpdate();
    void OnFieldListItemChanged(NMHDR* notify, LRESULT* result);

protected:
    BOOL OnInitDialog() override;
    BOOL DoInit() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void WriteRow(int row, const CString& name) override;
    DECLARE_MESSAGE_MAP()
};
