#pragma once
// The daemon's own reading of the shell commands that the workbench sends through
// QSH CMD(...): mkdir -p, rm -r (a word ending "dir/" and an unquoted "*": the directory's
// entries), mv (-f), chown, chmod, touch (-C ccsid) and echo ... >> file,
// and the product's installed find scripts (they read the directories they are given),
// joined by ";" (the next runs whatever came before) or "&&" (only after a success);
// quotes and backslashes as the shell reads them, $NAME and ${NAME} of the job's
// environment variables inside double quotes, "--" ends the options. Nothing reaches
// a real shell. Paths are taken inside the host's IFS folder; "..", symbolic links and
// anything that would leave the folder are refused.
#include <map>
#include <string>
#include <vector>

struct QshOutcome
{
    int exitStatus = 0;
    std::string error; // why the command failed, empty when it ran
};

class QshInterpreter
{
public:
    explicit QshInterpreter(std::string ifsRoot, std::map<std::string, std::string> environment = {})
        : m_root(std::move(ifsRoot)), m_environment(std::move(environment))
    {
    }
    // The exit status is that of the last command that ran.
    QshOutcome Run(const std::string& commandLine);

    // The local path of a host path, or false with the reason. Checks every component
    // that exists: none may be a symbolic link.
    bool LocalPath(const std::string& hostPath, std::string& local, std::string& error) const;

private:
    QshOutcome RunOne(const std::vector<std::string>& words) const;
    // The product's installed find scripts: they only read the directories they are given.
    static bool IsProductFindScript(const std::string& verb);
    QshOutcome RunFindScript(const std::string& script, const std::vector<std::string>& operands) const;
    // The host paths of the directory's entries, hidden ones aside, sorted.
    std::vector<std::string> Entries(const std::string& directory) const;

    std::string m_root;
    std::map<std::string, std::string> m_environment;
};
