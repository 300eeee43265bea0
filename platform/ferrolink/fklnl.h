#pragma once
// fklnl of the client-access libraries: host CCSIDs, code pages and converters between
// the PC code page (Windows-1252) and the host's EBCDIC pages.
#include "FklHandleTable.h"

constexpr UINT FKL_NL_OK = 0;
constexpr UINT FKL_NL_INVALID_HANDLE = 6;
constexpr UINT FKL_NL_INVALID_POINTER = 4014;
constexpr UINT FKL_NL_UNSUPPORTED_CONVERSION = 6101;
// The result did not fit: the target holds what did, the size needed is returned.
constexpr UINT FKL_NL_TRUNCATED = 6107;
// The host was not asked (or could not say); the CCSID given is the default, 500.
constexpr UINT FKL_NL_HOST_CCSID_DEFAULTED = 6206;

constexpr ULONG kFklPcCodePage = 1252;
constexpr ULONG kFklDefaultHostCcsid = 500;

UINT fklNL_GetHostCCSID(const char* system, ULONG* ccsid);
// The host side records the CCSID that a system's server reported; 0 forgets it.
void fklNL_SetHostCCSID(const char* system, ULONG ccsid);

UINT fklNL_CCSIDToCodePage(ULONG ccsid, ULONG* codePage, FKLHANDLE messages);
UINT fklNL_GetCodePage(ULONG* codePage, FKLHANDLE messages);

// One side must be 1252. shiftInOut 1: host bytes of mixed pages carry shift-out/shift-in
// around double-byte runs; 0: none are written. With padLength > 0 the target's rest
// after the converted bytes is filled with the pad bytes (in the target's code page);
// with 0 it is left as it was.
UINT fklNL_CreateConverter(ULONG sourceCodePage, ULONG targetCodePage, FKLHANDLE* converter, FKLHANDLE messages,
                           ULONG shiftInOut, ULONG padLength, const char* pad);
UINT fklNL_DeleteConverter(FKLHANDLE converter, FKLHANDLE messages);
// 0 done, 6107 cut to the target (never inside a double-byte character; an open
// double-byte run is closed with shift-in). *needed gets the size of the whole result.
UINT fklNL_Convert(FKLHANDLE converter, ULONG sourceLength, ULONG targetLength, const char* source, char* target,
                   ULONG* needed, FKLHANDLE messages);

// The mixed and double-byte CCSIDs whose converters shift in and out.
bool fklNL_IsDoubleByteCCSID(ULONG ccsid);

// How a session sets up its two converters for a host: a host page reported as 1252 is
// taken as 37; mixed and double-byte CCSIDs shift in and out and pad with one zero byte.
struct FklConverterSetup
{
    ULONG hostCodePage = 37;
    bool hostPageReplaced = false; // 1252 was reported
    ULONG shiftInOut = 0;
    ULONG padLength = 0;
    const char* pad = nullptr;
};
FklConverterSetup fklNL_ConverterSetup(ULONG hostCcsid, ULONG hostCodePage);
