#pragma once
// fklsv of the client-access libraries: message handles that collect the host messages of
// a command, a program call or a conversion.
#include "FklHandleTable.h"

#include <string>
#include <vector>

constexpr UINT FKL_SV_OK = 0;
constexpr UINT FKL_SV_INVALID_HANDLE = 6;
constexpr UINT FKL_SV_BUFFER_OVERFLOW = 111;
constexpr UINT FKL_SV_INVALID_POINTER = 4014;
constexpr UINT FKL_SV_NO_MESSAGE = 4017;

constexpr ULONG kFklMessageTextSize = 260;

// One host message as the libraries keep it; the replacement data stays in host bytes.
struct FklHostMessage
{
    std::string id;   // "CPF9898"
    std::string text; // first-level text, PC code page
    std::string data; // replacement data, raw host bytes
};

UINT fklSV_CreateErrHandle(FKLHANDLE* handle);
UINT fklSV_DeleteErrHandle(FKLHANDLE handle);
UINT fklSV_GetErrCount(FKLHANDLE handle, ULONG* count);
// Text of message n (1-based) as "MSGID - text", zero-terminated and cut to the buffer;
// 111 with the size needed in *needed when it had to be cut.
UINT fklSV_GetErrText(FKLHANDLE handle, ULONG index, char* buffer, ULONG length, ULONG* needed);
// Replacement data of message n (1-based) as raw host bytes; *returned holds the bytes
// copied, 111 with the full size in *needed when the buffer is too small.
UINT fklSV_GetErrSubstText(FKLHANDLE handle, ULONG index, BYTE* buffer, ULONG length, ULONG* returned, ULONG* needed);

// Filled by the libraries' own calls: clears the handle, then adds a message.
UINT fklSV_ClearMessages(FKLHANDLE handle);
UINT fklSV_AddMessage(FKLHANDLE handle, const FklHostMessage& message);
