#pragma once
// One managed system of a console's connection: its partitions as the console lists them,
// each a connection with its stored description, key file and address.
#include "FolderTovkMSystem.h"
#include "FrestelConnectionInfo.h"

#include <map>

class CFolderFQMSystem : public CFolderTovkMSystem
{
    DECLARE_DYNAMIC(CFolderFQMSystem)
public:
    CFolderFQMSystem(CFolder* console, const CString& managedSystem);

    void SetupListColumns(CVirtualList* list) override;
    BOOL BuildList() override;

    // The connection record of one partition map of the console; false when the map holds
    // five values or fewer or lacks one that is read.
    static bool RecordOf(const std::map<CString, CString>& partition, const CString& console,
                         const CString& managedSystem, FrestelConnectionInfo& record);
};
