#pragma once
// A fresh registry store, empty preference caches and a log file of its own for
// each test of the base layer.
#include "CString.h"
#include "SyncObjects.h"

#include <gtest/gtest.h>

#include <QtCore/QString>

#include <atomic>
#include <thread>

class CoreTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The whole log file as it is on disk now.
    QString LogText() const;
    QStringList LogLines() const;
    CString m_logPath;
};

// Writes a registry value directly, bypassing the preference cache.
void WriteRegText(const char* path, const char* name, const char* text);
void WriteRegDword(const char* path, const char* name, DWORD value);
CString ReadRegText(const char* path, const char* name);

// Holds a critical section on a thread of its own from construction until released.
class SectionHolder
{
public:
    explicit SectionHolder(CCriticalSection& section);
    ~SectionHolder();
    SectionHolder(const SectionHolder&) = delete;
    SectionHolder& operator=(const SectionHolder&) = delete;

    // Tells the thread to let go, without waiting for it.
    void LetGo() { m_release = true; }
    // Lets go and waits until the section is free.
    void Release();

private:
    std::atomic<bool> m_held{false};
    std::atomic<bool> m_release{false};
    std::thread m_thread;
};
