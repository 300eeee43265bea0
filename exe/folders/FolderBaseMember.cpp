#include "FolderBaseMember.h"

IMPLEMENT_DYNAMIC(CFolderBaseMember, CFolder)

CFolderBaseMember::CFolderBaseMember(CFolder* parent, const CString& system, const CString& library,
                                     const CString& file, const CString& member, const CString& sourceType)
    : CFolder(parent, system), m_strLibName(library), m_strFileName(file), m_strMemberName(member),
      m_strSourceType(sourceType)
{
    SetValue(0, member);
}
