#pragma once
// One local save file into a save file of a host library, by the install's transfer
// method: FTP (plain, or over TLS through the secure FTP helper beside the installer) or
// secure copy (PuTTY's pscp or OpenSSH's scp). Programs start with argument lists; the
// password reaches pscp through a file only the user can read, removed after the run, and
// the helper through its standard input. Outputs keep their ".out" files in the
// installer's temporary folder.
#include "CString.h"
#include "Win32Types.h"

#include <atomic>
#include <functional>

class CWizardData;

enum class SaveFileRoute
{
    WinInet,
    FtpsHelper,
    Pscp,
    Scp
};

struct SaveFileTransferRequest
{
    CString system;
    // A name resolved against the source folder, or a full path holding "FTPTEST".
    CString localFile;
    CString library;
    CString saveFile;
    // The worker's slot; 0 for the transfer test.
    int threadNumber = 0;
    CString user;
    CString password;
    // From the install settings.
    CString method;
    CString portText;
    CString sslProtocolValue;
    CString puttyDir;
    CString sshKeyFile;
    int installFrom = 1;
    CString installFromPath;
    // Runs a host command whose result is ignored (scp's removal of the target); may be empty.
    std::function<void(const CString& command)> runHostCommand;
    // Set while a status window exists: a line of the caller's log, and the system's row text.
    std::function<void(const CString& line)> log;
    std::function<void(const CString& text)> showStatus;
};

struct SaveFileTransferResult
{
    bool ok = false;
    // The outcome's text (the failure's when not ok).
    CString text;
    // The transfer test's message box for a failure; empty caption: none.
    CString caption;
    UINT icon = 0;
    // The helper's output file, filled on its route.
    CString outputFile;
    // A put that failed on an open FTP connection.
    bool putFailed = false;
};

SaveFileRoute SaveFileRouteOf(const CString& method);
// True for the helper's active mode.
bool IsActiveFtpMethod(const CString& method);
// The port text as a number; 0 (the route's default) for anything but 1 to 65535.
int TransferPortNumber(const CString& portText);
CString SaveFileRemotePath(SaveFileRoute route, const CString& library, const CString& saveFile);
// A host object name: 1 to 10 characters, none of them a blank, quote, "/" or control.
bool IsTransferObjectName(const CString& name);
// pscp's output: a key not cached without "100%", an abandoned connection or a program
// that was not found is a failure.
bool PscpOutputFailed(const CString& output);
// The helper's output: empty or holding "Exception" anywhere is a failure.
bool HelperOutputFailed(const CString& output);
// Every occurrence of the password made "<password>".
CString MaskPassword(CString text, const CString& password);
// The source folder's SHA256SUMS lists the file with the digest of its bytes; otherwise
// false with the reason.
bool CheckSaveFileDigest(const CString& folder, const CString& name, CString& reason);

// A request with the install settings' method, port, folders, user and password.
SaveFileTransferRequest TransferRequestFromSettings(const CWizardData& settings, const CString& system,
                                                    const CString& localFile, const CString& library,
                                                    const CString& saveFile, int threadNumber);
SaveFileTransferResult TransferSaveFileByMethod(const SaveFileTransferRequest& request);
