// The object-type choices and the texts of job types, job function types and end codes.
#include "HostListAPI.h"

#include "CComboBox.h"

#include <map>

namespace
{
const char* const kObjectTypes[][2] = {
    {"*ALRTBL", "Alert table"},
    {"*AUTL", "Authorization list"},
    {"*BLKSF", "Block special file"},
    {"*BNDDIR", "Binding directory"},
    {"*CFGL", "Configuration list"},
    {"*CHRSF", "Character special file"},
    {"*CHTFMT", "Chart format"},
    {"*CLD", "C locale description"},
    {"*CLS", "Class"},
    {"*CMD", "Command"},
    {"*CNNL", "Connection list"},
    {"*COSD", "Class-of-service description"},
    {"*CRG", "Cluster resource group"},
    {"*CRQD", "Change request description"},
    {"*CSI", "Communications side information"},
    {"*CTLD", "Controller description"},
    {"*DDIR", "Distributed directory"},
    {"*DEVD", "Device description"},
    {"*DIR", "Directory"},
    {"*DOC", "Document"},
    {"*DSTMF", "Distributed stream file"},
    {"*DTAARA", "Data area"},
    {"*DTADCT", "Data dictionary"},
    {"*DTAQ", "Data queue"},
    {"*EDTD", "Edit description"},
    {"*EXITRG", "Exit registration"},
    {"*FCT", "Forms control table"},
    {"*FIFO", "First-in-first-out special file"},
    {"*FILE", "File"},
    {"*FLR", "Folder"},
    {"*FNTRSC", "Font resource"},
    {"*FNTTBL", "Font mapping table"},
    {"*FORMDF", "Form definition"},
    {"*FTR", "Filter"},
    {"*GSS", "Graphics symbol set"},
    {"*IGCDCT", "Double-byte character set conversion dictionary"},
    {"*IGCSRT", "Double-byte character set sort table"},
    {"*IGCTBL", "Double-byte character set font table"},
    {"*IPXD", "Internetwork packet exchange description"},
    {"*JOBD", "Job description"},
    {"*JOBQ", "Job queue"},
    {"*JOBSCD", "Job schedule"},
    {"*JRN", "Journal"},
    {"*JRNRCV", "Journal receiver"},
    {"*LIB", "Library"},
    {"*LIND", "Line description"},
    {"*MENU", "Menu"},
    {"*MGTCOL", "Management collection"},
    {"*MODD", "Mode description"},
    {"*MODULE", "Module"},
    {"*MSGF", "Message file"},
    {"*MSGQ", "Message queue"},
    {"*M36", "Halvos Advanced 36 machine"},
    {"*M36CFG", "Halvos Advanced 36 machine configuration"},
    {"*NODGRP", "Node group"},
    {"*NODL", "Node list"},
    {"*NTBD", "NetBIOS description"},
    {"*NWID", "Network interface description"},
    {"*NWSD", "Network server description"},
    {"*OUTQ", "Output queue"},
    {"*OVL", "Overlay"},
    {"*PAGDFN", "Page definition"},
    {"*PAGSEG", "Page segment"},
    {"*PDG", "Print descriptor group"},
    {"*PGM", "Program"},
    {"*PNLGRP", "Panel group"},
    {"*PRDAVL", "Product availability"},
    {"*PRDDFN", "Product definition"},
    {"*PRDLOD", "Product load"},
    {"*PSFCFG", "Print services facility configuration"},
    {"*QMFORM", "Query manager form"},
    {"*QMQRY", "Query manager query"},
    {"*QRYDFN", "Query definition"},
    {"*RCT", "Reference code translate table"},
    {"*SBSD", "Subsystem description"},
    {"*SCHIDX", "Search index"},
    {"*SOCKET", "Local socket"},
    {"*SPADCT", "Spelling aid dictionary"},
    {"*SRVPGM", "Service program"},
    {"*SQLPKG", "SQL package"},
    {"*SQLUDT", "User-defined SQL type"},
    {"*SSND", "Session description"},
    {"*STMF", "Stream file"},
    {"*S36", "S/36 machine description"},
    {"*SVRSTG", "Server storage space"},
    {"*SYMLNK", "Symbolic link"},
    {"*TBL", "Table"},
    {"*USRIDX", "User index"},
    {"*USRPRF", "User profile"},
    {"*USRQ", "User queue"},
    {"*USRSPC", "User space"},
    {"*VLDL", "Validation list"},
    {"*WSCST", "Work station customizing object"},
};

CString CodeText(const std::map<CString, const char*>& table, const CString& code)
{
    const auto found = table.find(code);
    return found == table.end() ? code : CString(found->second);
}
} // namespace

void FillObjectTypeCombo(CComboBox* combo)
{
    if (!combo)
        return;
    combo->AddString("*ALL ");
    for (const auto& type : kObjectTypes)
        combo->AddString((CString(type[0]) + "  " + type[1]).GetString());
}

CString GetJobTypeText(const CString& code)
{
    static const std::map<CString, const char*> texts = {
        {"A", "autostart"},
        {"B", "batch"},
        {"I", "interactive"},
        {"J", "prestart"},
        {"M", "subsystem monitor"},
        {"R", "spooled reader"},
        {"S", "system"},
        {"W", "spooled writer"},
        {"X", "SCPF system"},
        {"D", "immediate"},
        {"E", "started with a procedure start request"},
        {"F", "Kestrune machine server"},
        {"P", "print driver"},
        {"T", "Kestrune MRT"},
        {"U", "alternate spool user"},
    };
    return CodeText(texts, code);
}

CString GetFunctionTypeText(CString code)
{
    static const std::map<CString, const char*> texts = {
        {"C", "CMD"}, {"D", "DLY"}, {"G", "GRP"}, {"I", "IDX"}, {"J", "JVA"}, {"L", "QHST LOG"},
        {"M", "MRT"}, {"N", "MNU"}, {"O", "I/O"}, {"P", "PGM"}, {"R", "PRC"}, {"U", "USR"},
    };
    code.TrimRight();
    return CodeText(texts, code);
}

CString GetJobEndCodeText(const CString& code)
{
    static const std::map<CString, const char*> texts = {
        {"0", "Job not ending"},
        {"1", "Job ending normally"},
        {"2", "Job ended while on job queue"},
        {"3", "System ended abnormally"},
        {"4", "Job ending normally"},
        {"5", "Job ending immediately"},
        {"6", "Job ending abnormally"},
        {"7", "CPU limit"},
        {"8", "Storage limit"},
        {"9", "Message severity level exceeded"},
        {"10", "Disconnect time level exceeded"},
        {"11", "Inactivity time level exceeded"},
        {"12", "Device error"},
        {"13", "Signal error"},
        {"14", "Unhandled error"},
    };
    return CodeText(texts, code);
}
