#include "PexCollectionRecordReader.h"

#include "CachedRowReader.h"
#include "HostNames.h"
#include "ODBCDataManager.h"
#include "PexColData.h"
#include "PexCollection.h"
#include "VantrelQueryDefinition.h"

BOOL ReadPexCollectionRecord(const CString& system, const CString& library, const CString& collection,
                             IVantrelWindow* owner, CPexColData& record)
{
    if (!IsValidObjectName(library, false) || !IsValidObjectName(collection, false))
        return FALSE;
    CVantrelQueryDefinition definition(system, library, CString(), CString());
    definition.SetSQL("CALL QZKMGUI/QZKMGVGRI9('" + library + "', 0, 0, '')");
    CODBCDataManager manager(&definition, owner, FALSE, 0, CString(), FALSE, FALSE, nullptr, nullptr, FALSE);
    if (!manager.RetrieveAllRecordsIntoCache(FALSE, 0, FALSE, FALSE, FALSE, -1))
        return FALSE;
    const CCachedRowReader field(&manager);
    for (manager.m_lCurrentRow = 0; !manager.IsEOF(); manager.MoveNextRow())
    {
        if (field("MBRNAME").Trim().CompareNoCase(collection) != 0)
            continue;
        CPexCollection folder(nullptr, collection, library, system);
        folder.LoadRunInfo([&field](const char* column) { return field(column); });
        folder.RefreshStatusFromFlags();
        record = folder.GetColData();
        return TRUE;
    }
    return FALSE;
}
