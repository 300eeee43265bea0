#pragma once
// The daemon's own reading of the shell commands that the workbench sends through
// QSH CMD(...): mkdir -p, rm -r, chown, chmod, touch and echo ... >> file, joined by ";"
// or "&&"; quotes and backslashes as the shell reads them, "--" ends the options.
// Nothing reaches a real shell. Paths are taken inside the host's IFS folder;
// "..", symbolic links and anything that would leave the folder are refused.
#include <string>

struct QshOutcome
{
    int exitStatus = 0;
    std::string error; // why the command failed, empty when it ran
};

class QshInterpreter
{
public:
    explicit QshInterpreter(std::string ifsRoot) : m_root(std::move(ifsRoot)) {}
    QshOutcome Run(const std::string& commandLine);

    // The local path of a host path, or false with the reason. Checks every component
    // that exists: none may be a symbolic link.
    bool LocalPath(const std::string& hostPath, std::string& local, std::string& error) const;

private:
    std::string m_root;
};
