#pragma once
// The controls of the live-job pages' templates: the general-information header every
// page carries, and the list most pages show below it.
#include "Win32Types.h"

namespace ActiveJobIds
{
inline constexpr UINT kPageText = 3635;
inline constexpr UINT kJobLabel = 3503;
inline constexpr UINT kJob = 1114;
inline constexpr UINT kThreadLabel = 3845;
inline constexpr UINT kThread = 1306;
inline constexpr UINT kRefresh = 1767;
inline constexpr UINT kRefreshCommand = 37340;
inline constexpr UINT kSubsystemLabel = 3514;
inline constexpr UINT kSubsystem = 4162;
inline constexpr UINT kStatusLabel = 3515;
inline constexpr UINT kStatus = 4163;
inline constexpr UINT kFunctionLabel = 3501;
inline constexpr UINT kFunction = 4157;
inline constexpr UINT kPageFaultsLabel = 3488;
inline constexpr UINT kPageFaults = 4156;
inline constexpr UINT kCurrentUserLabel = 3263;
inline constexpr UINT kCurrentUser = 4051;
inline constexpr UINT kJobTypeLabel = 3520;
inline constexpr UINT kJobType = 2886;
inline constexpr UINT kCpuLabel = 2569;
inline constexpr UINT kCpu = 2563;
inline constexpr UINT kDiskIoLabel = 3487;
inline constexpr UINT kDiskIo = 4155;
inline constexpr UINT kWaitObjectLabel = 3902;
inline constexpr UINT kWaitObjectText = 2163;
inline constexpr UINT kWaitObjectLink = 1168;
inline constexpr UINT kDatabaseCpuLabel = 3280;
inline constexpr UINT kDatabaseCpu = 4062;
inline constexpr UINT kTempStorageLabel = 3868;
inline constexpr UINT kTempStorage = 4374;
inline constexpr UINT kHolderLabel = 3461;
inline constexpr UINT kHolderText = 4134;
inline constexpr UINT kHolderLink = 2482;
inline constexpr UINT kStartedLabel = 3800;
inline constexpr UINT kStarted = 4343;
inline constexpr UINT kSqlTriggerLabel = 3462;
inline constexpr UINT kSqlTrigger = 1154;
inline constexpr UINT kPoolLabel = 3711;
inline constexpr UINT kPool = 4265;
inline constexpr UINT kPriorityLabel = 3714;
inline constexpr UINT kPriority = 4268;
inline constexpr UINT kLastRefreshLabel = 7303;
inline constexpr UINT kLastRefresh = 7302;
inline constexpr UINT kList = 2348;
} // namespace ActiveJobIds
