#include "FTPFileDefinition.h"

IMPLEMENT_DYNCREATE(CFTPFileDefinition, CDocument)

BEGIN_MESSAGE_MAP(CFTPFileDefinition, CDocument)
END_MESSAGE_MAP()

CFTPFileDefinition::CFTPFileDefinition(const CString& system, const CString& directory, const CString& fileName,
                                       int componentType, BOOL nonHost)
    : m_strSystemName(system), m_strDirPath(directory), m_strFileName(fileName), m_iComponentType(componentType),
      m_bNonHost(nonHost)
{
}

CString CFTPFileDefinition::GetDirPath()
{
    if (m_strDirPath.Right(1) != "/")
        m_strDirPath += "/";
    return m_strDirPath;
}
