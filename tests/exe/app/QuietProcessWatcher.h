#pragma once
// A process watcher that samples nothing: every figure is 0, the processor has no reading
// yet and no host has a response time. Tests derive from it for what they record.
#include "ProcessWatcherLink.h"

class QuietProcessWatcher : public IProcessWatcher
{
public:
    void GetPCStatusColor(COLORREF&, int&) override {}
    void GetHostStatusColor(const CString&, COLORREF&, int&) override {}
    CCriticalSection* GetLock() override { return &m_lock; }
    double SampleProcessor() override { return -1; }
    double SampleMemory() override { return 0; }
    double SampleDisk() override { return 0; }
    double GetLastProcessor() const override { return 0; }
    double GetMemoryLoad() const override { return 0; }
    double GetCommitPercent() const override { return 0; }
    double GetDiskActive() const override { return 0; }
    double GetDiskReadMs() const override { return 0; }
    double GetDiskWriteMs() const override { return 0; }
    double GetDiskQueue() const override { return 0; }
    CString GetUserDetail() override { return CString(); }
    long GetLastRspTime(const CString&) override { return 0; }

    CCriticalSection m_lock;
};
