#pragma once
// The host's message queues: the operator's QSYSOPR in QSYS and one per user profile in
// QUSRSYS. QueuedMessages keeps the messages on them.
#include "ClCommand.h"

class HostStore;

bool MessageQueueExists(HostStore& store, const ClQualifiedName& queue);
