#pragma once
// A replaceable function that any thread may set and call, such as the openers and
// dialogs that tests replace so that nothing real starts. Empty until set.
#include <functional>
#include <mutex>

namespace platform
{
template <typename Signature> class Hook
{
public:
    void Set(std::function<Signature> function)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_function = std::move(function);
    }
    // A copy, so that the call runs outside the lock.
    std::function<Signature> Get() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_function;
    }

private:
    mutable std::mutex m_mutex;
    std::function<Signature> m_function;
};

// The hook of a std::function type, for callers that name their function types.
template <typename Function> struct HookOf;
template <typename Signature> struct HookOf<std::function<Signature>>
{
    using type = Hook<Signature>;
};
} // namespace platform
