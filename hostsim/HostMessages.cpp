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
