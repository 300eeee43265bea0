#pragma once
// The Fields page of a database file: its record formats (QUSLRCD, RCDL0200) in a box, the
// selected format's level identifier, record length and field count, and its fields
// (QUSLFLD, FLDL0100) with the primary key columns the host's catalogue names. Read-only.
#include "CComboBox.h"
#include "VantrelObjectPage.h"

#include <map>
#include <vector>

struct CRecordFormatInfo
{
    CString m_strName;
    CString m_strLevelId;
    CString m_strLength;
    CString m_strFieldCount;
};

class CVantrelObjectPageFields : public CVantrelObjectPage
{
    DECLARE_DYNAMIC(CVantrelObjectPageFields)
public:
    CVantrelObjectPageFields(const CString& system, const CString& library, const CString& file);

    // The primary key columns of the file; apostrophes doubled.
    static CString KeyColumnsStatement(const CString& library, const CString& file);
    // The text of a data type letter; other letters as they are.
    static CString TypeText(const CString& letter);
    static bool IsNumericType(const CString& letter);

    BOOL DoInit() override;
    BOOL Refresh() override;
    void InitResizeLayout(BOOL bFirstPass) override;
    void FillFieldList();

    std::map<CString, CRecordFormatInfo> m_mapFormats;
    CComboBox m_comboFormats;
    CString m_strFormat;
    CString m_strLevelId;
    CString m_strLength;
    CString m_strFieldCount;
    std::vector<CString> m_vecKeyColumns;
    std::vector<CString> m_vecKeySystemColumns;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnRecordFormatChanged();
    DECLARE_MESSAGE_MAP()

private:
    void ReadKeyColumns();
};
