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

// An input that begins with this byte is a nesting recipe (kind, depth, expression), so
// that the fuzzer reaches deep nesting of every kind with short inputs.
constexpr std::uint8_t kNestingRecipe = 0xFE;

// Runs on a thread with the daemon's stack size.
DialectFuzzOutcome RunDialectFuzzInput(const std::uint8_t* data, std::size_t size);
