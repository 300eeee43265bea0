#pragma once
// The document of one text file of a remote file system: a host's integrated file system
// or a directory of a partition. The viewer reads it while its sheet is built.
#include "CDocument.h"
#include "MessageMap.h"

class CFTPFileDefinition : public CDocument
{
    DECLARE_DYNCREATE(CFTPFileDefinition)
public:
    CFTPFileDefinition() = default;
    CFTPFileDefinition(const CString& system, const CString& directory, const CString& fileName, int componentType,
                       BOOL nonHost);

    // The directory with "/" at its end; a missing one is added to the stored path too.
    CString GetDirPath();

    CString m_strSystemName;
    CString m_strDirPath;
    CString m_strFileName;
    int m_iComponentType = 0;
    BOOL m_bNonHost = FALSE;

protected:
    DECLARE_MESSAGE_MAP()
};
