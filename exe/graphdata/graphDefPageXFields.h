#pragma once
// The X-axis page of the graph definition sheet: up to three X fields, the axis title
// and the separator between the fields' values in one label.
#include "GraphDefPage.h"

class CComboBox;
class CVantrelGraphDefinition;
class CVantrelQueryDefinition;
class CGraphField;

inline constexpr UINT IDD_GRAPHDEF_XFIELDS = 3305;
inline constexpr int IDC_GRAPHDEF_X_TITLE = 4073;
inline constexpr int IDC_GRAPHDEF_X_FIELD1 = 1324;
inline constexpr int IDC_GRAPHDEF_X_FIELD2 = 1474;
inline constexpr int IDC_GRAPHDEF_X_FIELD3 = 1325;
inline constexpr int IDC_GRAPHDEF_X_SEPARATOR = 4410;

class CGraphDefPageXFields : public CGraphDefPage
{
    DECLARE_DYNAMIC(CGraphDefPageXFields)
public:
    CGraphDefPageXFields(CVantrelQueryDefinition* definition, CVantrelGraphDefinition* graph);

    BOOL SaveChanges() override;
    void InitResizeLayout(BOOL bFirstPass) override;
    void FillFieldLists();
    void SelectField(const CGraphField& field, CComboBox* list);
    CString GetFieldName(CComboBox* list);
    void AddXField(const CString& name);
    void OnFieldChoiceChange();

    CString m_strTitle;
    CString m_strSeparator;

protected:
    BOOL DoInit() override;
    void DoDataExchange(CDataExchange* pDX) override;
    DECLARE_MESSAGE_MAP()

private:
    CComboBox* List(int id);
};
