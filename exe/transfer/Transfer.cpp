#include "Transfer.h"

#include "JobScheduleOptions.h"

#include <memory>

void InstallTransfer()
{
    JobScheduleOptionsLink().Set([]() -> std::unique_ptr<IJobScheduleOptions>
                                 { return std::make_unique<CJobScheduleOptions>(); });
}
