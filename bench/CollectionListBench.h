#pragma once
// A component's library folder listing many collections, timed against a plain block-fetch
// loop of the same CALL through the same driver (its connect left out); each the best of
// three on its own connection, after one untimed run that pays the host's cold caches and
// the server job's first statement. Prints "ratio <x>" (folder / plain). Shared by the
// collection-list benchmarks of the components.
#include "BenchSizes.h"
#include "BenchHostFetch.h"
#include "BenchPlainFetch.h"
#include "VantrelQueryDefinition.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

// The benchmark's collection count: the variable's value, or the default (5,000 unless given).
inline int BenchCollectionCount(const char* variable, int defaultCount = 5000)
{
    return BenchSize(variable, defaultCount);
}

// Lists the library's collections and prints the figures under the benchmark's name;
// madeCount tells how many collection folders the library made, noun what they are;
// leftOut is how many of the statement's rows the library leaves out by its own rule.
template <class Library>
void RunCollectionListBench(const char* name, Library& library, int collections, const std::string& connection,
                            const std::function<int()>& madeCount, const char* noun = "collections",
                            int leftOut = 0, const std::string& hostDirectory = std::string())
{
    library.Populate();
    constexpr int kRuns = 3;
    double folderSeconds = 1e9;
    for (int run = 0; run < kRuns; ++run)
    {
        library.m_bChildrenLoaded = FALSE;
        const auto folderStart = std::chrono::steady_clock::now();
        library.Populate();
        folderSeconds = std::min(folderSeconds, SecondsSince(folderStart));
    }
    const int made = madeCount();
    ASSERT_EQ(made, collections);
    const CString sql = library.GetQueryDefinition()->m_strSQL;

    // The loop keeps one connection, as the folder keeps its own, and runs once untimed as
    // the folder did: neither side's figure holds the first statement of a server job.
    BenchPlainConnection plain(connection);
    double plainSeconds = 1e9;
    for (int run = -1; run < kRuns; ++run)
    {
        double seconds = 0;
        ASSERT_EQ(plain.Fetch(sql, seconds), collections + leftOut) << sql.ToStdString();
        if (run >= 0)
            plainSeconds = std::min(plainSeconds, seconds);
    }
    std::printf("%s: %d %s, folder %.3f s, plain fetch %.3f s\n", name, made, noun, folderSeconds, plainSeconds);
    std::printf("ratio %.3f\n", folderSeconds / plainSeconds);
    if (!hostDirectory.empty())
        PrintHostRatio(name, hostDirectory, sql.ToStdString(), plainSeconds, collections + leftOut);
}
