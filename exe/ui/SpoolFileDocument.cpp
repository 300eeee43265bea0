#include "SpoolFileDocument.h"

#include "CDocument.h"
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

CDocument* CreateSpoolFileDocument(const CString& system, const CString& fileName, const CString& qualifiedJob,
                                   int fileNumber)
{
    CObject* made = CRuntimeClass::CreateObject(kSpoolFileDocumentClass);
    auto* document = dynamic_cast<CDocument*>(made);
    auto* spooled = dynamic_cast<ISpoolFileDocument*>(made);
    if (!document || !spooled)
    {
        delete made;
        return nullptr;
    }
    spooled->SetSpooledFile(system, fileName, qualifiedJob, fileNumber);
    return document;
}
