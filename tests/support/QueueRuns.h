#pragma once
// Waits for a command queue's worker: CRemoteCommand or CRemoteDBCommand.
#include "PumpUntil.h"

#include <gtest/gtest.h>

// The queue holds records, every one has completed and its worker has ended.
template <class Queue>
bool AllQueuedRan()
{
    const int count = Queue::GetCommandCount();
    if (Queue::m_bRunning || count == 0)
        return false;
    for (int i = 0; i < count; ++i)
        if (Queue::GetCommandInfoAt(i).m_strCompleted.IsEmpty())
            return false;
    return true;
}

// Until the queue's last record has completed and its worker ended (a host command may take
// long on a loaded machine under the sanitizers); then every record
// must have succeeded.
template <class Queue>
void ExpectQueueRan()
{
    ASSERT_TRUE(PumpUntil(
        []
        {
            const int count = Queue::GetCommandCount();
            return !Queue::m_bRunning && count > 0 && !Queue::GetCommandInfoAt(count - 1).m_strCompleted.IsEmpty();
        },
        180000));
    for (int i = 0; i < Queue::GetCommandCount(); ++i)
        EXPECT_EQ(Queue::GetCommandInfoAt(i).m_bSucceeded, 1)
            << Queue::GetCommandInfoAt(i).m_strCommand << ": " << Queue::GetCommandInfoAt(i).m_strErrorText;
}
