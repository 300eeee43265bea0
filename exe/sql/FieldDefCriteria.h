#pragma once
// The definition of one result column of a report.
#include "QueryCriteria.h"

class CFieldDefCriteria : public CQueryCriteria
{
public:
    CFieldDefCriteria() = default;
    CFieldDefCriteria(const CString& name, const CString& description)
    {
        m_strFieldName = name;
        m_strDescription = description;
    }

    CString GetSQL(IVantrelWindow*) override { return CString(); }
    BOOL Validate(IVantrelWindow*) override { return 0; }

    int m_bHidden = 0;
    int m_iExtra = 0;
    CString m_strOption = "<none>";
    CString m_strExpression;
    // The name after the qualifier; the plain name of a hexadecimal column.
    CString m_strShortName;
    // "S", "B", "P" numeric, "Z" timestamp, "H" hexadecimal, others character.
    CString m_strDataType;
    CString m_strLength;
    CString m_strQualifier;
    CString m_strText1;
    CString m_strText2;
    CString m_strText3;
    int m_iDataCCSID = 0;
    // The table the field belongs to; empty for most fields.
    CString m_strTableName;
    // A second name under which the caption goes into the shared column descriptions.
    CString m_strDescriptionKey;
    int m_iIndex = -1;
    BYTE m_bFlag = 0;
    // The column is shown emphasised (in blue) in the graph legend.
    BYTE m_bEmphasis = 0;
};
