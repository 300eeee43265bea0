#pragma once
// One column of a folder's children list: the data column, its caption, whether it is
// shown and right-aligned, and for host list APIs where the value lies in the record.
// The same record is the explorer list's column descriptor.
#include "CString.h"

class CFolderField
{
public:
    CFolderField() = default;
    // A column of an SQL list.
    CFolderField(const CString& column, const CString& caption, BOOL rightAligned, const CString& extraText,
                 BOOL shown);
    // A field of a host list API record; a binary field is always right-aligned.
    CFolderField(const CString& column, const CString& caption, const CString& recordFormat, int offset,
                 const CString& dataType, int length, BOOL rightAligned, BOOL shown, const CString& minRelease);

    CString m_strColumn;
    CString m_strCaption;
    CString m_strExtraText;
    CString m_strLengthKey;
    CString m_strMinRelease;
    BOOL m_bFromRecord = FALSE;
    CString m_strRecordFormat;
    BOOL m_bRightAligned = FALSE;
    BOOL m_bShown = TRUE;
    int m_iOffset = -1;
    CString m_strDataType;
    int m_iLength = -1;
    int m_iDecimals = 0;
    int m_iReserved = 1;
};
