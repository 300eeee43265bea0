#pragma once
// Process-wide table of the client-access libraries' 32-bit handles. Handles count up
// from 1 and are never reused, so a stale handle finds nothing. Any thread.
#include "Win32Types.h"

#include <map>
#include <memory>
#include <mutex>

using FKLHANDLE = ULONG;

template <typename T> class FklHandleTable
{
public:
    FKLHANDLE Add(std::shared_ptr<T> object)
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        const FKLHANDLE handle = ++m_lastHandle;
        m_objects.emplace(handle, std::move(object));
        return handle;
    }

    std::shared_ptr<T> Find(FKLHANDLE handle) const
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        const auto it = m_objects.find(handle);
        return it == m_objects.end() ? nullptr : it->second;
    }

    // The step for every object, under the table's lock (the step must not use the table).
    template <typename Step> void ForEach(Step step) const
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        for (const auto& [handle, object] : m_objects)
            step(handle, *object);
    }

    bool Remove(FKLHANDLE handle)
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        return m_objects.erase(handle) > 0;
    }

private:
    mutable std::mutex m_mutex;
    FKLHANDLE m_lastHandle = 0;
    std::map<FKLHANDLE, std::shared_ptr<T>> m_objects;
};
