#pragma once
// Descriptions of result columns (COLUMNDESCS) of the components' local databases, the
// shared user-interface database and the user-defined reports database, read once per
// data source and kept until the catalogue caches are cleared; a failed read is tried
// again. A component's column falls back to the shared description. User-interface thread.
#include "GraphField.h"

#include <map>
#include <vector>

using CColumnDescriptionMap = std::map<CString, CGraphField>;

class CColumnDescriptions
{
public:
    // Registers the cache behind the lower layers' column-description link.
    static void Install();

    // False only for the data sources without descriptions.
    static bool LoadColumnDescriptions(const CString& dataSource, const CString& library);
    static const CColumnDescriptionMap* GetColumnDescriptionMap(const CString& dataSource, const CString& column,
                                                                const CString& library);
    static CGraphField LookupColumnDescription(const CString& column, const CString& componentCode);
    static CString GetCatalogColumnCaption(const CString& dataSource, const CString& column, const CString& library);
    static const CColumnDescriptionMap* GetUserColumnDescriptionMap();
    static bool HasColumnDescriptions(const CString& dataSource);
    static void SetCachedColumnDescription(const CString& dataSource, const CString& column, const CString& description,
                                           const CString& library);
    // Keeps the user's override of the record's column: in the cache at once, in the
    // user-defined database's COLUMNDESCS by an update of its row, or an insert when it
    // has none, so a failed write leaves the earlier row. FALSE without that database's
    // map or when the write fails.
    static BOOL SaveColumnDescription(const CGraphField& description);
    // The eleven values of a COLUMNDESCS row as SQL: numbers brought into range, the line
    // width at least 2, the widget colour and line style packed into RESERVED2 and RESERVED3.
    static std::vector<CString> ColumnDescriptionValues(const CGraphField& description);
    // The record an edit of the column starts from; false without the user database's map.
    static bool LookupColumnOverride(const CString& column, const CString& componentCode, CGraphField& record);
    // Deletes the user's override of the record's column, in the cache too.
    static BOOL DeleteUserColumnDescription(const CGraphField& record);
    // The description record of one COLUMNDESCS row (the user table's packed widget,
    // colour and line style read back when their own columns are absent).
    static CGraphField ReadRecord(const CString& name, const CString& description, const CString& color,
                                  const CString& palette, const CString& lineWidth, const CString& borderColor,
                                  const CString& borderWidth, const CString& pattern, const CString& lineStyle,
                                  const CString& widget, const CString& widgetColor);

    static void ClearCache();
};
