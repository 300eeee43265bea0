// CL CALL of the host's programs: the same program table the program-call API serves,
// with the parameters passed as CL passes literals.
#include "CommandInterpreter.h"
#include "HostBytes.h"
#include "HostMessages.h"
#include "HostProgramTable.h"
#include "ProgramCall.h"

#include <algorithm>
#include <regex>

namespace
{
// CL passes a character literal in at least 32 bytes and a number as packed (15,5).
constexpr size_t kMinimumCharacterLength = 32;
constexpr int kNumberDigits = 15;
constexpr int kNumberDecimals = 5;
// A CALL passes at most this many parameters.
constexpr size_t kMaximumParameters = 255;

bool IsNumber(const std::string& element)
{
    static const std::regex number(R"([+-]?([0-9]+(\.[0-9]*)?|\.[0-9]+))");
    return std::regex_match(element, number);
}

// The number's digits scaled to five decimals, with its sign.
std::string ScaledDigits(const std::string& element)
{
    const bool negative = element[0] == '-';
    const std::string unsigned_ = element[0] == '-' || element[0] == '+' ? element.substr(1) : element;
    const size_t point = unsigned_.find('.');
    const std::string whole = point == std::string::npos ? unsigned_ : unsigned_.substr(0, point);
    std::string fraction = point == std::string::npos ? std::string() : unsigned_.substr(point + 1);
    fraction.resize(kNumberDecimals, '0');
    return (negative ? "-" : "") + whole + fraction;
}
} // namespace

std::vector<wire::CallParameter> CommandInterpreter::CallParameters(const ClValue& value, int codePage,
                                                                    std::string& invalid)
{
    std::vector<wire::CallParameter> parameters;
    for (size_t i = 0; i < value.elements.size(); ++i)
    {
        const std::string& element = value.elements[i];
        const bool quoted = i < value.quoted.size() && value.quoted[i];
        wire::CallParameter parameter;
        if (i < value.hex.size() && value.hex[i])
            parameter.bytes = element;
        else if (!quoted && IsNumber(element))
        {
            const std::string whole = ScaledDigits(element);
            if (std::count_if(whole.begin(), whole.end(), [](char c) { return c >= '0' && c <= '9'; }) > kNumberDigits)
            {
                invalid = element;
                return {};
            }
            parameter.bytes = HostBytes::ToPacked(whole, kNumberDigits);
        }
        else
            parameter.bytes = HostBytes::ToEbcdic(element, std::max(kMinimumCharacterLength, element.size()), codePage);
        parameters.push_back(std::move(parameter));
    }
    return parameters;
}

CommandOutcome CommandInterpreter::Call(const ClCommand& command)
{
    const ClQualifiedName program = ParseQualifiedName(command.Value("PGM", 0));
    if (program.name.empty())
        return ParameterError("CPD0074", {"PGM"});
    if (!IsValidName(program.name) ||
        (program.library != "*LIBL" && program.library != "*CURLIB" && !IsValidName(program.library)))
        return ParameterError("CPD0071", {command.Value("PGM", 0), "PGM"});
    const std::string library = FindObject(program, "*PGM");
    if (library.empty())
        return EscapeOutcome("CPF0001", {"CALL"}, {Diagnostic("CPD0170", {program.name, program.library})});
    if (library == "QZKMGUI" && program.name == "INITJOB")
    {
        // Reports the job the way the client reads it: an escape message whose text
        // starts with the qualified job name.
        return EscapeOutcome("CPF9898", {m_job.Qualified() + " initialised, CCSID " + std::to_string(m_job.ccsid)});
    }
    const HostProgramEntry* entry = HostProgramTable::Host().Find(m_job, library, program.name, "*PGM");
    if (!entry || !entry->handler)
        return EscapeOutcome("CPF0001", {"CALL"}, {Diagnostic("CPD0170", {program.name, library})});
    const ClValue* parm = command.Find("PARM");
    if (!parm && command.positional.size() > 1)
        parm = &command.positional[1];
    std::string invalid;
    std::vector<wire::CallParameter> parameters =
        parm ? CallParameters(*parm, m_job.CodePage(), invalid) : std::vector<wire::CallParameter>{};
    if (!invalid.empty())
        return ParameterError("CPD0071", {invalid, "PARM"});
    if (parameters.size() > kMaximumParameters)
        return ParameterError("CPD0071", {std::to_string(parameters.size()), "PARM"});
    ProgramCall call(m_job, *this, parameters);
    CommandOutcome outcome = entry->handler(call);
    // A program called with another number of parameters than it takes.
    if (!outcome.ok && outcome.messageId == "CPF3C36")
        return EscapeOutcome("CPF0001", {"CALL"}, {Diagnostic("CPD0172", {program.name, library})});
    return outcome;
}
