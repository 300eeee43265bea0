#include "MinorCollectionList.h"

#include "AppWndLink.h"
#include "CachedRowReader.h"
#include "FolderCollection.h"
#include "FolderLib.h"
#include "ODBCDataManager.h"
#include "TextHelpers.h"
#include "VantrelPreferences.h"
#include "VantrelQueryDefinition.h"

BOOL BuildMinorCollections(CFolderLib& library, const CString& statement, const MinorCollectionMaker& make)
{
    CVantrelQueryDefinition* definition = library.GetQueryDefinition();
    CODBCDataManager* manager = library.GetDataManager();
    if (!definition || !manager || library.IsSQLRunning() || !GetAppWnd())
        return FALSE;
    const int limit = TextToInt(CVantrelPreferences::GetString("LimitCollections2", "5000"));
    const int leading = library.GetChildCount();
    definition->SetSQL(statement);
    definition->SetReportDesc(library.GetListTitle());
    if (!manager->RetrieveAllRecordsIntoCache(FALSE, limit, FALSE, FALSE, FALSE, -1) || manager->m_bStop)
    {
        LogFolderListEnd(manager, library.GetListTitle(), "failed");
        manager->CloseCursor();
        return FALSE;
    }
    const CCachedRowReader field(manager);
    const CCollectionListRelease release(library);
    for (manager->m_lCurrentRow = 0; !manager->IsEOF(); manager->MoveNextRow())
    {
        if (manager->m_bStop)
        {
            LogFolderListEnd(manager, library.GetListTitle(), "canceled");
            break;
        }
        CFolder* collection = make(field);
        if (!collection)
            break;
        library.AddChild(collection, -1);
    }
    library.EndCollectionsList(manager, limit, leading);
    return TRUE;
}
