// The binder: CRTPGM and CRTSRVPGM make a program or service program of modules the host
// has, in the order given. A program's entry is the first module with an entry procedure; a
// service program exports every regular procedure of its modules (EXPORT(*ALL)), and its
// signature follows from those exports. Binder source is not read on this host.
#include "CommandInterpreter.h"
#include "HostBytes.h"
#include "HostCatalog.h"
#include "HostClock.h"
#include "HostIlePrograms.h"
#include "HostJob.h"
#include "HostMembers.h"
#include "HostObjectDirectory.h"
#include "HostProgramTable.h"
#include "HostSql.h"
#include "HostStore.h"

#include <algorithm>
#include <iterator>
#include <vector>

CommandOutcome CommandInterpreter::CreateBoundProgram(const ClCommand& command)
{
    const bool service = command.name == "CRTSRVPGM";
    const std::string keyword = service ? "SRVPGM" : "PGM";
    const std::string type = service ? "*SRVPGM" : "*PGM";
    const ClQualifiedName object = ParseQualifiedName(command.Value(keyword, 0));
    if (object.name.empty())
        return ParameterError("CPD0074", {keyword});
    if (!IsValidName(object.name))
        return ParameterError("CPD0071", {object.name, keyword});
    const std::string library = object.library == "*CURLIB" || object.library == "*LIBL" ? "QGPL" : object.library;
    if (!HostCatalog::LibraryExists(m_job.db, library))
        return EscapeOutcome("CPF9810", {library});
    const std::string replace = command.Value("REPLACE");
    if (!replace.empty() && replace != "*YES" && replace != "*NO")
        return ParameterError("CPD0071", {replace, "REPLACE"});
    // The activation group, storage model and update option the program is made with.
    HostIlePrograms::Options options;
    const std::string group = command.Value("ACTGRP");
    if (group.empty() || group == (service ? "*CALLER" : "*ENTMOD"))
        options.activationGroup = service ? "*CALLER" : "*ENTMOD";
    else if ((group == "*NEW" && !service) || group == "*CALLER" || IsValidName(group))
        options.activationGroup = group;
    else
        return ParameterError("CPD0071", {group, "ACTGRP"});
    const std::string model = command.Value("STGMDL");
    if (model.empty() || model == "*SNGLVL")
        options.storageModel = "0";
    else if (model == "*TERASPACE")
        options.storageModel = "1";
    else if (model == "*INHERIT" && (service || options.activationGroup == "*CALLER"))
        options.storageModel = "2";
    else
        return ParameterError("CPD0071", {model, "STGMDL"});
    const std::string update = command.Value("ALWUPD");
    if (!update.empty() && update != "*YES" && update != "*NO")
        return ParameterError("CPD0071", {update, "ALWUPD"});
    options.allowUpdate = update == "*NO" ? "0" : "1";
    if (service)
    {
        const std::string exports = command.Value("EXPORT");
        if (exports != "*ALL")
        {
            // Binder source: its member must exist, and this host does not read it.
            const ClQualifiedName source = ParseQualifiedName(command.Value("SRCFILE").empty()
                                                                  ? std::string("*LIBL/QSRVSRC")
                                                                  : command.Value("SRCFILE"));
            const std::string sourceLibrary = source.library == "*LIBL" || source.library == "*CURLIB"
                                                  ? std::string("QGPL")
                                                  : source.library;
            std::string member = command.Value("SRCMBR");
            if (member.empty() || member == "*SRVPGM")
                member = object.name;
            if (!HostCatalog::FindFile(m_job.db, sourceLibrary, source.name) ||
                !HostMembers::Find(m_job.db, sourceLibrary, source.name, member))
                return EscapeOutcome("CPF5D12", {object.name, library},
                                     {Diagnostic("CPF9815", {source.name, sourceLibrary, member})});
            return ParameterError("CPD0043", {"EXPORT"});
        }
    }

    // The modules in binding order; *PGM or *SRVPGM is the module of the object's name.
    std::vector<HostIlePrograms::BoundModule> modules;
    const ClValue* listed = command.Find("MODULE");
    std::vector<std::string> elements = listed ? listed->elements : std::vector<std::string>{};
    if (elements.empty())
        elements.push_back(type);
    for (const std::string& element : elements)
    {
        ClQualifiedName module = element == type ? ClQualifiedName{library, object.name} : ParseQualifiedName(element);
        if (!IsValidName(module.name))
            return ParameterError("CPD0071", {element, "MODULE"});
        const std::string found = FindObject(module, "*MODULE");
        if (found.empty())
            return EscapeOutcome("CPF5D12", {object.name, library},
                                 {Diagnostic("CPF9801", {module.name, module.library})});
        const bool twice = std::any_of(modules.begin(), modules.end(),
                                       [&](const HostIlePrograms::BoundModule& m)
                                       { return m.module == module.name && m.library == found; });
        if (!twice)
            modules.push_back({module.name, found});
    }
    // A program starts at the entry procedure of its entry module.
    const std::string entry = command.Value("ENTMOD");
    const HostIlePrograms::BoundModule* entryModule = nullptr;
    if (!service)
        for (const HostIlePrograms::BoundModule& module : modules)
        {
            const bool named = !entry.empty() && entry != "*FIRST" && entry != "*ONLY" &&
                               ParseQualifiedName(entry).name != module.module;
            if (named)
                continue;
            const auto procedures = HostIlePrograms::ProceduresOf(m_job.db, module.library, module.module);
            if (std::any_of(procedures.begin(), procedures.end(),
                            [](const HostIlePrograms::Procedure& p) { return p.entryPoint; }))
            {
                entryModule = &module;
                break;
            }
        }
    if (!service && !entryModule)
        return EscapeOutcome("CPF5D12", {object.name, library}, {Diagnostic("CPD5D1E", {object.name})});
    if (replace == "*NO" && HostObjectDirectory::Find(m_job, library, object.name, type))
        return EscapeOutcome("CPF2112", {object.name, library, type.substr(1)});

    if (!MakeProgramObject(library, object.name, type, type, {}))
        return EscapeOutcome("CPF5D12", {object.name, library});
    if (library == "QTEMP")
        return Completed(service ? "CPC5D0F" : "CPC5D0B", {object.name, library});
    // Attribute and text follow the entry module (the first for a service program).
    const HostIlePrograms::BoundModule& first = entryModule ? *entryModule : modules.front();
    HostIlePrograms::Description description =
        HostIlePrograms::DescriptionOf(m_job.db, first.library, first.module, "*MODULE")
            .value_or(HostIlePrograms::Description{});
    if (const ClValue* text = command.Find("TEXT"); text && text->First() != "*ENTMODTXT" && text->First() != "*BLANK")
        description.text = text->First();
    else if (text && text->First() == "*BLANK")
        description.text.clear();
    // *ENTMOD: the default group of the entry module's language, QILE for RPG, COBOL and CL.
    if (options.activationGroup == "*ENTMOD")
    {
        static const char* const kQileLanguages[] = {"RPGLE", "SQLRPGLE", "CLLE", "CBLLE", "SQLCBLLE"};
        options.activationGroup = std::find(std::begin(kQileLanguages), std::end(kQileLanguages),
                                            description.attribute) != std::end(kQileLanguages)
                                      ? "QILE"
                                      : "*NEW";
    }
    std::string error;
    if (!HostIlePrograms::Unbind(m_job.db, library, object.name, type, error) ||
        !HostIlePrograms::SetOptions(m_job.db, library, object.name, type, options, error) ||
        !HostIlePrograms::Describe(m_job.db, library, object.name, type, description, error) ||
        !HostIlePrograms::Bind(m_job.db, library, object.name, type, modules, error))
        return EscapeOutcome("CPF5D12", {object.name, library});
    return Completed(service ? "CPC5D0F" : "CPC5D0B", {object.name, library});
}
