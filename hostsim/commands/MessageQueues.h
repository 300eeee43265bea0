#pragma once
// The host's message queues: the operator's QSYSOPR in QSYS and one per user profile in
// QUSRSYS. The host keeps no messages on them.
#include "ClCommand.h"

class HostStore;

bool MessageQueueExists(HostStore& store, const ClQualifiedName& queue);
