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
        {"CPD0030", 30, "Command &1 in library &2 not found.", {{"*CHAR", 10}, {"*CHAR", 10}}},
        {"CPD0043", 30, "Keyword &1 not valid for this command.", {{"*CHAR", 10}}},
        {"CPD0071", 30, "Value &1 for parameter &2 not valid.", {{"*CHAR", 32}, {"*CHAR", 10}}},
        {"CPD0074", 30, "Parameter &1 required.", {{"*CHAR", 10}}},
        {"CPD0170", 30, "Program &1 in library &2 not found.", {{"*CHAR", 10}, {"*CHAR", 10}}},
        {"CPF2110", 40, "Library &1 not found.", {{"*CHAR", 10}}},
        {"CPF2111", 40, "Library &1 already exists.", {{"*CHAR", 10}}},
        {"CPC2102", 0, "Library &1 created.", {{"*CHAR", 10}}},
        {"CPC2194", 0, "Library &1 deleted.", {{"*CHAR", 10}}},
        {"CPF2204", 40, "User profile &1 not found.", {{"*CHAR", 10}}},
        {"CPF2217", 40, "Not authorized to user profile &1.", {{"*CHAR", 10}}},
        {"CPF9801", 40, "Object &1 in library &2 not found.", {{"*CHAR", 10}, {"*CHAR", 10}}},
        {"CPF9810", 40, "Library &1 not found.", {{"*CHAR", 10}}},
        {"CPF9898", 40, "&1.", {{"*CHAR", 512}}},
        {"CPF1070", 40, "Job &1 not found.", {{"*CHAR", 26}}},
        {"CPF2419", 40, "Message identifier &1 not found in message file &2.", {{"*CHAR", 7}, {"*CHAR", 20}}},
        {"CPF3C21", 40, "Format name &1 is not valid.", {{"*CHAR", 8}}},
        {"CPF3C24", 40, "Length of the receiver variable is not valid.", {}},
        {"CPF3C36", 40, "Number of parameters, &1, entered for this API was not valid.", {{"*BIN", 4}}},
        {"CPF3C31", 40, "Object type &1 is not valid.", {{"*CHAR", 10}}},
        {"CPF3C53", 40, "Job &3/&2/&1 not found.", {{"*CHAR", 10}, {"*CHAR", 10}, {"*CHAR", 6}}},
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
        {"CPC3201",
         0,
         "Member &1 file &2 in &3 renamed to &4.",
         {{"*CHAR", 10}, {"*CHAR", 10}, {"*CHAR", 10}, {"*CHAR", 10}}},
        {"CPF3178", 40, "Member &1 in file &2 in &3 not renamed.", {{"*CHAR", 10}, {"*CHAR", 10}, {"*CHAR", 10}}},
        {"CPC7303", 0, "Member &1 file &2 in &3 changed.", {{"*CHAR", 10}, {"*CHAR", 10}, {"*CHAR", 10}}},
        {"CPF7304", 40, "Member &1 file &2 in &3 not changed.", {{"*CHAR", 10}, {"*CHAR", 10}, {"*CHAR", 10}}},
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
        {"CPC3306", 0, "Spooled file &1 deleted.", {{"*CHAR", 10}}},
        {"CPF1010", 40, "Subsystem &1 active.", {{"*CHAR", 10}}},
        {"CPC1133", 0, "Subsystem &1 in library &2 starting.", {{"*CHAR", 10}, {"*CHAR", 10}}},
        {"GUI0002", 40, "&2 is not valid for parameter &1.", {{"*CHAR", 32}, {"*CHAR", 32}}},
        {"QSH0005", 40, "Command ended normally with exit status &1.", {{"*BIN", 4}}},
        {"QSH0010", 30, "Command refused: &1", {{"*CHAR", 256}}},
    };
    return definitions;
}

std::string Trim(std::string text)
{
    const size_t start = text.find_first_not_of(' ');
    if (start == std::string::npos)
        return {};
    return HostBytes::TrimRight(text.substr(start));
}
} // namespace

namespace HostMessages
{
std::string Help(const HostMessageDefinition& definition)
{
    if (definition.help)
        return definition.help;
    return std::string("&N Cause . . . . . :   Message ") + definition.id +
           " of the host's message file.&P&N Recovery  . . . :   See the messages before this one.";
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
    std::vector<std::string> values;
    size_t offset = 0;
    for (const HostMessageVariable& variable : definition.variables)
    {
        const std::string field = offset < data.size() ? data.substr(offset, variable.length) : std::string();
        offset += static_cast<size_t>(variable.length);
        if (std::string(variable.type) == "*BIN")
            values.push_back(std::to_string(HostBytes::GetInt32(field, 0)));
        else
            values.push_back(Trim(HostBytes::FromEbcdic(field, codePage)));
    }
    std::string text;
    for (const char* p = definition.text; *p; ++p)
    {
        if (*p == '&' && p[1] >= '1' && p[1] <= '9')
        {
            const size_t index = static_cast<size_t>(p[1] - '1');
            text += index < values.size() ? values[index] : std::string();
            ++p;
        }
        else
            text += *p;
    }
    return text;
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
