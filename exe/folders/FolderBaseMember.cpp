#include "FolderBaseMember.h"

IMPLEMENT_DYNAMIC(CFolderBaseMember, CFolder)

CFolderBaseMember::CFolderBaseMember(CFolder* parent, const CString& system, const CString& library,
                                     const CString& file, const CString& member, const CString& sourceType)
    : CFolder(parent, system), m_strLibName(library), m_strFileName(file), m_strMemberName(member),
      m_strSourceType(sourceType)
{
    SetValue(0, member);
}

IMPLEMENT_DYNAMIC(CFolderBaseSpoolFile, CFolder)

CFolderBaseSpoolFile::CFolderBaseSpoolFile(CFolder* parent, const CString& system, const CString& file,
                                           const CString& number, const CString& job)
    : CFolder(parent, system), m_strSpoolFile(file), m_strSpoolNumber(number), m_strQualifiedJob(job)
{
    SetValue(0, file);
}
