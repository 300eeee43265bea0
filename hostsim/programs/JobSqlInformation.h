#pragma once
// JOBI0900: a job's SQL information, from its SQL activity and its server set-up.
#include <string>

struct HostJobRecord;
struct ServerJobAttributes;

std::string JobSqlInformationRecord(const HostJobRecord& job, const ServerJobAttributes* attributes, int codePage);
