#pragma once
// A partition connection, stored or listed by its console: its row of the record's values
// and the folder type its stored type gives.
#include "FolderFQConnection.h"

class CFolderFQLPAR : public CFolderFQConnection
{
    DECLARE_DYNAMIC(CFolderFQLPAR)
public:
    CFolderFQLPAR(CFolder* parent, FrestelConnectionInfo record);

    UINT GetMenuId() override;
    BOOL BuildList() override;
    // A console's partition: its permission to collect performance data switched on the
    // console; FALSE when the run failed or the record names no console partition.
    BOOL SetAllowPerfCollection(BOOL allow);
    // The window that suits the partition's type.
    void OpenConnection();
    // The connected system's properties sheet, opened from this folder.
    int DisplayProperties(IVantrelWindow* window) override;
    bool HasProperties() override { return true; }

    // The folder type of a stored connection type; -1 leaves the sub-root's.
    static int FolderTypeOf(const CString& type);
};
