#include "HostMaintenance.h"

#include "HostNames.h"
#include "Quoting.h"

namespace
{
constexpr int kHostProfileNameMax = 10;

HostMaintenanceCommand MaintenanceQsh(const CString& shellLine)
{
    return {"QSH CMD(" + ClQuotedValue(shellLine) + ")", "Done"};
}
} // namespace

bool IsHostProfileName(const CString& user)
{
    // An object name without the period, which profile names may not hold.
    return user.GetLength() <= kHostProfileNameMax && IsValidObjectName(user, false) && user.Find('.') < 0;
}

CString SSHKeyHomeDirectory(const CString& user)
{
    return "/home/" + user + "/";
}

CString SSHKeyLine(const CString& fileText)
{
    CString line = fileText;
    line.Replace("\r\n", " ");
    line.Replace('\r', ' ');
    line.Replace('\n', ' ');
    line.Trim();
    return line;
}

std::vector<HostMaintenanceCommand> SSHKeySetupCommands(const CString& user, const CString& keyLine, bool homeExists,
                                                        bool sshExists)
{
    const CString home = SSHKeyHomeDirectory(user);
    const CString ssh = home + ".ssh/";
    const CString keys = ssh + "authorized_keys";
    const CString owner = ShellWord(user);
    std::vector<HostMaintenanceCommand> commands;
    commands.push_back({"ADDENVVAR ENVVAR(QKVD_QSH_CMD_OUTPUT) VALUE('NONE') REPLACE(*YES)", "Done"});
    if (!homeExists)
        commands.push_back(MaintenanceQsh("mkdir " + ShellWord(home)));
    if (!sshExists)
        commands.push_back(MaintenanceQsh("mkdir " + ShellWord(ssh)));
    commands.push_back(MaintenanceQsh("chown " + owner + " " + ShellWord(home)));
    commands.push_back(MaintenanceQsh("chmod 755 " + ShellWord(home)));
    commands.push_back(MaintenanceQsh("chown " + owner + " " + ShellWord(ssh)));
    commands.push_back(MaintenanceQsh("chmod 700 " + ShellWord(ssh)));
    commands.push_back({"CHGUSRPRF USRPRF(" + user + ") HOMEDIR(" + ClQuotedValue(home) + ")", "Done"});
    commands.push_back(MaintenanceQsh("rm " + ShellWord(keys) + "; touch -C 819 " + ShellWord(keys)));
    commands.push_back({"ADDENVVAR ENVVAR(LINE) VALUE(" + ClQuotedValue(keyLine) + ") REPLACE(*YES)", "Done"});
    commands.push_back(MaintenanceQsh("echo \"$LINE\" >> " + ShellWord(keys)));
    commands.push_back(MaintenanceQsh("chown " + owner + " " + ShellWord(keys)));
    commands.push_back(MaintenanceQsh("chmod 600 " + ShellWord(keys)));
    commands.push_back({"RMVENVVAR ENVVAR(LINE)", "Done"});
    commands.push_back({"RMVENVVAR ENVVAR(QKVD_QSH_CMD_OUTPUT)", "Done"});
    return commands;
}

HostMaintenanceCommand SSHDCommand(bool start)
{
    return start ? HostMaintenanceCommand{"QSYS/STRTCPSVR *SSHD", "STRTCPSVR command issued"}
                 : HostMaintenanceCommand{"QSYS/ENDTCPSVR *SSHD", "ENDTCPSVR command issued"};
}

std::vector<HostMaintenanceCommand> ClearRoutinesCommands()
{
    return {{"QSYS/DLTPGM PGM(QZKMGUI/QZKMVK*)", "Vorsker stored procedures removed"},
            {"QSYS/DLTPGM PGM(QZKMGUI/QZKMGV*)", "Gavrex stored procedures removed"},
            {"QSYS/DLTPGM PGM(QZKMGUI/QZKMBV*)", "Bolvith stored procedures removed"},
            {"QSYS/DLTPGM PGM(QZKMGUI/QZKMCS*)", "Zyvanth stored procedures removed"},
            {"QSYS/DLTPGM PGM(QZKMGUI/QZKMQX*)", "Quexil stored procedures removed"}};
}

std::vector<HostMaintenanceCommand> UninstallCommands()
{
    return {
        {"CRTDUPOBJ OBJ(QZKMUNINST) FROMLIB(QZKMGUI) OBJTYPE(*PGM) TOLIB(QTEMP)", "Copied uninstall program to QTEMP"},
        {"QSYS/RMVLIBLE QZKMGUI", "Done"},
        {"CALL PGM(QTEMP/QZKMUNINST)", "Uninstall completed successfully"}};
}
