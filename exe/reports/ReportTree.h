#pragma once
// The report folders of a category (QAZKMCATS) as nested popup menus whose items are the
// catalogue's reports, each with base id + its number; on the way the definition's
// default drill-down report is picked.
#include "ReportCatalogEntry.h"

#include <vector>

class CMenu;
class CVantrelQueryDefinition;
class CVirtualDataManager;

// One folder: id, subtype key, caption, description and show-both text.
struct CReportFolder
{
    CString m_strID;
    CString m_strSubType;
    CString m_strCaption;
    CString m_strDescription;
    CString m_strShowBoth;
};

class CReportTree
{
public:
    // The folders of the category at the top level (null parent) or below the parent;
    // FALSE when nothing could be read.
    static BOOL LoadReportList(CVantrelQueryDefinition& definition, const CString& category, const CString* parentID,
                               std::vector<CReportFolder>& folders, const CString& graphText);
    // The largest command offset used, 0 when no report went in, -1 when the level has
    // no folders (the menu is then untouched).
    static int BuildReportTree(CVantrelQueryDefinition& definition, CMenu* menu, int baseID, const CString& category,
                               const CString* parentID, const std::vector<const CReportCatalogEntry*>& entries,
                               CVirtualDataManager* titleContext, int startPosition, bool formatTitles);
};
