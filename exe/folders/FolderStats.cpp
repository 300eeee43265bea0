#include "FolderStats.h"

#include "TextHelpers.h"

IMPLEMENT_DYNAMIC(CFolderStats, CFolderSubRoot)

CFolderStats::CFolderStats(CFolder* parent, const CString& listAction)
    : CFolderSubRoot(parent, -1, FALSE, CString()), m_strResetStats(FormatLocalTimestamp()), m_strListAction(listAction)
{
}
