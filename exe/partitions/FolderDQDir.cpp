#include "FolderDQDir.h"

IMPLEMENT_DYNAMIC(CFolderDQDir, CFolderDQCore)

CFolderDQDir::CFolderDQDir(CFolder* parent, int type, const CString& name, CFTPLister* lister)
    : CFolderDQCore(parent, type, name, lister)
{
}
