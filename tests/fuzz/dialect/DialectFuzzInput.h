#pragma once
// One fuzz input through the dialect translator (both naming modes) and, when it
// translates, through SQLite with the host functions, under a step budget.
#include <cstddef>
#include <cstdint>

struct DialectFuzzOutcome
{
    bool translated = false; // in system naming
    bool ran = false;        // SQLite prepared and stepped it without error
};

DialectFuzzOutcome RunDialectFuzzInput(const std::uint8_t* data, std::size_t size);
