#pragma once
// A partition helper for tests: while a recorder lives, every helper the program makes
// is one that records each call with its arguments and answers from the recorder's
// script. A command run writes the scripted output to a file of its own.
#include "ZebrunHelper.h"

#include <QtCore/QTemporaryDir>

#include <mutex>
#include <utility>
#include <vector>

struct ZebrunCall
{
    CString m_strOperation; // "TransferFilesSSH", "TransferFilesSSL", "RunSSHCommands", ...
    // The helper's own values when the call came.
    HWND m_hOwner = nullptr;
    CString m_strSystem;
    int m_iConnectionKind = 0;
    BOOL m_bSettingsFlag = FALSE;
    int m_iShowMode = 0;
    // The transfers' arguments.
    std::vector<CString> m_localPaths;
    std::vector<CString> m_remotePaths;
    CString m_strRemotePath;
    bool m_bDownload = false;
    bool m_bOption = false;
    int m_iShowWindow = 0;
    bool m_bBinary = false;
    // Single-file uploads and downloads: the batch position and the open flag.
    int m_iBatchIndex = -1;
    int m_iBatchCount = 0;
    bool m_bOpen = false;
    // The command runs' and the splitter's arguments.
    std::vector<CString> m_commands;
    BOOL m_bReadOutput = FALSE;
    BOOL m_bNotepad = FALSE;
    int m_iEndMode = 0;
    CString m_strOutputFile;
    CString m_strFolder;
    BOOL m_bTrimLeft = FALSE;
};

class CZebrunRecorder
{
public:
    // Registers the factory; the destructor removes it.
    CZebrunRecorder();
    ~CZebrunRecorder();
    CZebrunRecorder(const CZebrunRecorder&) = delete;
    CZebrunRecorder& operator=(const CZebrunRecorder&) = delete;

    // The script: what every transfer and command run answers.
    void SetTransferResult(bool succeeds, const CString& errorText = CString());
    // A run that succeeds writes the output (as given, line ends and all) to its file.
    void SetRunResult(bool runs, const QByteArray& output);
    // What a split of a run's output writes for each of these commands, to the command's
    // output file in the split's folder; commands not listed get no file.
    void SetCommandOutputs(const std::vector<std::pair<CString, QByteArray>>& outputs);
    // The remote text also arrives in the local files of a successful SSH download.
    void SetRemoteFileText(const CString& text);
    // What the configuration captures answer: the summary and the fibre channel list (the
    // refresh flag is recorded as the call's read-output flag).
    void SetCaptures(const CString& summary, const CString& fibreChannels);
    // What the helpers' PuTTY flag says (present by default).
    void SetPuttyAvailable(bool available);

    std::vector<ZebrunCall> Calls() const;
    int HelpersMade() const;

private:
    class Helper;
    friend class Helper;
    void Record(const ZebrunCall& call);

    mutable std::mutex m_mutex;
    std::vector<ZebrunCall> m_calls;
    int m_iHelpers = 0;
    bool m_bTransferSucceeds = true;
    CString m_strTransferError;
    bool m_bRuns = true;
    QByteArray m_output;
    std::vector<std::pair<CString, QByteArray>> m_commandOutputs;
    CString m_strRemoteText;
    bool m_bPutty = true;
    CString m_captures[2];
    int m_iOutputFiles = 0;
    QTemporaryDir m_folder;
};
