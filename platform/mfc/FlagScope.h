#pragma once
// Keeps a flag set for the length of a scope, and gives it back its value after.
struct FlagScope
{
    explicit FlagScope(bool& flag) : m_flag(flag), m_previous(flag) { flag = true; }
    ~FlagScope() { m_flag = m_previous; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;
    bool& m_flag;
    bool m_previous;
};
