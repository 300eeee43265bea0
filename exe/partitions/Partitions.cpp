#include "Partitions.h"

#include "PartitionHelper.h"

void InstallPartitions()
{
    SetZebrunHelperFactory(
        [](HWND owner, const CString& system, int componentType, BOOL partitionSettings)
        { return std::make_unique<CPartitionHelper>(owner, system, componentType, partitionSettings); });
}
