// fklnltbl: the client-access conversion-table utility.
//   fklnltbl CP1 CP2   checks that the converters between the two code pages are at hand
// The tables are the converters of this machine, so there is nothing to fetch: a code page
// they lack is named and the exit code is 1. It takes no user or password.
#include "HostCodePages.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace
{
int Usage()
{
    std::fprintf(stderr, "usage: fklnltbl CODEPAGE1 CODEPAGE2\n");
    return 2;
}

// The code page of an argument of decimal digits only, 0 for anything else.
int CodePageOf(const char* text)
{
    if (!text || !*text)
        return 0;
    for (const char* c = text; *c; ++c)
        if (*c < '0' || *c > '9')
            return 0;
    errno = 0;
    const long value = std::strtol(text, nullptr, 10);
    return errno == ERANGE || value <= 0 || value > 65535 ? 0 : static_cast<int>(value);
}

bool HasConverters(int codePage)
{
    iconv_t in = OpenHostToUnicode(codePage);
    iconv_t out = OpenUnicodeToHost(codePage);
    const bool both = IsOpen(in) && IsOpen(out);
    if (IsOpen(in))
        iconv_close(in);
    if (IsOpen(out))
        iconv_close(out);
    return both;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
        return Usage();
    int rc = 0;
    for (int i = 1; i < 3; ++i)
    {
        const int codePage = CodePageOf(argv[i]);
        if (codePage == 0)
            return Usage();
        if (!HasConverters(codePage))
        {
            std::fprintf(stderr, "fklnltbl: no conversion table for code page %d\n", codePage);
            rc = 1;
        }
    }
    if (rc == 0)
        std::printf("fklnltbl: conversion tables for code pages %s and %s are available\n", argv[1], argv[2]);
    return rc;
}
