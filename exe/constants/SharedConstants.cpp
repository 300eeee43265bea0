#include "SharedConstants.h"

bool IsListedFileName(const CString& fileList, const CString& fileName)
{
    if (fileName.IsEmpty())
        return false;
    const CString entry = fileName + ", ";
    for (int at = fileList.Find(entry); at >= 0; at = fileList.Find(entry, at + 1))
    {
        // A hit counts only at the start of an entry, not inside a longer name.
        if (at == 0 || fileList.Mid(at - 2, 2) == ", ")
            return true;
    }
    return false;
}
