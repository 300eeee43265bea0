// The keywords each command applies to the host's state. A keyword a command would only
// accept and drop is refused with the host's CPD0043, never reported as done; a few
// keywords are taken with the one value this host's behaviour already is.
#include "CommandInterpreter.h"

#include <map>
#include <set>
#include <string>

namespace
{
struct KeywordRules
{
    std::set<std::string> applied;
    // Keywords whose only value taken is the one this host always behaves as.
    std::map<std::string, std::string> fixed;
};

const std::map<std::string, KeywordRules>& Rules()
{
    static const std::map<std::string, KeywordRules> rules = {
        {"ADDPFM", {{"FILE", "MBR", "TEXT", "SRCTYPE"}, {}}},
        {"CHGPFM", {{"FILE", "MBR", "TEXT", "UNIT", "SRCTYPE"}, {{"EXPDATE", "*SAME"}, {"SHARE", "*SAME"}}}},
        {"RMVM", {{"FILE", "MBR"}, {}}},
        {"RNMM", {{"FILE", "MBR", "NEWMBR"}, {}}},
        // Constraints go with the file on this host: RMVCST takes only *REMOVE.
        {"DLTF", {{"FILE"}, {{"RMVCST", "*REMOVE"}}}},
        {"CHGPF", {{"FILE", "UNIT"}, {}}},
        // No size limit and no level check on this host's files.
        {"CRTPF", {{"FILE", "RCDLEN", "MBR", "MAXMBRS", "TEXT"}, {{"SIZE", "*NOMAX"}, {"LVLCHK", "*NO"}}}},
        {"CRTSRCPF", {{"FILE", "RCDLEN", "MBR", "MAXMBRS", "TEXT"}, {{"SIZE", "*NOMAX"}, {"LVLCHK", "*NO"}}}},
        {"CRTDTAARA", {{"DTAARA", "TYPE", "LEN", "VALUE", "TEXT"}, {}}},
        {"CHGDTAARA", {{"DTAARA", "VALUE"}, {}}},
        {"DLTDTAARA", {{"DTAARA"}, {}}},
        {"DLTPGM", {{"PGM"}, {}}},
        // The compilers keep no retrievable source, no listing and no debug view, and their
        // programs run under the user.
        {"CRTBNDRPG", {{"PGM", "SRCFILE", "SRCMBR", "REPLACE"}, {{"USRPRF", "*USER"}}}},
        // No listing, and programs that run under their user's profile.
        {"CRTPGM",
         {{"PGM", "MODULE", "ENTMOD", "TEXT", "REPLACE", "ACTGRP", "STGMDL", "ALWUPD"},
          {{"DETAIL", "*NONE"}, {"USRPRF", "*USER"}}}},
        {"CRTSRVPGM",
         {{"SRVPGM", "MODULE", "EXPORT", "SRCFILE", "SRCMBR", "TEXT", "REPLACE", "ACTGRP", "STGMDL", "ALWUPD"},
          {{"DETAIL", "*NONE"}, {"USRPRF", "*USER"}}}},
        {"CRTBNDCL", {{"PGM", "SRCFILE", "SRCMBR", "REPLACE"}, {{"USRPRF", "*USER"}, {"ALWRTVSRC", "*NO"}}}},
        {"CRTCLPGM", {{"PGM", "SRCFILE", "SRCMBR", "REPLACE"}, {{"USRPRF", "*USER"}, {"ALWRTVSRC", "*NO"}}}},
        {"CRTSQLRPGI",
         {{"OBJ", "SRCFILE", "SRCMBR", "REPLACE", "OBJTYPE"},
          {{"USRPRF", "*USER"}, {"COMMIT", "*NONE"}, {"OUTPUT", "*NONE"}, {"DBGVIEW", "*NONE"}}}},
        {"CRTPNLGRP", {{"PNLGRP", "SRCFILE", "SRCMBR", "REPLACE"}, {}}},
        // A command's processing program and help are named, not checked, as the host does.
        {"CRTCMD", {{"CMD", "SRCFILE", "SRCMBR", "REPLACE", "PGM", "HLPPNLGRP", "HLPID"}, {}}},
        {"DLTUSRSPC", {{"USRSPC"}, {}}},
        {"CRTLIB", {{"LIB", "TYPE", "TEXT", "ASP", "ASPDEV", "AUT", "CRTAUT", "CRTOBJAUD"}, {}}},
        {"DLTLIB", {{"LIB"}, {}}},
        {"RMVLIBLE", {{"LIB"}, {}}},
        {"SETASPGRP", {{"ASPGRP"}, {}}},
        {"CHKOBJ", {{"OBJ", "OBJTYPE", "MBR"}, {}}},
        {"RNMOBJ", {{"OBJ", "OBJTYPE", "NEWOBJ"}, {}}},
        // The days-used count is never reset on this host.
        {"CHGOBJD", {{"OBJ", "OBJTYPE", "TEXT"}, {{"USECOUNT", "*NORESET"}}}},
        {"MOVOBJ", {{"OBJ", "OBJTYPE", "TOLIB"}, {}}},
        {"STRSBS", {{"SBSD"}, {}}},
        {"DLYJOB", {{"DLY"}, {}}},
        {"HLDJOBQ", {{"JOBQ"}, {}}},
        {"RLSJOBQ", {{"JOBQ"}, {}}},
        {"CLRJOBQ", {{"JOBQ"}, {}}},
        {"DLTJOBQ", {{"JOBQ"}, {}}},
        {"DLTSBSD", {{"SBSD"}, {}}},
        {"DLTJOBD", {{"JOBD"}, {}}},
        {"DLTOUTQ", {{"OUTQ"}, {}}},
        {"DLTMSGQ", {{"MSGQ"}, {}}},
        // A profile that owns objects is never deleted here.
        {"DLTUSRPRF", {{"USRPRF"}, {{"OWNOBJOPT", "*NODLT"}}}},
        // The old owner keeps no authority of its own on this host: *REVOKE is what it does.
        {"CHGOBJOWN", {{"OBJ", "OBJTYPE", "NEWOWN"}, {{"CUROWNAUT", "*REVOKE"}}}},
        {"SBMJOB",
         {{"CMD", "JOB", "JOBD", "JOBQ", "USER", "INLLIBL", "CURLIB", "SYSLIBL", "ALWMLTTHD", "SPLFACN", "INLASPGRP",
           "OUTQ", "MSGQ", "RTGDTA", "LOG", "SCDDATE", "SCDTIME"},
          // The host's own country and CCSID are the only ones its jobs run with.
          {{"CNTRYID", "US"}, {"CCSID", "37"}}}},
        {"CHGJOB", {{"JOB", "LOG", "LOGCLPGM", "INQMSGRPY", "RUNPTY", "JOBPTY", "OUTQ"}, {}}},
        {"CRTSAVF", {{"FILE", "TEXT"}, {}}},
        {"CLRSAVF", {{"FILE"}, {}}},
        {"SAVLIB", {{"LIB", "DEV", "SAVF", "DTACPR", "TGTRLS", "CLEAR"}, {}}},
        {"SAVOBJ", {{"OBJ", "LIB", "OBJTYPE", "FILEMBR", "DEV", "SAVF", "DTACPR", "TGTRLS", "CLEAR"}, {}}},
        {"RSTLIB", {{"SAVLIB", "DEV", "SAVF", "MBROPT", "ALWOBJDIF", "RSTLIB", "RSTASP", "RSTASPDEV"}, {}}},
        {"ADDJOBSCDE", {{"JOB", "CMD", "FRQ", "SCDDATE", "SCDDAY", "SCDTIME", "TEXT", "JOBD", "JOBQ"}, {}}},
        {"RMVJOBSCDE", {{"JOB", "ENTRYNBR"}, {}}},
        {"CHGJOBSCDE", {{"JOB", "ENTRYNBR", "CMD"}, {}}},
        {"OVRDBF", {{"FILE", "TOFILE", "MBR", "OVRSCOPE"}, {}}},
        {"DLTOVR", {{"FILE", "LVL"}, {}}},
        {"MKDIR", {{"DIR", "DTAAUT", "OBJAUT"}, {}}},
        {"RMVDIR", {{"DIR", "SUBTREE"}, {}}},
        {"HLDJOBSCDE", {{"JOB", "ENTRYNBR"}, {}}},
        {"RLSJOBSCDE", {{"JOB", "ENTRYNBR"}, {}}},
        {"CLRLIB", {{"LIB"}, {}}},
        {"ALCOBJ", {{"OBJ", "WAIT", "SCOPE"}, {}}},
        {"DLCOBJ", {{"OBJ", "SCOPE"}, {}}},
        {"CRTJOBQ", {{"JOBQ", "TEXT"}, {}}},
        {"CRTSBSD", {{"SBSD", "POOLS", "TEXT"}, {}}},
        {"CHGSBSD", {{"SBSD", "POOLS"}, {}}},
        {"ADDRTGE", {{"SBSD", "SEQNBR", "CMPVAL", "PGM", "CLS", "POOLID"}, {}}},
        {"STRPFRCOL", {{"COLPRF", "CYCCOL"}, {}}},
        {"ENDPFRCOL", {{"FRCCOLEND"}, {}}},
        {"ENDSBS", {{"SBS", "OPTION", "DELAY", "ENDSBSOPT"}, {}}},
        {"ENDVK", {{"COL", "LIB"}, {}}},
        {"ENDQX", {{"COL", "LIB"}, {}}},
        {"ADDQXDFN",
         {{"DFN", "TEXT", "TYPE", "COLITV", "ASP", "ASPDEV", "DSKUNIT", "POOLID", "OBJINF", "COLCOND", "COLRNG",
           "FRCRCD", "TOASPTHLD", "SYSASPTHLD"},
          {}}},
        {"RMVQXDFN", {{"DFN"}, {}}},
        {"STRQX", {{"DFN", "COL", "LIB", "TEXT", "RPLDTA", "COLITV", "HDWF", "ENDCOL"}, {}}},
        {"STRPEX", {{"SSNID", "DFN", "OPTION"}, {}}},
        // The threads change how fast the data is written, not what is written.
        {"CRTPEXDTA", {{"FROMMGTCOL", "TOLIB", "TOMBR", "RPLDTA", "TEXT", "NBRTHD"}, {}}},
        // The data is written in one step: one thread is what this host does.
        {"ENDPEX", {{"SSNID", "OPTION", "DTAOPT", "MGTCOL", "DTALIB", "DTAMBR", "RPLDTA", "TEXT"}, {{"NBRTHD", "1"}}}},
        // A stored definition keeps its command as given: every parameter of it is applied.
        {"ADDPEXDFN",
         {{"DFN",      "TYPE",     "JOB",     "TASK",      "PGM",     "TEXT",     "ADDTHDOPT", "LSTALLJOB",
           "DTAORG",   "PGMBKTEVT", "INTERVAL", "MAXSTG",   "TRCFULL", "TRCTYPE", "SLTEVT",    "MCHINST",
           "LEVEL",    "BASEVT",   "PGMEVT",  "STGEVT",    "DSKEVT",  "FAULTEVT", "JOBEVT",    "LCKEVT",
           "SAREVT",   "DSKSVREVT", "OSEVT",  "JVAEVT",    "CMNEVT",  "MIUSREVT", "APPEVT",    "PASEEVT",
           "SYNCEVT",  "JRNEVT",   "FILSVREVT", "EXPCCHEVT", "DBEVT", "RSCAFNEVT", "VRTIOEVT", "LICBRKT"},
          {}}},
        {"RMVPEXDFN", {{"DFN"}, {}}},
        {"ADDPEXFTR", {{"FTR", "TEXT", "PGMTRG", "PGMFTR", "JVAFTR", "PATHFTR", "MEMFTR", "DSKFTR", "ASPFTR", "IPFTR"}, {}}},
        {"RMVPEXFTR", {{"FTR"}, {}}},
        {"RMVLNK", {{"OBJLNK"}, {}}},
        {"CPYTOARCF", {{"FROMFILE", "TOARCF"}, {}}},
        {"CPYLIB", {{"FROMLIB", "TOLIB", "CRTLIB"}, {}}},
        {"CHGSYSVAL", {{"SYSVAL", "VALUE"}, {}}},
        {"CRTPFRDTA", {{"FROMMGTCOL", "TOMBR", "TOLIB", "TEXT", "CGY", "INTERVAL", "FROMTIME", "TOTIME"}, {}}},
        {"CPYPFRCOL", {{"FROMCOL", "FROMLIB", "TOCOL", "TOLIB", "COLTYPE"}, {}}},
        {"DLTMGTCOL", {{"MGTCOL"}, {}}},
        // Every object of the save is restored, whatever it is: *ALL is what this host does.
        {"RSTOBJ",
         {{"OBJ", "SAVLIB", "OBJTYPE", "DEV", "SAVF", "MBROPT", "ALWOBJDIF", "RSTLIB", "RSTASP", "RSTASPDEV"},
          {{"OPTION", "*ALL"}}}},
        {"CALL", {{"PGM", "PARM"}, {}}},
        {"QSH", {{"CMD"}, {}}},
        {"STRQSH", {{"CMD"}, {}}},
        // PASSWORD is not applied either: the command refuses it itself, after it has found
        // the profile and the authority to change it.
        {"CHGUSRPRF", {{"USRPRF", "HOMEDIR", "SPCAUT", "PASSWORD"}, {}}},
        {"ADDENVVAR", {{"ENVVAR", "VALUE", "LEVEL", "REPLACE"}, {}}},
        {"RMVENVVAR", {{"ENVVAR", "LEVEL"}, {}}},
        {"STRTCPSVR", {{"SERVER"}, {}}},
        {"ENDTCPSVR", {{"SERVER"}, {}}},
        {"SNDPGMMSG", {{"MSG", "MSGID", "MSGF", "MSGDTA", "TOMSGQ", "TOUSR", "MSGTYPE"}, {}}},
        {"SNDMSG", {{"MSG", "TOUSR", "TOMSGQ", "MSGTYPE", "RPYMSGQ"}, {}}},
        {"DSPJOB", {{"JOB", "OPTION", "OUTPUT", "DUPJOBOPT"}, {}}},
        {"PRTJVMJOB", {{"JOB", "OPTION"}, {}}},
        {"DLTSPLF", {{"FILE", "JOB", "SPLNBR", "SELECT"}, {}}},
        {"CPYSPLF", {{"FILE", "TOFILE", "JOB", "SPLNBR", "TOMBR", "MBROPT", "TOSTMF", "WSCST", "STMFOPT"}, {}}},
        {"CPYTOIMPF", {{"FROMFILE", "TOSTMF", "MBROPT", "RCDDLM"}, {}}},
        {"DSPLNK", {{"OBJ"}, {}}},
        {"ENDJOB", {{"JOB", "OPTION", "DELAY"}, {}}},
        {"CLROUTQ", {{"OUTQ"}, {}}},
        {"CLRMSGQ", {{"MSGQ"}, {}}},
        {"ENDTCPCNN", {{"PROTOCOL", "LCLINTNETA", "LCLPORT", "RMTINTNETA", "RMTPORT"}, {}}},
        {"CRTDUPOBJ", {{"OBJ", "FROMLIB", "OBJTYPE", "TOLIB", "NEWOBJ", "DATA"}, {}}},
        // A grant replaces what the user held: *YES is what this host does.
        {"GRTOBJAUT", {{"OBJ", "OBJTYPE", "USER", "AUT"}, {{"REPLACE", "*YES"}}}},
        {"RVKOBJAUT", {{"OBJ", "OBJTYPE", "USER", "AUT"}, {}}},
        {"DLTSRVPGM", {{"SRVPGM"}, {}}},
        {"DLTMOD", {{"MODULE"}, {}}},
        {"DLTPNLGRP", {{"PNLGRP"}, {}}},
        {"DLTCMD", {{"CMD"}, {}}},
        {"ADDVKDFN",
         {{"DFN", "TEXT", "COLITV", "ADDDTACGY", "WAITSTK", "JOB", "TASKNAME", "TDENBR", "CURUSRPRF", "SBS", "CURPOOL",
           "FRCRCD", "INCALLFST", "ENDASPTHR", "TOASPTHLD", "SYSASPTHLD", "CONDCTLF", "CONDCTLMBR", "CONDTYPE",
           "TIMEOUT", "OCCURS", "HSTSIZE", "EXITPGM", "EXITPGMDTA"},
          {}}},
        {"RMVVKDFN", {{"DFN"}, {}}},
        {"STRVK", {{"DFN", "COL", "LIB", "TEXT", "RPLDTA", "COLITV", "ENDCOL"}, {}}},
        {"RUNSQL", {{"SQL", "COMMIT", "NAMING"}, {}}},
        {"RUNSQLSTM", {{"SRCSTMF", "SRCFILE", "SRCMBR", "COMMIT", "NAMING", "ERRLVL", "DECMPT"}, {}}},
        // Object descriptions into an outfile.
        {"DSPOBJD", {{"OBJ", "OBJTYPE", "OUTPUT", "OUTFILE"}, {}}},
        {"DLTDTAQ", {{"DTAQ"}, {}}},
        {"DLTUSRIDX", {{"USRIDX"}, {}}},
        {"DLTMSGF", {{"MSGF"}, {}}},
        {"DLTAUTL", {{"AUTL"}, {}}},
        {"DLTJRNRCV", {{"JRNRCV"}, {}}},
        {"CHGLIB", {{"LIB", "TYPE", "TEXT"}, {}}},
        {"CHGCLS", {{"CLS", "RUNPTY"}, {}}},
    };
    return rules;
}
} // namespace

bool HasKeywordRules(const std::string& command)
{
    return Rules().count(command) > 0;
}

std::optional<CommandOutcome> RefuseUnappliedKeywords(const ClCommand& command)
{
    const auto rules = Rules().find(command.name);
    if (rules == Rules().end())
        return std::nullopt;
    for (const auto& [keyword, value] : command.keywords)
    {
        if (rules->second.applied.count(keyword))
            continue;
        const auto fixed = rules->second.fixed.find(keyword);
        if (fixed == rules->second.fixed.end())
            return ParameterError("CPD0043", {keyword});
        if (value.First() != fixed->second)
            return ParameterError("CPD0071", {value.First(), keyword});
    }
    return std::nullopt;
}
