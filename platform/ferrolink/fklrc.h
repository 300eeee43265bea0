#pragma once
// fklrc of the client-access libraries: remote commands and program calls. A started
// system is one host server job, reached over the system's database server port; its
// commands and calls run one at a time. Host messages of each go to a message handle
// (fklsv), which is cleared first.
#include "FklHandleTable.h"

constexpr UINT FKL_RC_OK = 0;
constexpr UINT FKL_RC_INVALID_HANDLE = 6;
constexpr UINT FKL_RC_INVALID_POINTER = 4014;
// The request never reached the host: the link was down before it was sent.
constexpr UINT FKL_RC_NOT_SENT = 4019;
constexpr UINT FKL_RC_REJECTED_USER_EXIT = 6011;
constexpr UINT FKL_RC_USER_EXIT_ERROR = 6012;
// The command or program ran and ended with an escape message.
constexpr UINT FKL_RC_COMMAND_FAILED = 6013;
constexpr UINT FKL_RC_INVALID_PARAMETER_KIND = 6014;
// The link dropped after the request was sent: it may have run on the host.
constexpr UINT FKL_RC_LINK_DROPPED = 25420;

// Parameter kinds: bit 1 the host reads the buffer, bit 2 the host writes it back;
// 0x10 the API converts the input to the host's code page, 0x20 the output back to
// the PC's. The kinds in use: 3 (bytes both ways), 19 (text in; the caller's buffer is
// left as it was), 35 (bytes in, text out) and 51 (text both ways).
constexpr USHORT FKL_RC_PARM_INPUT = 0x01;
constexpr USHORT FKL_RC_PARM_OUTPUT = 0x02;
constexpr USHORT FKL_RC_PARM_CONVERT_INPUT = 0x10;
constexpr USHORT FKL_RC_PARM_CONVERT_OUTPUT = 0x20;

// Signs the system object's user on to its host and starts a host server job. 0 with
// *request set; 4019 when the host cannot be reached; the host's sign-on codes (8015
// wrong password or user, 8016 expired, 8017 disabled, 8018 no job) when it refuses.
UINT fklRC_StartSysEx(FKLHANDLE sysObject, FKLHANDLE* request);
// Ends the host server job and frees the handle.
UINT fklRC_StopSys(FKLHANDLE request);
// The qualified job (26 characters) and CCSID of a started system.
UINT fklRC_GetJobInfo(FKLHANDLE request, char* job, ULONG jobLength, ULONG* ccsid);

UINT fklRC_RunCmd(FKLHANDLE request, const char* command, FKLHANDLE messages);

UINT fklRC_CreatePgm(const char* program, const char* library, FKLHANDLE* programHandle);
UINT fklRC_DeletePgm(FKLHANDLE programHandle);
// Appends a parameter; the buffer stays the caller's and must live until the call ends,
// when the host's output is written into it (converted for kinds with 0x20).
UINT fklRC_AddParm(FKLHANDLE programHandle, USHORT kind, ULONG length, BYTE* buffer);
// Sets the parameter at index (0-based), growing the list; a call with a position
// left unset fails with 6014.
UINT fklRC_SetParm(FKLHANDLE programHandle, ULONG index, USHORT kind, ULONG length, BYTE* buffer);
UINT fklRC_GetParmCount(FKLHANDLE programHandle, ULONG* count);
// Calls the program in the started system's job.
UINT fklRC_CallPgm(FKLHANDLE request, FKLHANDLE programHandle, FKLHANDLE messages);
