#include "RecordingZebrunHelper.h"

#include <QtCore/QFile>

#include <algorithm>

class CZebrunRecorder::Helper : public CZebrunHelper
{
public:
    Helper(CZebrunRecorder& recorder, HWND owner, const CString& system, int connectionKind, BOOL settingsFlag)
        : CZebrunHelper(owner, system, connectionKind, settingsFlag), m_recorder(recorder)
    {
    }

    bool TransferFilesSSH(const std::vector<CString>& localPaths, const std::vector<CString>& remotePaths,
                          const CString& remotePath, CString& errorText, bool download, bool option,
                          int showWindow) override
    {
        ZebrunCall call =
            TransferCall("TransferFilesSSH", localPaths, remotePaths, remotePath, download, option, showWindow);
        m_recorder.Record(call);
        const bool done = Answer(errorText);
        // A download that succeeds delivers the scripted remote text to each local path.
        CString text;
        {
            std::lock_guard<std::mutex> guard(m_recorder.m_mutex);
            text = m_recorder.m_strRemoteText;
        }
        if (done && download && !text.IsEmpty())
        {
            for (const CString& local : localPaths)
            {
                QFile file(local.Q());
                if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                    file.write(text.Q().toUtf8());
            }
        }
        return done;
    }

    bool IsPuttyAvailable() const override
    {
        std::lock_guard<std::mutex> guard(m_recorder.m_mutex);
        return m_recorder.m_bPutty;
    }

    CString GetConfigurationSummary(BOOL refresh) override { return Capture("GetConfigurationSummary", refresh, 0); }
    CString GetFibreChannelConfig(BOOL refresh) override { return Capture("GetFibreChannelConfig", refresh, 1); }

    bool TransferFilesSSL(const std::vector<CString>& localPaths, const std::vector<CString>& remotePaths,
                          const CString& remotePath, CString& errorText, bool download, bool option, int showWindow,
                          bool binary) override
    {
        ZebrunCall call =
            TransferCall("TransferFilesSSL", localPaths, remotePaths, remotePath, download, option, showWindow);
        call.m_bBinary = binary;
        m_recorder.Record(call);
        return Answer(errorText);
    }

    bool RunSSHCommands(const std::vector<CString>& commands, CString& text, CString& outputFile, BOOL readOutput,
                        BOOL notepad, int endMode) override
    {
        ZebrunCall call = Call("RunSSHCommands");
        call.m_commands = commands;
        call.m_bReadOutput = readOutput;
        call.m_bNotepad = notepad;
        call.m_iEndMode = endMode;
        bool runs = false;
        {
            std::lock_guard<std::mutex> guard(m_recorder.m_mutex);
            runs = m_recorder.m_bRuns;
            if (runs)
            {
                const QString path =
                    m_recorder.m_folder.filePath(QStringLiteral("output%1.txt").arg(++m_recorder.m_iOutputFiles));
                QFile file(path);
                if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                    file.write(m_recorder.m_output);
                outputFile = CString(path);
                text = CString(QString::fromUtf8(m_recorder.m_output));
            }
        }
        call.m_strOutputFile = outputFile;
        m_recorder.Record(call);
        return runs;
    }

    void SplitCommandOutput(const std::vector<CString>& commands, const CString& outputFile, const CString& folder,
                            BOOL trimLeft) override
    {
        ZebrunCall call = Call("SplitCommandOutput");
        call.m_commands = commands;
        call.m_strOutputFile = outputFile;
        call.m_strFolder = folder;
        call.m_bTrimLeft = trimLeft;
        m_recorder.Record(call);
        std::lock_guard<std::mutex> guard(m_recorder.m_mutex);
        for (const auto& [command, output] : m_recorder.m_commandOutputs)
        {
            if (std::find(commands.begin(), commands.end(), command) == commands.end())
                continue;
            QFile file(CZebrunHelper::CommandOutputFile(folder, command).Q());
            if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                file.write(output);
        }
    }

    CString ReadRemoteFile(const CString& remotePath, int, BOOL) override
    {
        ZebrunCall call = Call("ReadRemoteFile");
        call.m_strRemotePath = remotePath;
        m_recorder.Record(call);
        std::lock_guard<std::mutex> guard(m_recorder.m_mutex);
        return m_recorder.m_strRemoteText;
    }

    void CloseSSHConnection() override { m_recorder.Record(Call("CloseSSHConnection")); }

    bool UploadFile(const CString& file, const CString& localDirectory, const CString& remoteDirectory, int, int,
                    int batchIndex, int batchCount, int, int showWindow, double) override
    {
        return RecordSingle("UploadFile", file, localDirectory, remoteDirectory, false, false, batchIndex, batchCount,
                            showWindow);
    }
    bool DownloadFile(const CString& file, const CString& localDirectory, const CString& remoteDirectory, int open,
                      int, int, int batchIndex, int batchCount, int, int showWindow, double) override
    {
        return RecordSingle("DownloadFile", file, localDirectory, remoteDirectory, true, open != 0, batchIndex,
                            batchCount, showWindow);
    }

private:
    CString Capture(const char* operation, BOOL refresh, int which)
    {
        ZebrunCall call = Call(operation);
        call.m_bReadOutput = refresh;
        m_recorder.Record(call);
        std::lock_guard<std::mutex> guard(m_recorder.m_mutex);
        return m_recorder.m_captures[which];
    }

    bool RecordSingle(const char* operation, const CString& file, const CString& localDirectory,
                      const CString& remoteDirectory, bool download, bool open, int batchIndex, int batchCount,
                      int showWindow)
    {
        ZebrunCall call = TransferCall(operation, {localDirectory + file}, {remoteDirectory + file}, remoteDirectory,
                                       download, false, showWindow);
        call.m_iBatchIndex = batchIndex;
        call.m_iBatchCount = batchCount;
        call.m_bOpen = open;
        m_recorder.Record(call);
        CString error;
        return Answer(error);
    }

    ZebrunCall Call(const char* operation) const
    {
        ZebrunCall call;
        call.m_strOperation = operation;
        call.m_hOwner = m_hOwner;
        call.m_strSystem = m_strSystem;
        call.m_iConnectionKind = m_iConnectionKind;
        call.m_bSettingsFlag = m_bSettingsFlag;
        call.m_iShowMode = GetShowMode();
        return call;
    }

    // A transfer's call: its files, target and direction.
    ZebrunCall TransferCall(const char* operation, const std::vector<CString>& localPaths,
                            const std::vector<CString>& remotePaths, const CString& remotePath, bool download,
                            bool option, int showWindow) const
    {
        ZebrunCall call = Call(operation);
        call.m_localPaths = localPaths;
        call.m_remotePaths = remotePaths;
        call.m_strRemotePath = remotePath;
        call.m_bDownload = download;
        call.m_bOption = option;
        call.m_iShowWindow = showWindow;
        return call;
    }

    bool Answer(CString& errorText) const
    {
        std::lock_guard<std::mutex> guard(m_recorder.m_mutex);
        if (!m_recorder.m_strTransferError.IsEmpty())
            errorText = m_recorder.m_strTransferError;
        return m_recorder.m_bTransferSucceeds;
    }

    CZebrunRecorder& m_recorder;
};

CZebrunRecorder::CZebrunRecorder()
{
    SetZebrunHelperFactory(
        [this](HWND owner, const CString& system, int connectionKind, BOOL settingsFlag)
        {
            {
                std::lock_guard<std::mutex> guard(m_mutex);
                ++m_iHelpers;
            }
            return std::unique_ptr<CZebrunHelper>(
                std::make_unique<Helper>(*this, owner, system, connectionKind, settingsFlag));
        });
}

CZebrunRecorder::~CZebrunRecorder()
{
    SetZebrunHelperFactory(nullptr);
}

void CZebrunRecorder::SetTransferResult(bool succeeds, const CString& errorText)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    m_bTransferSucceeds = succeeds;
    m_strTransferError = errorText;
}

void CZebrunRecorder::SetCaptures(const CString& summary, const CString& fibreChannels)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    m_captures[0] = summary;
    m_captures[1] = fibreChannels;
}

void CZebrunRecorder::SetPuttyAvailable(bool available)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    m_bPutty = available;
}

void CZebrunRecorder::SetRunResult(bool runs, const QByteArray& output)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    m_bRuns = runs;
    m_output = output;
}

void CZebrunRecorder::SetCommandOutputs(const std::vector<std::pair<CString, QByteArray>>& outputs)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    m_commandOutputs = outputs;
}

void CZebrunRecorder::SetRemoteFileText(const CString& text)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    m_strRemoteText = text;
}

std::vector<ZebrunCall> CZebrunRecorder::Calls() const
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_calls;
}

int CZebrunRecorder::HelpersMade() const
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_iHelpers;
}

void CZebrunRecorder::Record(const ZebrunCall& call)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    m_calls.push_back(call);
}
