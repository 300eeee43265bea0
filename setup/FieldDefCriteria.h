#pragma once
// The definition of one result column: its host field, caption and flags.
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

    CString GetSQL(CWnd* = nullptr) override { return CString(); }
    BOOL Validate(CWnd* = nullptr) override { return 0; }

    int m_bHidden = 0;
    CString m_strCaption = "<none>";
    CString m_strHeading;
    CString m_strTableName;
    CString m_strShortName;
    // "S", "B", "P" numeric, "Z" timestamp, "H" hexadecimal, others character.
    CString m_strDataType;
    CString m_strLength;
    CString m_strQualifier;
    CString m_strText1;
    CString m_strText2;
    int m_iIndex = -1;
    int m_iDataCCSID = 0;
};
