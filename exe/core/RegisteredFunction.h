#pragma once
// A function that a higher layer (or a test) registers and lower code calls: set and
// taken under a lock, called outside it. Any thread.
#include <mutex>
#include <utility>

// Function is a std::function type.
template <typename Function> class CRegisteredFunction
{
public:
    void Set(Function function)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_function = std::move(function);
    }
    // A copy, empty while none is registered.
    Function Get() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_function;
    }

private:
    mutable std::mutex m_mutex;
    Function m_function;
};
