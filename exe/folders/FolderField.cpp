#include "FolderField.h"

CFolderField::CFolderField(const CString& column, const CString& caption, BOOL rightAligned, const CString& extraText,
                           BOOL shown)
    : m_strColumn(column), m_strCaption(caption), m_strExtraText(extraText), m_bRightAligned(rightAligned),
      m_bShown(shown)
{
}

CFolderField::CFolderField(const CString& column, const CString& caption, const CString& recordFormat, int offset,
                           const CString& dataType, int length, BOOL rightAligned, BOOL shown,
                           const CString& minRelease)
    : m_strColumn(column), m_strCaption(caption), m_strMinRelease(minRelease), m_bFromRecord(TRUE),
      m_strRecordFormat(recordFormat), m_bRightAligned(dataType == "B" ? TRUE : rightAligned), m_bShown(shown),
      m_iOffset(offset), m_strDataType(dataType), m_iLength(length)
{
}
