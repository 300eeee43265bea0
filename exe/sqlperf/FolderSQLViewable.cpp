#include "FolderSQLViewable.h"

#include "AppLog.h"
#include "CMenu.h"
#include "FolderLinks.h"
#include "FolderVantrelReport.h"

IMPLEMENT_DYNAMIC(CFolderSQLViewable, CFolder)

CFolderSQLViewable::CFolderSQLViewable(CFolder* parent, const CString& schema, const CString& name,
                                       const CString& shortName)
    : CFolder(parent, CString()), m_strSchema(schema), m_strName(name), m_strShortName(shortName)
{
    m_strSQL = "SELECT * FROM " + schema + "/" + name;
}

int CFolderSQLViewable::DisplayProperties(IVantrelWindow* window)
{
    VANTREL_LOG("OpenPropertySheet", LOG_DEBUG, "CFolderSQLViewable::DisplayProperties");
    (void)window;
    OpenObjectProperties(m_strSchema, GetPropertiesObject(), "*FILE", "PF", m_strName);
    return 0;
}

void CFolderSQLViewable::BuildPopupMenu(IVantrelWindow* asker, BOOL fromTree, UINT defaultCommand)
{
    const auto& build = FolderReportLinks().buildReportContextMenu;
    if (!build)
    {
        CFolder::BuildPopupMenu(asker, fromTree, defaultCommand);
        return;
    }
    CMenu menu;
    if (CMenu* popup = build(menu, GetMenuId(), GetAlternateMenuId(), FALSE, asker, FALSE, TRUE, CanDelete()))
        TrackReportMenu(*this, menu, popup, asker, fromTree, defaultCommand);
}
