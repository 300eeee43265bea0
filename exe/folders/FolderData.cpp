#include "FolderData.h"

IMPLEMENT_DYNAMIC(CFolderData, CFolder)

CFolderData::CFolderData(CFolder* parent, int folderType) : CFolder(parent, CString())
{
    m_iFolderType = folderType;
}
