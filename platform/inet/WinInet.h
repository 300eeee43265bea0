#pragma once
// WinINet's FTP and HTTP sides as the program calls them, on libcurl: an internet session,
// FTP connections that keep one control connection each (a dropped one is made again by
// the next call), downloads and uploads in ASCII or binary, raw commands and the
// directory and file commands. FTP over explicit TLS is asked for with
// INTERNET_FLAG_SECURE on the connection. Every call sets the calling thread's last error
// (GetLastError) on failure and its last server response (InternetGetLastResponseInfo:
// the reply code as the error and the reply lines as the text). HTTP and HTTPS pages are
// opened by URL and streamed while the caller reads them.
#include "InternetErrors.h"
#include "Win32Types.h"

struct HINTERNET__;
using HINTERNET = HINTERNET__*;
using INTERNET_PORT = WORD;

constexpr DWORD INTERNET_OPEN_TYPE_PRECONFIG = 0;
constexpr DWORD INTERNET_OPEN_TYPE_DIRECT = 1;
constexpr INTERNET_PORT INTERNET_INVALID_PORT_NUMBER = 0;
constexpr INTERNET_PORT INTERNET_DEFAULT_FTP_PORT = 21;
constexpr DWORD INTERNET_SERVICE_FTP = 1;

constexpr DWORD INTERNET_FLAG_RELOAD = 0x80000000;
constexpr DWORD INTERNET_FLAG_PASSIVE = 0x08000000;
constexpr DWORD INTERNET_FLAG_NO_CACHE_WRITE = 0x04000000;
// On an FTP connection: AUTH TLS before the sign-on, and protected data connections.
constexpr DWORD INTERNET_FLAG_SECURE = 0x00800000;
constexpr DWORD INTERNET_FLAG_RESYNCHRONIZE = 0x00000800;
constexpr DWORD FTP_TRANSFER_TYPE_ASCII = 0x1;
constexpr DWORD FTP_TRANSFER_TYPE_BINARY = 0x2;
constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x80;
constexpr DWORD GENERIC_READ = 0x80000000;
constexpr DWORD GENERIC_WRITE = 0x40000000;

// Milliseconds, a DWORD; on a session they apply to the connections made from it.
constexpr DWORD INTERNET_OPTION_CONNECT_TIMEOUT = 2;
constexpr DWORD INTERNET_OPTION_RECEIVE_TIMEOUT = 6;
// This layer's own option, on a session: the path of a PEM file whose certificates are
// trusted for FTP over TLS instead of the system's store (for a host that shows a
// certificate of its own). The server's name is checked against the certificate either way.
constexpr DWORD INTERNET_OPTION_TRUSTED_CERTIFICATES = 0x10001;
// This layer's own option, on a session: a function (INTERNET_CANCEL_CHECK, passed by
// address) that the session's URL handles ask at least every 100 ms while they wait for
// the server; once it returns TRUE, an open or a read in progress and every later one
// fail with ERROR_INTERNET_OPERATION_CANCELLED. A server stalling mid-body so cannot hold
// a reader past the program's shut-down.
constexpr DWORD INTERNET_OPTION_CANCEL_CHECK = 0x10002;
using INTERNET_CANCEL_CHECK = BOOL (*)();

constexpr DWORD HTTP_QUERY_STATUS_CODE = 19;
constexpr DWORD HTTP_QUERY_FLAG_NUMBER = 0x20000000;

constexpr DWORD ERROR_FILE_EXISTS = 80;

HINTERNET InternetOpenA(LPCSTR agent, DWORD accessType, LPCSTR proxy, LPCSTR proxyBypass, DWORD flags);
// Connects and signs on at once (port 0: 21). Null on failure.
HINTERNET InternetConnectA(HINTERNET session, LPCSTR serverName, INTERNET_PORT port, LPCSTR userName, LPCSTR password,
                           DWORD service, DWORD flags, DWORD_PTR context);
// Closing a session closes the connections made from it.
BOOL InternetCloseHandle(HINTERNET handle);
BOOL InternetSetOptionA(HINTERNET handle, DWORD option, LPVOID buffer, DWORD bufferLength);

// Paths are the server's: relative to the sign-on folder, or absolute with a leading "/".
// A failed download leaves an existing local file as it was.
BOOL FtpGetFileA(HINTERNET connection, LPCSTR remoteFile, LPCSTR newFile, BOOL failIfExists, DWORD attributes,
                 DWORD flags, DWORD_PTR context);
BOOL FtpPutFileA(HINTERNET connection, LPCSTR localFile, LPCSTR newRemoteFile, DWORD flags, DWORD_PTR context);
BOOL FtpDeleteFileA(HINTERNET connection, LPCSTR fileName);
BOOL FtpCreateDirectoryA(HINTERNET connection, LPCSTR directory);
BOOL FtpRemoveDirectoryA(HINTERNET connection, LPCSTR directory);
BOOL FtpGetCurrentDirectoryA(HINTERNET connection, LPSTR directory, LPDWORD length);
// One command on the control connection. With expectResponse the command opens a data
// connection (LIST or NLST only, in ASCII with LF line ends, in the server's current
// folder): ftpCommand then receives a handle whose data InternetReadFile reads and
// InternetCloseHandle frees.
// A reply of 400 or above is a failure with ERROR_INTERNET_EXTENDED_ERROR. A command
// holding a line break is refused.
BOOL FtpCommandA(HINTERNET connection, BOOL expectResponse, DWORD flags, LPCSTR command, DWORD_PTR context,
                 HINTERNET* ftpCommand);

// A file of the connection opened for reading (GENERIC_READ) or writing (GENERIC_WRITE);
// the transfer streams while the caller reads or writes. The connection takes no other
// call until the file is closed with InternetCloseHandle, whose result is the upload's.
HINTERNET FtpOpenFileA(HINTERNET connection, LPCSTR fileName, DWORD access, DWORD flags, DWORD_PTR context);
// An http:// or https:// page, requested at once; returns when the final response's
// headers are in (whatever its status: HttpQueryInfo tells it) or with null when the
// server cannot be reached. Redirects are followed; an https server's certificate and
// name are checked. INTERNET_FLAG_RELOAD asks caches on the way not to answer.
HINTERNET InternetOpenUrlA(HINTERNET session, LPCSTR url, LPCSTR headers, DWORD headersLength, DWORD flags,
                           DWORD_PTR context);
// Of a URL handle, only HTTP_QUERY_STATUS_CODE, as text or with HTTP_QUERY_FLAG_NUMBER
// as a DWORD.
BOOL HttpQueryInfoA(HINTERNET request, DWORD infoLevel, LPVOID buffer, LPDWORD bufferLength, LPDWORD index);

// Of an FTP file or a URL handle: up to `toRead` bytes; TRUE with 0 bytes read at the end
// of a complete file; FALSE with the transfer's error when it failed.
BOOL InternetReadFile(HINTERNET file, LPVOID buffer, DWORD toRead, LPDWORD read);
BOOL InternetWriteFile(HINTERNET file, LPCVOID buffer, DWORD toWrite, LPDWORD written);

#define InternetOpen InternetOpenA
#define InternetConnect InternetConnectA
#define InternetSetOption InternetSetOptionA
#define FtpGetFile FtpGetFileA
#define FtpPutFile FtpPutFileA
#define FtpDeleteFile FtpDeleteFileA
#define FtpCreateDirectory FtpCreateDirectoryA
#define FtpRemoveDirectory FtpRemoveDirectoryA
#define FtpGetCurrentDirectory FtpGetCurrentDirectoryA
#define FtpCommand FtpCommandA
#define FtpOpenFile FtpOpenFileA
#define InternetOpenUrl InternetOpenUrlA
#define HttpQueryInfo HttpQueryInfoA

namespace platform::inet
{
// TRUE when the file or folder exists on the server; FALSE with ERROR_FILE_NOT_FOUND
// when the server knows neither, or with the call's error.
BOOL FtpPathExists(HINTERNET connection, LPCSTR path);
// Whether active data connections can be protected by TLS with the libcurl in use
// (7.87 and 7.88 lose the TLS layer on them); without it a secure connection that is
// not passive is refused when it is made.
bool IsActiveSecureFtpAvailable();
// Tests: InternetReadFile and FtpGetFile fail with ERROR_INTERNET_CONNECTION_RESET once a
// file has delivered that many bytes; -1 (the default) turns it off.
void SetReadFailureAfterBytes(long long bytes);
} // namespace platform::inet
