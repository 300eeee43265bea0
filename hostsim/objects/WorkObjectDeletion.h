#pragma once
// Deleting the work-management objects the state file keeps: subsystem descriptions, job
// descriptions, output queues and the users' message queues. Each deletion is one change of
// the state, with the object's owner, times and private authorities.
#include <string>

class HostStore;

namespace WorkObjectDeletion
{
enum class Outcome
{
    Deleted,
    NotFound,
    // An active subsystem, an output queue with spooled files, a message queue allocated to
    // the system or to an active job of its user.
    InUse
};
Outcome DeleteSubsystemDescription(HostStore& store, const std::string& library, const std::string& name);
Outcome DeleteJobDescription(HostStore& store, const std::string& library, const std::string& name);
Outcome DeleteOutputQueue(HostStore& store, const std::string& library, const std::string& name);
// QSYSOPR in QSYS is the system's; a user's queue in QUSRSYS is its profile's.
Outcome DeleteMessageQueue(HostStore& store, const std::string& library, const std::string& name);
bool MessageQueueDeleted(HostStore& store, const std::string& library, const std::string& name);
} // namespace WorkObjectDeletion
