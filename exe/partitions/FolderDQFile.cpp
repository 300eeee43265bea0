#include "FolderDQFile.h"

IMPLEMENT_DYNAMIC(CFolderDQFile, CFolderDQCore)

CFolderDQFile::CFolderDQFile(CFolder* parent, int type, const CString& name, CFTPLister* lister)
    : CFolderDQCore(parent, type, name, lister)
{
}
