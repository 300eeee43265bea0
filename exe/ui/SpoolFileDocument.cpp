#include "SpoolFileDocument.h"

#include "TextHelpers.h"

CString SpoolFileViewTitle(const CString& fileName, const CString& qualifiedJob)
{
    CString name = qualifiedJob.Left(10);
    CString user = qualifiedJob.Mid(10, 10);
    const CString number = qualifiedJob.Mid(20, 6);
    name.TrimRight();
    user.TrimRight();
    CString file = fileName;
    file.TrimRight();
    return "Spool File:  " + CapitalizeFirst(file) + " for job " + CapitalizeFirst(name) + "/" + CapitalizeFirst(user) +
           "/" + number;
}
