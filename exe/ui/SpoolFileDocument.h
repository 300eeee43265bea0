#pragma once
// A spooled file of a host job shown in a data viewer: the document of class
// "CSpoolFileDefinition" that the host object actions register, shown by their view class
// "CSpoolFileEditView". Without them no spooled file opens in a data viewer.
#include "CString.h"

class CDocument;

class ISpoolFileDocument
{
public:
    virtual ~ISpoolFileDocument() = default;
    // The file of the job (qualified: name 10, user 10, number 6); number -1 is the last
    // file of that name.
    virtual void SetSpooledFile(const CString& system, const CString& fileName, const CString& qualifiedJob,
                                int fileNumber) = 0;
    virtual CString GetSpooledFileName() const = 0;
    virtual CString GetQualifiedJob() const = 0;
    virtual void SetSpoolTitle(const CString& title) = 0;
};

inline constexpr const char* kSpoolFileDocumentClass = "CSpoolFileDefinition";
inline constexpr const char* kSpoolFileViewClass = "CSpoolFileEditView";

// "Spool File:  " + the file + " for job " + name/user/number, the file, job name and user
// each with only its first letter in upper case.
CString SpoolFileViewTitle(const CString& fileName, const CString& qualifiedJob);

// A new document of the registered spooled-file class for the file of the job; null without
// the class.
CDocument* CreateSpoolFileDocument(const CString& system, const CString& fileName, const CString& qualifiedJob,
                                   int fileNumber);
