#include "HostMessages.h"

#include "HostBytes.h"

#include <cstdlib>

namespace
{
const std::vector<HostMessageDefinition>& Definitions()
{
    static const std::vector<HostMessageDefinition> definitions = {
        {"CPF0001", 30, "Error found on &1 command.", {{"*CHAR", 10}}},
        {"CPF0006", 30, "Errors occurred in command.", {}},
        {"RNS9310", 40, "Compilation stopped. Severity &1 errors found in program.", {{"*CHAR", 2}}},
        {"CPF0C33", 40, "Object &1 not created in library &2.", {{"*CHAR", 10}, {"*CHAR", 10}}},
        {"CPC5D0B", 0, "Program &1 created in library &2.", {{"*CHAR", 10}, {"*CHAR", 10}}},
        {"CPC5D07", 0, "Module &1 created in library &2.", {{"*CHAR", 10}, {"*CHAR", 10}}},
        {"CPC5D0F", 0, "Service program &1 created in library &2.", {{"*CHAR", 10}, {"*CHAR", 10}}},
        {"CPF5D12", 40, "Program or service program &1 in library &2 not created.", {{"*CHAR", 10}, {"*CHAR", 10}}},
        {"CPD5D1E", 30, "No module of program &1 has a program entry procedure.", {{"*CHAR", 10}}},
        {"CPC0202", 0, "Command &1 created in library &2.", {{"*CHAR", 10}, {"*CHAR", 10}}},
        {"CPC6601", 0, "Panel group &1 created in library &2.", {{"*CHAR", 10}, {"*CHAR", 10}}},
        {"CPD0030", 30, "Command &1 in library &2 not found.", {{"*CHAR", 10}, {"*CHAR", 10}}},
        {"CPD0043", 30, "Keyword &1 not valid for this command.", {{"*CHAR", 10}}},
        {"CPD0071", 30, "Value &1 for parameter &2 not valid.", {{"*CHAR", 32}, {"*CHAR", 10}}},
        {"CPD0074", 30, "Parameter &1 required.", {{"*CHAR", 10}}},
        {"CPD0170", 30, "Program &1 in library &2 not found.", {{"*CHAR", 10}, {"*CHAR", 10}}},
        {"CPF2110", 40, "Library &1 not found.", {{"*CHAR", 10}}},
        {"CPF2111", 40, "Library &1 already exists.", {{"*CHAR", 10}}},
        {"CPC2102", 0, "Library &1 created.", {{"*CHAR", 10}}},
        {"CPC2194", 0, "Library &1 deleted.", {{"*CHAR", 10}}},
        {"CPC2103", 0, "Library &1 cleared.", {{"*CHAR", 10}}},
        {"CPC2109", 0, "Library &1 copied to library &2.", {{"*CHAR", 10}, {"*CHAR", 10}}},
        {"CPF2204", 40, "User profile &1 not found.", {{"*CHAR", 10}}},
        {"CPF2217", 40, "Not authorized to user profile &1.", {{"*CHAR", 10}}},
        {"CPF2214", 40, "User profile &1 not deleted.  The profile owns objects.", {{"*CHAR", 10}}},
        {"CPF2225", 40, "Not able to allocate user profile &1.", {{"*CHAR", 10}}},
        {"CPF228A", 40, "Function &1 not registered.", {{"*CHAR", 30}}},
        {"CPF9801", 40, "Object &1 in library &2 not found.", {{"*CHAR", 10}, {"*CHAR", 10}}},
        {"CPF9810", 40, "Library &1 not found.", {{"*CHAR", 10}}},
        {"CPF9898", 40, "&1.", {{"*CHAR", 512}}},
        {"CPF1070", 40, "Job &1 not found.", {{"*CHAR", 26}}},
        {"CPF9897", 40, "&1", {{"*CHAR", 512}}},
        {"ZKM0101", 0, "Monitor &1 ended.", {{"*CHAR", 10}}},
        {"ZKM0102", 0, "Default analyses of collection &1 in library &2 completed.", {{"*CHAR", 10}, {"*CHAR", 10}}},
        {"CPF2407", 40, "Message file &1 in &2 not found.", {{"*CHAR", 10}, {"*CHAR", 10}}},
        {"CPF2189", 40, "Not authorized to object &1 in &2 type *&3.", {{"*CHAR", 10}, {"*CHAR", 10}, {"*CHAR", 7}}},
        // The entry's job name, the user who added it and its job description's name come
        // before its number, at offset 30 of the message data.
        {"CPC1238",
         0,
         "Job schedule entry &1 number &4 added.",
         {{"*CHAR", 10}, {"*CHAR", 10}, {"*CHAR", 10}, {"*CHAR", 6}}},
        {"CPC1239", 0, "Job schedule entry &1 number &2 removed.", {{"*CHAR", 10}, {"*CHAR", 6}}},
        {"CPC1240", 0, "Job schedule entry &1 number &2 held.", {{"*CHAR", 10}, {"*CHAR", 6}}},
        {"CPC1241", 0, "Job schedule entry &1 number &2 released.", {{"*CHAR", 10}, {"*CHAR", 6}}},
        {"CPC1242", 0, "Job schedule entry &1 number &2 changed.", {{"*CHAR", 10}, {"*CHAR", 6}}},
        {"CPF9841", 40, "Override not found for file &1.", {{"*CHAR", 10}}},
        {"CPF1637", 40, "Not authorized to job schedule entry &1 number &2.", {{"*CHAR", 10}, {"*CHAR", 6}}},
        {"CPF1628", 40, "Job schedule entry &1 number &2 not found.", {{"*CHAR", 10}, {"*CHAR", 6}}},
        {"CPF2419", 40, "Message identifier &1 not found in message file &2.", {{"*CHAR", 7}, {"*CHAR", 20}}},
        {"CPF3C21", 40, "Format name &1 is not valid.", {{"*CHAR", 8}}},
        {"CPF3C3C", 40, "Value for parameter &1 not valid.", {{"*CHAR", 10}}},
        {"CPF3C24", 40, "Length of the receiver variable is not valid.", {}},
        {"CPF3C36", 40, "Number of parameters, &1, entered for this API was not valid.", {{"*BIN", 4}}},
        {"CPF3C31", 40, "Object type &1 is not valid.", {{"*CHAR", 10}}},
        {"CPF3C53", 40, "Job &3/&2/&1 not found.", {{"*CHAR", 10}, {"*CHAR", 10}, {"*CHAR", 6}}},
        {"CPF3C2B", 40, "Spooled file handle &1 not valid.", {{"*CHAR", 10}}},
        {"CPF3C82", 40, "Key &1 not valid for API &2.", {{"*CHAR", 10}, {"*CHAR", 10}}},
        {"CPF3C1D", 40, "Input variable length in parameter &1 not valid.", {{"*CHAR", 32}}},
        {"CPF3C1E", 40, "Required parameter &1 omitted.", {{"*CHAR", 32}}},
        {"CPF3C14",
         40,
         "Starting position &1 and length &2 not valid for the user space.",
         {{"*CHAR", 10}, {"*CHAR", 10}}},
        {"CPF3C4D", 40, "Procedure &1 not found in service program &2.", {{"*CHAR", 32}, {"*CHAR", 10}}},
        {"CPF9870",
         40,
         "Object &1 type *&2 already exists in library &3.",
         {{"*CHAR", 10}, {"*CHAR", 7}, {"*CHAR", 10}}},
        {"CPF0C1F", 40, "Product &1 not installed.", {{"*CHAR", 7}}},
        {"CPF9812", 40, "File &1 in library &2 not found.", {{"*CHAR", 10}, {"*CHAR", 10}}},
        {"CPC7301", 0, "File &1 created in library &2.", {{"*CHAR", 10}, {"*CHAR", 10}}},
        {"CPF7302", 40, "File &1 not created in library &2.", {{"*CHAR", 10}, {"*CHAR", 10}}},
        {"CPF5813", 40, "File &1 in library &2 already exists.", {{"*CHAR", 10}, {"*CHAR", 10}}},
        {"CPFA0A9", 40, "Object not found.  Object is &1.", {{"*CHAR", 256}}},
        {"CPFA0A0", 40, "Object already exists.  Object is &1.", {{"*CHAR", 256}}},
        {"CPFA0AD", 40, "Function not supported by file system.  Object is &1.", {{"*CHAR", 256}}},
        {"CPCA089", 0, "Link removed.", {}},
        {"CPFA0AC", 40, "Directory not empty.  Directory is &1.", {{"*CHAR", 256}}},
        {"CPCA08A", 0, "Directory removed.", {}},
        {"CPCA0A1", 0, "Archive file &2 created from &1.", {{"*CHAR", 256}, {"*CHAR", 256}}},
        {"CPF1060", 40, "Date and time value not valid.", {}},
        {"CPF9E1F",
         40,
         "License information for product &1 term &2 feature &3 not found.",
         {{"*CHAR", 7}, {"*CHAR", 6}, {"*CHAR", 4}}},
        {"CPF9815", 40, "Member &3 file &1 in library &2 not found.", {{"*CHAR", 10}, {"*CHAR", 10}, {"*CHAR", 10}}},
        {"CPC7305", 0, "Member &1 added to file &2 in &3.", {{"*CHAR", 10}, {"*CHAR", 10}, {"*CHAR", 10}}},
        {"CPF7306", 40, "Member &1 not added to file &2 in &3.", {{"*CHAR", 10}, {"*CHAR", 10}, {"*CHAR", 10}}},
        {"CPF5812",
         40,
         "Member &1 already exists in file &2 in library &3.",
         {{"*CHAR", 10}, {"*CHAR", 10}, {"*CHAR", 10}}},
        {"CPF3213", 40, "Members for file &1 more than maximum allowed.", {{"*CHAR", 10}}},
        {"CPC7309", 0, "Member &1 removed from file &2 in &3.", {{"*CHAR", 10}, {"*CHAR", 10}, {"*CHAR", 10}}},
        {"CPF7310", 40, "Member &1 not removed from file &2 in &3.", {{"*CHAR", 10}, {"*CHAR", 10}, {"*CHAR", 10}}},
        {"CPF3202", 40, "File &1 in library &2 in use.", {{"*CHAR", 10}, {"*CHAR", 10}}},
        {"CPF3220", 40, "Cannot do operation on file &1 in &2.", {{"*CHAR", 10}, {"*CHAR", 10}}},
        {"CPF5715", 40, "File &1 in library &2 not found.", {{"*CHAR", 10}, {"*CHAR", 10}}},
        {"CPF1002", 40, "Cannot allocate object &1.", {{"*CHAR", 10}}},
        {"CPF1005", 40, "Object(s) not deallocated.", {}},
        {"CPF1040", 10, "Lock on object &1 not held.", {{"*CHAR", 10}}},
        {"CPC3201",
         0,
         "Member &1 file &2 in &3 renamed to &4.",
         {{"*CHAR", 10}, {"*CHAR", 10}, {"*CHAR", 10}, {"*CHAR", 10}}},
        {"CPF3178", 40, "Member &1 in file &2 in &3 not renamed.", {{"*CHAR", 10}, {"*CHAR", 10}, {"*CHAR", 10}}},
        {"CPC7303", 0, "Member &1 file &2 in &3 changed.", {{"*CHAR", 10}, {"*CHAR", 10}, {"*CHAR", 10}}},
        {"CPF7304", 40, "Member &1 file &2 in &3 not changed.", {{"*CHAR", 10}, {"*CHAR", 10}, {"*CHAR", 10}}},
        {"CPC7331", 0, "File &1 in library &2 changed.", {{"*CHAR", 10}, {"*CHAR", 10}}},
        {"CPF7332", 40, "File &1 in library &2 not changed.", {{"*CHAR", 10}, {"*CHAR", 10}}},
        {"CPF3C27", 40, "Member &1 not found in file &2 in library &3.", {{"*CHAR", 10}, {"*CHAR", 10}, {"*CHAR", 10}}},
        {"CPF3219", 40, "Record format &1 not found in file &2.", {{"*CHAR", 10}, {"*CHAR", 10}}},
        {"CPF1015", 40, "Data area &1 in &2 not found.", {{"*CHAR", 10}, {"*CHAR", 10}}},
        {"CPF1023", 40, "Data area &1 exists in &2.", {{"*CHAR", 10}, {"*CHAR", 10}}},
        {"CPC0904", 0, "Data area &1 created in library &2.", {{"*CHAR", 10}, {"*CHAR", 10}}},
        {"CPF1062", 40, "Value &1 not valid for the data area.", {{"*CHAR", 32}}},
        {"CPF1088",
         40,
         "Starting position &1 or length &2 not valid for the data area.",
         {{"*CHAR", 10}, {"*CHAR", 10}}},
        {"CPF1028", 40, "&1 not valid system value.", {{"*CHAR", 10}}},
        {"CPF1854", 40, "Number of system values &1 not valid.", {{"*CHAR", 10}}},
        {"CPF2105", 40, "Object &1 in &2 type *&3 not found.", {{"*CHAR", 10}, {"*CHAR", 10}, {"*CHAR", 7}}},
        {"CPC2191", 0, "Object &1 in &2 type *&3 deleted.", {{"*CHAR", 10}, {"*CHAR", 10}, {"*CHAR", 7}}},
        {"CPF3303", 40, "File &1 not found in job &2.", {{"*CHAR", 10}, {"*CHAR", 10}}},
        {"CPF2817", 40, "Copy command ended because of error.", {}},
        {"CPC3306", 0, "Spooled file &1 deleted.", {{"*CHAR", 10}}},
        {"CPF3309", 40, "No files named &1 are active.", {{"*CHAR", 10}}},
        {"CPF1054", 40, "No subsystem &1 active.", {{"*CHAR", 10}}},
        {"CPC1055", 0, "Subsystem &1 ending.", {{"*CHAR", 10}}},
        {"CPC0A41", 0, "Collection Services started collection &1 in &2.", {{"*CHAR", 10}, {"*CHAR", 10}}},
        {"CPC0A42", 0, "Collection Services ended.", {}},
        {"CPC0A43", 0, "Collection Services cycled to collection &1 in &2.", {{"*CHAR", 10}, {"*CHAR", 10}}},
        {"CPF0A44", 40, "Collection Services not active.", {}},
        {"CPI0A45", 0, "Collection Services already active.", {}},
        {"CPC0A46", 0, "Monitor &1 held.", {{"*CHAR", 10}}},
        {"CPC0A47", 0, "Monitor &1 released.", {{"*CHAR", 10}}},
        {"CPF0A48", 40, "Monitor &1 already held.", {{"*CHAR", 10}}},
        {"CPF0A49", 40, "Monitor &1 not held.", {{"*CHAR", 10}}},
        {"CPC0A4A", 0, "Collection &1 in library &2 ended.", {{"*CHAR", 10}, {"*CHAR", 10}}},
        {"CPF0A4B", 40, "Collection &1 in library &2 not found.", {{"*CHAR", 10}, {"*CHAR", 10}}},
        {"CPF0A4C", 40, "Collection &1 in library &2 not active.", {{"*CHAR", 10}, {"*CHAR", 10}}},
        {"CPF1010", 40, "Subsystem &1 active.", {{"*CHAR", 10}}},
        {"CPC1133", 0, "Subsystem &1 in library &2 starting.", {{"*CHAR", 10}, {"*CHAR", 10}}},
        {"GUI0002", 40, "&2 is not valid for parameter &1.", {{"*CHAR", 32}, {"*CHAR", 32}}},
        {"CPD0172",
         30,
         "Parameters passed on CALL do not match those required by program &1 in &2.",
         {{"*CHAR", 10}, {"*CHAR", 10}}},
        {"CPC1221",
         0,
         "Job &3/&2/&1 submitted to job queue &4 in library &5.",
         {{"*CHAR", 10}, {"*CHAR", 10}, {"*CHAR", 6}, {"*CHAR", 10}, {"*CHAR", 10}}},
        {"CPF1338", 40, "Errors occurred on SBMJOB command.", {}},
        {"CPD1338",
         30,
         "&1 jobs of user &2 wait on job queues, the most the host keeps.",
         {{"*BIN", 4}, {"*CHAR", 10}}},
        {"CPF3307", 40, "Job queue &1 in &2 not found.", {{"*CHAR", 10}, {"*CHAR", 10}}},
        {"CPC2197", 0, "Library &1 removed from library list.", {{"*CHAR", 10}}},
        {"CPF2104", 40, "Library &1 not removed from the library list.", {{"*CHAR", 10}}},
        {"CPF2403", 40, "Message queue &1 in &2 not found.", {{"*CHAR", 10}, {"*CHAR", 10}}},
        {"CPF2410", 40, "Message key not found in message queue &1.", {{"*CHAR", 10}, {"*CHAR", 10}}},
        {"CPF2422", 40, "Value &1 for the messages to remove not valid.", {{"*CHAR", 10}}},
        {"CPA4072", 99, "Load next volume on &1 (C G).", {{"*CHAR", 10}}},
        {"CPF9814", 40, "Device &1 not found.", {{"*CHAR", 10}}},
        {"CPF3357", 40, "Output queue &1 in library &2 not found.", {{"*CHAR", 10}, {"*CHAR", 10}}},
        {"CPF3360", 40, "Output queue &1 in library &2 not deleted.  Spooled files are on the queue.",
         {{"*CHAR", 10}, {"*CHAR", 10}}},
        {"CPF1691", 40, "Routing entry &1 already in subsystem description &2.", {{"*CHAR", 4}, {"*CHAR", 10}}},
        {"CPF1697", 40, "Subsystem description &1 in &2 not deleted.  Subsystem is active.",
         {{"*CHAR", 10}, {"*CHAR", 10}}},
        {"CPF2114", 40, "Cannot allocate object &1 in &2 type *&3.", {{"*CHAR", 10}, {"*CHAR", 10}, {"*CHAR", 7}}},
        {"CPF1629", 40, "Job description &1 in &2 not found.", {{"*CHAR", 10}, {"*CHAR", 10}}},
        {"CPF1321", 40, "Job &1 user &2 job number &3 not found.", {{"*CHAR", 10}, {"*CHAR", 10}, {"*CHAR", 6}}},
        {"CPF1362", 40, "Job &3/&2/&1 cannot end itself.", {{"*CHAR", 10}, {"*CHAR", 10}, {"*CHAR", 6}}},
        {"CPF1360", 40, "&3/&2/&1 already ending because of ENDJOB.", {{"*CHAR", 10}, {"*CHAR", 10}, {"*CHAR", 6}}},
        {"CPC1125",
         0,
         "Job &3/&2/&1 was ended by user &4.",
         {{"*CHAR", 10}, {"*CHAR", 10}, {"*CHAR", 6}, {"*CHAR", 10}}},
        {"CPC1126", 0, "Job &3/&2/&1 was ended by ENDJOB.", {{"*CHAR", 10}, {"*CHAR", 10}, {"*CHAR", 6}}},
        {"CPF1164",
         0,
         "Job &3/&2/&1 ended on &4 at &5; end code &6.",
         {{"*CHAR", 10}, {"*CHAR", 10}, {"*CHAR", 6}, {"*CHAR", 8}, {"*CHAR", 8}, {"*BIN", 4}}},
        {"CPF1124",
         0,
         "Job &3/&2/&1 started on &4 at &5 in subsystem &6.",
         {{"*CHAR", 10}, {"*CHAR", 10}, {"*CHAR", 6}, {"*CHAR", 8}, {"*CHAR", 8}, {"*CHAR", 10}}},
        {"CPF1343", 40, "Job &3/&2/&1 not valid job type for function.", {{"*CHAR", 10}, {"*CHAR", 10}, {"*CHAR", 6}}},
        {"CPC3420", 0, "Job queue &1 in &2 held.", {{"*CHAR", 10}, {"*CHAR", 10}}},
        {"CPC3421", 0, "Job queue &1 in &2 released.", {{"*CHAR", 10}, {"*CHAR", 10}}},
        {"CPC2420", 0, "Job queue &1 in &2 cleared.", {{"*CHAR", 10}, {"*CHAR", 10}}},
        {"CPF3423", 40, "Job queue &1 in &2 already held.", {{"*CHAR", 10}, {"*CHAR", 10}}},
        {"CPF3425", 40, "Job queue &1 in &2 not held.", {{"*CHAR", 10}, {"*CHAR", 10}}},
        {"CPF3462", 40, "Job queue &1 in &2 not deleted.  Jobs are on the queue.", {{"*CHAR", 10}, {"*CHAR", 10}}},
        {"CPF3463", 40, "Job queue &1 in &2 not deleted.  Job queue allocated to subsystem &3.",
         {{"*CHAR", 10}, {"*CHAR", 10}, {"*CHAR", 10}}},
        {"CPF1351", 40, "Function check occurred in job &1.", {{"*CHAR", 26}}},
        {"CPF9899", 40, "Error occurred during processing of command.", {}},
        {"SQL9010", 30, "RUNSQLSTM command failed.", {}},
        {"SQL9008", 0, "&1 statements processed; highest severity &2.", {{"*BIN", 4}, {"*BIN", 4}}},
        {"CPC3722", 0, "&1 objects saved from library &2.", {{"*BIN", 4}, {"*CHAR", 10}}},
        {"CPC3703", 0, "&1 objects restored from &2 to &3.", {{"*BIN", 4}, {"*CHAR", 10}, {"*CHAR", 10}}},
        {"CPC3720", 0, "Save file &1 in &2 cleared.", {{"*CHAR", 10}, {"*CHAR", 10}}},
        {"CPF3743", 40, "File &1 in &2 cannot be restored, displayed, or listed.", {{"*CHAR", 10}, {"*CHAR", 10}}},
        {"CPF3707", 40, "Save file &1 in &2 contains no data or data that cannot be read.", {{"*CHAR", 10}, {"*CHAR", 10}}},
        {"CPF3770", 40, "No objects saved or restored for library &1.", {{"*CHAR", 10}}},
        {"CPF3773", 40, "Objects not restored: &1 in &2 differs from what was saved.", {{"*CHAR", 10}, {"*CHAR", 10}}},
        {"CPF3781", 40, "Library &1 not found.", {{"*CHAR", 10}}},
        {"CPF3782", 40, "File &1 in &2 not a save file or not cleared.", {{"*CHAR", 10}, {"*CHAR", 10}}},
        {"CPF3793", 40, "File &1 in &2 is a database file, not a save file.", {{"*CHAR", 10}, {"*CHAR", 10}}},
        {"CPC2130", 0, "&1 objects duplicated.", {{"*BIN", 4}}},
        {"CPF2130", 40, "&1 objects duplicated. &2 objects not duplicated.", {{"*BIN", 4}, {"*BIN", 4}}},
        {"CPF2112", 40, "Object &1 in &2 type *&3 already exists.", {{"*CHAR", 10}, {"*CHAR", 10}, {"*CHAR", 7}}},
        {"CPF2123", 40, "No objects of specified name or type exist in library &1.", {{"*CHAR", 10}}},
        {"CPF2151", 40, "Operation failed for &1 in &2 type *&3.", {{"*CHAR", 10}, {"*CHAR", 10}, {"*CHAR", 7}}},
        {"CPF2182", 40, "Not authorized to library &1.", {{"*CHAR", 10}}},
        {"CPC7001",
         0,
         "Object &1 in &2 type *&3 moved to &4.",
         {{"*CHAR", 10}, {"*CHAR", 10}, {"*CHAR", 7}, {"*CHAR", 10}}},
        {"CPC2192",
         0,
         "Object &1 in &2 type *&3 renamed &4.",
         {{"*CHAR", 10}, {"*CHAR", 10}, {"*CHAR", 7}, {"*CHAR", 10}}},
        {"CPC2198",
         0,
         "Description of object &1 in &2 type *&3 changed.",
         {{"*CHAR", 10}, {"*CHAR", 10}, {"*CHAR", 7}}},
        {"CPC2201", 0, "Object authority granted.", {{"*CHAR", 10}, {"*CHAR", 10}, {"*CHAR", 7}}},
        {"CPC2204", 0, "Object authority revoked.", {{"*CHAR", 10}, {"*CHAR", 10}, {"*CHAR", 7}}},
        {"CPC2205",
         0,
         "Ownership of object &1 in &2 type *&3 changed.",
         {{"*CHAR", 10}, {"*CHAR", 10}, {"*CHAR", 7}, {"*CHAR", 10}}},
        {"CPC2207", 0, "User profile &1 changed.", {{"*CHAR", 10}}},
        {"CPFA980", 40, "Environment variable &1 exists.", {{"*CHAR", 128}}},
        {"CPFA981", 40, "Environment variable &1 does not exist.", {{"*CHAR", 128}}},
        {"CPF2117",
         40,
         "&1 objects type *&2 deleted. &3 objects not deleted.",
         {{"*BIN", 4}, {"*CHAR", 7}, {"*BIN", 4}}},
        {"CPF2125", 40, "No objects deleted.", {}},
        {"TCP1A0F", 0, "&1 server starting.", {{"*CHAR", 10}}},
        {"TCP1A1F", 0, "&1 server ending.", {{"*CHAR", 10}}},
        {"TCP1A14", 0, "&1 server already active.", {{"*CHAR", 10}}},
        {"TCP1A15", 0, "&1 server not active.", {{"*CHAR", 10}}},
        {"CPC3310", 0, "&1 entries cleared from output queue &2 in library &3.",
         {{"*CHAR", 10}, {"*CHAR", 10}, {"*CHAR", 10}}},
        {"CPC2402", 0, "&1 messages removed from message queue &2 in library &3.",
         {{"*CHAR", 10}, {"*CHAR", 10}, {"*CHAR", 10}}},
        {"TCP2A0B", 0, "Connection to &1 port &2 ended.", {{"*CHAR", 45}, {"*CHAR", 5}}},
        {"TCP2A0C", 40, "Connection from &1 port &2 to &3 port &4 not found.",
         {{"*CHAR", 45}, {"*CHAR", 5}, {"*CHAR", 45}, {"*CHAR", 5}}},
        {"QSH0005", 40, "Command ended normally with exit status &1.", {{"*BIN", 4}}},
        {"QSH0010", 30, "Command refused: &1", {{"*CHAR", 256}}},
        // QSQLMSG: the database manager's messages, each with its second-level text.
        {"SQL0007",
         30,
         "Character &1 not valid in SQL statement.",
         {{"*CHAR", 5}},
         "&N Cause . . . . . :   The character &1 is not a valid character in an SQL statement.&P&N Recovery  . . . :  "
         " Remove the character and try the request again."},
        {"SQL0010",
         30,
         "String constant beginning &1 not delimited.",
         {{"*CHAR", 20}},
         "&N Cause . . . . . :   A string constant that begins with &1 has no closing delimiter.&P&N Recovery  . . . : "
         "  End the string constant with its delimiter and try the request again."},
        {"SQL0101",
         30,
         "SQL statement too long or complex.",
         {},
         "&N Cause . . . . . :   The statement is longer than 2097152 bytes, or its expressions, sub-selects, function "
         "calls or set operations are nested deeper than the database manager runs.&P&N Recovery  . . . :   Shorten "
         "the statement or divide it into several statements, then try the request again."},
        {"SQL0104",
         30,
         "Token &1 was not valid. Valid tokens: &2.",
         {{"*CHAR", 32}, {"*CHAR", 99}},
         "&N Cause . . . . . :   A syntax error was found at token &1.  A partial list of the tokens that are valid "
         "there is &2.&P&N Recovery  . . . :   Correct the statement near the token and try the request again."},
        {"SQL0107",
         30,
         "&1 too long.  Maximum &2 characters.",
         {{"*CHAR", 128}, {"*BIN", 4}},
         "&N Cause . . . . . :   The name &1 is longer than the &2 characters a name of its kind may have.&P&N "
         "Recovery  . . . :   Shorten the name and try the request again."},
        {"SQL0117",
         30,
         "Statement contains wrong number of values.",
         {},
         "&N Cause . . . . . :   The number of values given for an INSERT is not the number of columns it "
         "names.&P&N Recovery  . . . :   Give one value for each column and try the request again."},
        {"SQL0138",
         30,
         "Argument &1 of SUBSTRING function not valid.",
         {{"*BIN", 4}},
         "&N Cause . . . . . :   The start or the length given to the function is outside the string.&P&N Recovery  . "
         ". . :   Change the argument and try the request again."},
        {"SQL0153",
         30,
         "Statement does not include required column list.",
         {},
         "&N Cause . . . . . :   A column of the query that makes the table has no name: an expression needs "
         "AS and a name.&P&N Recovery  . . . :   Name every expression of the select list and try the request "
         "again."},
        {"SQL0171",
         30,
         "Argument &1 of function &2 not valid.",
         {{"*BIN", 4}, {"*CHAR", 128}},
         "&N Cause . . . . . :   The argument is not of a data type or value the function accepts.&P&N Recovery  . . . "
         ":   Change the argument and try the request again."},
        {"SQL0181",
         30,
         "Value in date, time, or timestamp string not valid.",
         {},
         "&N Cause . . . . . :   A date, time or timestamp string has a value that is out of range or a form that is "
         "not valid.&P&N Recovery  . . . :   Correct the value and try the request again."},
        {"SQL0182",
         30,
         "A date, time, or timestamp expression not valid.",
         {},
         "&N Cause . . . . . :   An operand of an arithmetic expression with a date, time or timestamp is not "
         "valid.&P&N Recovery  . . . :   Correct the expression and try the request again."},
        {"SQL0183",
         30,
         "Result of date or timestamp expression not valid.",
         {},
         "&N Cause . . . . . :   The result of a date or timestamp arithmetic is outside the valid range.&P&N Recovery "
         " . . . :   Correct the expression and try the request again."},
        {"SQL0203",
         30,
         "Name &1 is ambiguous.",
         {{"*CHAR", 128}},
         "&N Cause . . . . . :   The column name &1 is in more than one of the tables of the statement.&P&N Recovery  "
         ". . . :   Qualify the name with its table or correlation name and try the request again."},
        {"SQL0204",
         30,
         "&1 in &2 type *&3 not found.",
         {{"*CHAR", 128}, {"*CHAR", 10}, {"*CHAR", 7}},
         "&N Cause . . . . . :   The object &1 of type *&3 was not found in &2.&P&N Recovery  . . . :   Change the "
         "name or create the object, then try the request again."},
        {"SQL0206",
         30,
         "Column or global variable &1 not found.",
         {{"*CHAR", 128}},
         "&N Cause . . . . . :   &1 is not a column of the tables of the statement nor a global variable.&P&N Recovery "
         " . . . :   Correct the name and try the request again."},
        {"SQL0255",
         30,
         "Function not supported for query.",
         {},
         "&N Cause . . . . . :   The query names a function it cannot run: RRN of a view, common table "
         "expression or nested table expression whose outer select has an aggregate function, GROUP BY, HAVING, "
         "DISTINCT or a set operation, or that is no table.&P&N Recovery  . . . :   Name a table the rows "
         "come from one for one and try the request again."},
        {"SQL0330",
         30,
         "Character conversion cannot be performed.",
         {},
         "&N Cause . . . . . :   A character of a string value has no form in the CCSID of the column or variable "
         "it is assigned to.  The column is CCSID 37, which holds the characters of Latin-1 only.&P&N Recovery  . . . "
         ":   Remove the character from the value, or assign the value to a column with a Unicode CCSID, and try "
         "the request again."},
        {"SQL0404",
         30,
         "Value for column or variable &1 too long.",
         {{"*CHAR", 128}},
         "&N Cause . . . . . :   The value given for &1 is longer than the column's length.&P&N Recovery  . . . :   "
         "Shorten the value or lengthen the column and try the request again."},
        {"SQL0406",
         30,
         "Conversion error on assignment to column &1.",
         {{"*CHAR", 128}},
         "&N Cause . . . . . :   The value does not fit the data type or the length of its target.&P&N Recovery  . . . "
         ":   Change the value or the target and try the request again."},
        {"SQL0407",
         30,
         "Null values not allowed in column or variable &1.",
         {{"*CHAR", 128}},
         "&N Cause . . . . . :   A null value was given for &1, which does not allow null values.&P&N Recovery  . . . "
         ":   Give a value for the column and try the request again."},
        {"SQL0420",
         30,
         "Character in CAST argument not valid.",
         {},
         "&N Cause . . . . . :   A character in the argument of a CAST or a conversion function is not valid for the "
         "result type.&P&N Recovery  . . . :   Change the argument and try the request again."},
        {"SQL0440",
         30,
         "Routine &1 in &2 not found with specified parameters.",
         {{"*CHAR", 128}, {"*CHAR", 10}},
         "&N Cause . . . . . :   No function or procedure &1 takes the number and the types of arguments given.&P&N "
         "Recovery  . . . :   Correct the arguments or the name and try the request again."},
        {"SQL0443",
         30,
         "Trigger program or external routine detected an error.",
         {},
         "&N Cause . . . . . :   The routine returned an error.&P&N Recovery  . . . :   See the messages of the "
         "routine in the job log, correct the error and try the request again."},
        {"SQL0501",
         30,
         "Cursor not open.",
         {},
         "&N Cause . . . . . :   The cursor of the request is not open.&P&N Recovery  . . . :   Open the cursor and "
         "try the request again."},
        {"SQL0545",
         30,
         "INSERT, UPDATE, or MERGE not allowed by CHECK constraint.",
         {},
         "&N Cause . . . . . :   A value breaks a check constraint of the table.&P&N Recovery  . . . :   Change the "
         "value and try the request again."},
        {"SQL0601",
         30,
         "&1 in &2 type *&3 already exists.",
         {{"*CHAR", 128}, {"*CHAR", 10}, {"*CHAR", 7}},
         "&N Cause . . . . . :   An object &1 of type *&3 already exists in &2.&P&N Recovery  . . . :   Choose another "
         "name or drop the existing object, then try the request again."},
        {"SQL0802",
         30,
         "Data conversion or data mapping error.",
         {},
         "&N Cause . . . . . :   An arithmetic error, such as a division by zero or an overflow, happened while the "
         "statement was run.&P&N Recovery  . . . :   Correct the values of the expression and try the request again."},
        {"SQL0803",
         30,
         "Duplicate key value specified.",
         {},
         "&N Cause . . . . . :   A unique index or constraint already holds the key value.&P&N Recovery  . . . :   "
         "Change the key value and try the request again."},
        {"SQL0901",
         50,
         "SQL system error.",
         {},
         "&N Cause . . . . . :   An internal error happened in the database manager.&P&N Recovery  . . . :   See the "
         "job log for the messages before this one, then try the request again."},
        {"SQL0913",
         30,
         "Row or object in use.",
         {},
         "&N Cause . . . . . :   Another job holds a lock on the row or the object.&P&N Recovery  . . . :   Wait until "
         "the other job ends its unit of work, then try the request again."},
        {"SQL0952",
         30,
         "Processing of the SQL statement ended.  Reason code &1.",
         {{"*BIN", 4}},
         "&N Cause . . . . . :   The statement was ended by a cancel request.&P&N Recovery  . . . :   Run the "
         "statement again if its result is still needed."},
        {"SQL5016",
         30,
         "Qualified object name &1 not valid.",
         {{"*CHAR", 128}},
         "&N Cause . . . . . :   A name qualified with a slash is only valid under system naming.&P&N Recovery  . . . "
         ":   Qualify the name with a period, or use system naming, and try the request again."},
        {"SQL7008",
         30,
         "&1 in &2 not valid for operation.",
         {{"*CHAR", 128}, {"*CHAR", 10}},
         "&N Cause . . . . . :   The object cannot be used for the operation.&P&N Recovery  . . . :   Change the "
         "object and try the request again."},
        {"CPCAF01", 0, "Performance Explorer session &1 started.", {{"*CHAR", 10}}},
        {"CPCAF02", 0, "Performance Explorer session &1 ended.", {{"*CHAR", 10}}},
        {"CPFAF01", 40, "Performance Explorer session &1 already exists.", {{"*CHAR", 10}}},
        {"CPFAF02", 40, "Performance Explorer session &1 not found.", {{"*CHAR", 10}}},
        // The disk collector's definitions.
        {"CPC0A4D", 0, "Disk collection definition &1 added.", {{"*CHAR", 10}},
         "&N Cause . . . . . :   Definition &1 was added to the disk collector's definition file QUSRSYS/QAPYQXDFN."
         "&P&N Recovery  . . . :   None; the definition can now be used to start a disk collection."},
        {"CPC0A4E", 0, "Disk collection definition &1 removed.", {{"*CHAR", 10}},
         "&N Cause . . . . . :   Definition &1 was removed from the disk collector's definition file."
         "&P&N Recovery  . . . :   None; add the definition again to use it for later collections."},
        {"CPF0A4D", 40, "Disk collection definition &1 already exists.", {{"*CHAR", 10}},
         "&N Cause . . . . . :   The definition file already holds a definition named &1."
         "&P&N Recovery  . . . :   Remove definition &1 first or choose another definition name."},
        {"CPF0A4E", 40, "Disk collection definition &1 not found.", {{"*CHAR", 10}},
         "&N Cause . . . . . :   The definition file holds no definition named &1."
         "&P&N Recovery  . . . :   Check the definition name and try the request again."},
        // The outfiles of the display commands.
        {"CPF9861", 0, "Output file &1 created in library &2.", {{"*CHAR", 10}, {"*CHAR", 10}},
         "&N Cause . . . . . :   File &1 did not exist in library &2, so the command created it for its output."
         "&P&N Recovery  . . . :   None; the file holds the output in its first member."},
        {"CPF9862", 0, "Member &3 added to output file &1 in library &2.", {{"*CHAR", 10}, {"*CHAR", 10}, {"*CHAR", 10}},
         "&N Cause . . . . . :   The command's output replaced the rows of member &3 of file &1 in library &2."
         "&P&N Recovery  . . . :   None; read the member for the output."},
        {"JVAB602", 40, "Java virtual machine not found for job &1.", {{"*CHAR", 28}}},
    };
    return definitions;
}

std::string MessageTrim(std::string text)
{
    const size_t start = text.find_first_not_of(' ');
    if (start == std::string::npos)
        return {};
    return HostBytes::TrimRight(text.substr(start));
}

// A text of the message with &1 … replaced by the values read from its replacement data.
std::string MessageFill(const std::string& pattern, const HostMessageDefinition& definition, const std::string& data,
                        int codePage)
{
    std::vector<std::string> values;
    size_t offset = 0;
    for (const HostMessageVariable& variable : definition.variables)
    {
        const std::string field = offset < data.size() ? data.substr(offset, variable.length) : std::string();
        offset += static_cast<size_t>(variable.length);
        if (std::string(variable.type) == "*BIN")
            values.push_back(std::to_string(HostBytes::GetInt32(field, 0)));
        else
            values.push_back(MessageTrim(HostBytes::FromEbcdic(field, codePage)));
    }
    std::string text;
    for (size_t i = 0; i < pattern.size(); ++i)
    {
        if (pattern[i] == '&' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9')
        {
            const size_t index = static_cast<size_t>(pattern[i + 1] - '1');
            text += index < values.size() ? values[index] : std::string();
            ++i;
        }
        else
            text += pattern[i];
    }
    return text;
}
} // namespace

namespace HostMessages
{
const std::vector<HostMessageDefinition>& All()
{
    return Definitions();
}

std::string Help(const HostMessageDefinition& definition)
{
    if (definition.help)
        return definition.help;
    std::string help = HelpText(definition.id);
    if (help.empty())
        help = std::string("&N Cause . . . . . :   Message ") + definition.id +
               " of the host's message file.&P&N Recovery  . . . :   See the messages before this one.";
    return help;
}

std::string Help(const HostMessageDefinition& definition, const std::string& data, int codePage)
{
    return MessageFill(Help(definition), definition, data, codePage);
}

const HostMessageDefinition* Find(const std::string& id)
{
    for (const HostMessageDefinition& definition : Definitions())
        if (id == definition.id)
            return &definition;
    return nullptr;
}

std::string Substitute(const HostMessageDefinition& definition, const std::string& data, int codePage)
{
    return MessageFill(definition.text, definition, data, codePage);
}

wire::HostMessageRecord Make(const std::string& id, uint8_t type, const std::vector<std::string>& values, int codePage)
{
    const HostMessageDefinition* definition = Find(id);
    if (!definition)
    {
        std::string joined;
        for (const std::string& value : values)
            joined += (joined.empty() ? "" : " ") + value;
        return Make("CPF9898", type, {joined.empty() ? id : joined}, codePage);
    }
    wire::HostMessageRecord message;
    message.id = id;
    message.type = type;
    for (size_t i = 0; i < definition->variables.size(); ++i)
    {
        const HostMessageVariable& variable = definition->variables[i];
        const std::string value = i < values.size() ? values[i] : std::string();
        if (std::string(variable.type) == "*BIN")
        {
            std::string field(4, '\0');
            HostBytes::PutInt32(field, 0, std::atoi(value.c_str()));
            message.data += field;
        }
        else
            message.data += HostBytes::ToEbcdic(value, static_cast<size_t>(variable.length), codePage);
    }
    message.text = Substitute(*definition, message.data, codePage);
    return message;
}
} // namespace HostMessages
