#pragma once
// One ORDER BY criterion of a definition.
#include "CString.h"
#include "Win32Types.h"

class CSortCriteria
{
public:
    CSortCriteria() = default;
    CSortCriteria(int column, const CString& name, const CString& caption, const CString& dataType, BOOL ascending)
        : m_iColumn(column), m_strName(name), m_strCaption(caption), m_strDataType(dataType), m_bAscending(ascending)
    {
    }

    int m_iColumn = -1;
    CString m_strName;
    CString m_strCaption;
    CString m_strDataType;
    BOOL m_bAscending = TRUE;
};
