#pragma once
// A source member of a host file as the host object explorer lists it: its library, file,
// member and source type. The tree downloads it.
#include "Folder.h"

class CFolderBaseMember : public CFolder
{
    DECLARE_DYNAMIC(CFolderBaseMember)
public:
    CFolderBaseMember(CFolder* parent, const CString& system, const CString& library, const CString& file,
                      const CString& member, const CString& sourceType);
    BOOL BuildList() override { return TRUE; }

    CString m_strLibName;
    CString m_strFileName;
    CString m_strMemberName;
    CString m_strSourceType;
};
